/*
 * Plays mouse gestures on drawing tools and checks where their points land, which tool is held and
 * what each handler reports. The tests arm a type and then press, pull, hover and release at
 * pixels, or let the fixture draw a whole tool at once. Horizontal pixels settle on bars while
 * vertical ones are kept, so expected points go through the same snapping. Selection, creation
 * flag and tool count belong to the area and carry over from one gesture to the next.
 */
#include <random>
#include <vector>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;

class ToolEditing : public ToolTest {
protected:
    // Where a point that is put at this pixel comes to lie.
    CPoint Snapped(CPoint at) { return {Area(0).GetX2Pos2X(at.x, panel.visibleCount), at.y}; }
    // Dereferences the pointer unchecked, so the first area must hold at least one tool.
    SDrawingTool& Last() { return *Area(0).LastTool(); }
};

TEST_F(ToolEditing, ALineIsStretchedFromThePressAndCompletedByTheRelease) {
    Arm(Type::TrendLine);
    // A press on the right border of the plot is refused but leaves the type armed: the next press
    // succeeds without another Arm.
    EXPECT_FALSE(Press({Area(0).PlotRight(), 100}));
    ASSERT_TRUE(Press(kFirst));
    // Until the first pull both points lie on the press, and the end is the part that is held.
    EXPECT_EQ(Last().end.pixel, Snapped(kFirst));
    EXPECT_EQ(Area(0).hitPart, ToolHitPart::End);

    EXPECT_TRUE(Pull(kThird));
    // A second pull to the same pixel reports false because nothing has changed.
    EXPECT_FALSE(Pull(kThird));
    EXPECT_EQ(Area(0).toolBeingCreated, 1);
    EXPECT_TRUE(Release(kThird));
    EXPECT_EQ(Area(0).toolBeingCreated, 0);
    EXPECT_EQ(panel.toolTracking, 0);
    EXPECT_EQ(Last().start.pixel, Snapped(kFirst));
    EXPECT_EQ(Last().end.pixel, Snapped(kThird));
    // Position and date of a point must agree: the date is the one that the axis has at that
    // position.
    EXPECT_EQ(Last().end.date, panel.dateAxis[Last().end.pos]);
}

TEST_F(ToolEditing, EachTypePutsItsPointsWhereItsRuleWantsThem) {
    EXPECT_EQ(DrawTool(Type::RayUp).end.pixel, Snapped(kFirst + CPoint(100, -100)));
    EXPECT_EQ(DrawTool(Type::RayDown).end.pixel, Snapped(kFirst + CPoint(100, 100)));
    EXPECT_EQ(DrawTool(Type::PeriodAnalysis).start.pixel.y, kSecond.y);
    EXPECT_EQ(DrawTool(Type::HorizontalLine).start.pixel.y, kFirst.y);
    // The 16 pixels are added after snapping, so this end need not lie on a bar, whereas the rays
    // above add their 100 pixels before it.
    EXPECT_EQ(DrawTool(Type::Stamp).end.pixel, Snapped(kFirst) + CPoint(16, 16));

    const SDrawingTool& angle = DrawTool(Type::AngleLine);
    // The value comes from the close of the end's bar, whatever the height of the mouse.
    EXPECT_EQ(angle.end.value, Prices().close[angle.end.pos]);

    const SDrawingTool& grid = DrawTool(Type::GannGrid);
    EXPECT_NEAR(grid.end.pos - grid.start.pos, panel.visibleCount / 10, 1);
    // The third point lies as many pixels above the press as a tenth of the visible bars is wide.
    // The division is between integers, so 205 bars would give 20.
    EXPECT_EQ(grid.third.pixel.y, kFirst.y - ToPixel(Settings().barSpacing * (panel.visibleCount / 10)));

    const double low = Area(0).scaleMin;
    const double span = Area(0).scaleMax - low;
    // Heights are fractions of the visible scale. On a scale from 100 to 200 the cycle lines end
    // at 150, and the time tools below run from 190 to 110.
    EXPECT_NEAR(DrawTool(Type::CycleLines).end.value, low + 0.5 * span, 1e-6);
    for (Type type : {Type::VerticalLine, Type::FibonacciTimeZone, Type::NumberedTimeLines}) {
        const SDrawingTool& tool = DrawTool(type);
        EXPECT_NEAR(tool.start.value, low + 0.9 * span, 1e-6);
        EXPECT_NEAR(tool.end.value, low + 0.1 * span, 1e-6);
    }
    for (Type type : {Type::Pitchfork, Type::ElliottWave}) {
        const SDrawingTool& tool = DrawTool(type);
        EXPECT_EQ(tool.end.pixel, Snapped(kSecond));
        EXPECT_EQ(tool.third.pixel, Snapped(kThird));
    }

    const double close = Prices().close[250];
    // Pixels grow downwards, so subtracting 5 puts the press above the close.
    EXPECT_EQ(DrawTool(Type::PriceChangeLine, PixelOf(250, close) - CPoint(0, 5)).BlAbovePrice, 1);
    EXPECT_EQ(DrawTool(Type::PriceChangeLine, PixelOf(250, close) + CPoint(0, 5)).BlAbovePrice, 0);
}

TEST_F(ToolEditing, AHorizontalLineRunsFromBarZeroToTheVisibleCountAndIsMovedWhole) {
    const int count = panel.visibleCount;
    const SVector& axis = panel.dateAxis;
    // Positions count from the first bar of the data and not from the first in view, so scrolling
    // must change neither end.
    for (const int scrolled : {0, 150}) {
        panel.SetScrollPos(scrolled);
        Redraw();
        const SDrawingTool& line = DrawTool(Type::HorizontalLine);
        EXPECT_EQ(line.start.pos, 0);
        EXPECT_EQ(line.start.date, axis[0]);
        EXPECT_EQ(line.end.pos, count);
        EXPECT_EQ(line.end.date, axis[count]);
        EXPECT_EQ(line.start.pixel, PixelOf(0, line.start.value));
        EXPECT_EQ(line.end.pixel, PixelOf(count, line.start.value));
        EXPECT_EQ(line.end.value, line.start.value);
        EXPECT_EQ(line.start.pixel.y, kFirst.y);
    }

    const SDrawingTool& line = *Area(0).LastTool();
    // The line starts at bar 0, so after the drag its start position equals the distance moved in
    // bars, give or take one for snapping.
    const int bars = Area(0).GetX2Pos(kSecond.x, count) - Area(0).GetX2Pos(kFirst.x, count);
    Drag(kFirst, kSecond);
    EXPECT_NEAR(line.start.pos, bars, 1);
    EXPECT_EQ(line.end.pos - line.start.pos, count);
    EXPECT_EQ(line.start.pixel.y, kSecond.y);
    EXPECT_EQ(line.end.value, line.start.value);
}

TEST_F(ToolEditing, ATremorInTheLastClickOfAWaveMovesNoPoint) {
    Arm(Type::ElliottWave);
    // The drag sets the first two points of the wave; the third follows with a click of its own.
    Drag(kFirst, kSecond);
    Hover(kThird);
    Press(kThird);
    // A pull of one pixel between press and release must shift neither the third point nor the
    // second.
    Pull(kThird + CPoint(0, 1));
    Release(kThird + CPoint(0, 1));
    EXPECT_EQ(Last().end.pixel, Snapped(kSecond));
    EXPECT_EQ(Last().third.pixel, Snapped(kThird));
}

TEST_F(ToolEditing, APreviewFollowsTheMouseFromAreaToAreaUntilItIsFixed) {
    AddIndex("RSI");
    const CPoint below = Area(1).Origin() + CPoint(300, 40);
    Arm(Type::HorizontalLine);
    // A press before any hover finds no preview to fix, so it adds nothing.
    EXPECT_FALSE(Press(kFirst));
    EXPECT_TRUE(Hover(kFirst + CPoint(3, 0)));
    EXPECT_EQ(Area(0).toolCount, 1);

    // Entering the second area takes the preview out of the first, so that only one exists at a
    // time.
    EXPECT_TRUE(Hover(below));
    EXPECT_EQ(Area(0).toolCount, 0);
    EXPECT_TRUE(Press(below));
    // The press fixes the place, but the tool counts as being created until the release.
    EXPECT_EQ(Area(1).toolBeingCreated, 1);
    Release(below);
    EXPECT_EQ(Area(1).toolBeingCreated, 0);

    // Without a new preview, a press leaves the finished line alone.
    EXPECT_FALSE(Press(below + CPoint(0, 20)));
    EXPECT_EQ(Area(1).LastTool()->start.pixel.y, below.y);
}

TEST_F(ToolEditing, APencilCollectsEachNewPointAndIsNeverPickedUp) {
    Arm(Type::Pencil);
    Press(kFirst);
    // The middle pull is one pixel from the first, too near to count as a new point, so three
    // pulls leave two entries.
    for (CPoint point : {Snapped(kSecond), Snapped(kSecond) + CPoint(1, 0), kThird})
        Pull(point);
    Release(kThird);
    ASSERT_EQ(Last().PosArray.GetSize(), 2);
    // The two arrays run in parallel and hold bar positions and values, from which the pixel has
    // to be worked out.
    EXPECT_EQ(PixelOf(Last().PosArray[1], Last().ValueArray[1]), Snapped(kThird));
    EXPECT_EQ(Last().start.pos, Last().PosArray[0]);

    Arm(Type::Select);
    EXPECT_FALSE(Press(kSecond));
    EXPECT_EQ(Area(0).selectedTool, -1);
}

TEST_F(ToolEditing, APressPicksUpAHandleOrTheWholeToolUnlessItIsLocked) {
    SDrawingTool& line = DrawTool(Type::TrendLine, {200, 200}, {400, 200});
    // The press is one pixel off the handle and still takes it. The end then goes to the mouse
    // itself, without keeping that pixel as an offset.
    Drag({400, 201}, {420, 100});
    EXPECT_EQ(line.start.pixel, Snapped({200, 200}));
    EXPECT_EQ(line.end.pixel, Snapped({420, 100}));
    EXPECT_EQ(line.LineColor, kMagenta);

    // Halfway between (200, 200) and (420, 100) lies (310, 150), so this press takes the line
    // between its handles. Moving down by 37 turns the heights into 237 and 137.
    Drag({310, 150}, {310, 187});
    EXPECT_EQ(line.start.pixel, Snapped({200, 237}));
    EXPECT_EQ(line.end.pixel, Snapped({420, 137}));
    EXPECT_TRUE(Hover({311, 187}));
    EXPECT_FALSE(Press({310, 150}));

    // A locked tool can still be selected, but the press reports false and the pull and release
    // that follow move nothing.
    line.editable = 0;
    EXPECT_FALSE(Press(line.end.pixel));
    EXPECT_EQ(Area(0).selectedTool, 0);
    EXPECT_FALSE(Pull(kThird));
    EXPECT_FALSE(Release(kThird));
    EXPECT_EQ(line.end.pixel, Snapped({420, 137}));
}

TEST_F(ToolEditing, MovingKeepsTheShapeOfALineThatStartsLeftOfTheViewOnAnotherScale) {
    AddIndex("RSI", 0);
    SDrawingTool& line = DrawTool(Type::TrendLine);
    // Ties the line to the added index, so that its values are read on that scale and not on the
    // price scale.
    line.IndexNo = Area(0).indexCount - 1;
    // Only date and value are given; the redraw has to find position 20 from the date.
    line.start = {.date = DayKey(20), .value = 50};
    line.end.value = 50;
    Redraw();
    // A copy, because the drag changes the tool's own point.
    const ToolPoint end = line.end;

    // Both values are 50, so the line is level and can be pressed at x = 100 although its start is
    // out of view.
    Drag({100, end.pixel.y}, {100, end.pixel.y + 30});
    EXPECT_EQ(line.start.pos, 20);
    EXPECT_EQ(line.end.pos, end.pos);
    EXPECT_EQ(line.start.pixel.y, end.pixel.y + 30);
}

TEST_F(ToolEditing, CopiesStepAwayFromTheirSourceAndAgainstASteepFall) {
    // The first line falls 30 pixels over 100 and its copies go down and right. The second falls
    // 130 over 30, so its copies go up and left.
    for (const auto& [end, steps] : {std::pair{CPoint(300, 150), 1}, {CPoint(230, 250), -1}}) {
        Area(0).DeleteAllDrawingTool();
        const SDrawingTool& source = DrawTool(Type::TrendLine, {200, 120}, end);
        Arm(Type::Copy);
        // Both clicks copy the source, and the second copy lands 20 pixels further out: from (200,
        // 120) the starts are (240, 160) and (260, 180), or (160, 80) and (140, 60) for the steep
        // line.
        for (int distance : {40, 60}) {
            Click(source.start.pixel);
            const CPoint offset(steps * distance, steps * distance);
            EXPECT_EQ(Last().start.pixel, Snapped(source.start.pixel + offset));
            EXPECT_EQ(Last().end.pixel, Snapped(source.end.pixel + offset));
        }
        EXPECT_EQ(Area(0).toolCount, 3);
        EXPECT_EQ(Area(0).selectedTool, -1);
    }
}

// As when it is drawn: the side of the prices that its start lies on.
TEST_F(ToolEditing, ACopyOfAPriceChangeLineWorksOutTheSideOfItsBracket) {
    const CPoint below = PixelOf(250, Prices().close[250]) + CPoint(0, 120);
    const SDrawingTool& source = DrawTool(Type::PriceChangeLine, below, below + CPoint(60, -10));
    ASSERT_EQ(source.BlAbovePrice, 0);

    Arm(Type::Copy);
    Click(source.start.pixel);
    ASSERT_EQ(Area(0).toolCount, 2);
    // The copy has to start below the close as well, or 0 would be the wrong side to expect.
    ASSERT_LT(Last().start.value, Prices().close[Last().start.pos]);
    EXPECT_EQ(Last().BlAbovePrice, 0);

    // Into an area of its own with the price chart, beside which the lines stay as they were.
    Arm(Type::Select);
    AddIndex("RSI", 0);
    panel.InsertIndex(1, 0, 0);
    ASSERT_EQ(Layout(), "RSI|Price");
    // Both lines must have moved along with the price chart; with an empty list the loop below
    // would check nothing.
    ASSERT_EQ(Area(1).toolCount, 2);
    for (const SDrawingTool* copy : Area(1).Tools())
        EXPECT_EQ(copy->BlAbovePrice, 0);
}

TEST_F(ToolEditing, APointBeyondTheLastBarWaitsForItsBarWhateverHistoryIsFed) {
    SDrawingTool& line = DrawTool(Type::TrendLine);
    const double startDate = line.start.date;
    // The date names the last real bar, 299, and the jump counts the bars beyond it: 299 + 5 =
    // 304.
    line.end = {.pos = 304, .date = DayKey(299), .jump = 5, .value = 10000};

    const std::vector<Bar> bars = DailyBars(310);
    // The end is exclusive. The redraw between clearing and feeding makes the tools pass through a
    // state without data.
    const auto feedAnew = [&](int first, int end) {
        panel.ClearData();
        Redraw();
        Feed(panel, std::span(bars).subspan(first, end - first));
        Redraw();
    };
    feedAnew(0, 250);
    // Bars 2 to 301 are loaded now. Two of the five missing bars have arrived, which leaves a jump
    // of 3, and bar 304 counts as position 302 because the first two bars are absent.
    feedAnew(2, 302);
    EXPECT_EQ(line.end.jump, 3);
    EXPECT_EQ(line.end.pos, 302);
    // Bar 304 now exists, so the point takes its date and needs no jump.
    feedAnew(100, 310);
    EXPECT_EQ(line.end.jump, 0);
    EXPECT_EQ(line.end.date, DayKey(304));
    EXPECT_EQ(panel.dateAxis[line.start.pos], startDate);
}

TEST_F(ToolEditing, APointOfAMinuteChartFindsItsDayOnADailyOne) {
    SDrawingTool& line = DrawTool(Type::TrendLine);
    // A minute key is the key of the day with six digits of time behind it.
    line.start.date = DayKey(260) * 1e6 + 143000;
    Redraw();
    EXPECT_EQ(line.start.pixel, PixelOf(260, line.start.value));
}

TEST_F(ToolEditing, TheSignalSideReadsThePointsAndBarsOfItsTool) {
    const SDrawingTool& line = DrawTool(Type::TrendLine);
    double value = -1;
    // An unknown query must leave the number untouched, which the -1 shows.
    EXPECT_EQ(line.GetPointValue(static_cast<ToolQuery>(7), &value), nullptr);
    EXPECT_EQ(value, -1);
    // Numbers come back through the pointer and objects as the result, so a null result does not
    // mean that the query failed.
    EXPECT_EQ(line.GetPointValue(ToolQuery::StartX, &value), nullptr);
    EXPECT_EQ(value, line.start.pixel.x);
    EXPECT_EQ(line.GetPointValue(ToolQuery::PriceData), &Prices());

    const CPoint close = PixelOf(250, Prices().close[250]);
    EXPECT_EQ(line.GetXPos(250), close.x);
    EXPECT_EQ(line.GetYPos(250), close.y);
}

TEST_F(ToolEditing, MouseEventsInAnyOrderLeaveTheAreasInOrder) {
    AddIndex("RSI");
    // A fixed seed repeats the same run, so a failing step number can be found again.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int step = 0; step < 1500; ++step) {
        // One point in thirty is extreme; the others begin at -20, so that some have negative
        // coordinates.
        const CPoint at = below(30) == 0 ? CPoint(kMaxPixel, -kMaxPixel) : CPoint(below(840) - 20, below(640) - 20);
        // Of 20 values, 2 arm, 4 press, 4 pull, 4 hover, 3 release, 1 double-clicks and 2 delete,
        // often at an index that no tool has.
        const int event = below(20);
        SChart& area = Area(below(2));
        if (event < 2)
            Arm(static_cast<Type>(below(3) == 0 ? 0 : below(54)));
        else if (event < 6)
            Press(at);
        else if (event < 14)
            event < 10 ? Pull(at) : Hover(at);
        else if (event < 17)
            Release(at);
        else if (event < 18)
            area.DoubleClickedDrawingTool(0, 0);
        else
            area.DeleteDrawingTool(below(8));

        // The selection is -1 or a valid index, and a tool being created is the last of its list.
        // Deleting a tool must keep both true.
        ASSERT_LT(area.selectedTool, area.toolCount) << step;
        ASSERT_TRUE(!area.toolBeingCreated || area.lastAddedTool == area.toolCount - 1) << step;
    }
}

}  // namespace
}  // namespace vela::test
