// Placing a new order and dragging an order line: the panel's orderGesture, from the press to its release.
//
// An order goes out only on the release of a press that began the gesture, at the price that the preview on the
// window shows at that moment (trading/orders/preview.h), for the symbol of the price chart that priced it, and once.
// Points are the panel's.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/order_line.h>
#include <veladraw/panel.h>

#include <optional>

namespace vela {

// While a new order is being placed, and from the press of an order gesture to its release, every event of the mouse
// is the order's, wherever it is: no tool, index, read-out or panel gesture may see it.
bool OrderOwnsMouse(const SPanel& panel);
inline bool IsLineHeld(const SPanel& panel) {
    return panel.orderGesture.heldPart != static_cast<int>(OrderLinePart::None);
}

// The mouse handlers offer each event here first; true means that it was the order's.
bool OrderTakesPress(SPanel& panel, UINT flags, CPoint inPanel);
bool OrderTakesMove(SPanel& panel, UINT flags, CPoint inPanel);
bool OrderTakesRelease(SPanel& panel, CPoint inPanel);
// With no gesture: the tool tip of the order line under the mouse.
bool HoverOverOrder(SChart& chart, CPoint at);

// What a release sends, taken out of the panel's state first, so that the host hears of it with the gesture over and
// may start the next one in its answer. A gesture sends once.
struct OrderReports {
    std::optional<tagOrderLinePos> placed;
    std::optional<tagOrderLinePos> amended;
};
OrderReports TakeOrderReports(SPanel& panel, bool newPrice);
void SendOrderReports(SPanel& panel, const OrderReports& reports);

// The gesture held now keeps the mouse to its release and does nothing; a new order held is called off with it. The
// preview goes, and the next one waits for a move. The grabbed record stays, for a double click.
void CutOrderGestureShort(SPanel& panel);
// Also ends the new-order mode; nothing is sent.
void CancelOrderGesture(SPanel& panel);

}  // namespace vela
