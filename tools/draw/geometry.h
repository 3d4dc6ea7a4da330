// The arithmetic of drawing tools, in pixels.
#pragma once

#include <veladraw/foundation/extremes.h>
#include <veladraw/platform/dc.h>

namespace vela {

// `ratio` of the way from one coordinate to another.
constexpr int Between(int from, int to, double ratio) {
    return ToPixel(ratio * (static_cast<double>(to) - from) + from);
}

// A point on the line from `from` through `through`, far enough on to have crossed a surface of that size.
// With a `direction` of -1 it lies as far the other way.
CPoint FarPoint(CPoint from, CPoint through, int direction, CSize surface);

// Degrees from -90 to 90, above 0 for a line that rises to the right or runs straight up.
double SlopeAngle(CPoint from, CPoint to);

// Bars without values measure 0.0.
inline ValueRange OrZero(ValueRange range) {
    return range.IsEmpty() ? ValueRange{0.0, 0.0} : range;
}

}  // namespace vela
