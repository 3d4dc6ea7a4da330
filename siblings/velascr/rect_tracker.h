// The rubber band that a user pulls over a window.
#pragma once

#include <veladraw/platform/window.h>

#include <functional>
#include <optional>

namespace vela {

class CLmRectTracker {
public:
    // Modal until the held left button is released. False when the drag was cancelled or the band is smaller than
    // minSize. Without allowInvert the band cannot be pulled left of or above `from`. Points are client points.
    bool TrackRubberBand(CWnd* window, CPoint from, bool allowInvert);

    // The band as it was pulled: left and top are where it began, so they may lie beyond right and bottom.
    CRect rect;

    CSize minSize{1, 1};
    int forwardCursor = IDC_CROSS;  // while the band is pulled to the right
    int backwardCursor = IDC_CROSS;
    std::optional<CRect> limit;  // nothing is drawn outside
    // Takes the band off the window. Without it the band is drawn a second time, which only removes it from a window
    // that has not been repainted meanwhile.
    std::function<void()> erase;

private:
    void Invert(CWnd* window) const;
};

}  // namespace vela
