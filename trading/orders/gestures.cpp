#include "trading/orders/gestures.h"

#include <optional>

#include "chart/drawn_ranges.h"
#include "panel/areas/area_walk.h"
#include "panel/mouse/cursors.h"
#include "trading/orders/lines.h"
#include "trading/orders/preview.h"

namespace vela {
namespace {

constexpr CPoint kNowhere(-1, -1);
constexpr UINT kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

bool IsAreaOf(const SPanel& panel, const SChart* area) {
    if (!area)
        return false;
    return area == panel.specialChart.get() ? panel.specialMode != 0 : panel.AreaNo(area) >= 0;
}

void DropLine(SPanel& panel) {
    panel.ordLinePart = panel.orderGesture.heldPart = kNoOrderLine;
    MirrorOrderGesture(panel);
}

// With the gesture's release: a gesture that was not cut short ends the new-order mode too.
void EndGesture(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    const bool wasShown = gesture.shown.has_value();
    if (!gesture.calledOff)
        panel.ordPosStart = panel.ordPosStarted = 0;
    gesture = OrderGesture{};
    DropLine(panel);
    if (wasShown)
        panel.Paint();
}

// The release came where the preview is shown: on its row, in its area as the window shows it, and off every order
// line, as the preview's own point was found to be.
bool IsOnShownRow(SPanel& panel, CPoint inPanel) {
    const OrderPreview& shown = *panel.orderGesture.shown;
    const AreaPicture* picture = IsAreaOf(panel, shown.area) ? shown.area->Picture() : nullptr;
    if (!picture)
        return false;
    const CPoint at = picture->InArea(inPanel);
    return at.y == shown.at.y && picture->Holds(at) && (at == shown.at || !IsOnOrderLine(*shown.area, inPanel));
}

// A line that the press lands on, as the window shows it, is taken, and ends a new order's placement.
bool GrabOrderLine(SPanel& panel, CPoint inPanel) {
    for (SChart& area : AreaWalk::Shown(panel)) {
        const std::optional<ShownOrderLine> hit = area.visible ? ShownOrderLineAt(area, inPanel) : std::nullopt;
        if (!hit)
            continue;
        const int n = hit->recordNo;
        panel.ordLinePart = static_cast<int>(hit->part);
        // An average line answers 0 too, but it is no record: in a placement it is a place like any other.
        const COrdInfo* record = ReachableOrder(area, n);
        if (!record && panel.ordPosStart)
            return false;
        OrderGesture& gesture = panel.orderGesture;
        gesture.shown.reset();
        gesture.pressed = 1;
        gesture.mouse = kNowhere;
        panel.ordPosStarted = 1;
        if (record) {
            area.grabbedOrder = n;
            area.grabbedRecord = *record;
            gesture.heldPart = panel.ordLinePart;
            // One drag must not both amend an order and place another.
            panel.ordPosStart = 0;
        }
        MirrorOrderGesture(panel);
        return true;
    }
    return false;
}

// A new order belongs to the area and the symbol that its press was on.
void NotePressTarget(SPanel& panel, CPoint inPanel) {
    OrderGesture& gesture = panel.orderGesture;
    const std::optional<OrderTarget> target = OrderTargetAt(panel, inPanel);
    gesture.pressArea = target ? target->area : nullptr;
    gesture.pressSymbol = target ? target->symbolCode : SString();
}

}  // namespace

bool OrderOwnsMouse(const SPanel& panel) {
    return panel.ordPosStart || panel.orderGesture.pressed;
}

void CutOrderGestureShort(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    const bool wasShown = gesture.shown.has_value();
    if (gesture.pressed) {
        gesture.calledOff = 1;
        panel.ordPosStart = 0;
    }
    gesture.mouse = kNowhere;
    gesture.shown.reset();
    DropLine(panel);
    if (wasShown)
        panel.Paint();
}

void CancelOrderGesture(SPanel& panel) {
    CutOrderGestureShort(panel);
    panel.ordPosStart = panel.ordPosStarted = 0;
}

bool OrderTakesPress(SPanel& panel, UINT flags, CPoint inPanel) {
    OrderGesture& gesture = panel.orderGesture;
    if (gesture.pressed) {
        // Another button, or a press after a release that went elsewhere: no click at a price either way.
        CutOrderGestureShort(panel);
        return true;
    }
    if ((flags & kButtons) != MK_LBUTTON) {
        if (!panel.ordPosStart)
            return false;
        // Another button calls the placement off, and starts nothing else.
        CancelOrderGesture(panel);
        gesture.pressed = gesture.calledOff = 1;
        return true;
    }
    for (const auto& area : panel.Areas())
        area->grabbedOrder = -1;
    panel.ordLinePart = kNoOrderLine;
    if (GrabOrderLine(panel, inPanel))
        return true;
    if (!panel.ordPosStart)
        return false;
    gesture.pressed = 1;
    NotePressTarget(panel, inPanel);
    return true;
}

bool OrderTakesMove(SPanel& panel, UINT flags, CPoint inPanel) {
    if (!OrderOwnsMouse(panel))
        return false;
    OrderGesture& gesture = panel.orderGesture;
    if (gesture.pressed && !(flags & MK_LBUTTON)) {
        // The release went to another window.
        ReleaseCapture();
        EndGesture(panel);
        return false;
    }
    if (panel.wnd)
        panel.wnd->SetCapture();
    if (!gesture.calledOff) {
        gesture.mouse = panel.ToWindow(inPanel);
        // The surface again, and the preview at the mouse.
        panel.Paint();
    }
    const bool isOverPanel = CRect(0, 0, panel.bounds.width, panel.bounds.height).PtInRect(inPanel);
    const bool aims = gesture.shown.has_value() || IsLineHeld(panel);
    SetCursor(aims && isOverPanel ? Cursor::NewRow : Cursor::Arrow);
    return true;
}

bool OrderTakesRelease(SPanel& panel, CPoint inPanel) {
    if (!OrderOwnsMouse(panel))
        return false;
    ReleaseCapture();
    panel.plainClick = 0;
    const OrderGesture& gesture = panel.orderGesture;
    // A release whose press the panel did not see ends nothing and sends nothing.
    if (!gesture.pressed)
        return true;
    OrderReports reports;
    // Where no preview can be seen, nothing goes.
    if (!gesture.calledOff && gesture.shown && IsPanelSeen(panel) && IsOnShownRow(panel, inPanel)) {
        NoteHeldLineAction(panel, *gesture.shown->area, inPanel);
        reports = TakeOrderReports(panel, true);
    }
    EndGesture(panel);
    SendOrderReports(panel, reports);
    return true;
}

bool HoverOverOrder(SChart& chart, CPoint at) {
    SPanel& panel = *chart.panel;
    const int n = chart.ContainedOrdInfoNo(at.x, at.y);
    panel.ordPosStarted = n >= 0;
    if (n >= 0)
        panel.toolTipText = chart.GetOrdPosToolTip(n, at.x, at.y);
    return n >= 0;
}

}  // namespace vela
