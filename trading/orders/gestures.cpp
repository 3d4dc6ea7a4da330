#include "trading/orders/gestures.h"

#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <utility>

#include "panel/areas/area_walk.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

constexpr CPoint kNowhere(-1, -1);

bool Holds(const SChart& chart, CPoint at) {
    return chart.ContainedPoint(chart.x + at.x, chart.y + at.y);
}

bool IsLineHeld(const SPanel& panel) {
    return panel.ordHeldPart != kNoOrderLine;
}

// The area on whose scale the panel's order price was found.
SChart* PricingArea(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.movingOrderPoint != kNowhere)
            return &area;
    return nullptr;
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

}  // namespace

void SChart::DrawMovingOrdInfo(CDC* dc, int /*rop*/) {
    if (!dc || !dc->GetCurrentBitmap())
        return;
    panel->Paint();
    const SPriceData* data = movingOrderPoint != kNowhere ? UseOrderScale(*this) : nullptr;
    if (!data)
        return;
    const int row = movingOrderPoint.y;
    panel->ordPrice = GetNearestTickValue(GetPos2Y(row, scaleMin, scaleMax), data->tickSize);
    panel->ordBuy = GetNearestTickValue(data->close.Last(), data->tickSize) >= panel->ordPrice;

    const ScopedClip clip(*dc, PlotClip());
    const int right = OrderLineRight(*this);
    dc->MoveTo(x, y + row);
    dc->LineTo(x + right, y + row);

    // The label shows the very price that a release would send.
    const CString label = CString(panel->ordPosStart ? "신규주문 ("_kr : "주문정정 ("_kr) +
                          GetTickFullFormat(panel->ordPrice, data->tickSize) + ")";
    const CFont previous = dc->SelectObject(CFont(Settings().labelFontFace, Settings().titleFontSize, FW_NORMAL));
    const CRect box(right / 2, row - dc->GetTextExtent("1234").cy, PlotRight() - 4, panel->bounds.height);
    dc->DrawText(label, box.Moved(Origin()), 0);
    dc->SelectObject(previous);
}

void DropOrderGesture(SPanel& panel) {
    ForgetPrice(panel);
    panel.ordDragging = 0;
    panel.ordLinePart = panel.ordHeldPart = kNoOrderLine;
}

bool PressOrderLine(SChart& chart, CPoint at) {
    SPanel& panel = *chart.panel;
    for (const auto& area : panel.Areas())
        area->grabbedOrder = -1;
    // A new order keeps the price that it was aimed at; nothing else outlives a press.
    if (!panel.ordPosStart || IsLineHeld(panel))
        DropOrderGesture(panel);
    panel.ordLinePart = kNoOrderLine;

    const int n = chart.ContainedOrdInfoNo(at.x, at.y);
    if (n < 0)
        return false;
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
    if (IsLineHeld(panel) && !isLeftHeld) {
        // The release went to another window.
        DropOrderGesture(panel);
        panel.Paint();
    }
    if (IsLineHeld(panel)) {
        if (chart.grabbedOrder < 0)
            return false;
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

void ReleaseOrderLine(SChart& chart, CPoint at) {
    SPanel& panel = *chart.panel;
    if (!panel.ordPosStart && !panel.ordDragging) {
        panel.ordLinePart = kNoOrderLine;
        return;
    }
    const int part = std::exchange(panel.ordHeldPart, kNoOrderLine);
    if (SChart* area = PricingArea(panel)) {
        at = at + chart.Origin() - area->Origin();
        area->movingOrderPoint = kNowhere;
        if (Holds(*area, at) && area->ContainedOrdInfoNo(at.x, at.y) < 0) {
            panel.ordLinePart = part;
            if (const OrderLineKind* line = OrderLineOf(part))
                panel.ordAction = static_cast<int>(ActionOnRelease(*area, *line, at));
            panel.SendOrdInfoPos(1);
        }
    }
    DropOrderGesture(panel);
    panel.ordPosStart = panel.ordPosStarted = 0;
    panel.Paint();
}

}  // namespace vela
