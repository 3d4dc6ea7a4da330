/*
 * Turns points on the panel into mouse events for its shown areas and draws whole tools with them.
 * Presses, moves and releases all go through Offer; Click and Drag string them together, and
 * DrawTool finds its result by the selection that drawing leaves behind.
 */
#include "tests/support/tool_fixture.h"

#include <stdexcept>

#include "panel/areas/area_walk.h"
#include "tools/tool_kinds.h"

namespace vela::test {

// Each area gets the point relative to its own corner: with an area at (0, 400), (200, 450)
// arrives as (200, 50). The first handler with a nonzero answer ends the round.
bool ToolRig::Offer(int (SChart::*handler)(UINT, int, int), UINT flags, CPoint at) {
    for (SChart& area : AreaWalk::Shown(panel))
        if ((area.*handler)(flags, at.x - area.x, at.y - area.y))
            return true;
    return false;
}

bool ToolRig::Press(CPoint at) {
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.lastAddedTool < 0)
            area.selectedTool = -1;
    return Offer(&SChart::MouseDown, MK_LBUTTON, at);
}

bool ToolRig::Move(UINT flags, CPoint to) {
    return Offer(&SChart::MouseMove, flags, to);
}

bool ToolRig::Release(CPoint at) {
    return Offer(&SChart::MouseUp, 0, at);
}

void ToolRig::Click(CPoint at) {
    Hover(at + CPoint(1, 1));
    Hover(at);
    Press(at);
    Release(at);
}

void ToolRig::Drag(CPoint from, CPoint to) {
    Press(from);
    // From (200, 250) to (360, 130) this stops at (280, 191), one pixel off the exact middle.
    Pull({(from.x + to.x) / 2, (from.y + to.y) / 2 + 1});
    Pull(to);
    Release(to);
}

SDrawingTool& ToolRig::DrawTool(DrawingToolType type, CPoint first, CPoint second, CPoint third) {
    const ToolKind& kind = KindOf(type);
    Arm(type);
    if (kind.placement == Placement::ThreeClicks) {
        for (CPoint point : {first, second, third})
            Click(point);
    } else if (kind.stage == 1 || IsStamp(type)) {
        Click(first);
    } else {
        Drag(first, second);
        if (kind.placement == Placement::Wave)
            Click(third);
    }
    Arm(DrawingToolType::Select);

    // Must come before Deselect, which clears the selection it looks for.
    SDrawingTool* drawn = nullptr;
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.selectedTool >= 0)
            drawn = area.LastTool();
    if (!drawn)
        throw std::logic_error("no tool was drawn");
    Deselect();
    return *drawn;
}

int ToolRig::DoubleClick(const SDrawingTool& tool) {
    tool.Chart->selectedTool = tool.Chart->ToolNo(&tool);
    return tool.Chart->DoubleClickedDrawingTool(0, 0);
}

void ToolRig::Deselect() {
    for (SChart& area : AreaWalk::Shown(panel))
        area.selectedTool = -1;
    panel.Draw();
}

CPoint ToolRig::PixelOf(int bar, double value, int chartNo) {
    SChart& area = Area(chartNo);
    // Must come first: GetYPos below reads the scaleMin and scaleMax of index 0.
    area.SetMinMax(0);
    return area.Origin() + CPoint(area.GetXCenter(bar - panel.GetStartIndex(), panel.visibleCount),
                                  area.GetYPos(value, area.scaleMin, area.scaleMax));
}

}  // namespace vela::test
