// Price values in, and out again.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/history.h>

#include "panel/areas/area_walk.h"
#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/live/bar_builder.h"
#include "panel/refusal.h"
#include "trading/orders/gestures.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

void ForgetAxisState(SPanel& panel) {
    panel.footerStrings.RemoveAll();
    panel.lastRealTime = 0;
    // A price aimed at, or a line held, over prices that have gone.
    CutOrderGestureShort(panel);
}

// A price data that has not got its chart yet. Unless kept, it goes again, and so does its ID, which the host counts
// on for the next symbol that is added.
class NewPriceData {
public:
    explicit NewPriceData(SPriceDataList& list) : list_(list), number_(list.Add()) {}
    NewPriceData(const NewPriceData&) = delete;
    NewPriceData& operator=(const NewPriceData&) = delete;
    ~NewPriceData() {
        if (!kept_)
            list_.TakeBack(number_);
    }

    int Number() const { return number_; }
    int Keep() {
        kept_ = true;
        return number_;
    }

private:
    SPriceDataList& list_;
    int number_;
    bool kept_ = false;
};

}  // namespace

int SPanel::AddDataSet(int chartNo) try {
    // The price data first, as it is the one step that can run out of memory and throw; the others refuse.
    const bool needsArea = !Area(chartNo);
    if (needsArea && chartCount >= kMaxAreas)
        return -1;
    NewPriceData data(priceDataList);
    if (needsArea)
        chartNo = AddChart();
    SChart* area = Area(chartNo);
    if (!area ||
        !area->AddIndex("price", static_cast<int>(IndexKind::Price), priceDataList.GetSymbolIDFromNo(data.Number()))) {
        if (area && needsArea)
            RemoveArea(*this, *area);
        return -1;
    }
    selectedChart = chartNo;
    if (needsArea) {
        area->heightWeight = kPriceAreaWeight;
        ResizeChart();
    }
    return data.Keep();
} catch (...) {
    return Refused(*this, -1);
}

void SPanel::RefuseValue() noexcept {
    Refused(*this);
}

void SPanel::UpdateData(int symbolID, int field, double value, int back) try {
    SPriceData* data = GetPriceData(symbolID);
    if (data && !RefusesKey(field, value))
        data->UpdateData(field, value, back);
} catch (...) {
    Refused(*this);
}

double SPanel::GetData(int symbolID, int field, int back) {
    const SPriceData* data = GetPriceData(symbolID);
    return data ? data->GetData(field, back) : 0.0;
}

void SPanel::InsertData(int symbolID, int field, double value) try {
    SPriceData* data = GetPriceData(symbolID);
    if (!data || RefusesKey(field, value))
        return;
    data->InsertData(field, value);
    if (IsCorrectionInput(static_cast<PriceField>(field)))
        data->correctionMark = 1;
} catch (...) {
    Refused(*this);
}

void SPanel::InsertDataEnd(int symbolID) try {
    SPriceData* data = GetPriceData(symbolID);
    if (!data)
        return;
    const int inserted = data->GetInsertCount();
    if (!data->InsertDataEnd())
        return Refused(*this);
    MoveSignalledBars(*this, *data, inserted);
    MoveAllChartTool(inserted);
    data->correctionMark = 1;
    SetCalcInit();
} catch (...) {
    Refused(*this);
}

void SPanel::AddFooterString(const char* text) try {
    // The text first: should it find no memory, no key is left without one.
    footerStrings.Add(text);
    SPriceData& data = *GetBasePriceData();
    if (!data.AddData(PriceField::DateTime, data.GetBarCount())) {
        footerStrings.RemoveAt(footerStrings.GetSize() - 1);
        RefuseValue();
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ClearData() {
    for (const auto& data : priceDataList) {
        ClearPriceData(data->symbolID);
        SetTickSize(data->symbolID, 1.0);
    }
    ClearAllUserIndex();

    chartTitleText.Empty();
    frozen = gridRefreshPending = paintPending = 1;
    longOpen = shortOpen = 0;
    lastSignalBar.fill(-1.0);
    margin = 1.0;
    useMargin = 0;
}

void SPanel::ClearPriceData(int symbolID) {
    SPriceData* data = GetPriceData(symbolID);
    if (!data)
        return;
    zoomHistory->Clear();
    if (specialMode && SpecialIndex(*this).symbolID == symbolID)
        frozen = 1;
    SetCalcInit();
    data->ClearData();
    ForgetSignalledBars(*this, *data);
    ForEachIndex(*this, [&](SIndex& index) {
        if (index.symbolID == symbolID && userIndexList.Find(&index) < 0)
            index.ClearData();
    });
    ForgetAxisState(*this);
}

void SPanel::ClearAllData() {
    for (const auto& data : priceDataList) {
        data->ClearData();
        ForgetSignalledBars(*this, *data);
    }
    barPositions.ClearData();
    barWidths.ClearData();
    for (SChart& area : AreaWalk::All(*this))
        area.DeleteAllDrawingTool();
    ForEachIndex(*this, [](SIndex& index) {
        for (SVector& line : index.values)
            line.ClearData();
    });
    ForgetAxisState(*this);
}

}  // namespace vela
