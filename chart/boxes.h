// Two corners, in any order, as the rectangle that a device context expects.
#pragma once

#include <veladraw/foundation/mem_dc.h>
#include <veladraw/platform/types.h>

#include <algorithm>

namespace vela {

// Covers both corners.
constexpr CRect InclusiveBox(CPoint a, CPoint b) {
    const CRect box = CRect(a, b).Normalized();
    return {box.left, box.top, box.right + 1, box.bottom + 1};
}

// Leaves out the right and bottom edge, but is never empty.
constexpr CRect ShapeBox(CPoint a, CPoint b) {
    const CRect box = CRect(a, b).Normalized();
    return {box.left, box.top, std::max(box.right, box.left + 1), std::max(box.bottom, box.top + 1)};
}

inline void DrawDiagonals(CLmMemDC& dc, const CRect& box) {
    dc.Line(box.TopLeft(), box.BottomRight());
    dc.Line({box.right, box.top}, {box.left, box.bottom});
}

}  // namespace vela
