// A hand on the mouse, working the drawing tools of a panel through its areas.
#pragma once

#include <veladraw/drawing_tool.h>

#include "tests/support/panel_fixture.h"

namespace vela::test {

// 300 daily bars; the price is in area 0. Points count from the panel's corner.
class ToolRig : public PanelRig {
public:
    // Inside the plot of area 0, with bars under them.
    static constexpr CPoint kFirst{200, 250};
    static constexpr CPoint kSecond{360, 130};
    static constexpr CPoint kThird{440, 210};

    ToolRig() { ShowBars(); }

    void Arm(DrawingToolType type) { panel.drawingToolType = static_cast<int>(type); }
    // Each answers whether an area took the event.
    bool Press(CPoint at);
    bool Hover(CPoint to) { return Move(0, to); }
    bool Pull(CPoint to) { return Move(MK_LBUTTON, to); }
    bool Release(CPoint at);
    void Click(CPoint at);
    void Drag(CPoint from, CPoint to);

    // Draws a tool as a person would, with as many of the points as its type takes. Afterwards nothing is armed or
    // selected and the picture is up to date.
    SDrawingTool& DrawTool(DrawingToolType type, CPoint first = kFirst, CPoint second = kSecond, CPoint third = kThird);
    int DoubleClick(const SDrawingTool& tool);
    void Deselect();

    // The middle of a bar, at a value of the area's first index.
    CPoint PixelOf(int bar, double value, int chartNo = 0);

private:
    bool Move(UINT flags, CPoint to);
    bool Offer(int (SChart::*handler)(UINT, int, int), UINT flags, CPoint at);
};

class ToolTest : public testing::Test, public ToolRig {};

}  // namespace vela::test
