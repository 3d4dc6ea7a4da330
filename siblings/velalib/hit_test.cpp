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
    double Length() const { return std::hypot(x, y); }
};

// The line runs from `from` to `to`, where its start is 0 and its end 1.
double DistanceFromLine(CPoint point, CPoint start, CPoint end, double from, double to) {
    const Offset line(start, end);
    const Offset offset(start, point);
    const double along = start == end ? 0.0 : std::clamp(offset.Dot(line) / line.Dot(line), from, to);
    return std::hypot(offset.x - along * line.x, offset.y - along * line.y);
}

}  // namespace

bool SquareContainsPoint(CPoint centre, int reach, CPoint point) {
    const Offset offset(centre, point);
    return std::abs(offset.x) <= reach && std::abs(offset.y) <= reach;
}

bool NearLine(CPoint point, CPoint start, CPoint end, int reach) {
    return DistanceFromLine(point, start, end, 0.0, 1.0) <= reach;
}

bool NearExtendedLine(CPoint point, CPoint start, CPoint end, bool beyondStart, bool beyondEnd) {
    return DistanceFromLine(point, start, end, beyondStart ? -HUGE_VAL : 0.0, beyondEnd ? HUGE_VAL : 1.0) <= kLineReach;
}

bool NearArc(CPoint point, CPoint centre, CPoint rim) {
    const Offset radius(centre, rim);
    const Offset offset(centre, point);
    const double towardArc = radius.y <= 0 ? -offset.y : offset.y;
    return towardArc >= -kLineReach && std::abs(offset.Length() - radius.Length()) <= kLineReach;
}

bool NearBox(CPoint point, CPoint corner, CPoint opposite) {
    const CRect box = CRect(corner, opposite).Normalized();
    const CPoint nearest(std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.top, box.bottom));
    return SquareContainsPoint(nearest, kLineReach, point);
}

}  // namespace vela
