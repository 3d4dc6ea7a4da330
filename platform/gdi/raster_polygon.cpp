#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"

namespace vela {
namespace {

// The first pixel on or to the right of each edge that passes row `y`. An edge holds its top end, not its bottom one.
void FindCrossings(std::span<const CPoint> points, CPoint origin, int y, std::vector<int>& crossings) {
    crossings.clear();
    CPoint previous = Offset(points.back(), origin);
    for (const CPoint point : points) {
        CPoint top = Offset(point, origin);
        CPoint bottom = std::exchange(previous, top);
        if (top.y > bottom.y)
            std::swap(top, bottom);
        if (y >= top.y && y < bottom.y) {
            const std::int64_t drift = DivideUp(std::int64_t{y - top.y} * (bottom.x - top.x), bottom.y - top.y);
            crossings.push_back(top.x + static_cast<int>(drift));
        }
    }
    std::sort(crossings.begin(), crossings.end());
}

}  // namespace

void FillPolygon(Canvas& canvas, std::span<const CPoint> points, CPoint origin, Ink ink) {
    if (points.size() < 3)
        return;
    // Marks are drawn by the thousand and should not allocate.
    thread_local std::vector<int> crossings;
    for (int y = canvas.Clip().top; y < canvas.Clip().bottom; ++y) {
        FindCrossings(points, origin, y, crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            canvas.Span(y, crossings[i], crossings[i + 1], ink);
    }
}

}  // namespace vela
