/*
 * Checks adding, copying and deleting the indices of an area, and the messages that tell the host
 * about user indices. Several tests let the host act from within such a message, by refusing the
 * new index or by deleting it along with its area. References into an area then end with that
 * area, so afterwards only the panel is examined. The others follow what depends on positions in
 * the list: label numbers, price charts, bar counts and share groups.
 */
#include <veladraw/foundation/labels.h>

#include "tests/support/area_fixture.h"

namespace vela {
namespace {

using IndexList = AreaTest;

TEST_F(IndexList, HoldsThirty) {
    SChart& area = Area();
    while (area.indexCount < kMaxIndices)
        ASSERT_TRUE(area.AddIndex("RSI", IndexKind::Technical, 0));
    EXPECT_FALSE(area.AddIndex("RSI", IndexKind::Technical, 0));
    EXPECT_FALSE(area.AddIndex(area.indices[1]));
    area.DeleteIndex(5);
    EXPECT_TRUE(area.AddIndex(area.indices[1]));
}

TEST_F(IndexList, RefusesUnknownFormulasAndNumbers) {
    SChart& area = Area();
    EXPECT_FALSE(area.AddIndex("No such system", IndexKind::System, 0));
    EXPECT_TRUE(panel.systemTrading);
    EXPECT_FALSE(area.AddIndex(nullptr));
    EXPECT_FALSE(area.AddIndex("Price", IndexKind::Price, 7)) << "no such symbol";
    // One below the list, one just past its single entry and one past the array; none of these
    // calls may change anything.
    for (const int n : {-1, 1, kMaxIndices}) {
        area.DeleteIndex(n);
        area.SetMinMax(n);
        area.SetLogY(n, 1);
        EXPECT_EQ(area.GetPriceIndex(n), -1);
        EXPECT_EQ(area.GetCurPriceData(n), nullptr);
    }
    EXPECT_EQ(area.indexCount, 1);
}

TEST_F(IndexList, CalculatesAFormulaAtOnceAndLeavesAProfitGraphToTheSimulation) {
    Feed(std::vector<double>(30, 100));
    Area().AddIndex("RSI", IndexKind::Technical, 0);
    EXPECT_EQ(Area().indices[1]->values[0].GetSize(), 30);

    Area().AddIndex("ProfitChart", IndexKind::ProfitGraph, 0);
    SIndex& graph = *Area().indices[2];
    graph.AddData(0, 7);
    // A recalculation must leave the 7 in place, because a profit graph has no formula to compute
    // it from.
    panel.Calc();
    EXPECT_EQ(graph.expression[0], "Profit Graph");
    EXPECT_EQ(graph.lineColor[0], kRed);
    EXPECT_EQ(graph.values[0].Last(), 7);
}

TEST_F(IndexList, TellsTheHostOfAUserIndexComingAndGoing) {
    Area().AddIndex("Mine", IndexKind::User, 0);
    panel.loading = 1;
    Area().AddIndex("Loaded", IndexKind::UserSignal, 0);
    panel.loading = 0;
    const auto added = host.Messages(WM_CHART_USERINDEX_ADDED);
    ASSERT_EQ(added.size(), 2U);
    // The low word is 1 for an index added normally and 0 for one added while loading. The high
    // word tells the two apart, and the 1 of "Loaded" comes back as wParam when it is removed.
    EXPECT_EQ(added[0].wParam, 0x00001U);
    EXPECT_EQ(added[1].wParam, 0x10000U);
    EXPECT_EQ(added[1].lParam, reinterpret_cast<LPARAM>(Area().indices[2]));

    Area().DeleteIndex(2);
    Area().DeleteContents();
    const auto removed = host.Messages(WM_CHART_USERINDEX_REMOVED);
    ASSERT_EQ(removed.size(), 2U);
    EXPECT_EQ(std::pair(removed[0].wParam, removed[0].text), std::pair(WPARAM{1}, std::string("Loaded")));
    EXPECT_EQ(removed[1].text, "Mine");
    EXPECT_EQ(panel.userIndexList.GetSize(), 0);
}

TEST_F(IndexList, CopyOfAUserIndexLeavesTheRegistrationWithItsSource) {
    ASSERT_TRUE(Area().AddIndex("Mine", IndexKind::User, 0));
    SIndex* mine = Area().indices[1];
    ASSERT_TRUE(Area().AddIndex(mine));
    // The copy has no registration of its own, so deleting it neither sends a message nor
    // unregisters the source.
    EXPECT_EQ(Area().indices[2]->userIndexID, -1);

    host.ClearMessages();
    Area().DeleteIndex(2);
    EXPECT_EQ(panel.userIndexList.GetIndex(mine->userIndexID), mine);
    EXPECT_THAT(host.Messages(WM_CHART_USERINDEX_REMOVED), testing::IsEmpty());
}

TEST_F(IndexList, AreaEmptiedByTheHostWhileItIsEmptiedStaysWhole) {
    panel.AddChart();
    SChart& doomed = *panel.Area(1);
    doomed.AddIndex("Mine", IndexKind::User, 0);
    doomed.AddIndex("Yours", IndexKind::User, 0);
    // The first removal message makes the host delete all areas, including the one that is still
    // working through its list.
    host.Reply(WM_CHART_USERINDEX_REMOVED, [this](const HostMessage&) {
        panel.DeleteAllChart();
        return 0;
    });
    doomed.DeleteContents();  // the area is gone once it returns
    EXPECT_EQ(panel.chartCount, 0);
    EXPECT_EQ(panel.userIndexList.GetSize(), 0);
}

TEST_F(IndexList, AVetoCountsOnlyWithTheDefaultLayout) {
    host.Reply(WM_CHART_USERINDEX_ADDED, 0);
    EXPECT_FALSE(Area().AddIndex("Mine", IndexKind::User, 0));
    EXPECT_EQ(Area().indexCount, 1);
    EXPECT_EQ(panel.userIndexList.GetSize(), 0);
    // A refused index is taken back without a removal message, as the host did not accept it in
    // the first place.
    EXPECT_THAT(host.Messages(WM_CHART_USERINDEX_REMOVED), testing::IsEmpty());

    settings.buildDefaultLayout = 0;
    EXPECT_TRUE(Area().AddIndex("Mine", IndexKind::User, 0));
}

TEST_F(IndexList, SurvivesAHostThatDeletesTheNewIndexAndItsArea) {
    SChart& second = Area(panel.AddChart());
    host.Reply(WM_CHART_USERINDEX_ADDED, [&](const HostMessage&) -> LRESULT {
        // Index 0 is the only one in the area, so deleting it removes the area as well, while its
        // AddIndex is still running.
        panel.Area(1)->DeleteIndex(0);
        return 0;
    });
    EXPECT_FALSE(second.AddIndex("Mine", IndexKind::User, 0));
    EXPECT_EQ(panel.GetChartCount(), 1);
}

TEST_F(IndexList, LabelsKeepTheirIndexThroughADeletion) {
    SChart& area = Area();
    // With index 2 of five deleted, numbers below it stay, those above move down by one, and a
    // label on the deleted index goes back to 0. The selection is dropped in each case.
    for (const auto& [before, after] : {std::pair{1, 1}, {2, 0}, {3, 2}, {4, 3}}) {
        while (area.indexCount < 5)
            AddFormula("C");
        area.leftLabelIndex = area.rightLabelIndex = area.selectedIndex = before;
        area.DeleteIndex(2);
        EXPECT_EQ(area.leftLabelIndex, after);
        EXPECT_EQ(area.rightLabelIndex, after);
        EXPECT_EQ(area.selectedIndex, -1);
    }
}

TEST_F(IndexList, AnEmptiedAreaRemovesItselfAndNoOther) {
    for (int added = 0; added < 2; ++added)
        Area(panel.AddChart()).AddIndex("RSI", IndexKind::Technical, 0);
    SChart* last = panel.Area(2);
    last->selectedIndex = 0;
    Area(1).DeleteIndex(0);
    EXPECT_EQ(panel.GetChartCount(), 2);
    // The area behind moves up from place 2 to 1 and is still the same object.
    EXPECT_EQ(panel.Area(1), last);
}

TEST_F(IndexList, CountsTheBarsOfALineShiftedForward) {
    Feed(std::vector<double>(500, 100));
    panel.Calc();
    Area().AddIndex("Ahead", IndexKind::User, 0);
    Area().indices[1]->values[3].SetSize(526);
    EXPECT_EQ(Area().GetIndexMaxSize(), 526);
    Area().indices[1]->ownDates.SetSize(490);
    // 526 values against 490 dates of its own run 36 bars ahead, which are added to the 500 bars
    // of the panel.
    EXPECT_EQ(Area().GetIndexMaxSize(), 536);
}

TEST_F(IndexList, FindsThePriceChartOfAnIndexAndTheNextFreeGroup) {
    const int second = Overlay({1, 2});
    Area().AddIndex("RSI", IndexKind::Technical, second);
    EXPECT_EQ(Area().GetPriceIndex(2), 1);
    // Without any group the first free number is 0; after that it is one above the group in use, 4
    // + 1.
    EXPECT_EQ(Area().GetNextShareIndex(), 0);
    Area().indices[1]->shareGroup = 4;
    EXPECT_EQ(Area().GetNextShareIndex(), 5);
}

}  // namespace
}  // namespace vela
