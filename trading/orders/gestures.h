// Dragging an order line and placing a new order. Points are the area's; true means that it took the event.
#pragma once

#include <veladraw/chart.h>

namespace vela {

bool PressOrderLine(SChart& chart, CPoint at);
bool MoveOrderLine(SChart& chart, UINT flags, CPoint at);
// Settles the gesture whichever area it belongs to, since a later area may never be offered the release.
void ReleaseOrderLine(SChart& chart, CPoint at);

// Forgets the line in the hand and the price under the mouse. The grabbed record stays, for a double click.
void DropOrderGesture(SPanel& panel);

}  // namespace vela
