// Dragging an order line and placing a new order. Points are the area's; true means that it took the event.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/order_line.h>

#include <optional>

namespace vela {

// While a new order is being placed or a press has taken an order line (or an average line), every move and the
// release are the order's, whatever else lies under the mouse: no tool, index or panel gesture may have them.
bool OrderOwnsMouse(const SPanel& panel);

bool PressOrderLine(SChart& chart, UINT flags, CPoint at);
bool MoveOrderLine(SChart& chart, UINT flags, CPoint at);
// Ends the gesture at a point of the panel: sends the new order or the amendment priced at that very point, when it
// lies in the area that the order is aimed in and off every order line, and ends the new-order mode.
void SettleOrderGesture(SPanel& panel, CPoint inPanel);

// What a release sends, taken out of the panel's state first, so that the host hears of it with the gesture over and
// may start the next one in its answer.
struct OrderReports {
    std::optional<tagOrderLinePos> placed;
    std::optional<tagOrderLinePos> amended;
};
OrderReports TakeOrderReports(SPanel& panel, bool newPrice);
void SendOrderReports(SPanel& panel, const OrderReports& reports);

// Forgets the line in the hand and the price under the mouse. The grabbed record stays, for a double click.
void DropOrderGesture(SPanel& panel);
// Also ends the new-order mode, and takes the preview off the window; nothing is sent.
void CancelOrderGesture(SPanel& panel);

}  // namespace vela
