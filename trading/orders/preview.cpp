#include "trading/orders/preview.h"

#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/drawn_ranges.h"
#include "panel/areas/area_walk.h"
#include "trading/orders/gestures.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

constexpr CPoint kNowhere(-1, -1);
constexpr int kLabelInset = 4;

// The quotable price nearest the centre of the row, on the scale drawn. None where the scale has no span, the
// symbol no tick, or no price that an order may carry lies on the scale near the row.
std::optional<double> PriceOfRow(const AreaPicture& picture, const AreaPicture::Scale& scale, int row,
                                 const SPriceData& data) {
    const double tick = data.tickSize;
    if (scale.rows.IsFlat() || !picture.IsScaleRow(row) || !(tick > 0.0) || !std::isfinite(tick))
        return std::nullopt;
    const double value = scale.rows.ValueAt(row);
    const double step = GetQuoteStep(data.marketType, value, tick);
    double price = RoundWithTick(value, step);
    if (price > scale.range.max)
        price = RoundWithTick(value, step, kRoundDown);
    else if (price < scale.range.min)
        price = RoundWithTick(value, step, kRoundUp);
    if (!(price >= scale.range.min && price <= scale.range.max) || !IsOrderPrice(price, data))
        return std::nullopt;
    return price;
}

// Above its line, or below it where there is no room above. None where it cannot lie whole in the plot.
std::optional<CRect> LabelBox(const SChart& chart, const AreaPicture& picture, int lineRow, CSize text) {
    const CRect plot = picture.plot.Moved(CPoint() - picture.bounds.TopLeft());
    int top = lineRow - text.cy;
    if (top < plot.top)
        top = lineRow + 1;
    const int right = picture.plotRight - kLabelInset;
    const int left = std::min(OrderLineRight(chart) / 2, right - text.cx);
    if (top + text.cy > plot.bottom || left < plot.left)
        return std::nullopt;
    return CRect(left, top, right, top + text.cy);
}

// The held line's record, while the chart still shows it.
const COrdInfo* RecordInHand(const SPanel& panel) {
    const SChart* area = GrabbingArea(panel);
    const COrdInfo* record = area ? ReachableOrder(*area, GrabbedOrderNo(*area)) : nullptr;
    const OrderLineKind* line = OrderLineOf(panel.orderGesture.heldPart);
    return record && line && line->BelongsTo(*record) ? record : nullptr;
}

OrderTarget TargetOf(SChart& area, int priceIndex) {
    const SPriceData* data = priceIndex >= 0 ? area.GetCurPriceData(priceIndex) : nullptr;
    return {&area, priceIndex, data ? data->symbolCode : SString()};
}

// While a new order's press is held, the mouse deals in the area and symbol of that press alone.
bool IsPressTarget(const OrderGesture& gesture, const OrderTarget& target) {
    return target.area == gesture.pressArea && target.symbolCode == gesture.pressSymbol;
}

struct Preview {
    OrderPreview aim;
    CString label;
};

// What a release at the point would send, and its label; none where it would send nothing.
std::optional<Preview> AimAt(SPanel& panel, const OrderTarget& target, CPoint inPanel) {
    SChart& area = *target.area;
    const AreaPicture* picture = area.Picture();
    const std::optional<AreaPicture::Scale> scale =
        picture ? picture->ScaleOf(area, target.priceIndex) : std::optional<AreaPicture::Scale>();
    const CPoint at = picture ? picture->InArea(inPanel) : kNowhere;
    const SPriceData* data = scale && picture->Holds(at) ? area.GetCurPriceData(target.priceIndex) : nullptr;
    // A release on an order line sends nothing.
    if (!data || data->GetBarCount() == 0 || IsOnOrderLine(area, inPanel))
        return std::nullopt;
    const std::optional<double> price = PriceOfRow(*picture, *scale, at.y, *data);
    if (!price)
        return std::nullopt;
    const double last = data->close.Last();
    // A new order at or below the market is a buy.
    const int buy = RoundWithTick(last, GetQuoteStep(data->marketType, last, data->tickSize)) >= *price;
    const char* kind = IsLineHeld(panel) ? "주문정정 ("_kr : "신규주문 ("_kr;
    return Preview{{&area, at, scale->rows.Y(*price), *price, buy, data->symbolCode},
                   CString(kind) + data->PriceText(*price) + ")"};
}

void PlaceMovingPoint(SChart& area, const OrderPreview* shown) {
    area.movingOrderPoint = shown && shown->area == &area ? shown->at : kNowhere;
}

}  // namespace

void SChart::DrawMovingOrdInfo(CDC* dc, int /*rop*/) {
    if (dc && dc->GetCurrentBitmap())
        panel->Paint();
}

std::optional<OrderTarget> OrderTargetAt(SPanel& panel, CPoint inPanel) {
    if (IsLineHeld(panel)) {
        const COrdInfo* record = RecordInHand(panel);
        SChart* area = GrabbingArea(panel);
        return record ? std::optional(TargetOf(*area, OrderChartOf(*area, record->symbolCode))) : std::nullopt;
    }
    if (!panel.ordPosStart)
        return std::nullopt;
    for (SChart& area : AreaWalk::Shown(panel))
        if (const AreaPicture* picture = area.Picture(); picture && picture->Holds(picture->InArea(inPanel)))
            return TargetOf(area, OrderPriceIndex(area));
    return std::nullopt;
}

bool IsPanelSeen(const SPanel& panel) {
    return !CClientDC(panel.wnd).GetClipBox().IsRectEmpty();
}

bool IsOnOrderLine(const SChart& area, CPoint inPanel) {
    return ShownOrderLineAt(area, inPanel).has_value();
}

void NoteHeldLineAction(SPanel& panel, const SChart& area, CPoint inPanel) {
    const OrderLineKind* line = OrderLineOf(panel.orderGesture.heldPart);
    const AreaPicture* picture = area.Picture();
    if (!line || !picture)
        return;
    const bool overLabels = line->part == OrderLinePart::OrderPrice && picture->InArea(inPanel).x >= picture->plotRight;
    panel.ordAction = static_cast<int>(overLabels ? OrderAction::OrderOverLabels : line->action);
}

void ShowOrderPreview(SPanel& panel) {
    OrderGesture& gesture = panel.orderGesture;
    ForgetOrderPreview(panel);
    if (gesture.calledOff || gesture.mouse == kNowhere || !OrderOwnsMouse(panel))
        return;
    if (IsLineHeld(panel) && !RecordInHand(panel)) {
        // Filled, deleted or no longer shown: nothing is left to amend. The window already shows no preview.
        CutOrderGestureShort(panel);
        return;
    }
    const CPoint inPanel = panel.ToPanel(gesture.mouse);
    const std::optional<OrderTarget> target = OrderTargetAt(panel, inPanel);
    if (target && gesture.pressed && !IsLineHeld(panel) && !IsPressTarget(gesture, *target)) {
        // Another area or symbol is under the mouse now, as after a change of layout.
        CutOrderGestureShort(panel);
        return;
    }
    PanelDC dc(panel);
    if (!target || target->priceIndex < 0 || !dc.GetCurrentBitmap() || !IsPanelSeen(panel))
        return;
    const std::optional<Preview> preview = AimAt(panel, *target, inPanel);
    if (!preview)
        return;

    SChart& area = *target->area;
    const AreaPicture& picture = *area.Picture();
    const CFont previous =
        dc.SelectObject(CFont(area.Settings().labelFontFace, area.Settings().titleFontSize, FW_NORMAL));
    if (const std::optional<CRect> box =
            LabelBox(area, picture, preview->aim.lineRow, dc.GetTextExtent(preview->label))) {
        const ScopedClip clip(dc, picture.plot);
        const CPoint origin = picture.bounds.TopLeft();
        dc.MoveTo(origin.x, origin.y + preview->aim.lineRow);
        dc.LineTo(origin.x + OrderLineRight(area), origin.y + preview->aim.lineRow);
        dc.DrawText(preview->label, box->Moved(origin), 0);
        gesture.shown = preview->aim;
        NoteHeldLineAction(panel, area, inPanel);
    }
    dc.SelectObject(previous);
    MirrorOrderGesture(panel);
}

void ForgetOrderPreview(SPanel& panel) {
    panel.orderGesture.shown.reset();
    MirrorOrderGesture(panel);
}

void MirrorOrderGesture(SPanel& panel) {
    const OrderGesture& gesture = panel.orderGesture;
    const OrderPreview* shown = gesture.shown ? &*gesture.shown : nullptr;
    panel.ordPrice = shown ? shown->price : 0.0;
    panel.ordBuy = shown ? shown->buy : 1;
    panel.ordDragging = shown || IsLineHeld(panel);
    PlaceMovingPoint(*panel.specialChart, shown);
    for (const auto& area : panel.Areas())
        PlaceMovingPoint(*area, shown);
}

}  // namespace vela
