// The order in which an area offers a mouse event to what it holds.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include "chart/tool_gestures.h"

namespace vela {

int SChart::MouseDown(UINT nFlags, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    return PressTools(*this, nFlags, {atX, atY});
}

int SChart::MouseMove(UINT nFlags, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    return MoveTools(*this, nFlags, {atX, atY}).value_or(false);
}

int SChart::MouseUp(UINT /*nFlags*/, int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    return ReleaseTools(*this, {atX, atY});
}

}  // namespace vela
