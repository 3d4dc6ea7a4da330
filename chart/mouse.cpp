// The order in which an area offers a mouse event to what it holds.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include "chart/tool_gestures.h"
#include "panel/refusal.h"
#include "trading/orders/gestures.h"

namespace vela {

int SChart::MouseDown(UINT nFlags, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        return OrderTakesPress(*panel, nFlags, Origin() + Saturated({atX, atY})) ||
               PressTools(*this, nFlags, {atX, atY});
    } catch (...) {
        return Refused(*this, 0);
    }
}

int SChart::MouseMove(UINT nFlags, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        // No tool may take a move from an order: its price would fall behind the mouse.
        if (OrderTakesMove(*panel, nFlags, Origin() + Saturated({atX, atY})))
            return 1;
        if (const std::optional<bool> taken = MoveTools(*this, nFlags, {atX, atY}))
            return *taken;
        return !(nFlags & MK_LBUTTON) && HoverOverOrder(*this, Saturated({atX, atY}));
    } catch (...) {
        return Refused(*this, 0);
    }
}

int SChart::MouseUp(UINT /*nFlags*/, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        return !OrderTakesRelease(*panel, Origin() + Saturated({atX, atY})) && ReleaseTools(*this, {atX, atY});
    } catch (...) {
        return Refused(*this, 0);
    }
}

}  // namespace vela
