/*
 * Runs the drag of a rubber band and reports whether it ended in a large enough rectangle. Each
 * mouse move takes the old band off, changes rect and draws the new one. That order matters: the
 * focus rectangle is drawn by XOR, so a second drawing removes it only while rect is unchanged.
 */
#include "siblings/velascr/rect_tracker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vela {

bool CLmRectTracker::TrackRubberBand(CWnd* window, CPoint from, bool allowInvert) {
    from = Saturated(from);
    rect = {from, from};
    if (!window)
        return false;

    bool shown = false;
    const auto hide = [&, alive = WindowRef(window)] {
        if (std::exchange(shown, false) && alive)
            erase ? erase() : Invert(window);
    };
    const auto stretchTo = [&](CPoint to) {
        to = Saturated(to);
        rect = {from, allowInvert ? to : CPoint(std::max(to.x, from.x), std::max(to.y, from.y))};
    };
    const int cursorBefore = GetCursor();
    const std::optional<CPoint> released = window->TrackMouse([&](CPoint to) {
        hide();
        stretchTo(to);
        SetCursor(rect.right < rect.left ? backwardCursor : forwardCursor);
        Invert(window);
        shown = true;
    });
    hide();
    SetCursor(cursorBefore);

    // A cancelled drag leaves an empty rect at `from`.
    stretchTo(released.value_or(from));
    return released && std::abs(rect.Width()) >= minSize.cx && std::abs(rect.Height()) >= minSize.cy;
}

void CLmRectTracker::Invert(CWnd* window) const {
    CClientDC dc(window);
    if (limit)
        dc.IntersectClipRect(*limit);
    // The sides are sorted for drawing only, and the last pixel is included: a band pulled from 30
    // back to 10 is drawn with left 10 and right 31.
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
    dc.DrawFocusRect({left, top, right + 1, bottom + 1});
}

}  // namespace vela
