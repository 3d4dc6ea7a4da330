#include "trading/orders/gestures.h"

#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/scales.h"
#include "panel/areas/area_walk.h"
#include "panel/mouse/cursors.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

constexpr CPoint kNowhere(-1, -1);
constexpr UINT kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
constexpr int kLabelInset = 4;

// The area's rectangle, edges included, measured from its corner so that no point of the host's can overflow.
bool Holds(const SChart& chart, CPoint at) {
    return at.x >= 0 && at.x <= chart.width && at.y >= 0 && at.y <= chart.height;
}

bool IsLineHeld(const SPanel& panel) {
    return panel.ordHeldPart != kNoOrderLine;
}

bool IsAreaOf(const SPanel& panel, const SChart* area) {
    if (!area)
        return false;
    return area == panel.specialChart.get() ? panel.specialMode != 0 : panel.AreaNo(area) >= 0;
}

// The rows of the value scale, each of whose centres lies on the scale shown.
bool IsScaleRow(const SChart& chart, int row) {
    const int top = chart.panel->titleHeight + 1;
    return row >= top && row - top < chart.GetChartHeight();
}

// The quotable price nearest the centre of the row, on the scale in force. None where the scale has no span, the
// symbol no tick, or no quotable price lies on the scale near the row.
std::optional<double> PriceOfRow(const SChart& chart, int row, const SPriceData& data) {
    const ValueScale scale = chart.YScale();
    const double tick = data.tickSize;
    if (scale.IsFlat() || !IsScaleRow(chart, row) || !(tick > 0.0) || !std::isfinite(tick))
        return std::nullopt;
    const double value = scale.ValueAt(row);
    const double step = GetQuoteStep(data.marketType, value, tick);
    double price = RoundWithTick(value, step);
    if (price > chart.scaleMax)
        price = RoundWithTick(value, step, kRoundDown);
    else if (price < chart.scaleMin)
        price = RoundWithTick(value, step, kRoundUp);
    if (!(price >= chart.scaleMin && price <= chart.scaleMax) || !IsOrderPrice(price))
        return std::nullopt;
    return price;
}

// Above its line, or below it where there is no room above. None where it cannot lie whole in the plot.
std::optional<CRect> LabelBox(const SChart& chart, int lineRow, CSize text) {
    const CRect plot = chart.PlotClip().Moved(CPoint() - chart.Origin());
    int top = lineRow - text.cy;
    if (top < plot.top)
        top = lineRow + 1;
    const int right = chart.PlotRight() - kLabelInset;
    const int left = std::min(OrderLineRight(chart) / 2, right - text.cx);
    if (top + text.cy > plot.bottom || left < plot.left)
        return std::nullopt;
    return CRect(left, top, right, top + text.cy);
}

// The area that the mouse deals in and the price chart whose scale prices it there.
struct Target {
    SChart* area = nullptr;
    int priceIndex = -1;
};

// The held line's record, while the chart still shows it.
const COrdInfo* RecordInHand(const SPanel& panel) {
    const SChart* area = GrabbingArea(panel);
    const COrdInfo* record = area ? ReachableOrder(*area, GrabbedOrderNo(*area)) : nullptr;
    const OrderLineKind* line = OrderLineOf(panel.ordHeldPart);
    return record && line && line->BelongsTo(*record) ? record : nullptr;
}

// A held line is priced on the scale of its own symbol, in the area that it was grabbed in; a new order where the
// mouse is, on the scale of that area's prices.
std::optional<Target> TargetAt(SPanel& panel, CPoint inPanel) {
    if (IsLineHeld(panel)) {
        const COrdInfo* record = RecordInHand(panel);
        SChart* area = GrabbingArea(panel);
        return record ? std::optional(Target{area, OrderChartOf(*area, record->symbolCode)}) : std::nullopt;
    }
    if (!panel.ordPosStart)
        return std::nullopt;
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.visible && Holds(area, inPanel - area.Origin()))
            return Target{&area, OrderPriceIndex(area)};
    return std::nullopt;
}

OrderAction ActionOnRelease(const SChart& chart, const OrderLineKind& line, CPoint at) {
    return line.part == OrderLinePart::OrderPrice && at.x >= chart.PlotRight() ? OrderAction::OrderOverLabels
                                                                               : line.action;
}

void ForgetShown(SPanel& panel) {
    panel.orderGesture.shown.reset();
    panel.ordPrice = 0.0;
    panel.specialChart->movingOrderPoint = kNowhere;
    for (const auto& area : panel.Areas())
        area->movingOrderPoint = kNowhere;
}

void DropLine(SPanel& panel) {
    panel.ordDragging = 0;
    panel.ordLinePart = panel.ordHeldPart = kNoOrderLine;
    panel.orderGesture.priceIndex = -1;
}

// With the gesture's release: a gesture that was not cut short ends the new-order mode too.
void EndGesture(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    const bool wasShown = gesture.shown.has_value();
    if (!gesture.calledOff)
        panel.ordPosStart = panel.ordPosStarted = 0;
    gesture = OrderGesture{};
    ForgetShown(panel);
    DropLine(panel);
    if (wasShown)
        panel.Paint();
}

// The release came where the preview is shown: on its row, in its area, and off every order line.
bool IsOnShownRow(SPanel& panel, CPoint inPanel) {
    const OrderPreview& shown = *panel.orderGesture.shown;
    if (!IsAreaOf(panel, shown.area))
        return false;
    SChart& area = *shown.area;
    const CPoint at = inPanel - area.Origin();
    const int held = panel.ordHeldPart;
    const bool onRow = at.y == shown.row && Holds(area, at) && area.ContainedOrdInfoNo(at.x, at.y) < 0;
    // The hit test notes what it finds; the line in the hand is what counts.
    panel.ordLinePart = held;
    return onRow;
}

// A line that the press lands on is taken, and ends a new order's placement.
bool GrabOrderLine(SPanel& panel, CPoint inPanel) {
    for (SChart& area : AreaWalk::Shown(panel)) {
        const CPoint at = inPanel - area.Origin();
        const int n = area.visible ? area.ContainedOrdInfoNo(at.x, at.y) : -1;
        if (n < 0)
            continue;
        // An average line answers 0 too, but it is no record: in a placement it is a place like any other.
        const COrdInfo* record = ReachableOrder(area, n);
        if (!record && panel.ordPosStart)
            return false;
        OrderGesture& gesture = panel.orderGesture;
        ForgetShown(panel);
        gesture.pressed = 1;
        gesture.mouse = kNowhere;
        panel.ordPosStarted = panel.ordDragging = 1;
        if (record) {
            area.grabbedOrder = n;
            area.grabbedRecord = *record;
            panel.ordHeldPart = panel.ordLinePart;
            gesture.priceIndex = OrderChartOf(area, record->symbolCode);
            // One drag must not both amend an order and place another.
            panel.ordPosStart = 0;
        }
        return true;
    }
    return false;
}

struct Preview {
    OrderPreview aim;
    CString label;
};

std::optional<Preview> AimAt(SPanel& panel, const Target& target, CPoint at) {
    SChart& area = *target.area;
    const SPriceData* data = Holds(area, at) ? UseOrderScale(area, target.priceIndex) : nullptr;
    if (!data || data->GetBarCount() == 0)
        return std::nullopt;
    const std::optional<double> price = PriceOfRow(area, at.y, *data);
    if (!price)
        return std::nullopt;
    const double last = data->close.Last();
    // A new order at or below the market is a buy.
    const int buy = RoundWithTick(last, GetQuoteStep(data->marketType, last, data->tickSize)) >= *price;
    const char* kind = IsLineHeld(panel) ? "주문정정 ("_kr : "신규주문 ("_kr;
    return Preview{{&area, target.priceIndex, at.y, RowOfPrice(area, *price), *price, buy, data->symbolCode},
                   CString(kind) + data->PriceText(*price) + ")"};
}

}  // namespace

void SChart::DrawMovingOrdInfo(CDC* dc, int /*rop*/) {
    if (dc && dc->GetCurrentBitmap())
        panel->Paint();
}

bool OrderOwnsMouse(const SPanel& panel) {
    return panel.ordPosStart || panel.orderGesture.pressed;
}

void ShowOrderPreview(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    ForgetShown(panel);
    if (gesture.calledOff || gesture.mouse == kNowhere || !OrderOwnsMouse(panel))
        return;
    if (IsLineHeld(panel) && !RecordInHand(panel)) {
        // Filled, deleted or no longer shown: nothing is left to amend. The window already shows no preview.
        gesture.calledOff = gesture.pressed;
        DropLine(panel);
        return;
    }
    const CPoint inPanel = panel.ToPanel(gesture.mouse);
    const std::optional<Target> target = TargetAt(panel, inPanel);
    PanelDC dc(panel);
    if (!target || target->priceIndex < 0 || !dc.GetCurrentBitmap())
        return;
    SChart& area = *target->area;
    const CPoint at = inPanel - area.Origin();
    const std::optional<Preview> preview = AimAt(panel, *target, at);
    if (!preview)
        return;

    const CFont previous =
        dc.SelectObject(CFont(area.Settings().labelFontFace, area.Settings().titleFontSize, FW_NORMAL));
    if (const std::optional<CRect> box = LabelBox(area, preview->aim.lineRow, dc.GetTextExtent(preview->label))) {
        const ScopedClip clip(dc, area.PlotClip());
        const int row = area.y + preview->aim.lineRow;
        dc.MoveTo(area.x, row);
        dc.LineTo(area.x + OrderLineRight(area), row);
        dc.DrawText(preview->label, box->Moved(area.Origin()), 0);

        gesture.shown = preview->aim;
        area.movingOrderPoint = at;
        panel.ordPrice = preview->aim.price;
        panel.ordBuy = preview->aim.buy;
        panel.ordDragging = 1;
        if (const OrderLineKind* line = OrderLineOf(panel.ordHeldPart))
            panel.ordAction = static_cast<int>(ActionOnRelease(area, *line, at));
    }
    dc.SelectObject(previous);
}

void CutOrderGestureShort(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    const bool wasShown = gesture.shown.has_value();
    if (gesture.pressed) {
        gesture.calledOff = 1;
        panel.ordPosStart = 0;
    }
    gesture.mouse = kNowhere;
    ForgetShown(panel);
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
    if (!gesture.calledOff && gesture.shown && IsOnShownRow(panel, inPanel)) {
        const SChart& area = *gesture.shown->area;
        if (const OrderLineKind* line = OrderLineOf(panel.ordHeldPart))
            panel.ordAction = static_cast<int>(ActionOnRelease(area, *line, inPanel - area.Origin()));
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
