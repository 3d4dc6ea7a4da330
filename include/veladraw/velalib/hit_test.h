#pragma once

#include <veladraw/platform/types.h>

namespace vela {

// How far from a line, in pixels, the mouse still hits it.
constexpr int kLineReach = 3;

// Whether the point is at most `reach` pixels from the centre along each axis.
VELA_API bool SquareContainsPoint(CPoint centre, int reach, CPoint point);
// Whether the point is at most `reach` pixels from the segment between the two ends.
VELA_API bool NearLine(CPoint point, CPoint start, CPoint end, int reach = kLineReach);

}  // namespace vela
