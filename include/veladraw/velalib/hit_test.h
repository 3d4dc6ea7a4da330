#pragma once

#include <veladraw/platform/types.h>

namespace vela {

// How far from a line, in pixels, the mouse still hits it.
constexpr int kLineReach = 3;

// Whether the point is at most `reach` pixels from the centre along each axis.
VELA_API bool SquareContainsPoint(CPoint centre, int reach, CPoint point);
// Whether the point is at most `reach` pixels from the segment between the two ends.
VELA_API bool NearLine(CPoint point, CPoint start, CPoint end, int reach = kLineReach);
// The rest go by kLineReach. The same segment, going on without end beyond its start, its end or both.
VELA_API bool NearExtendedLine(CPoint point, CPoint start, CPoint end, bool beyondStart, bool beyondEnd);
// The half circle through `rim`: the upper one unless `rim` is below the centre.
VELA_API bool NearArc(CPoint point, CPoint centre, CPoint rim);
// The box between two opposite corners, inside included.
VELA_API bool NearBox(CPoint point, CPoint corner, CPoint opposite);

}  // namespace vela
