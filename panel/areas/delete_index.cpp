// Deleting indices, and the price data that no index shows any more.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <vector>

#include "panel/areas/area_walk.h"
#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {

void ForgetDeletedSymbols(SPanel& panel) {
    // The flag is shared by all symbols, so it is cleared only when none of the remaining ones has
    // a chart type of variable width.
    const auto hasVariableWidth = [](const auto& data) { return HasVariableWidth(data->priceProperty.chartType); };
    if (std::ranges::none_of(panel.priceDataList, hasVariableWidth))
        panel.variableWidth = 0;

    SIndex& special = SpecialIndex(panel);
    if (special.GetCurPriceData())
        return;
    // The special index has lost its data and takes that of the selected symbol. DeleteIndex
    // therefore moves the selection away from a deleted price chart before the list is cleaned up.
    special.SetData(panel.priceDataList, kSelectedSymbol);
    panel.frozen = 1;
    if (panel.specialMode)
        panel.SetChartPriceType(static_cast<int>(SelectedType(panel)));
}

void DeleteIndices(SPanel& panel, std::span<SIndex* const> indices) {
    const SPanel::KeepAlive keepAlive(panel);
    // Each index is looked up again just before its turn, because an earlier deletion can shift
    // the numbers or take a later index with it.
    for (const SIndex* index : indices)
        if (const IndexPlace place = Locate(panel, index))
            panel.DeleteIndex(place.chartNo, place.indexNo, 0);
}

void RemoveIndex(SPanel& panel, const SIndex& index) {
    if (const IndexPlace place = Locate(panel, &index))
        place.area->DeleteIndex(place.indexNo);
}

bool HasOneIndexOnly(const SPanel& panel) {
    return panel.chartCount == 1 && panel.Area(0)->indexCount == 1;
}

namespace {

// Once a price chart other than the base one has gone. The deletion stands if memory runs out here.
void FallBackToTheFirstSymbol(SPanel& panel) noexcept try {
    // An exception ends here, so DeleteIndex still sends its notices, settles the panel and
    // answers 1.
    panel.SelectPriceData(panel.priceDataList.GetSymbolIDFromNo(0));
} catch (...) {
    Refused(panel);
}

}  // namespace

int SPanel::DeleteIndex(int chartNo, int indexNo, int force) try {
    const IndexPlace place = PlaceAt(*this, chartNo, indexNo);
    if (!place)
        return 0;
    // Copied now, because both are needed after the index has been deleted.
    const IndexKind kind = place.index->kind;
    const int symbolID = place.index->symbolID;
    // Force overrides these two rules, but not the protection of the base price chart below.
    if (!force && (!place.index->deletable || (IsUserIndex(kind) && HasOneIndexOnly(*this))))
        return 0;
    if (IsBasePriceChart(*place.index)) {
        Alert(label::kCannotDeletePriceChart);
        return 0;
    }

    if (kind == IndexKind::System)
        systemTrading = 0;
    // Nothing from here on needs memory until the index is gone.
    place.area->DeleteIndex(indexNo);
    // The base chart was turned away above, so this is the chart of a further symbol. The
    // selection moves first, so that the notice carries the new symbol.
    if (kind == IndexKind::Price) {
        FallBackToTheFirstSymbol(*this);
        Notify(WM_CHART_SELECTION_CHANGED, priceDataList.selectedSymbol);
    }
    // Asked after the deletion, so that the index just removed no longer counts, and before the
    // settling, which drops the symbol's price data.
    if (!IsSymbolShown(*this, symbolID))
        Notify(WM_CHART_SYMBOL_RELEASED, symbolID);
    SettleAfterRemoval(*this);
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

void SPanel::DeleteIndex() try {
    // The area's number is asked for at each step, since earlier deletions may have changed it. An
    // area without a selected index is passed over, as its -1 finds no index.
    for (SChart& area : AreaWalk::All(*this))
        DeleteIndex(AreaNo(&area), area.selectedIndex, 0);
} catch (...) {
    Refused(*this);
}

void SPanel::DeletePriceIndex(int symbolID) try {
    // Here -1 means the first price chart alone; any other ID takes every index of that symbol,
    // technical ones included.
    if (symbolID == -1) {
        const IndexPlace first = FirstOfKind(*this, IndexKind::Price);
        DeleteIndex(first.chartNo, first.indexNo, 0);
        return;
    }
    for (SChart& area : AreaWalk::All(*this)) {
        // Works on a copy, since each deletion changes the area's own list, and goes from the last
        // index to the first.
        std::vector<SIndex*> doomed = IndicesOf(area);
        std::erase_if(doomed, [&](const SIndex* index) { return index->symbolID != symbolID; });
        std::ranges::reverse(doomed);
        DeleteIndices(*this, doomed);
    }
    // Also drops data that no index showed in the first place, for which the loop had nothing to
    // delete.
    RefreshPriceDataList();
} catch (...) {
    Refused(*this);
}

void SPanel::RefreshPriceDataList() {
    const int countBefore = priceDataList.GetSize();
    // The first entry stays: the simulation rests on it, and the selection falls back to it.
    for (int dataNo = countBefore - 1; dataNo > 0; --dataNo)
        if (!IsSymbolShown(*this, priceDataList.GetSymbolIDFromNo(dataNo)))
            priceDataList.Delete(dataNo);
    // With nothing removed the host gets no notice, so calling this again after DeleteIndex has no
    // further effect.
    if (priceDataList.GetSize() == countBefore)
        return;
    ForgetDeletedSymbols(*this);
    Notify(WM_CHART_PRICEDATA_LIST_CHANGED);
}

}  // namespace vela
