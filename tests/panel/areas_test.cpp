/*
 * Checks how a chart panel's areas, and the indices inside them, respond to being added, dropped,
 * moved, merged or deleted. The tests start from the fixture's single price area, drive the panel,
 * and mostly compare the Layout string, where a bar separates areas and a comma separates indices:
 * "Price,RSI|MACD" is two areas, the first holding two indices. Notices and message boxes are
 * recorded along the way, and taking the notices empties their record, so those caused by the
 * setup must be taken before the step under test. Areas and indices are addressed by position, so
 * a number can mean something else after an insert, move or delete.
 */
#include <veladraw/drawing_tool.h>
#include <veladraw/velacalc/simulation.h>

#include "panel/areas/move_index.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HostWindow;

// The message box tests compare these texts exactly, so they have to change together with the
// wording the panel shows.
constexpr const char* kAreaFull = "It is possible to add index up to 30 in the same area.";
constexpr const char* kNoPriceChart = "It is imposible to apply without a price chart.";
constexpr const char* kBaseStays = "The basic price chart can't delete.";

class Areas : public PanelTest {
protected:
    // The panel sits at 30, 20 rather than at the origin, so a mix-up of panel and parent
    // coordinates shows up in the drop tests.
    Areas() : PanelTest({30, 20, 800, 600}) { ShowBars(); }

    void AddAreas(std::initializer_list<const char*> names) {
        for (const char* name : names)
            AddIndex(name);
        // Discards the notices of the setup, so that a later ElementsAre sees just those of the
        // action being tested.
        TakeNotices();
    }
    // Adds until the area refuses one more, so the tests need not know how many indices it already
    // holds.
    void Fill(int chartNo) {
        while (Area(chartNo).AddIndex("RSI", 0, 0)) {
        }
    }
    // At a point of the panel.
    int Drop(IndexKind kind, const char* name, int y) {
        // InsertIndex takes parent coordinates here, hence the panel's own offset of 30, 20 is
        // added to the point.
        return panel.InsertIndex(static_cast<int>(kind), name, 30 + 100, 20 + y);
    }
    // Reads visibleCount at the moment of the call, so it must be evaluated after the action, as
    // it is inside an expectation that follows it.
    Notice Resized() const { return Sent(Frame, WM_CHART_VISIBLE_COUNT, panel.visibleCount); }
};
using AddingIndices = Areas;
using DeletingIndices = Areas;
using MovingIndices = Areas;

TEST_F(Areas, AreInsertedAndMovedByPositionAndKnowTheirNumber) {
    AddAreas({"MACD", "RSI"});
    EXPECT_EQ(panel.MoveChart(2, 0), 1);
    EXPECT_EQ(Layout(), "RSI|Price|MACD");
    // From here the layout goes to Price|RSI|MACD, then Price||RSI|MACD with the empty area
    // inserted at 1, and the swap exchanges the first index of areas 0 and 3.
    EXPECT_EQ(panel.MoveChart(0, 1), 1);
    EXPECT_EQ(panel.InsertChart(1), 1);
    EXPECT_EQ(panel.SwapIndex(0, 0, 3, 0), 1);
    EXPECT_EQ(Layout(), "MACD||RSI|Price");
    EXPECT_EQ(panel.selectedChart, 1);
    EXPECT_EQ(panel.GetPriceChartNo(-1), 3);
    for (int n = 0; n < panel.chartCount; ++n)
        EXPECT_EQ(panel.GetChartProp(n)->id, n);
}

TEST_F(Areas, NumbersOutOfRangeAreRefused) {
    AddAreas({"MACD"});
    // With two areas, 2 is left out on purpose: an insert position may equal the area count, which
    // means after the last one.
    for (const int bad : {-1, 3, 50, 1 << 30}) {
        EXPECT_EQ(panel.GetChartProp(bad), nullptr);
        EXPECT_EQ(panel.GetIndexProp(0, bad), nullptr);
        // The count is -1 for an area that does not exist, which keeps it apart from the 0 of an
        // empty area.
        EXPECT_EQ(panel.GetIndexCount(bad), -1);
        EXPECT_EQ(panel.InsertChart(bad) + panel.MoveChart(0, bad) + panel.SwapIndex(0, 0, 1, bad), 0);
        EXPECT_EQ(panel.DeleteIndex(bad, 0, 1) + panel.DeleteIndex(1, bad, 1), 0);
        EXPECT_EQ(panel.MoveIndex(bad, 1, 0) + panel.MoveIndex(0, 1, bad), 0);
        panel.InsertIndex(bad, 1, 0);
        panel.InsertIndex(0, 1, bad);
        panel.DeleteChart(bad);
        panel.SelectChart(bad);
    }
    EXPECT_EQ(Layout(), "Price|MACD");
    EXPECT_EQ(panel.selectedChart, 1);
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(Areas, DeletingOneReleasesItsSymbolAndItsUserIndices) {
    const int symbol = AddSymbol(DailyBars(400));
    const int user = panel.AddUserIndex("Mine", 1, 10);
    AddAreas({"RSI"});
    panel.SelectPriceData(symbol);

    panel.DeleteChart(1);
    // The symbol and the user index both lived in area 1. The sent notices come before the posted
    // ones, and ElementsAre makes that order part of the contract.
    EXPECT_THAT(TakeNotices(),
                ElementsAre(Sent(Panel, WM_CHART_USERINDEX_REMOVED, user, 0, "Mine"),
                            Sent(Frame, WM_CHART_PRICEDATA_LIST_CHANGED), Resized(),
                            Posted(Frame, WM_CHART_SYMBOL_RELEASED, symbol), Posted(Frame, WM_CHART_AREA_DELETED, 1)));
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_EQ(panel.GetPriceData(symbol), nullptr);
    EXPECT_EQ(panel.priceDataList.selectedSymbol, 0);
    // The view falls back to the 300 base bars: 180 to 299, both ends included, is 120 bars ending
    // at the last one.
    EXPECT_EQ(panel.VisibleBars(), (BarRange{180, 299}));
}

TEST_F(Areas, OnlyOneAndTheOneWithTheBasePricesStay) {
    panel.DeleteChart(0);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
    AddAreas({"MACD", "RSI"});
    // A delete during loading is refused silently. Of the calls in this test up to the check, just
    // the two made after loading is reset, on the area and on its price index, bring up the
    // message.
    panel.loading = 1;
    panel.DeleteChart(0);
    panel.loading = 0;
    panel.DeleteChart(0);
    EXPECT_EQ(panel.DeleteIndex(0, 0, 1), 0);
    EXPECT_THAT(MessageBoxes(), ElementsAre(kBaseStays, kBaseStays));
    EXPECT_EQ(host.GetDesktop().Asked().messageBoxes[0].caption, "Alram");
    EXPECT_EQ(host.GetDesktop().Asked().messageBoxes[0].owner, host.Frame());

    Area(0).selectedIndex = Area(1).selectedIndex = 0;
    // With -1 the areas that have a selected index are deleted. Area 1 goes, area 0 is marked too
    // but holds the base prices, and RSI stays.
    panel.DeleteChart(-1);
    EXPECT_EQ(Layout(), "Price|RSI");
}

TEST_F(Areas, FirstSymbolOutlivesThemAll) {
    AddSymbol(DailyBars(10));
    panel.DeleteAllChart();
    panel.RefreshPriceDataList();
    ASSERT_EQ(panel.priceDataList.GetSize(), 1);
    EXPECT_EQ(Prices().GetBarCount(), 300);
}

TEST_F(AddingIndices, HostIsAskedFirstAndCanRefuse) {
    // A nonzero reply to this query refuses the index, and nothing but the query itself is then
    // sent.
    host.Reply(WM_CHART_ADD_INDEX_QUERY, 1);
    EXPECT_EQ(panel.AddIndex("MA Trend", -1, 2, 99), -1);
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_ADD_INDEX_QUERY, 2, 0, "MA Trend")));
    EXPECT_EQ(Layout(), "Price");

    host.Reply(WM_CHART_ADD_INDEX_QUERY, LRESULT{0});
    EXPECT_EQ(panel.AddIndex("RSI", 0, 0, 99), 0);
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_ADD_INDEX_QUERY, 0, 0, "RSI"), Resized(),
                                           Posted(Frame, WM_CHART_SELECTION_CHANGED, 0)));
}

TEST_F(AddingIndices, KindChoosesTheAreaAndTheScale) {
    // Takes the prices out of any shared scale, so the later check proves that adding an index
    // brought them into a group with it.
    Area(0).indices[0]->shareGroup = -1;
    EXPECT_EQ(panel.AddIndex("MACD", kAreaByKind, 0, -1), 1);
    EXPECT_EQ(panel.AddIndex("Bollinger", kAreaByKind, 0, -1), 0);
    // Kind 2 belongs with the prices, so area 1 is overridden and 0 comes back. Adding it again
    // below replaces this one, which is why MA Trend appears once, after Signals.
    EXPECT_EQ(panel.AddIndex("MA Trend", 1, 2, -1), 0);
    EXPECT_EQ(panel.AddIndex("Signals", kAreaByKind, 11, -1), 0);
    EXPECT_EQ(panel.AddIndex("MA Trend", -1, 2, -1), 0);
    EXPECT_EQ(Layout(), "Price,Bollinger,Signals,MA Trend|MACD");
    EXPECT_GE(Area(0).indices[0]->shareGroup, 0);
    EXPECT_EQ(Area(0).indices[1]->shareGroup, Area(0).indices[0]->shareGroup);

    panel.DeleteAllChart();
    EXPECT_EQ(panel.AddIndex("Bollinger", kAreaByKind, 0, -1), -1);
    EXPECT_EQ(panel.AddIndex("MA Trend", -1, 2, -1), -1);
    EXPECT_THAT(MessageBoxes(), ElementsAre(kNoPriceChart, kNoPriceChart));
}

TEST_F(AddingIndices, RefusalLeavesNoAreaBehind) {
    EXPECT_EQ(panel.AddIndex("No such formula", -1, 0, -1), -1);
    EXPECT_EQ(panel.AddIndex(nullptr, -1, 0, -1), -1);
    EXPECT_EQ(panel.AddIndex("Old", -1, 9, -1), -1);
    // The meaning is the reverse of the add query: here a zero reply is the refusal, and the user
    // index has to be taken back.
    host.Reply(WM_CHART_USERINDEX_ADDED, LRESULT{0});
    EXPECT_EQ(panel.AddIndex("Mine", -1, 10, -1), -1);
    EXPECT_EQ(panel.AddIndex("Mine", 0, 10, -1), -1);
    EXPECT_EQ(Drop(IndexKind::User, "Mine", 0), -1);
    EXPECT_EQ(Drop(IndexKind::User, "Mine", 100), -1);
    EXPECT_EQ(Layout(), "Price");
    // The price area must have its full height again; an area left over from a failed attempt
    // would have taken part of it.
    EXPECT_EQ(Area(0).height, 581);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

TEST_F(AddingIndices, FullAreaIsReportedAndAFullPanelIsNot) {
    Fill(0);
    // A full area is reported in a message box, while the attempts on a full panel below fail with
    // -1 alone.
    EXPECT_EQ(panel.AddIndex("MACD", 0, 0, -1), -1);
    while (panel.AddChart() >= 0) {
    }
    EXPECT_EQ(panel.chartCount, kMaxAreas);
    EXPECT_EQ(panel.AddIndex("MACD", -1, 0, -1), -1);
    EXPECT_EQ(panel.AddUserIndex("Mine", -1, 10), -1);
    EXPECT_THAT(MessageBoxes(), ElementsAre(kAreaFull));
}

TEST_F(AddingIndices, DroppedOnABoundaryAnIndexGetsAnAreaThere) {
    EXPECT_EQ(Drop(IndexKind::Technical, "RSI", 590), 0);
    // The top edge of area 1 is the boundary between Price and RSI, so the new area goes between
    // them and RSI moves down to 2.
    const int user = Drop(IndexKind::User, "Mine", Area(1).y);
    EXPECT_EQ(Drop(IndexKind::ProfitGraph, "", -5), 0);
    // Even at the bottom edge this kind joins the prices instead of getting an area. The 0 means
    // success and is no area number, since the prices are in area 1 by now.
    EXPECT_EQ(Drop(IndexKind::BullBear, "MA Trend", 590), 0);
    EXPECT_EQ(Layout(), "Profit Graph|Price,MA Trend|Mine|RSI");
    EXPECT_EQ(panel.GetChartNoFromUserIndex(user), 2);
    EXPECT_EQ(panel.simulation->resultKind, 6);

    EXPECT_EQ(Drop(IndexKind::ProfitGraph, "", 50), -1);
    EXPECT_EQ(Drop(IndexKind::CandlePattern, "", 590), -1);
    EXPECT_EQ(Drop(IndexKind::Technical, "No such formula", 590), -1);
    EXPECT_EQ(panel.chartCount, 4);
}

TEST_F(AddingIndices, DroppedInsideAnAreaAnIndexMovesThere) {
    host.GetDesktop().ScriptForm();
    host.GetDesktop().ScriptForm();
    EXPECT_EQ(Drop(IndexKind::Technical, "RSI", 100), 0);
    // Inside an area, an unknown name dropped as a technical index becomes a user index, whereas
    // the same kind of drop on a boundary is refused.
    const int user = Drop(IndexKind::Technical, "Not a formula", 100);
    EXPECT_EQ(panel.GetUserIndexProp(user), Area(0).indices[2]);

    Settings().chartMode = kDisplayOnlyChartMode;
    Drop(IndexKind::Technical, "MACD", 100);
    EXPECT_EQ(Layout(), "Price,RSI,Not a formula");
}

TEST_F(DeletingIndices, EmptiedAreaRemovesItselfAndNoOther) {
    AddAreas({"MACD", "RSI"});
    // Marks RSI as selected to show that deleting by number ignores selections elsewhere.
    Area(2).selectedIndex = 0;
    EXPECT_EQ(panel.DeleteIndex(1, 0, 0), 1);
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_THAT(TakeNotices(), ElementsAre(Resized(), Resized(), Posted(Frame, WM_CHART_AREA_DELETED, 1)));

    panel.DeleteAllChart();
    AddAreas({"MACD"});
    // The last area is kept even when its only index goes, so the count is 0 and not -1.
    EXPECT_EQ(panel.DeleteIndex(0, 0, 0), 1);
    EXPECT_EQ(panel.GetIndexCount(0), 0);
}

TEST_F(DeletingIndices, OverlaidPricesTakeTheirSymbolWithThem) {
    const int symbol = AddSymbol(DailyBars(400), 0);
    panel.SelectPriceData(symbol);
    TakeNotices();
    // Index 1 is the second symbol, laid over the base prices in area 0. Removing it also releases
    // its data, and the total drops from 400 bars to the 300 of the base.
    EXPECT_EQ(panel.DeleteIndex(0, 1, 0), 1);
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_PRICEDATA_LIST_CHANGED), Resized(),
                                           Posted(Frame, WM_CHART_SELECTION_CHANGED, 0),
                                           Posted(Frame, WM_CHART_SYMBOL_RELEASED, symbol)));
    EXPECT_EQ(panel.GetBasePriceDataID(), 0);
    EXPECT_EQ(panel.totalCount, 300);
}

TEST_F(DeletingIndices, SymbolGoesFromEveryAreaAndTheOthersKeepTheirData) {
    const int first = AddSymbol(DailyBars(50, 2));
    panel.AddIndex("RSI", -1, 0, first);
    panel.AddIndex("MACD", 0, 0, first);
    const int second = AddSymbol(DailyBars(60, 3));
    // The first symbol feeds its own price index, RSI and MACD in three different areas, and all
    // of them go. The second symbol moves up from area 3 to area 1 and must still point at its own
    // data.
    panel.DeletePriceIndex(first);
    EXPECT_EQ(Layout(), "Price|price");
    EXPECT_EQ(Area(1).GetCurPriceData(0), panel.GetPriceData(second));
    EXPECT_EQ(panel.GetPriceData(first), nullptr);
}

TEST_F(DeletingIndices, SelectedOnesGoUnlessTheyAreProtected) {
    AddAreas({"MACD", "RSI", "Stochastic"});
    Area(1).selectedIndex = Area(2).selectedIndex = Area(3).selectedIndex = 0;
    Area(3).indices[0]->deletable = 0;
    // Without arguments the selected indices are deleted, except those whose deletable is 0. The
    // numbered call below, with 1 as its last argument, removes such an index all the same.
    panel.DeleteIndex();
    EXPECT_EQ(Layout(), "Price|Stochastic");
    EXPECT_EQ(panel.DeleteIndex(1, 0, 1), 1);

    Area(0).AddIndex("MA Cross", 3, 0);
    // MA Cross is the trading system, so deleting it switches systemTrading off; moving it does
    // not.
    EXPECT_EQ(panel.DeleteIndex(0, 1, 0), 1);
    EXPECT_EQ(panel.systemTrading, 0);
}

TEST_F(MovingIndices, ChoiceDecidesWhichStripsShowTheIndex) {
    struct Case {
        ShareYChoice choice;
        int left;
        int right;
    };
    using enum ShareYChoice;
    // Left and right are the index numbers each label strip should show: 0 for the prices, 1 for
    // RSI. The first element names Case so that the type of the list can be deduced.
    for (const auto [choice, left, right] :
         {Case{RightScale, 0, 1}, {LeftScale, 1, 0}, {BothScales, 1, 1}, {OwnScale, 0, 0}}) {
        ShowBars();
        // With the left strip hidden at first, a width above zero proves that the choice itself
        // brought it up.
        panel.SetShowLeftLabel(0);
        SIndex& rsi = AddIndex("RSI");
        rsi.shareGroup = 0;
        MoveWithScale(panel, rsi, Area(0), {.choice = choice});
        EXPECT_EQ(Layout(), "Price,RSI");
        EXPECT_EQ(std::pair(Area(0).leftLabelIndex, Area(0).rightLabelIndex), std::pair(left, right));
        EXPECT_EQ(Area(0).leftLabelWidth > 0, left == 1);
        EXPECT_EQ(Area(0).indices[1]->shareGroup, -1);
    }
}

TEST_F(MovingIndices, SharedScaleIsThatOfTheChosenFormula) {
    AddIndex("MACD", 0);
    AddIndex("MA Trend", 0, IndexKind::BullBear);
    SIndex& target = AddIndex("RSI", 0);
    target.invertScale = 1;
    const SShareY offered = ScaleChoicesOf(Area(0));
    EXPECT_THAT(offered.names, ElementsAre("Sample", "MACD", "RSI"));

    // The selection counts within the offered names, not within the area. MA Trend is not offered,
    // so 2 means RSI, which is index 3 there, and the moved index becomes number 4.
    MoveWithScale(panel, AddIndex("Stochastic"), Area(0), {.choice = ShareYChoice::SharedScale, .selection = 2});
    const SIndex& moved = *Area(0).indices[4];
    // Joining a scale also takes over its inversion, so both indices are drawn the same way up.
    EXPECT_THAT((std::vector{target.shareGroup, moved.shareGroup, moved.invertScale}), ElementsAre(1, 1, 1));
}

TEST_F(MovingIndices, NothingMovesThatMayNotOrDoesNotFit) {
    SIndex& rsi = AddIndex("RSI");
    rsi.movable = 0;
    EXPECT_EQ(panel.MoveIndex(0, 1, 0), 0);
    MoveWithScale(panel, rsi, Area(0), {.choice = static_cast<ShareYChoice>(9)});
    Fill(0);
    MoveWithScale(panel, rsi, Area(0), {});
    // Comparing addresses shows that the very same object is still in place, not a copy of it.
    EXPECT_EQ(panel.GetIndexProp(1, 0), &rsi);
}

TEST_F(MovingIndices, SystemGoesWithItsPricesAndStaysActive) {
    Area(0).AddIndex("MA Cross", 3, 0);
    AddIndex("RSI", 0);
    AddAreas({"MACD"});
    // Moving the prices takes MA Cross along, although just index 0 was named.
    MoveWithScale(panel, *Area(0).indices[0], Area(1), {});
    EXPECT_EQ(Layout(), "RSI|MACD,Price,MA Cross");
    panel.InsertIndex(0, 1, 1);
    EXPECT_EQ(Layout(), "Price,MA Cross|RSI|MACD");
    // Position 3 is counted before the move. RSI leaves area 1 empty, that area disappears, and
    // the new one ends up as number 2.
    panel.InsertIndex(3, 1, 0);
    EXPECT_EQ(Layout(), "Price,MA Cross|MACD|RSI");
    EXPECT_EQ(panel.systemTrading, 1);
}

TEST_F(MovingIndices, AreaOfItsOwnGetsCopiesOfTheTools) {
    AddIndex("RSI", 0);
    Area(0).AddDrawingTool(DrawingToolType::TrendLine, 0);
    Area(0).LastTool()->Text = "Support";
    Area(0).LastTool()->IndexNo = 1;
    panel.InsertIndex(1, 0, 1);
    ASSERT_EQ(std::pair(Area(0).toolCount, Area(1).toolCount), std::pair(1, 1));
    EXPECT_EQ(Area(1).LastTool()->Text, "Support");
    EXPECT_EQ(Area(1).LastTool()->Chart, &Area(1));
    // IndexNo was 1 in the old area and must become 0, because RSI is the first index of the new
    // one.
    EXPECT_EQ(Area(1).LastTool()->IndexNo + Area(1).toolBeingCreated, 0);
}

TEST_F(Areas, ToolsGoOneSelectedAtATimeOrWithAllData) {
    AddAreas({"RSI", "MACD"});
    for (int n = 0; n < 3; ++n)
        Area(n).AddDrawingTool(DrawingToolType::TrendLine, 0);
    const auto counts = [&] { return std::vector{Area(0).toolCount, Area(1).toolCount, Area(2).toolCount}; };
    // Leaves areas 1 and 2 with a selected tool. One call deletes the tool of the first such area,
    // and ClearData leaves the remaining tools alone.
    Area(0).selectedTool = -1;
    panel.DeleteDrawingTool();
    panel.ClearData();
    EXPECT_THAT(counts(), ElementsAre(1, 0, 1));
    panel.ClearAllData();
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0));
}

TEST_F(MovingIndices, MergeAndSplitKeepEveryIndexOnce) {
    Area(0).AddIndex("MA Cross", 3, 0);
    AddAreas({"RSI"});
    const int user = panel.AddUserIndex("Mine", -1, 10);
    panel.AddUserIndexData(user, 0, 7.0);
    // Puts the prices in the middle, so that merging has to start from an area without them.
    panel.MoveChart(0, 1);

    panel.MergeIndex();
    EXPECT_EQ(Layout(), "RSI,Price,MA Cross,Mine");
    panel.SplitIndex();
    EXPECT_EQ(Layout(), "RSI|Price|MA Cross|Mine");
    // The height may not divide evenly by four, so a difference of one pixel is allowed.
    EXPECT_NEAR(Area(0).height, Area(3).height, 1);
    EXPECT_EQ(panel.GetChartNoFromUserIndex(user), 3);
    EXPECT_EQ(panel.GetUserIndexData(user, 0, 0), 7.0);
    EXPECT_EQ(panel.systemTrading, 1);
    // Merging and splitting must move the indices rather than delete and recreate them, or the
    // host would hear of removed user indices and released symbols.
    EXPECT_THAT(TakeNotices({WM_CHART_USERINDEX_REMOVED, WM_CHART_SYMBOL_RELEASED}), IsEmpty());
    EXPECT_THAT(MessageBoxes(), IsEmpty());

    Fill(0);
    // Frees one place in the full area. The prices take it, and as nothing more fits, MA Cross and
    // Mine keep their own areas.
    Area(0).DeleteIndex(0);
    panel.MergeIndex();
    EXPECT_THAT(Layout(), testing::EndsWith("RSI,Price|MA Cross|Mine"));
}

}  // namespace
}  // namespace vela::test
