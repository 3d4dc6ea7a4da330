#include <veladraw/velalib/control_points.h>
#include <veladraw/velalib/hit_test.h>

#include <algorithm>

namespace vela {

bool SControlPoint::ContainsPoint(CPoint point) const {
    switch (shape) {
        case HitShape::Arc: return NearArc(point, a, b);
        case HitShape::Box: return NearBox(point, a, b);
        case HitShape::Line: break;
    }
    const bool both = extension == LineExtension::Both;
    return NearExtendedLine(point, a, b, both || extension == LineExtension::BeyondA,
                            both || extension == LineExtension::BeyondB);
}

bool SControlPointList::ContainsPoint(CPoint point) const {
    return std::ranges::any_of(pieces_, [point](const SControlPoint& piece) { return piece.ContainsPoint(point); });
}

}  // namespace vela
