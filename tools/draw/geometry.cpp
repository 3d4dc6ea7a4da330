/*
 * Projects a line out past the edges of a surface and measures its angle, working in double so
 * that far-off coordinates do not overflow.
 */
#include "tools/draw/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vela {

CPoint FarPoint(CPoint from, CPoint through, int direction, CSize surface) {
    constexpr double kLeastReach = 10000.0;
    const double x = from.x;
    const double y = from.y;
    const double dx = through.x - x;
    const double dy = through.y - y;
    // A line that was drawn long ago starts far outside the view.
    const double reach = std::max({kLeastReach, std::abs(x) + surface.cx, std::abs(y) + surface.cy});
    // From (0, 0) through (3, 4) with a reach of 10000, this is 2500 and gives (7500, 10000). The
    // 1.0 prevents division by zero when both points coincide; the result is then `from`.
    const double times = direction * reach / std::max({std::abs(dx), std::abs(dy), 1.0});
    constexpr int kLimit = 4 * kMaxPixel;
    return {ToInt(x + times * dx, kLimit), ToInt(y + times * dy, kLimit)};
}

double SlopeAngle(CPoint from, CPoint to) {
    const double run = static_cast<double>(to.x) - from.x;
    const double rise = static_cast<double>(from.y) - to.y;
    // A level line drawn leftward would otherwise yield -0.0 and be printed as -0.00.
    if (rise == 0.0)
        return 0.0;
    return std::atan2(run < 0.0 ? -rise : rise, std::abs(run)) * 180.0 / std::numbers::pi;
}

}  // namespace vela
