// The order that the mouse is placing or amending, from the press to its release.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/types.h>

#include <optional>

namespace vela {

class SChart;

// What the order preview on the window shows: the very order that a release on its row sends.
struct OrderPreview {
    SChart* area = nullptr;  // found among the panel's areas again before use
    int priceIndex = -1;     // the price chart whose scale priced it
    int row = 0;             // of the mouse, in the area
    int lineRow = 0;         // of the price, where the line is drawn
    double price = 0.0;      // on the quotable step that applies there
    int buy = 0;
    SString symbolCode;  // of that price chart's symbol
};

// An order goes out only on the release of a press that began the gesture, at the price that the preview shows at
// that moment, for the symbol that priced it, and once.
struct OrderGesture {
    int pressed = 0;       // the left press that began it came, and its release has not
    int calledOff = 0;     // cut short: it keeps the mouse to its release and does nothing
    int priceIndex = -1;   // of the line in the hand: the price chart it is drawn on
    CPoint mouse{-1, -1};  // in the window, where the last move of the gesture was; (-1, -1) before one
    std::optional<OrderPreview> shown;
};

}  // namespace vela
