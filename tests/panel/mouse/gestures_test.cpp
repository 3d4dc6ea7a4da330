/*
 * Plays whole gestures on the panel: a press takes hold of something, pulls show by cursor or
 * drawing what would happen, and the release carries it out. The results are read from the layout
 * text, where a bar parts areas and a comma parts indices, from the cursor, the posted notices and
 * a comparison of pixels. Several tests continue from the state the previous gesture left, so
 * their steps cannot be reordered.
 */
#include <veladraw/platform/form_user.h>

#include <random>

#include "tests/panel/mouse/mouse_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Type = DrawingToolType;

using Gestures = MouseTest;
INSTANTIATE_TEST_SUITE_P(Panel, Gestures, kPanelCorners, CornerName);

TEST_P(Gestures, HoverShowsWhatAPressWouldTakeAndNamesEachBarOnce) {
    Hover(LegendOf(1));
    EXPECT_EQ(Shown(), Cursor::OverIndex);
    Hover({300, Area(1).y + 2});
    EXPECT_EQ(Shown(), Cursor::Boundary);
    // The top edge of the first area has no neighbour above to trade height with, so it is no
    // boundary.
    Hover({300, 1});
    EXPECT_EQ(Shown(), Cursor::Arrow);

    // Drops what the hovers above have posted. Of the next three, the second stays on the same bar
    // and is silent, and the third, far to the right, counts as the last bar, 299.
    TakeNotices();
    const int x = Area(0).GetXCenter(7, panel.visibleCount);
    for (const CPoint at : {CPoint(x, 50), CPoint(x, 90), CPoint(5000, 90)})
        Hover(at);
    EXPECT_THAT(TakeNotices({WM_CHART_BAR_HOVER}),
                ElementsAre(Posted(HostWindow::Frame, WM_CHART_BAR_HOVER, panel.startIndex + 7),
                            Posted(HostWindow::Frame, WM_CHART_BAR_HOVER, 299)));
}

TEST_P(Gestures, ArmedToolIsDrawnFromPressToRelease) {
    panel.SetDrawingToolType(Type::TrendLine);
    Hover({200, 250});
    EXPECT_EQ(Shown(), Cursor::PlaceTool);
    EXPECT_THAT(TakeNotices({WM_CHART_TOOLTIP}), IsEmpty());

    const SDrawingTool& line = DrawTool(Type::TrendLine);
    // The tool may settle on the centre of a bar's column, which moves x a little; y is kept
    // exactly.
    EXPECT_NEAR(line.start.pixel.x, 200, 4);
    EXPECT_EQ(line.end.pixel.y, 130);
    const CPoint middle = InWindow({280, 190});
    EXPECT_GT(CountPixels(line.LineColor, {middle - CPoint(5, 5), CSize(10, 10)}), 0);
    EXPECT_EQ(host.GetDesktop().Asked().drags, 0) << "no rubber band";
}

TEST_P(Gestures, ToolIsMovedByItsBodyOrAPointAndDeletedFarOutside) {
    const SDrawingTool& line = DrawTool(Type::TrendLine);
    // Taken at its middle, the line moves as a whole: 20 pixels up brings the start from 250 to
    // 230. Taken at its end, only that point follows.
    Press({280, 190});
    Pull({280, 170});
    EXPECT_EQ(Shown(), Cursor::MoveTool);
    EXPECT_TRUE(IsCaptured());
    Release({280, 170});
    EXPECT_EQ(line.start.pixel.y, 230);
    EXPECT_FALSE(IsCaptured() || panel.toolMoving);

    Press(line.end.pixel);
    Pull({400, 60});
    EXPECT_EQ(Shown(), Cursor::MovePoint);
    Release({400, 60});
    EXPECT_EQ(line.start.pixel.y, 230);
    EXPECT_EQ(line.end.pixel.y, 60);

    // The point below the panel discards a tool only when an existing one is moved there, not when
    // a new one is drawn to it.
    DrawTool(Type::TrendLine, {500, 100}, kOutside);
    ASSERT_EQ(Area(0).toolCount, 2) << "a tool that is being drawn is not thrown away";
    Press(line.start.pixel);
    Pull(kOutside);
    EXPECT_EQ(Shown(), Cursor::Discard);
    Release(kOutside);
    EXPECT_EQ(Area(0).toolCount, 1);
}

TEST_P(Gestures, BoundaryIsOneLineUntilTheReleaseResizesItsTwoAreas) {
    const int top = Area(1).y;
    const double weights = Area(0).heightWeight + Area(1).heightWeight;
    const CBitmap before = Picture();
    Press({300, top});
    // Each pull must erase the line of the one before; a trail would change more pixels than one
    // line does. The last pull, to 3, does not count, as the release sets the height.
    for (const int y : {top - 20, top - 50, 3})
        Pull({300, y});
    EXPECT_NEAR(ChangesSince(before), 2 * 798, 4);
    Release({300, top - 50});
    EXPECT_EQ(Area(0).height, top - 50);
    // The two areas share out the same total weight, so the third keeps its height when the chart
    // is laid out again.
    EXPECT_DOUBLE_EQ(Area(0).heightWeight + Area(1).heightWeight, weights);
    panel.ResizeChart();
    EXPECT_NEAR(Area(1).y, top - 50, 1);

    // Ten pixels is the least height an area keeps, whether the boundary is pulled up beyond the
    // window or down through the next area.
    Drag({300, Area(1).y}, {300, -500});
    EXPECT_EQ(Area(0).height, 10);
    Drag({300, Area(1).y}, Area(2).closeButtonRect.TopLeft() + CPoint(5, 5));
    EXPECT_EQ(Layout(), "Price|RSI|MACD") << "a drag that ends on a close button does not press it";
    EXPECT_EQ(Area(1).height, 10);

    Settings().resizeByDrag = 0;
    Press({300, Area(1).y});
    EXPECT_FALSE(panel.boundaryDrag);
}

TEST_P(Gestures, IndexGoesWhereItIsDropped) {
    Press(LegendOf(2));
    EXPECT_EQ(Area(2).selectedIndex, 0);
    // Beyond the right edge at 800 there are ten pixels of grace: 810 still carries, 811 discards.
    // Above the panel or on a boundary the index gets a row of its own.
    for (const auto& [at, cursor] : {std::pair{CPoint(300, 100), Cursor::Carry},
                                     {{810, 100}, Cursor::Carry},
                                     {{811, 100}, Cursor::Discard},
                                     {{300, -5}, Cursor::NewRow},
                                     {{300, Area(1).y}, Cursor::NewRow}}) {
        Pull(at);
        EXPECT_EQ(Shown(), cursor) << at.x << ", " << at.y;
    }
    Release({300, Area(1).y});
    EXPECT_EQ(Layout(), "Price|MACD|RSI");

    host.GetDesktop().ScriptForm();
    Drag(LegendOf(2), {300, 100});
    EXPECT_EQ(Layout(), "Price,RSI|MACD");
    Drag(LegendOf(1), kOutside);
    EXPECT_EQ(Layout(), "Price,RSI");
    EXPECT_FALSE(IsCaptured());
}

TEST_P(Gestures, IndexStaysWhenItMayNotGoOrThereIsNoRoom) {
    SIndex& macd = *Area(2).indices[0];
    macd.deletable = 0;
    Press(LegendOf(2));
    Pull(kOutside);
    EXPECT_EQ(Shown(), Cursor::Refused);
    Release(kOutside);
    macd.movable = 0;
    Drag(LegendOf(2), {300, Area(1).y});
    EXPECT_EQ(Layout(), "Price|RSI|MACD");

    macd.movable = macd.deletable = 1;
    Press(LegendOf(2));
    // A move without a button means that the release was missed, so the drag must end there and
    // the later release outside must delete nothing.
    Hover({300, 100});
    Release(kOutside);
    EXPECT_EQ(Layout(), "Price|RSI|MACD") << "the move without the button has ended the drag";

    // Fills the area with the same index until it refuses more; only the count matters here. The
    // drop must then leave MACD where it was.
    while (Area(0).AddIndex(&macd)) {
    }
    Drag(LegendOf(2), {300, 200});
    EXPECT_THAT(MessageBoxes(), ElementsAre("It is possible to add index up to 30 in the same area."));
    EXPECT_EQ(Area(2).indexCount, 1);
}

TEST_P(Gestures, AreaIsCarriedByItsValueStrip) {
    Click(StripOf(2));
    EXPECT_EQ(Layout(), "Price|RSI|MACD");
    // Dropped on the first area, MACD takes its place and pushes it down. Of the two drags outside
    // that follow, the first removes MACD; the second takes hold of Price, which stays.
    Drag(StripOf(2), {300, 100});
    EXPECT_EQ(Layout(), "MACD|Price|RSI");
    Drag(StripOf(0), kOutside);
    Drag(StripOf(0), kOutside);
    EXPECT_EQ(Layout(), "Price|RSI");

    panel.SetChartPriceType(static_cast<int>(PriceChartType::Renko));
    Redraw();
    Drag(StripOf(1), kOutside);
    EXPECT_EQ(Layout(), "Price|RSI") << "out of sight behind the special chart";
}

TEST_P(Gestures, CloseButtonDeletesItsAreaAtTheRelease) {
    // Looks the button up at each call, because areas move and are renumbered as others close.
    const auto buttonOf = [&](int chartNo) { return Area(chartNo).closeButtonRect.TopLeft() + CPoint(5, 5); };
    const CBitmap before = Picture();
    Press(buttonOf(1));
    EXPECT_GT(ChangesSince(before), 0);
    Release({300, 100});
    EXPECT_EQ(ChangesSince(before), 0);

    panel.SetChartOrdPosStart(1);
    // The click that ends the order must not reach the button beneath it.
    Hover({300, 100});
    Click(buttonOf(1));
    EXPECT_EQ(Layout(), "Price|RSI|MACD") << "an order was let go there";

    Area(2).closeButton = 0;
    // Price stays, area 2 has its button off, and only RSI goes. Area 1 comes last because closing
    // it would renumber MACD.
    for (const int chartNo : {0, 2, 1})
        Click(buttonOf(chartNo));
    EXPECT_EQ(Layout(), "Price|MACD");

    Area(1).closeButton = Settings().crossHairOnDrag = 1;
    // A right press without its release, which must not keep the next click from working.
    Press(FreeSpace(0), MK_RBUTTON);
    Click(buttonOf(1));
    EXPECT_EQ(Layout(), "Price") << "a context menu has swallowed the release before";
}

TEST_P(Gestures, RubberBandZoomsAndADoubleClickUndoesIt) {
    const BarRange before = panel.VisibleBars();
    const auto pullBand = [&](CPoint from, int toX) {
        TakeNotices();
        // The band is followed to its end within the press, so the drag has to be scripted
        // beforehand. The panel then posts itself a button-up at the point of the press, which
        // Release plays back.
        host.GetDesktop().ScriptDrag({InWindow({from.x + 1, 400}), InWindow({toX, 200})});
        Press(from);
        const CPoint press = InWindow(from);
        EXPECT_THAT(TakeNotices({WM_LBUTTONUP}),
                    ElementsAre(Posted(HostWindow::Panel, WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y))));
        Release(from);
    };
    const CBitmap picture = Picture();
    // Four pixels are too short for a zoom, and the band must leave no trace.
    pullBand(FreeSpace(0), 304);
    EXPECT_EQ(ChangesSince(picture), 0);

    // From the centre of column 10 to that of column 39, which leaves those 30 bars in view.
    pullBand(FreeSpace(0, Area(0).GetXCenter(10, panel.visibleCount)), Area(0).GetXCenter(39, panel.visibleCount));
    EXPECT_EQ(panel.VisibleBars(), (BarRange{before.first + 10, before.first + 39}));
    Click(FreeSpace(0));
    panel.FormDblClick();
    EXPECT_EQ(panel.VisibleBars(), before);

    // A pull to the left shows all bars instead of zooming.
    pullBand(FreeSpace(0), 200);
    EXPECT_TRUE(panel.IsShowAll());
}

TEST_P(Gestures, DoubleClickOpensTheToolOrTheIndexUnderIt) {
    DrawTool(Type::TrendLine);
    Settings().zoomByDrag = 0;
    const auto& forms = host.GetDesktop().Asked().forms;
    // The free point opens nothing, hence two forms for three double-clicks. Dragging for a zoom
    // is off, or the press there would start a band.
    for (const CPoint at : {CPoint(280, 190), LegendOf(1), FreeSpace(1)}) {
        Click(at);
        panel.FormDblClick();
        Release(at);
    }
    ASSERT_THAT(forms, SizeIs(2));
    EXPECT_NE(forms[0].title, forms[1].title);
}

TEST_P(Gestures, ClickOnAUserSignalReportsTheWholeKeyOfItsBar) {
    panel.ClearData();
    ShowBars(MinuteBars(300));
    const int id = panel.AddUserIndex("Marks", 0, static_cast<int>(IndexKind::UserSignal));
    panel.SetUserIndexPeriod(id, static_cast<int>(ChartPeriod::Minute));
    panel.InitUserIndexResult(id, 0);
    panel.InsertUserIndexResultAtDate(id, 0, MinuteKey(280), 1);
    Redraw();

    SChart& area = Area(0);
    // Brings the scale up to date before the bar's low is turned into a height; the mark is hit 12
    // pixels below it.
    area.SetMinMax(0);
    Click({area.GetXCenter(280 - panel.GetStartIndex(), panel.visibleCount),
           area.GetYPos(Prices().low[280], area.scaleMin, area.scaleMax) + 12});
    // A minute key has 14 digits and would not fit in 32 bits, so a cut-off value fails here.
    EXPECT_THAT(
        TakeNotices({WM_CHART_SIGNAL_INDEX_CLICK}),
        ElementsAre(Posted(HostWindow::Frame, WM_CHART_SIGNAL_INDEX_CLICK, static_cast<WPARAM>(MinuteKey(280)))));
}

TEST_P(Gestures, AnyStreamOfEventsLeavesNothingHeld) {
    // Seeded by the window's corner, so a failing run can be repeated.
    std::mt19937 random(GetParam().x);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // About one notice in twenty deletes an index from within the host's reply, while the panel is
    // still handling the event that sent it.
    for (const UINT notice : {WM_CHART_TOOLTIP, WM_CHART_VISIBLE_COUNT})
        host.Reply(notice, [&](const HostMessage&) { return below(20) == 0 ? panel.DeleteIndex(1, 0, 0) : 0; });
    for (int step = 0; step < 600; ++step) {
        // Reaches from -50 to 849 and from -50 to 649, past all four edges of the panel.
        const CPoint at(below(900) - 50, below(700) - 50);
        switch (below(12)) {
            case 0: panel.SetDrawingToolType(below(2) ? 0 : below(55)); break;
            case 1: panel.FormDblClick(); break;
            case 2:
                panel.chartCount < 4 ? panel.AddIndex("RSI", kNewArea, 0, -1) : 0;
                Redraw();
                break;
            case 3:
                below(4) ? Press(LegendOf(below(panel.chartCount))) : panel.SetChartPriceType(below(2) * below(18));
                break;
            case 4:
            case 5: Press(at); break;
            case 6:
            case 7: Release(at); break;
            case 8: Hover(at); break;
            default: Pull(at);
        }
    }
    // Disarms the tool and lets go outside, after which no capture or drag may be left over from
    // the 600 steps.
    panel.SetDrawingToolType(Type::Select);
    Click({-5, -5});
    Hover({-6, -6});
    EXPECT_FALSE(IsCaptured() || panel.toolMoving || panel.boundaryDrag || panel.indexDrag || panel.areaDrag);
}

TEST(Cursors, EachHasAPictureOfItsOwnAroundItsHotSpot) {
    LoadCursor(Cursor::Arrow);
    std::vector<std::vector<std::uint32_t>> seen;
    for (const int id : {6075, 10000, 10005, 10007, 10009, 10010, 10011, 10014, 10015, 10016, 10017}) {
        const CursorImage* image = FindCursor(id);
        ASSERT_TRUE(image) << id;
        // The product is above 0 only if neither coordinate is 0, so a hot spot left at the corner
        // or on an edge fails.
        EXPECT_GT(image->hotSpot.x * image->hotSpot.y, 0) << id;
        EXPECT_THAT(seen, testing::Not(testing::Contains(image->pixels))) << id;
        seen.push_back(image->pixels);
    }
}

}  // namespace
}  // namespace vela::test
