// The areas get every event first, for their drawing tools and order lines.
#include <utility>

#include "chart/tool_gestures.h"
#include "panel/areas/area_walk.h"
#include "panel/areas/lookup.h"
#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"
#include "trading/orders/gestures.h"

namespace vela {
namespace {

// The first area that takes the event, or null. It may have been deleted over it.
SChart* OfferTo(const MouseEvent& mouse, int (SChart::*handler)(UINT, int, int)) {
    // A hidden area is passed over without a call. The others get the point relative to their own
    // origin, and the walk ends at the first handler that answers non-zero.
    for (SChart& area : AreaWalk::Shown(mouse.panel))
        if (const CPoint at = mouse.In(area); area.visible && (area.*handler)(mouse.flags, at.x, at.y))
            return &area;
    return nullptr;
}

// OfferMoveToAreas leaves toolTracking behind, so what a press holds is judged by the move before
// it.
bool HoldsTool(const SPanel& panel) {
    return panel.ArmedTool() == DrawingToolType::Select && panel.toolTracking;
}

// Goes by the order of the enumerators: Start to Third must stay together in ToolHitPart, with no
// other part between them.
Cursor CursorOf(ToolHitPart part) {
    return part >= ToolHitPart::Start && part <= ToolHitPart::Third ? Cursor::MovePoint : Cursor::MoveTool;
}

// With a panel 800 wide, x = 810 is still within the slack and x = 811 discards.
bool ShowDiscardCursor(const MouseEvent& mouse) {
    if (mouse.IsThrownAway())
        SetCursor(Cursor::Discard);
    return mouse.IsThrownAway();
}

}  // namespace

bool OfferPressToAreas(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    // The old selections go before any area sees the press, so nothing that a handler selects is
    // cleared again. A tool still being created keeps its selection.
    for (SChart& area : AreaWalk::Shown(panel)) {
        PutDownSignalTool(area);
        if (!area.toolBeingCreated)
            area.selectedTool = -1;
    }
    if (panel.specialMode) {
        // A market profile takes no tools, and it is the one special chart that zooms to a band.
        if (SelectedType(panel) == PriceChartType::MarketProfile)
            return false;
        // Keeps the rubber band off even if no area takes the press. For a market profile the flag
        // stays up, so the press can go on to ZoomByRubberBand.
        panel.plainClick = 0;
    }
    if (!OfferTo(mouse, &SChart::MouseDown))
        return false;

    if (HoldsTool(panel)) {
        mouse.Capture();
        // CarryTool and OfferReleaseToAreas go by this flag; without it a tool let go far outside
        // would not be deleted.
        panel.toolMoving = 1;
        SetCursor(Cursor::MoveTool);
    }
    if (panel.specialMode)
        return true;
    if (panel.tradingToolMode)
        mouse.Capture();
    for (const auto& area : panel.Areas())
        area->selectedIndex = -1;
    return true;
}

bool OfferMoveToAreas(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const SChart* area = OfferTo(mouse, &SChart::MouseMove);
    // HoldsTool still sees the result of an earlier move here, since toolTracking is renewed only
    // further down.
    if (area && HoldsTool(panel)) {
        mouse.Capture();
        if (ShowDiscardCursor(mouse))
            return true;
        SetCursor(CursorOf(area->hitPart));
    } else if (area && panel.ordPosStarted && !panel.specialMode) {
        mouse.Capture();
        SetCursor(mouse.IsOverPanel() ? Cursor::NewRow : Cursor::Arrow);
        return true;
    }
    panel.toolTracking = area != nullptr;
    return false;
}

bool OfferReleaseToAreas(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    SChart* area = OfferTo(mouse, &SChart::MouseUp);
    // Cleared before the test for an area, so that a release no area takes ends the carrying too.
    const bool wasMoving = std::exchange(panel.toolMoving, 0);
    if (!area)
        return false;
    ReleaseCapture();
    if (wasMoving && mouse.IsThrownAway() && area->selectedTool >= 0) {
        area->DeleteDrawingTool(area->selectedTool);
        panel.Draw();
    }
    if (!panel.specialMode)
        panel.tradingToolMode = 0;
    return true;
}

bool CarryTool(const MouseEvent& mouse) {
    if (!mouse.panel.toolMoving || !mouse.IsLeftHeld())
        return false;
    // Taking the move here keeps it from Hover, which would release the capture.
    mouse.Capture();
    if (!ShowDiscardCursor(mouse))
        HoverOverFreeSpace(mouse);
    return true;
}

}  // namespace vela
