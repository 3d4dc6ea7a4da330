/*
 * Checks swing points, the lines through rising lows, and the panel feature that draws them. The
 * SwingPoints tests work on bare vectors, one with chosen cases and one against a fresh
 * calculation after random edits. The AutoTrendLine tests share sixty bars with four dips and a
 * scripted settings form, and several look for teal pixels to tell whether lines were drawn.
 */
#include "tools/analysis/auto_trend_line.h"

#include <veladraw/platform/form_user.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::pair<int, SwingMark>> MarksOf(const SVector& high, const SVector& low, int right, int left) {
    SwingPoints swings(right, left);
    swings.Update(high, low);
    std::vector<std::pair<int, SwingMark>> marks;
    for (const SwingPoint& point : swings.Points())
        marks.emplace_back(point.at.bar, point.mark);
    return marks;
}

TEST(SwingPoints, FollowTheirRulesOnTiesEdgesAndAlternation) {
    using enum SwingMark;
    using std::pair;
    const SVector flat{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Of two adjacent equal highs the first is the swing; in the next case, with a lower bar
    // between them, neither counts.
    EXPECT_THAT(MarksOf({2, 3, 9, 9, 4, 3}, flat, 2, 2), ElementsAre(pair(2, High)));
    EXPECT_THAT(MarksOf({2, 3, 9, 4, 9, 3}, flat, 2, 2), IsEmpty());
    EXPECT_THAT(MarksOf({9, 3, 4, 5, 6}, flat, 2, 2), ElementsAre(pair(0, EdgeHigh)));
    EXPECT_THAT(MarksOf({9, 3, 4}, flat, 2, 2), IsEmpty());
    // The outside bar in the middle is both, and so neither.
    EXPECT_THAT(MarksOf({5, 6, 9, 6, 5}, {4, 3, 1, 3, 4}, 2, 2), IsEmpty());
    // Three level lows are no swing, but the first of them parts two highs.
    EXPECT_THAT(MarksOf({5, 6, 9, 6, 5, 6, 8, 6, 5}, {4, 4, 4, 2, 2, 2, 4, 4, 4}, 2, 2),
                ElementsAre(pair(2, High), pair(3, Low), pair(6, High)));
    // With a left width of 0, bar 0 is a plain High. Bar 1 also tops its right neighbour, 8 over
    // 7, but no low parts the two, so the higher one stays.
    EXPECT_THAT(MarksOf({9, 8, 7, 7}, {3, 2, 1, 0}, 1, 0), ElementsAre(pair(0, High)));
    for (int width : {INT32_MIN, -1, 0, INT32_MAX})
        EXPECT_THAT(MarksOf({2, 3, 9, 4, 3, 2}, flat, width, width), IsEmpty()) << width;
}

TEST(SwingPoints, UpdatesAndTheLinesInViewEqualThoseOfAFullPass) {
    std::mt19937 random(7);
    SVector high;
    SVector low;
    SwingPoints followed(3, 3);
    for (int step = 0; step < 1500; ++step) {
        const auto price = static_cast<double>(random() % 12);
        const int bar = static_cast<int>(random() % (high.GetSize() + 1));
        // Twelve steps append eight bars on average, insert one and cut up to four, so the series
        // grows over the run.
        switch (random() % 12) {
            case 0: high.SetAt(bar, price + 3); break;
            case 1: low.SetAt(bar, price); break;
            case 2: high.Insert(0, price + 3), low.Insert(0, price); break;
            case 3: high.SetSize(std::max(high.GetSize() - 4, 0)), low.SetSize(high.GetSize()); break;
            default: high.Add(price + 3), low.Add(price);
        }
        followed.Update(high, low);
        SwingPoints fresh(3, 3);
        fresh.Update(high, low);
        ASSERT_EQ(followed.Points(), fresh.Points()) << step;

        std::vector<SwingLine> expected = fresh.LinesOver({0, INT32_MAX});
        // Keeps the lines that touch the window: for 40 to 60, one ending at bar 40 stays and one
        // starting at 61 goes.
        std::erase_if(expected, [&](const SwingLine& line) { return line.to.bar < bar || line.from.bar > bar + 20; });
        ASSERT_EQ(followed.LinesOver({bar, bar + 20}), expected) << step;
    }
    // Makes sure that the comparisons above were not all between empty lists.
    EXPECT_GT(followed.LinesOver({0, INT32_MAX}).size(), 20u);
}

// Level highs, and lows that dip at bars 10, 20, 30 and 40.
class AutoTrendLine : public PanelTest {
protected:
    AutoTrendLine() {
        std::vector<Bar> bars;
        for (int bar = 0; bar < 60; ++bar)
            bars.push_back({DayKey(bar), 200, 200, 190, 200, 1});
        for (auto [bar, low] : {std::pair{10, 100}, {20, 110}, {30, 115}, {40, 90}})
            bars[bar].low = low;
        ShowBars(bars);
    }

    void SwitchOn() {
        // The script must be in place before the call that opens the form, which otherwise counts
        // as cancelled. With the mid term off, teal can come only from the short term.
        host.GetDesktop().ScriptForm([](FormUser& user) {
            user.In("Mid term").Set("Use", 0);
            user.In("Short term").Set("Use", 1).Set("Bars", 4).SetColour("Colour", kTeal);
        });
        panel.SetUseAutoTrendLine(1);
    }
};

TEST_F(AutoTrendLine, RisingLowsAreJoinedAndExtendedUntilSwitchedOff) {
    panel.SetUseAutoTrendLine(1);
    EXPECT_TRUE(panel.autoTrendLine && !Settings().useAutoTrendLine) << "cancelled";

    SwitchOn();
    // Each line runs 100 bars past its second low: 100 + 110 * 1 = 210 at bar 120, and 110 + 110 *
    // 0.5 = 165 at bar 130.
    EXPECT_THAT(panel.autoTrendLine->CalcSwingPoints(4, 4).LinesOver({0, 59}),
                ElementsAre(SwingLine{{10, 100}, {120, 210}}, SwingLine{{20, 110}, {130, 165}}));
    const auto drawnAt = [&](int bar, double value) {
        const CPoint at(Area(0).GetXCenter(bar, panel.visibleCount),
                        Area(0).GetYPos(value, Area(0).scaleMin, Area(0).scaleMax));
        return CountPixels(kTeal, CRect(at, at).Inflated(2, 2)) > 0;
    };
    // Bar 80 lies beyond the last bar, 59, so this covers the extension.
    EXPECT_TRUE(drawnAt(55, 145) && drawnAt(80, 140));
    // Midway between the lows at bars 30 and 40, which fall from 115 to 90 and so are not joined.
    EXPECT_FALSE(drawnAt(35, 102.5));
    EXPECT_EQ(TakeNotices({WM_CHART_TOOL_SIGNAL}).size(), 1u);

    panel.SetUseAutoTrendLine(0);
    EXPECT_EQ(CountPixels(kTeal), 0);
}

TEST_F(AutoTrendLine, AOneTickChartHasNone) {
    SwitchOn();
    Prices().period = ChartPeriod::Tick;
    panel.Draw();
    EXPECT_EQ(CountPixels(kTeal), 0);
}

TEST_F(AutoTrendLine, BarsBecomePointsOfAnAxisThatOtherSymbolsShare) {
    AddSymbol(std::vector<Bar>{{20191230, 1, 1, 1, 1, 1}, {20191231, 1, 1, 1, 1, 1}});
    SDrawingTool tool(DrawingToolType::TrendLine, 0);
    tool.start.pos = 10;
    tool.end.pos = 70;
    SAutoTrendLine(&panel).SetToolPoints(&tool);
    // The other symbol's two older dates shift the axis by 2, so bar 10 becomes 12. Position 70 is
    // 11 past the last bar, 59, and so keeps that bar's date with a jump of 11.
    EXPECT_EQ(std::tuple(tool.start.pos, tool.start.date, tool.start.jump), std::tuple(12, DayKey(10), 0));
    EXPECT_EQ(std::tuple(tool.end.pos, tool.end.date, tool.end.jump), std::tuple(72, DayKey(59), 11));
}

TEST_F(AutoTrendLine, SettingsAreStoredAndAMissingKeyGivesItsDefault) {
    SwitchOn();
    CLmArchive archive;
    panel.autoTrendLine->Store(archive);
    archive.SetCategory("AutoTrendLine");
    EXPECT_EQ(archive.GetInt("ShortCount"), 4);
    EXPECT_EQ(archive.GetInt("MidColor"), 16711680);

    SAutoTrendLine loaded(&panel);
    loaded.Load(archive);
    EXPECT_TRUE(loaded == *panel.autoTrendLine);
    CLmArchive empty;
    // `loaded` still holds the values set through the form, so equality with the defaults shows
    // that missing keys reset them.
    loaded.Load(empty);
    EXPECT_TRUE(loaded == TrendHorizons());
}

TEST_F(AutoTrendLine, TheHostMayRebuildThePanelAtTheNoticeInTheMiddleOfADrawing) {
    AddIndex("RSI");
    SwitchOn();
    panel.SetUsePattern(1);
    int notices = 0;
    host.Reply(WM_CHART_TOOL_SIGNAL, [&](const HostMessage&) {
        // InitChart replaces the layout while Draw is still at work on it; only the first notice
        // does so.
        if (++notices == 1)
            panel.InitChart(2);
        return LRESULT{0};
    });
    panel.Draw();
    EXPECT_EQ(Layout(), "Price");
    EXPECT_EQ(CountPixels(kTeal), 0) << "the default layout has no automatic lines";
}

}  // namespace
}  // namespace vela::test
