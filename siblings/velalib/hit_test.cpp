#include <veladraw/velalib/hit_test.h>

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

// In doubles, because two coordinates can be further apart than an int holds.
struct Offset {
    double x;
    double y;

    Offset(CPoint from, CPoint to) : x(static_cast<double>(to.x) - from.x), y(static_cast<double>(to.y) - from.y) {}
    double Dot(const Offset& other) const { return x * other.x + y * other.y; }
};

}  // namespace

bool SquareContainsPoint(CPoint centre, int reach, CPoint point) {
    const Offset offset(centre, point);
    return std::abs(offset.x) <= reach && std::abs(offset.y) <= reach;
}

bool NearLine(CPoint point, CPoint start, CPoint end, int reach) {
    const Offset line(start, end);
    const Offset offset(start, point);
    const double along = start == end ? 0.0 : std::clamp(offset.Dot(line) / line.Dot(line), 0.0, 1.0);
    return std::hypot(offset.x - along * line.x, offset.y - along * line.y) <= reach;
}

}  // namespace vela
