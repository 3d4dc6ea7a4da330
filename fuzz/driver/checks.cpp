/*
 * Compares the panel's lists, numbers and cross references with each other and throws at the first
 * rule that fails. The areas come first, since the later checks walk through them and rely on
 * there being no null entry. Within an area, a count is checked before it is used as the bound of
 * a loop. The driver calls this after each step, so the rules need to hold between steps, not in
 * the middle of one.
 */
#include "fuzz/driver/checks.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>

#include <algorithm>
#include <set>

namespace vela::driver {
namespace {

// The rule is worded as a statement because the driver prints it after "it does not hold that".
void Require(bool holds, const char* rule) {
    if (!holds)
        throw Inconsistency(rule);
}

bool IsNumberOrNone(int number, int count) {
    // -1 stands for none; with a count of 0 it is the only number allowed.
    return number >= -1 && number < count;
}

// What refers to the first entry of a list may go on doing so while the list is empty.
int AtLeastOne(int count) {
    // With no entries the count is taken as 1, so a reference may be -1 or 0 but not 1.
    return std::max(count, 1);
}

void CheckIndices(const SPanel& panel, const SChart& area) {
    // Must come before the loop, which would otherwise read past the array when the count is too
    // large.
    Require(area.indexCount >= 0 && area.indexCount <= kMaxIndices, "the index count is in range");
    for (int n = 0; n < area.indexCount; ++n) {
        const SIndex* index = area.indices[n];
        // IndexNo has one answer for each pointer. If the same index stood at places 1 and 3, that
        // answer could not equal both, so one of the two rounds fails. The null test comes first
        // and keeps the later lines from following a null pointer.
        Require(index && area.IndexNo(index) == n, "an area lists each index once");
        // A negative ID marks an index that is not a user index, so it needs no entry in the
        // panel's list.
        if (index->userIndexID >= 0)
            Require(panel.userIndexList.GetIndex(index->userIndexID) == index, "an index with an ID is registered");
        if (index->kind == IndexKind::Price)
            Require(panel.priceDataList.GetCurData(index->symbolID), "a price chart has its symbol");
    }
    Require(IsNumberOrNone(area.selectedIndex, area.indexCount), "the selected index exists");
}

void CheckTools(const SChart& area) {
    Require(area.toolCount >= 0 && area.toolCount <= kMaxTools, "the tool count is in range");
    for (int n = 0; n < area.toolCount; ++n) {
        const SDrawingTool* tool = area.tools[n];
        Require(tool && area.ToolNo(tool) == n, "an area lists each tool once");
        Require(tool->Chart == &area, "a tool knows its area");
        Require(IsNumberOrNone(tool->IndexNo, AtLeastOne(area.indexCount)), "a tool's index exists");
    }
    Require(IsNumberOrNone(area.selectedTool, area.toolCount), "the selected tool exists");
    // While a tool is under construction, lastAddedTool must lead to an existing tool; at other
    // times its value does not matter.
    Require(!area.toolBeingCreated || area.ToolAt(area.lastAddedTool), "the tool under construction exists");
}

void CheckArea(const SPanel& panel, const SChart& area) {
    Require(area.panel == &panel, "an area knows its panel");
    Require(area.width >= 0 && area.height >= 0, "an area's size is not negative");
    CheckIndices(panel, area);
    CheckTools(area);
    for (const int labelled : {area.leftLabelIndex, area.rightLabelIndex})
        Require(IsNumberOrNone(labelled, AtLeastOne(area.indexCount)), "a label strip's index exists");
}

// An index or a tool in two lists would be deleted twice.
void CheckOwnership(const SPanel& panel) {
    // Indices and tools share one set of addresses. Inserting an address a second time reports
    // false, which breaks the rule.
    std::set<const void*> owned;
    const auto own = [&](const SChart& area) {
        for (const SIndex* index : area.Indices())
            Require(owned.insert(index).second, "no index is in two areas");
        for (const SDrawingTool* tool : area.Tools())
            Require(owned.insert(tool).second, "no tool is in two areas");
    };
    for (const auto& area : panel.Areas())
        own(*area);
    // The special area is not among Areas(), so it is added by hand.
    own(*panel.specialChart);
}

void CheckAreas(const SPanel& panel) {
    Require(panel.chartCount >= 0 && panel.chartCount <= kMaxAreas, "the area count is in range");
    // Looks at every slot, not just those in use: with a count of 2, slots 0 and 1 must be filled
    // and all the others empty. The loops below dereference each area and depend on this.
    for (int chartNo = 0; chartNo < kMaxAreas; ++chartNo)
        Require((panel.charts[chartNo] != nullptr) == (chartNo < panel.chartCount), "the areas have no gap");
    for (const auto& area : panel.Areas()) {
        CheckArea(panel, *area);
        // The place follows from the element's address, so the loop variable has to stay a
        // reference into the list.
        const int chartNo = static_cast<int>(&area - panel.Areas().data());
        Require(panel.AreaNo(area.get()) == chartNo, "an area's number is its place");
        // The panel answers an area's ID where a host expects its number.
        Require(area->id == chartNo, "an area's ID is its number");
    }
    CheckOwnership(panel);
    Require(IsNumberOrNone(panel.selectedChart, AtLeastOne(panel.chartCount)), "the selected area exists");

    CheckArea(panel, *panel.specialChart);
    Require(panel.AreaNo(panel.specialChart.get()) == -1, "the special area has no number");
    Require(panel.specialChart->FindIndex(IndexKind::Price) == 0, "the special area has its price chart");
}

void CheckSymbols(SPanel& panel) {
    const SPriceDataList& list = panel.priceDataList;
    Require(list.GetSize() > 0, "there is a price data");
    for (int n = 0; n < list.GetSize(); ++n) {
        // If two entries had the same ID, the lookup could lead back to only one of them, and the
        // other would fail here.
        Require(list.GetSymbolNoFromID(list[n].symbolID) == n, "symbol IDs are unique");
        Require(list.GetSymbolIDFromNo(n) == list[n].symbolID, "a symbol's list number leads to its ID");
    }
    Require(panel.GetPriceData(panel.GetBasePriceDataID()), "the selected symbol exists");
}

void CheckUserIndices(SPanel& panel) {
    int shown = 0;
    for (const auto& area : panel.Areas())
        shown += static_cast<int>(
            std::ranges::count_if(area->Indices(), [](auto* index) { return index->userIndexID >= 0; }));
    // CheckIndices has shown that each user index in an area is registered. Equal totals rule out
    // the reverse case: three registered but two in areas would fail. The special area is not
    // counted.
    Require(shown == panel.userIndexList.GetSize(), "every registered user index is in an area");
    for (const SIndex* index : panel.userIndexList) {
        // Starting at -1 keeps a lookup that writes nothing from passing on a position left over
        // from the index before.
        int chartNo = -1;
        int indexNo = -1;
        panel.GetUserIndexPosByID(index->userIndexID, &chartNo, &indexNo);
        Require(panel.GetIndexProp(chartNo, indexNo) == index, "a registered user index is where its ID leads");
        Require(panel.GetChartNoFromUserIndex(index->userIndexID) == chartNo, "a user index has one area number");
    }
}

void CheckView(const SPanel& panel) {
    const BarRange bars = panel.VisibleBars();
    Require(panel.visibleCount >= 1, "the view has room for a bar");
    // With 50 bars the last visible one is at most 49. Without bars the range 0 to 0 is still
    // accepted.
    Require(bars.first >= 0 && bars.first <= bars.last && bars.last < AtLeastOne(panel.BarCount()),
            "the visible bars exist");
    Require(!panel.loading, "loading has ended");
}

}  // namespace

void CheckConsistency(SPanel& panel) {
    CheckAreas(panel);
    CheckSymbols(panel);
    CheckUserIndices(panel);
    CheckView(panel);
}

}  // namespace vela::driver
