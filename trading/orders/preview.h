// The order preview: priced on the picture that the window shows, drawn over it, and noted in the panel's orderGesture.
//
// Whatever the window shows is what a release sends, and where a release would send nothing, no preview is shown.
// Points are the panel's.
#pragma once

#include <veladraw/panel.h>

#include <optional>

namespace vela {

// The area that the gesture deals in at a point, and the price chart whose scale prices it there.
struct OrderTarget {
    SChart* area = nullptr;
    int priceIndex = -1;
    SString symbolCode;  // of that price chart; empty without one
};
// A held line is priced on the scale of its own symbol, in the area that it was grabbed in; a new order in the area
// that the window shows at the point, on the scale of that area's prices.
std::optional<OrderTarget> OrderTargetAt(SPanel& panel, CPoint inPanel);

// The window shows the panel, or some of it.
bool IsPanelSeen(const SPanel& panel);
// On a line as the window shows the area (ShownOrderLineAt).
bool IsOnOrderLine(const SChart& area, CPoint inPanel);

// While a line is held: the panel's ordAction for its release at the point, where a price line let go over the value
// labels has an action of its own.
void NoteHeldLineAction(SPanel& panel, const SChart& area, CPoint inPanel);

// Draws the preview again at the mouse, priced on the scales of the picture that the window shows, and notes what it
// shows; nothing where no price can be shown whole or a release would send nothing. A new order whose press was on
// another area or symbol is called off. Every copy of the surface onto the window ends here.
void ShowOrderPreview(SPanel& panel);
// The preview shown is forgotten; the window is left as it is.
void ForgetOrderPreview(SPanel& panel);
// The fields that hosts read of the gesture, written from the orderGesture alone.
void MirrorOrderGesture(SPanel& panel);

}  // namespace vela
