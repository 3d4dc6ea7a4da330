/*
 * Checks which bars the panel shows as the scroll position, zoom, plot width and amount of data
 * change. The count follows from the plot width divided by the bar spacing, and the scroll
 * position names the first bar wanted. The fixture shows 120 of 500 bars, so the view at the
 * newest end begins at 380. A scroll bar and a slider are created beside the panel but take part
 * only after AttachControls.
 */
#include <veladraw/velalib/history.h>

#include <limits>

#include "panel/view/zoom.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using enum HostWindow;

// 500 bars on a plot that is 600 pixels wide, so 120 of them are 5 pixels each.
class View : public PanelTest {
protected:
    View() {
        bar.Create(host.Parent(), {0, 0, 100, 10});
        slider.Create(host.Parent(), {0, 10, 100, 20});
        SetPlotWidth(600);
        ShowBars(std::span(bars).first(500));
    }

    void SetPlotWidth(int width) {
        // The bounds also hold the margin, the right labels and two more pixels, so these are
        // added to leave a plot of exactly the width asked for.
        panel.SetBounds(0, 0, width + Settings().marginWidth + Settings().rightLabelWidth + 2, 400);
        panel.ResizeChart();
    }
    void FeedMore(int count) {
        // Continues after the bars already fed. The fixture holds 700 and feeds 500, so a test can
        // add at most 200.
        Feed(panel, std::span(bars).subspan(Prices().GetBarCount(), count));
        Redraw();
    }
    void AttachControls() {
        panel.SetScrollBar(&bar);
        panel.SetSliderCtrl(&slider);
        panel.MoveToLastIndex();
    }

    const std::vector<Bar> bars = DailyBars(700);
    CScrollBar bar;
    CSliderCtrl slider;
};

TEST_F(View, ScrollPositionIsBroughtIntoRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const auto& [position, visible] : {std::pair{100, BarRange{100, 219}},
                                            {400, {380, 499}},
                                            {kMost, {380, 499}},
                                            {-50, {0, 69}},
                                            {-kMost, {0, 0}}}) {
        // The position is kept as asked, and only the range shown is limited. 400 shows 380 to
        // 499, since 500 - 120 = 380; -50 leaves 50 empty slots on the left and 70 bars; far to
        // the left one bar still remains.
        panel.SetScrollPos(position);
        EXPECT_EQ(panel.GetScrollPos(), position);
        EXPECT_EQ(panel.VisibleBars(), visible);
    }
}

class Following : public View, public testing::WithParamInterface<bool> {
protected:
    // Each test of this fixture runs twice, with the panel alone and with both controls attached,
    // and must give the same view.
    Following() {
        if (GetParam())
            AttachControls();
    }
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutScrollBar, Following, testing::Bool());

TEST_P(Following, ViewAtTheNewestBarStaysThere) {
    EXPECT_EQ(panel.VisibleBars(), (BarRange{380, 499}));
    FeedMore(1);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{381, 500}));
    FeedMore(99);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{480, 599}));
    EXPECT_EQ(panel.followLatest, 1);

    // A layout between the feed and the calculation does not lose the end either.
    Feed(panel, std::span(bars).subspan(600));
    AddIndex("RSI");
    EXPECT_EQ(panel.VisibleBars(), (BarRange{580, 699}));
}

TEST_P(Following, ViewScrolledBackStaysWhereItIs) {
    // One bar short of the newest position is enough to stop the view from following new data.
    panel.SetScrollPos(379);
    FeedMore(1);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{379, 498}));
    panel.GoToLastIndex();
    EXPECT_EQ(panel.GetScrollPos(), 381);

    panel.SetScrollPos(200);
    // GoToLastIndex moved the view from 379 but leaves it at 200, far from the end;
    // MoveToLastIndex goes to 501 - 120 = 381 from there as well.
    panel.GoToLastIndex();
    EXPECT_EQ(panel.GetScrollPos(), 200);
    panel.MoveToLastIndex();
    EXPECT_EQ(panel.GetScrollPos(), 381);
}

TEST_F(View, ControlsMirrorTheView) {
    int min = -1;
    int max = -1;
    // Without a scroll bar the range asked for is ignored and stays 0 to 100.
    panel.SetScrollRange(5, 6);
    panel.GetScrollRange(min, max);
    EXPECT_THAT((std::vector{min, max, panel.GetScrollMax()}), ElementsAre(0, 100, 100));

    AttachControls();
    panel.SetDataSize(100);
    panel.GetScrollRange(min, max);
    // With 100 bars shown, the last position is 499 - 100 + 1 = 400 and a jump is a quarter of the
    // view, 25.
    EXPECT_THAT((std::vector{min, max, panel.GetScrollMax(), bar.GetPage(), bar.GetPos(), panel.GetScrollJump()}),
                ElementsAre(0, 499, 400, 100, 400, 25));
    EXPECT_THAT((std::vector{slider.GetRangeMin(), slider.GetRangeMax(), slider.GetTicFreq(), slider.GetPos()}),
                ElementsAre(1, 500, 50, 400));

    // The panel still points to the bar, so feeding must cope with a control whose window is gone.
    bar.DestroyWindow();
    FeedMore(1);
    EXPECT_EQ(panel.GetLastDataIndex(), 500);
}

TEST_F(View, SizeKeepsTheLastBarAndRoundsTheSpacing) {
    struct Case {
        int asked;
        double spacing;
        int shown;
    };
    // Spacing is rounded to thousandths of a pixel and the count follows from it: 600 / 9000
    // becomes 0.067, which shows 8955 bars. 0 counts as 1, and 0.001 is the smallest spacing.
    for (const auto [asked, spacing, shown] :
         {Case{60, 10.0, 60}, {0, 600.0, 1}, {7, 85.714, 7}, {9000, 0.067, 8955}, {1 << 30, 0.001, 600000}}) {
        panel.SetDataSize(120);
        panel.SetScrollPos(100);
        panel.SetDataSize(asked);
        EXPECT_DOUBLE_EQ(Settings().barSpacing, spacing);
        EXPECT_EQ(panel.GetDataSize(), shown);
        // The view ended before bar 220, and that edge stays put: 60 bars start at 160, while 8955
        // would start below 0 and are held at 0.
        EXPECT_EQ(panel.GetScrollPos(), std::max(220 - shown, 0));
    }
}

TEST_F(View, WiderPlotShowsMoreBarsAtTheSameSpacing) {
    SetPlotWidth(700);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{360, 499}));
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_VISIBLE_COUNT, 140, 0)));
}

TEST_F(View, EveryZoomStepChangesTheCount) {
    struct Case {
        int from;
        int grown;
        int shrunk;
    };
    // From 120 a step is about 15 percent: 120 * 1.15 = 138 and 120 / 1.15 = 104. Small counts
    // change by at least one bar, but not below 1.
    for (const auto [from, grown, shrunk] : {Case{120, 104, 138}, {2, 1, 3}, {1, 1, 2}}) {
        panel.SetDataSize(from);
        panel.Grow();
        EXPECT_EQ(panel.GetDataSize(), grown);
        panel.SetDataSize(from);
        panel.Shrink();
        EXPECT_EQ(panel.GetDataSize(), shrunk);
    }
    // Three rounds of two steps: a Grow that stays at 1 is recorded too, whereas SetDataSize is
    // not.
    EXPECT_EQ(panel.zoomHistory->GetSize(), 6);

    panel.variableWidth = 1;
    // At 600 bars each has one pixel, and with variableWidth on Shrink goes no further.
    panel.SetDataSize(600);
    panel.Shrink();
    EXPECT_EQ(panel.GetDataSize(), 600);
}

TEST_F(View, ShowAllGrowsWithTheDataAndGoesBackToTheCountBefore) {
    panel.SetDataSize(60);
    panel.SetScrollPos(10);
    panel.ShowAll(1);
    FeedMore(20);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{0, 519}));
    panel.ShowAll(0);
    // The count of 60 comes back, but at the newest end and not at position 10.
    EXPECT_EQ(panel.VisibleBars(), (BarRange{460, 519}));
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());

    panel.ShowAll(1);
    // Choosing a count ends the showing of all bars, and this time the change is announced.
    panel.SetDataSize(100);
    EXPECT_EQ(panel.GetDataSize(), 100);
    EXPECT_THAT(TakeNotices(),
                ElementsAre(Posted(Parent, WM_CHART_SHOWALL_CHANGED, 0), Posted(Frame, WM_CHART_SHOWALL_CHANGED, 0)));
}

TEST_F(View, BandZoomsInOrShowsAllAndUndoGoesBack) {
    struct Case {
        int from;
        int to;
        BarRange visible;
    };
    // At 5 pixels a bar, 101 lies in slot 20 and 250 is the right edge of slot 49, so bars 400 to
    // 429 remain. A band past the data ends at bar 499; one of 7 pixels or one drawn leftwards
    // shows all.
    for (const auto [from, to, visible] :
         {Case{101, 250, {400, 429}}, {101, 5000, {400, 499}}, {101, 108, {0, 499}}, {250, 101, {0, 499}}}) {
        EXPECT_TRUE(ZoomToBand(panel, from, to));
        EXPECT_EQ(panel.VisibleBars(), visible);
        UndoZoom(panel);
        EXPECT_EQ(panel.VisibleBars(), (BarRange{380, 499}));
        EXPECT_EQ(panel.IsShowAll(), 0);
    }
    TakeNotices();

    // Four pixels are too few for a band, so nothing changes and the undo below has nothing to
    // take back.
    EXPECT_FALSE(ZoomToBand(panel, 100, 104));
    UndoZoom(panel);
    EXPECT_EQ(CWnd::GetFocus(), host.Window());
    ZoomToBand(panel, 101, 250);
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_VISIBLE_COUNT, 30, 1)));
}

TEST_F(View, ChartsWithoutATimeAxisIgnoreZooming) {
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Plot));
    panel.SetDataSize(10);
    panel.Grow();
    panel.Shrink();
    SetPlotWidth(300);
    // Even half the plot width leaves the count alone, where a time axis at 5 pixels a bar would
    // drop to 60.
    EXPECT_EQ(panel.GetDataSize(), 120);
    EXPECT_TRUE(panel.zoomHistory->IsEmpty());
}

TEST_F(View, PriceScaleCanBeFixedAndFreed) {
    panel.SetPriceMinMax(2, 500, 700);
    EXPECT_EQ(std::pair(Area(0).scaleMin, Area(0).scaleMax), std::pair(500.0, 700.0));
    panel.SetPriceMinMaxToScreen();
    EXPECT_GT(Area(0).scaleMin, 1000.0);
}

}  // namespace
}  // namespace vela::test
