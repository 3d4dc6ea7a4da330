#include <algorithm>
#include <cmath>

#include "platform/gdi/raster.h"

namespace vela {
namespace {

// An inset that leaves nothing of any row.
constexpr int kWholeRow = 1 << 30;

// How many pixels of row `y` lie between either side of the box and the ellipse in it.
int Inset(const CRect& box, int y) {
    if (box.IsRectEmpty() || y < box.top || y >= box.bottom)
        return kWholeRow;
    const double height = box.Height();
    const double fromMiddle = 2.0 * (y - box.top) + 1 - height;
    // However flat or slim, an ellipse touches all four sides of its box.
    if (std::abs(fromMiddle) <= 1)
        return 0;
    const double share = std::sqrt((height - fromMiddle) * (height + fromMiddle)) / height;
    return std::min(ToInt(box.Width() * (1 - share) / 2 + 0.5), (box.Width() - 1) / 2);
}

// Where the inside begins within an outline of that thickness. The outline reaches to the rows above and below,
// so it has no gaps.
int InsideInset(const CRect& box, int y, int thickness) {
    if (thickness == 0)
        return Inset(box, y);
    const int thin = std::max({Inset(box, y) + 1, Inset(box, y - 1), Inset(box, y + 1)});
    return thickness == 1 ? thin : std::max(thin, thickness + Inset(box.Inflated(-thickness, -thickness), y));
}

// Hands each visible row's pieces of outline and its inside to the callers, as (y, left, right).
template <class Outline, class Inside>
void WalkRows(const CRect& clip, const CRect& box, int thickness, Outline outline, Inside inside) {
    for (int y = std::max(box.top, clip.top); y < std::min(box.bottom, clip.bottom); ++y) {
        const int outer = Inset(box, y);
        const int inner = InsideInset(box, y, thickness);
        if (inner >= box.Width() - inner) {
            outline(y, box.left + outer, box.right - outer);
            continue;
        }
        outline(y, box.left + outer, box.left + inner);
        inside(y, box.left + inner, box.right - inner);
        outline(y, box.right - inner, box.right - outer);
    }
}

// From the centre of a box, with y upwards.
struct Ray {
    double x;
    double y;

    static Ray To(double x, double y, const CRect& box) {
        return {x - (box.left + box.Width() / 2.0), box.top + box.Height() / 2.0 - y};
    }
    static Ray ToPixel(int x, int y, const CRect& box) { return To(x + 0.5, y + 0.5, box); }

    // Positive when `other` lies counter-clockwise of this.
    double Turn(const Ray& other) const { return x * other.y - y * other.x; }
};

bool IsBetween(const Ray& start, const Ray& end, const Ray& ray) {
    const double sweep = start.Turn(end);
    if (sweep == 0 && start.x * end.x + start.y * end.y >= 0)
        return true;
    const bool afterStart = start.Turn(ray) >= 0;
    const bool beforeEnd = ray.Turn(end) >= 0;
    return sweep >= 0 ? afterStart && beforeEnd : afterStart || beforeEnd;
}

// How many steps along the outline a pixel lies, counter-clockwise from the right end. Each quarter steps
// by rows while it is steep and by columns once it is flat, which gives the count without walking there.
std::int64_t StepsTo(int x, int y, const CRect& box) {
    const double a = box.Width() / 2.0;
    const double b = box.Height() / 2.0;
    const double quarter = std::sqrt(a * a + b * b);
    const Ray ray = Ray::ToPixel(x, y, box);
    // Across a wide outline, every pixel counts as the point of the ellipse in its direction.
    const double reach = std::max(std::hypot(ray.x / a, ray.y / b), 1e-9);
    const double across = std::abs(ray.x) / reach;
    const double up = std::abs(ray.y) / reach;
    const double inQuarter = up * quarter < b * b ? up : quarter - across;
    const double inHalf = ray.x >= 0 ? inQuarter : 2 * quarter - inQuarter;
    return static_cast<std::int64_t>(std::max(0.0, ray.y >= 0 ? inHalf : 4 * quarter - inHalf));
}

}  // namespace

void DrawEllipse(Canvas& canvas, const CRect& box, const Stroke& stroke, std::optional<Ink> fill) {
    const CRect outer = stroke.Around(box);
    const auto outline = [&](int y, int left, int right) {
        if (stroke.dashes.IsSolid())
            return canvas.Span(y, left, right, stroke.ink);
        canvas.SpanWhere(y, left, right, stroke.ink, [&](int x) { return stroke.dashes.IsOn(StepsTo(x, y, outer)); });
    };
    WalkRows(canvas.Clip(), outer, stroke.width, outline, [&](int y, int left, int right) {
        if (fill)
            canvas.Span(y, left, right, *fill);
    });
}

void DrawArc(Canvas& canvas, const CRect& box, CPoint start, CPoint end, const Stroke& stroke) {
    const CRect outer = stroke.Around(box);
    const Ray first = Ray::To(start.x, start.y, box);
    const Ray last = Ray::To(end.x, end.y, box);
    const auto outline = [&](int y, int left, int right) {
        canvas.SpanWhere(y, left, right, stroke.ink, [&](int x) {
            return IsBetween(first, last, Ray::ToPixel(x, y, box)) &&
                   (stroke.dashes.IsSolid() || stroke.dashes.IsOn(StepsTo(x, y, outer)));
        });
    };
    WalkRows(canvas.Clip(), outer, stroke.width, outline, [](int, int, int) {});
}

}  // namespace vela
