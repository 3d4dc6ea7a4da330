#include "trading/orders/gestures.h"

#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <optional>
#include <utility>

#include "panel/areas/area_walk.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

constexpr CPoint kNowhere(-1, -1);

// The area's rectangle, edges included, measured from its corner so that no point of the host's can overflow.
bool Holds(const SChart& chart, CPoint at) {
    return at.x >= 0 && at.x <= chart.width && at.y >= 0 && at.y <= chart.height;
}

bool IsLineHeld(const SPanel& panel) {
    return panel.ordHeldPart != kNoOrderLine;
}

// The price and side of an order aimed at a row of the area, as the preview shows them.
struct OrderAim {
    double price;
    int buy;
    double tick;
};

// Nothing off a price chart with bars: its scale would give a price that no chart shows.
std::optional<OrderAim> AimAt(SChart& chart, int row) {
    const SPriceData* data = UseOrderScale(chart);
    if (!data || data->GetBarCount() == 0)
        return std::nullopt;
    const double price = GetNearestTickValue(chart.GetPos2Y(row, chart.scaleMin, chart.scaleMax), data->tickSize);
    if (!IsOrderPrice(price))
        return std::nullopt;
    // A new order at or below the market is a buy.
    return OrderAim{price, GetNearestTickValue(data->close.Last(), data->tickSize) >= price, data->tickSize};
}

void ForgetPrice(SPanel& panel) {
    panel.ordPrice = 0.0;
    panel.specialChart->movingOrderPoint = kNowhere;
    for (const auto& area : panel.Areas())
        area->movingOrderPoint = kNowhere;
}

void Preview(SChart& chart, CPoint at) {
    ForgetPrice(*chart.panel);
    chart.movingOrderPoint = at;
    chart.panel->ordPosStarted = 1;
    PanelDC dc(*chart.panel);
    chart.DrawMovingOrdInfo(&dc, R2_COPYPEN);
}

bool AimNewOrder(SChart& chart, CPoint at) {
    SPanel& panel = *chart.panel;
    if (Holds(chart, at) && OrderPriceIndex(chart) >= 0) {
        panel.ordDragging = 1;
        Preview(chart, at);
        return true;
    }
    if (chart.movingOrderPoint != kNowhere) {
        ForgetPrice(panel);
        panel.Paint();
    }
    return false;
}

bool HoverOverOrder(SChart& chart, CPoint at) {
    SPanel& panel = *chart.panel;
    const int n = chart.ContainedOrdInfoNo(at.x, at.y);
    panel.ordPosStarted = n >= 0;
    if (n >= 0)
        panel.toolTipText = chart.GetOrdPosToolTip(n, at.x, at.y);
    return n >= 0;
}

OrderAction ActionOnRelease(const SChart& chart, const OrderLineKind& line, CPoint at) {
    return line.part == OrderLinePart::OrderPrice && at.x >= chart.PlotRight() ? OrderAction::OrderOverLabels
                                                                               : line.action;
}

// A held line is amended on the scale it was grabbed on; a new order goes where the release is.
SChart* SettlingArea(SPanel& panel, CPoint inPanel) {
    if (IsLineHeld(panel))
        return GrabbingArea(panel);
    if (!panel.ordPosStart)
        return nullptr;
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.visible && Holds(area, inPanel - area.Origin()))
            return &area;
    return nullptr;
}

}  // namespace

void SChart::DrawMovingOrdInfo(CDC* dc, int /*rop*/) {
    if (!dc || !dc->GetCurrentBitmap())
        return;
    panel->Paint();
    if (movingOrderPoint == kNowhere)
        return;
    const int row = movingOrderPoint.y;
    const std::optional<OrderAim> aim = AimAt(*this, row);
    panel->ordPrice = aim ? aim->price : 0.0;
    if (!aim)
        return;
    panel->ordBuy = aim->buy;

    const ScopedClip clip(*dc, PlotClip());
    const int right = OrderLineRight(*this);
    dc->MoveTo(x, y + row);
    dc->LineTo(x + right, y + row);

    // The label shows the very price that a release here would send.
    const CString label = CString(panel->ordPosStart ? "신규주문 ("_kr : "주문정정 ("_kr) +
                          GetTickFullFormat(aim->price, aim->tick) + ")";
    const CFont previous = dc->SelectObject(CFont(Settings().labelFontFace, Settings().titleFontSize, FW_NORMAL));
    const CRect box(right / 2, row - dc->GetTextExtent("1234").cy, PlotRight() - 4, panel->bounds.height);
    dc->DrawText(label, box.Moved(Origin()), 0);
    dc->SelectObject(previous);
}

bool OrderOwnsMouse(const SPanel& panel) {
    return panel.ordPosStart || panel.ordDragging;
}

void DropOrderGesture(SPanel& panel) {
    ForgetPrice(panel);
    panel.ordDragging = 0;
    panel.ordLinePart = panel.ordHeldPart = kNoOrderLine;
}

void CancelOrderGesture(SPanel& panel) {
    const bool wasOn = OrderOwnsMouse(panel);
    DropOrderGesture(panel);
    panel.ordPosStart = panel.ordPosStarted = 0;
    if (wasOn)
        panel.Paint();
}

bool PressOrderLine(SChart& chart, UINT flags, CPoint at) {
    SPanel& panel = *chart.panel;
    if (panel.ordPosStart && !(flags & MK_LBUTTON)) {
        // Another button is no click at a price; it calls the placement off.
        CancelOrderGesture(panel);
        return false;
    }
    for (const auto& area : panel.Areas())
        area->grabbedOrder = -1;
    // A new order keeps the price that it was aimed at; nothing else outlives a press.
    if (!panel.ordPosStart || IsLineHeld(panel))
        DropOrderGesture(panel);
    panel.ordLinePart = kNoOrderLine;

    const int n = chart.ContainedOrdInfoNo(at.x, at.y);
    if (n < 0)
        return panel.ordPosStart && Holds(chart, at);
    ForgetPrice(panel);
    panel.ordPosStarted = panel.ordDragging = 1;
    // An average line answers 0 too, but it is no record.
    if (const COrdInfo* record = ReachableOrder(chart, n)) {
        chart.grabbedOrder = n;
        chart.grabbedRecord = *record;
        panel.ordHeldPart = panel.ordLinePart;
        // One drag must not both amend an order and place another.
        panel.ordPosStart = 0;
    }
    return true;
}

bool MoveOrderLine(SChart& chart, UINT flags, CPoint at) {
    SPanel& panel = *chart.panel;
    const bool isLeftHeld = (flags & MK_LBUTTON) != 0;
    if (panel.ordDragging && !panel.ordPosStart && !isLeftHeld) {
        // The release went to another window.
        DropOrderGesture(panel);
        panel.Paint();
    }
    if (IsLineHeld(panel)) {
        if (chart.grabbedOrder < 0)
            return false;
        if (!ReachableOrder(chart, GrabbedOrderNo(chart))) {
            // Deleted, or no longer drawn: nothing is left to amend.
            DropOrderGesture(panel);
            panel.Paint();
            return false;
        }
        Preview(chart, at);
        return true;
    }
    if (panel.ordPosStart)
        return AimNewOrder(chart, at);
    if (!isLeftHeld)
        return HoverOverOrder(chart, at);
    if (panel.ordDragging)
        panel.ordPosStarted = 0;
    return false;
}

void SettleOrderGesture(SPanel& panel, CPoint inPanel) {
    if (!OrderOwnsMouse(panel)) {
        panel.ordLinePart = kNoOrderLine;
        return;
    }
    SChart* area = panel.ordDragging ? SettlingArea(panel, inPanel) : nullptr;
    // Only where the preview shows: a release that no move led to has shown the trader no price.
    if (area && area->movingOrderPoint == kNowhere)
        area = nullptr;
    const int part = std::exchange(panel.ordHeldPart, kNoOrderLine);
    OrderReports reports;
    if (area) {
        const CPoint at = inPanel - area->Origin();
        const bool offLines = Holds(*area, at) && area->ContainedOrdInfoNo(at.x, at.y) < 0;
        if (const std::optional<OrderAim> aim = offLines ? AimAt(*area, at.y) : std::nullopt) {
            panel.ordPrice = aim->price;
            panel.ordBuy = aim->buy;
            panel.ordLinePart = part;
            if (const OrderLineKind* line = OrderLineOf(part))
                panel.ordAction = static_cast<int>(ActionOnRelease(*area, *line, at));
            reports = TakeOrderReports(panel, true);
        }
    }
    CancelOrderGesture(panel);
    SendOrderReports(panel, reports);
}

}  // namespace vela
