// The read-outs as the mouse drives them.
#include <veladraw/foundation/mem_dc.h>

#include <random>

#include "tests/panel/mouse/mouse_fixture.h"

namespace vela::test {
namespace {

using MouseReadOuts = MouseTest;
INSTANTIATE_TEST_SUITE_P(Panel, MouseReadOuts, kPanelCorners, CornerName);

// Two single pixels of a tracer colour, one on the panel's surface and one on the window, outlast
// the hover. Redrawing the chart would wipe the first, and copying the surface to the window would
// wipe the second, since they lie at different points.
TEST_P(MouseReadOuts, HoverTellsTheHostOfTheBarAndTouchesLittleOfTheWindow) {
    Settings().crossHairAlways = 1;
    constexpr COLORREF kTracer = RGB(1, 2, 3);
    const CPoint inSurface(650, 200);
    const CPoint onWindow = InWindow({600, 220});
    panel.memDC->SetPixel(inSurface, kTracer);
    CClientDC(host.Window()).SetPixel(onWindow, kTracer);

    const CPoint at = FreeSpace(1);
    Hover({100, 50});
    // Drops the notices of the first hover, so that the tooltip expected below can come from the
    // second alone.
    TakeNotices();
    Hover(at);
    const CString text = panel.GetToolTipText(InWindow(at).x, InWindow(at).y, kToolTipAnywhere);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_THAT(TakeNotices({WM_CHART_TOOLTIP}),
                testing::ElementsAre(Sent(HostWindow::Frame, WM_CHART_TOOLTIP, 0, 0, text.Std())));
    EXPECT_EQ(panel.crossHairPoint, at);
    EXPECT_EQ(panel.memDC->GetPixel(inSurface), kTracer) << "no chart was drawn";
    EXPECT_EQ(host.Pixel(onWindow.x, onWindow.y), kTracer) << "no frame was copied";
}

TEST_P(MouseReadOuts, CrossHairOnDragShowsFromPressToRelease) {
    Settings().crossHairOnDrag = 1;
    const CBitmap before = Picture();
    Hover({200, 100});
    Press(FreeSpace(0), MK_RBUTTON);
    EXPECT_EQ(ChangesSince(before), 0);
    EXPECT_FALSE(IsCaptured());

    Press(FreeSpace(0));
    Pull({350, 200});
    EXPECT_GT(ChangesSince(before), 1000);
    EXPECT_TRUE(IsCaptured());
    Release({350, 200});
    EXPECT_EQ(ChangesSince(before), 0);
    EXPECT_FALSE(IsCaptured());
}

TEST_P(MouseReadOuts, RedrawDuringABoundaryDragLeavesOneLine) {
    Settings().crossHairAlways = 1;
    const CBitmap before = Picture();
    Hover({300, Area(1).y});
    Press({300, Area(1).y});
    Pull({300, 200});
    panel.Draw();
    Pull({300, 150});
    // A line left at 200 by the redraw would add hundreds of changed pixels to the 1596 expected
    // here.
    EXPECT_NEAR(ChangesSince(before), 2 * 798, 4);
}

TEST_P(MouseReadOuts, NoPathOfTheMouseLeavesMarksOnTheWindow) {
    std::mt19937 random(3);
    DrawTool(DrawingToolType::TrendLine);
    // The first setting is not reset, so the second round runs with both on.
    for (int* setting : {&Settings().crossHairOnDrag, &Settings().crossHairAlways}) {
        *setting = 1;
        // Steps 0, 4, 8 and so on drag 30 right and 20 up; the others only hover.
        for (int step = 0; step < 60; ++step) {
            const CPoint from(static_cast<int>(random() % 800), static_cast<int>(random() % 600));
            step % 4 ? Hover(from) : Drag(from, from + CPoint(30, -20));
        }
        panel.DrawMouseTrace(-1, -1);
        panel.Paint();
        const CBitmap shown = Picture();
        CClientDC window(host.Window());
        // Copies the surface over the window: a pixel that changes now was a mark that lay on the
        // window alone.
        panel.SafeBitBlt(&window);
        EXPECT_EQ(ChangesSince(shown), 0);
    }
}

}  // namespace
}  // namespace vela::test
