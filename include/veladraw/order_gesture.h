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
    CPoint at;               // the mouse, in the area as the window shows it
    int lineRow = 0;         // of the price, where the line is drawn
    double price = 0.0;      // on the quotable step that applies there
    int buy = 0;
    SString symbolCode;  // of the price chart whose scale priced it
};

// An order goes out only on the release of a press that began the gesture, at the price that the preview shows at
// that moment, for the symbol that priced it, and once. The panel's ordPrice, ordBuy and ordDragging, and the areas'
// movingOrderPoint, are written from this alone.
struct OrderGesture {
    int pressed = 0;    // the left press that began it came, and its release has not
    int calledOff = 0;  // cut short: it keeps the mouse to its release and does nothing
    int heldPart = -1;  // an OrderLinePart: the line in the hand, from its press to the release; -1 none
    // A new order's belongs to the area that its press was on, and to that area's symbol then; another under the
    // mouse calls it off.
    const SChart* pressArea = nullptr;  // only compared, as it may be gone
    SString pressSymbol;
    CPoint mouse{-1, -1};  // in the window, where the last move of the gesture was; (-1, -1) before one
    std::optional<OrderPreview> shown;
};

}  // namespace vela
