// The list of areas.
#include "panel/areas/areas.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "panel/areas/area_walk.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "trading/orders/gestures.h"

namespace vela {
namespace {

// Shifts the areas between the two positions by one.
void Reorder(SPanel& panel, int from, int to) {
    // Moving 1 to 3 in A B C D gives A C D B, and moving 3 to 1 gives A D B C. With equal
    // positions nothing shifts, but the numbering below still runs, which gives an area put at the
    // end its number.
    const auto first = panel.charts.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // Keeps each area's id equal to its position in the list. Callers such as AddChart use the id
    // as the area's number.
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo)
        panel.charts[chartNo]->SetID(chartNo);
}

// For an area that has left the list, so that a host that calls back cannot find it.
void Dismiss(SPanel& panel, std::unique_ptr<SChart> area) {
    // The contents go now, but the area itself is handed over to Retire, so that an AreaWalk
    // further up the call can still hold its pointer.
    area->DeleteContents();
    panel.Retire(std::move(area));
}

// Searches from the end, so the highest number wins. Without any selected index the answer is -1,
// for which DeleteChart finds no area.
int LastAreaWithSelection(const SPanel& panel) {
    int chartNo = panel.chartCount - 1;
    while (chartNo >= 0 && panel.Area(chartNo)->selectedIndex < 0)
        --chartNo;
    return chartNo;
}

void AnnounceSymbolsReleasedWith(SPanel& panel, const SChart& area) {
    for (int indexNo = area.indexCount - 1; indexNo >= 0; --indexNo) {
        const int symbolID = area.indices[indexNo]->symbolID;
        const auto showsItToo = [&](const auto& other) {
            // The area is still in the list at this point, so it has to be left out by address.
            // Otherwise its own index would count and no symbol would be announced.
            return other.get() != &area && std::ranges::count(other->Indices(), symbolID, &SIndex::symbolID) > 0;
        };
        if (std::ranges::none_of(panel.Areas(), showsItToo))
            panel.Notify(WM_CHART_SYMBOL_RELEASED, symbolID);
    }
}

}  // namespace

bool HasRoomAt(const SPanel& panel, int position) {
    return position >= 0 && position <= panel.chartCount && panel.chartCount < kMaxAreas;
}

std::unique_ptr<SChart> MakeArea(SPanel& panel) {
    auto area = std::make_unique<SChart>(&panel, panel.memDC.get());
    // A provisional even share: 600 pixels and 3 areas give 200. The lower limit of 1 avoids a
    // division by zero while the panel has no area.
    area->SetBounds(0, 0, panel.bounds.width, panel.bounds.height / std::max(panel.chartCount, 1));
    return area;
}

SChart& PutArea(SPanel& panel, std::unique_ptr<SChart> area, int position) noexcept {
    // The count goes up first because Reorder numbers only the areas within it. With 3 areas and
    // position 1, the new one enters slot 3 and is rotated to 1, and the old 1 and 2 become 2 and
    // 3.
    const int last = panel.chartCount++;
    panel.charts[last] = std::move(area);
    Reorder(panel, last, position);
    return *panel.charts[position];
}

SChart* PutNewArea(SPanel& panel, int position) {
    return HasRoomAt(panel, position) ? &PutArea(panel, MakeArea(panel), position) : nullptr;
}

void RemoveArea(SPanel& panel, SChart& area) {
    const int chartNo = panel.AreaNo(&area);
    if (chartNo < 0)
        return;
    // Once the area is rotated to the end, lowering the count cuts it off without leaving a gap,
    // and its slot is the one just past the new count.
    Reorder(panel, chartNo, panel.chartCount - 1);
    --panel.chartCount;
    // The selected number changes only when it is past the end: 2 becomes 1 when two areas remain.
    // Without any area it is 0, not -1.
    panel.selectedChart = std::max(std::min(panel.selectedChart, panel.chartCount - 1), 0);
    Dismiss(panel, std::move(panel.charts[panel.chartCount]));
}

void DropUnusedArea(SPanel& panel, SChart& area) {
    const int chartNo = panel.AreaNo(&area);
    if (chartNo < 0)
        return;
    // DeleteChart refuses the only area unless the panel is loading, so that one is taken out
    // directly, and only while it is empty.
    if (panel.chartCount > 1)
        panel.DeleteChart(chartNo);
    else if (area.indexCount == 0)
        RemoveArea(panel, area);
}

void Rebuild(SPanel& panel) {
    panel.SetIndexMaxSize();
    panel.ResizeChart();
    panel.Draw();
}

void SettleAfterRemoval(SPanel& panel) noexcept try {
    // The price data that nothing shows goes first, so that the time axis is worked out from what
    // remains.
    panel.RefreshPriceDataList();
    panel.CalcOverlayDate();
    Rebuild(panel);
} catch (...) {
    Refused(panel);
}

// Compares addresses without reading through the pointer, so it can be asked whether an area is
// still there after a call that may have deleted it.
int SPanel::AreaNo(const SChart* area) const {
    for (int chartNo = 0; chartNo < chartCount; ++chartNo)
        if (charts[chartNo].get() == area)
            return chartNo;
    return -1;
}

SChartProp* SPanel::GetChartProp(int chartNo) {
    return Area(chartNo);
}

void SPanel::SelectChart(int chartNo) {
    if (Area(chartNo))
        selectedChart = chartNo;
}

int SPanel::AddChart() try {
    constexpr int kTopUntilLaidOut = 8;
    if (chartCount >= kMaxAreas)
        return -1;
    ResizeChart();
    SChart* area = PutNewArea(*this, chartCount);
    if (!area)
        return -1;
    // The count already includes the new area, so it is at least 1 here.
    area->SetBounds(0, kTopUntilLaidOut, bounds.width, bounds.height / chartCount);
    return selectedChart = area->id;
} catch (...) {
    return Refused(*this, -1);
}

int SPanel::InsertChart(int position) try {
    // Unlike AddChart, this needs an area to be there already. It neither lays out nor draws;
    // InsertAtBoundary, for one, calls Rebuild afterwards.
    if (chartCount == 0 || !PutNewArea(*this, position))
        return 0;
    selectedChart = position;
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::MoveChart(int from, int to) {
    if (!Area(from) || !Area(to))
        return 0;
    // The second number is the final position: moving 0 to 2 shifts areas 1 and 2 down to 0 and 1.
    Reorder(*this, from, to);
    return 1;
}

void SPanel::ShowChart(int chartNo, int visible) {
    if (SChart* area = Area(chartNo))
        area->visible = visible;
}

void SPanel::DeleteChart(int chartNo) try {
    // A number without an area, such as -1, stands for the last area with a selected index.
    if (!Area(chartNo))
        chartNo = LastAreaWithSelection(*this);
    SChart* area = Area(chartNo);
    if (!area || (chartCount < 2 && !loading))
        return;
    // The base price chart protects its area during loading too; only the message is left out
    // then.
    if (std::ranges::any_of(area->Indices(), [](const SIndex* index) { return IsBasePriceChart(*index); })) {
        if (!loading)
            Alert(label::kCannotDeletePriceChart);
        return;
    }

    // Nothing from here on needs memory until the area is gone.
    AnnounceSymbolsReleasedWith(*this, *area);
    // Posted before the host can delete more, so that the numbers arrive in the order in which they held.
    Notify(WM_CHART_AREA_DELETED, chartNo);
    RemoveArea(*this, *area);
    // While loading, the price data, the time axis and the layout are left as they are.
    if (loading)
        return;
    selectedChart = 0;
    SettleAfterRemoval(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::DeleteAllChart() {
    CutOrderGestureShort(*this);
    // The list is emptied before any contents are deleted, so a host that calls back meets a panel
    // without areas.
    auto leaving = std::move(charts);
    const int count = std::exchange(chartCount, 0);
    selectedChart = 0;
    for (int chartNo = 0; chartNo < count; ++chartNo)
        Dismiss(*this, std::move(leaving[chartNo]));
    // The host may have added areas during the loop, and their user indices must stay listed.
    if (chartCount == 0)
        userIndexList.RemoveAll();
}

void SPanel::DeleteDrawingTool() {
    for (SChart& area : AreaWalk::Shown(*this)) {
        if (area.selectedTool >= 0) {
            // The selection is cleared before the tool is deleted, so it never points at a tool
            // that has gone. Only the first area with a selected tool loses one.
            area.DeleteDrawingTool(std::exchange(area.selectedTool, -1));
            break;
        }
    }
    Draw();
}

int SPanel::GetPriceChartNo(int symbolID) {
    return FindIndex(*this, IsPriceChartOf(symbolID < 0 ? GetBasePriceDataID() : symbolID)).chartNo;
}

}  // namespace vela
