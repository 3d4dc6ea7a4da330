// Building the areas anew from the layout dialog's list.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "panel/areas/area_walk.h"
#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/layout_dialog.h"

namespace vela {
namespace {

// Their marks stand on the price chart, whatever area the list gives them.
bool GoesWithPrices(const SIndex& index) {
    return index.kind == IndexKind::Search || index.kind == IndexKind::System;
}

// The host may have dropped a symbol since the list was made.
bool HasItsSymbol(SPanel& panel, const SIndex& index) {
    return panel.GetPriceData(index.symbolID) != nullptr;
}

// Ticks have gone on arriving since the list was made.
void TakeLatestUserValues(const SPanel& panel, SIndexList& list) {
    for (SIndex& index : list) {
        if (const SIndex* live = panel.userIndexList.GetIndex(index.userIndexID)) {
            index.values = live->values;
            index.ownDates = live->ownDates;
        }
    }
}

// The host takes the index for a new one and may fill it on the spot; if it does not, the old values stay.
void AddUserIndexAgain(SChart& area, SIndex& old) {
    auto values = std::exchange(old.values, {});
    auto dates = std::exchange(old.ownDates, {});
    auto owned = std::make_unique<SIndex>(old);
    SIndex& index = *owned;
    if (area.AddUserIndex(std::move(owned)) && std::ranges::all_of(index.values, &SVector::IsEmpty)) {
        index.values = std::move(values);
        index.ownDates = std::move(dates);
    }
}

void PlaceInAreas(SPanel& panel, SIndexList& list) {
    std::optional<int> listedArea;
    for (SIndex& index : list) {
        if (GoesWithPrices(index))
            continue;
        if (std::exchange(listedArea, index.areaNo) != index.areaNo)
            panel.AddChart();
        SChart* area = panel.Area(panel.chartCount - 1);
        if (!area)
            continue;
        if (index.kind == IndexKind::Price)
            area->heightWeight = kPriceAreaWeight;
        if (index.userIndexID >= 0)
            AddUserIndexAgain(*area, index);
        else if (HasItsSymbol(panel, index))
            area->AddIndex(&index);
    }
    for (SChart& area : AreaWalk::All(panel))
        if (area.indexCount == 0)
            RemoveArea(panel, area);

    if (SChart* priceArea = panel.Area(panel.GetPriceChartNo(kSelectedSymbol)))
        for (const SIndex& index : list)
            if (GoesWithPrices(index) && HasItsSymbol(panel, index))
                priceArea->AddIndex(&index);
}

// Each symbol gets the type of its own row.
void TakePriceTypes(SPanel& panel, SIndexList& list, const CFrmChartSetting& dialog) {
    std::optional<int> selectedType;
    for (int row = 0; row < list.GetSize(); ++row) {
        SPriceData* data = list.Get(row)->kind == IndexKind::Price ? list.Get(row)->GetCurPriceData() : nullptr;
        const int type = getPriceTypeFromName(dialog.PriceTypeName(row));
        if (data == panel.GetBasePriceData())
            selectedType = type;
        else if (data)
            data->priceProperty.chartType = static_cast<PriceChartType>(type);
    }
    if (selectedType)
        panel.SetChartPriceType(*selectedType);
}

}  // namespace

void SPanel::ShowFrmChartSetting() try {
    SIndexList list;
    for (int chartNo = 0; chartNo < chartCount; ++chartNo) {
        for (SIndex* index : Area(chartNo)->Indices()) {
            index->areaNo = chartNo;
            list.Add(*index);
        }
    }
    CFrmChartSetting dialog;
    dialog.SetIndexList(list);
    if (!Confirmed(dialog))
        return;

    const KeepAlive keepAlive(*this);
    dialog.GetIndexList(list);
    if (list.GetSize() > 0) {
        TakeLatestUserValues(*this, list);
        DeleteAllChart();
        PlaceInAreas(*this, list);
        TakePriceTypes(*this, list, dialog);
    }
    if (chartCount == 0)
        InitChart(-1);
    ForEachIndex(*this, [](SIndex& index) { index.shareGroup = 0; });
    SetCalcInit();
    Calc();
    ResizeChart();
    Draw();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
