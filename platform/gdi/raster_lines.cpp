/*
 * Draws lines and paths with a pen, picking a route for each line. StrokePath feeds its points to
 * StrokeLine, which fills a rectangle for a thin, solid line that is level or upright, walks a
 * ThinLine for other thin ones and fills the rows of a Capsule for a wide pen. DrawPlainLine walks
 * the same ThinLine straight into a bitmap, without a clip. A thin line leaves out its last pixel,
 * so joined lines do not paint their shared point twice. The count of steps runs on from line to
 * line, so dashes continue round corners.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/gdi/raster.h"

namespace vela {
namespace {

using std::int64_t;

// How a line moves along one axis.
struct Axis {
    int start;
    int direction;
    int64_t length;

    Axis(int from, int to) : start(from), direction(to < from ? -1 : 1), length(std::abs(int64_t{to} - from)) {}

    int After(int64_t distance) const { return static_cast<int>(start + direction * distance); }

    // The distances from the start, first and past the last, that lie within low..high and on the line.
    std::pair<int64_t, int64_t> Within(int low, int high) const {
        // Going down the axis, the first pixel met is high - 1: from 10 with the range 0..8, first
        // is 10 - 8 + 1 = 3, which is pixel 7. A line that misses the range gets a first that is
        // not below its end.
        const int64_t first = direction > 0 ? int64_t{low} - start : int64_t{start} - high + 1;
        return {std::max<int64_t>(first, 0), std::min(first + high - low, length + 1)};
    }
};

// The pixels of a thin line within a clip. Step n lies n along the major axis and
// (n * minor length + bias) / major length along the minor one, so the walk can begin at any step.
class ThinLine {
public:
    // From (0, 0) to (4, 2) the bias is (4 - 1) / 2 = 1 and the pixels are (0, 0), (1, 0), (2, 1),
    // (3, 1). The way back has bias 2 and passes the same (3, 1), (2, 1), (1, 0).
    ThinLine(CPoint from, CPoint to) : major_(from.x, to.x), minor_(from.y, to.y) {
        steep_ = minor_.length > major_.length;
        if (steep_)
            std::swap(major_, minor_);
        // Ties go to the lower coordinate, so that a line has the same pixels from either end.
        error_ = (major_.length - (minor_.direction > 0 ? 1 : 0)) / 2;
        end_ = major_.length;
    }

    ThinLine(CPoint from, CPoint to, const CRect& clip) : ThinLine(from, to) {
        if (!clip.PtInRect(from) || !clip.PtInRect(to))
            CutTo(steep_ ? CRect(clip.top, clip.left, clip.bottom, clip.right) : clip);
    }

    bool IsEmpty() const { return first_ >= end_; }
    int64_t FirstStep() const { return first_; }
    CPoint FirstPixel() const { return Oriented(major_.After(first_), minor_.After(drift_)); }
    CPoint MajorStep() const { return Oriented(major_.direction, 0); }
    CPoint MinorStep() const { return Oriented(0, minor_.direction); }

    // `Place` is a point or an offset into the pixels.
    template <class Place, class Visit>
    void Walk(Place place, Place majorStep, Place minorStep, Visit visit) const {
        // The minor length is at most the major one and error starts below run, so one subtraction
        // a step is enough. The place after the last pixel is computed but not visited, which is
        // why callers pass offsets and not pointers.
        const int64_t run = major_.length;
        const int64_t rise = minor_.length;
        for (int64_t left = end_ - first_, error = error_; left > 0; --left) {
            visit(place);
            error += rise;
            const bool turns = error >= run;
            error -= turns ? run : 0;
            place = place + (turns ? majorStep + minorStep : majorStep);
        }
    }

private:
    CPoint Oriented(int major, int minor) const { return steep_ ? CPoint(minor, major) : CPoint(major, minor); }

    // `clip` has the major axis across.
    void CutTo(const CRect& clip) {
        const auto [majorFirst, majorEnd] = major_.Within(clip.left, clip.right);
        const auto [minorFirst, minorEnd] = minor_.Within(clip.top, clip.bottom);
        first_ = majorFirst;
        end_ = minorFirst < minorEnd ? std::min(end_, majorEnd) : 0;
        // Without a minor length there is nothing to solve for, and the divisions below would be
        // by zero.
        if (IsEmpty() || minor_.length == 0)
            return;
        // Finds the smallest step whose minor distance reaches a bound, first for the near side of
        // the clip, then for the one past its far side. For (0, 0) to (4, 2) and a clip from row
        // 1, (1 * 4 - 1) / 2 rounds up to step 2, pixel (2, 1).
        first_ = std::max(first_, DivideUp(minorFirst * major_.length - error_, minor_.length));
        end_ = std::min(end_, DivideUp(minorEnd * major_.length - error_, minor_.length));
        if (IsEmpty())
            return;
        // Puts the walk in the state it would have on arriving here: at step 2 of that line,
        // progress is 2 * 2 + 1 = 5, so drift is 1 and error 1.
        const int64_t progress = first_ * minor_.length + error_;
        drift_ = progress / major_.length;
        error_ = progress % major_.length;
    }

    Axis major_;
    Axis minor_;
    bool steep_ = false;
    int64_t first_ = 0;
    int64_t end_ = 0;
    int64_t drift_ = 0;  // along the minor axis at first_
    int64_t error_ = 0;
};

// Dashes::IsOn for one step after the other, without its divisions.
class DashCursor {
public:
    // Can start inside a cell. With 2 cells of 3 steps, step 4 is cell 1 with one step used, so
    // two calls to Next answer for that cell before it wraps to cell 0.
    DashCursor(const Dashes& dashes, int64_t step)
        : dashes_(dashes), cell_(step / dashes.cellLength % dashes.cells), within_(step % dashes.cellLength) {}

    // Answers for the current step and then moves on, so it must be called once for each step,
    // drawn or not.
    bool Next() {
        const bool on = dashes_.IsCellOn(cell_);
        if (++within_ == dashes_.cellLength) {
            within_ = 0;
            cell_ = cell_ + 1 == dashes_.cells ? 0 : cell_ + 1;
        }
        return on;
    }

private:
    Dashes dashes_;
    int64_t cell_;
    int64_t within_;
};

template <class Visit>
void WalkPixels(const Canvas& canvas, const ThinLine& line, Visit visit) {
    // Linear, so it turns a step into an offset as well as a point.
    const auto offset = [&](CPoint point) { return point.y * canvas.Stride() + point.x; };
    Pixel* const pixels = canvas.At(0, 0);
    line.Walk(offset(line.FirstPixel()), offset(line.MajorStep()), offset(line.MinorStep()),
              [&](std::ptrdiff_t at) { visit(pixels[at]); });
}

void StrokeThinLine(Canvas& canvas, CPoint from, CPoint to, const Stroke& stroke, int64_t phase) {
    const ThinLine line(from, to, canvas.Clip());
    if (line.IsEmpty())
        return;
    const Ink ink = stroke.ink;
    if (stroke.dashes.IsSolid() && ink.Covers() && !canvas.PaintsOnce())
        return WalkPixels(canvas, line, [ink](Pixel& pixel) { pixel = ink.flip; });

    // Steps cut away before the clip still count, or the pattern would shift with the clip. Solid
    // pens that blend come this way too.
    DashCursor dashes(stroke.dashes, phase + line.FirstStep());
    if (canvas.PaintsOnce()) {
        line.Walk(line.FirstPixel(), line.MajorStep(), line.MinorStep(), [&](CPoint at) {
            if (dashes.Next())
                canvas.Dot(at.x, at.y, ink);
        });
    } else {
        WalkPixels(canvas, line, [&](Pixel& pixel) {
            if (dashes.Next())
                pixel = ink.Covers() ? ink.flip : ink.Over(pixel);
        });
    }
}

// A level or upright line without its last pixel.
CRect StraightRun(CPoint from, CPoint to) {
    // Going back, both edges move by one to keep `from` and drop `to`: from x = 5 to x = 2 covers
    // 3 to 5.
    if (from.y == to.y)
        return from.x < to.x ? CRect(from.x, from.y, to.x, from.y + 1) : CRect(to.x + 1, to.y, from.x + 1, to.y + 1);
    return from.y < to.y ? CRect(from.x, from.y, from.x + 1, to.y) : CRect(to.x, to.y + 1, to.x + 1, from.y + 1);
}

// All that lies within half a pen of a line. It is convex, so each row has one span.
class Capsule {
public:
    // The ends must differ, as their distance is a divisor below; StrokeLine returns before this
    // for equal ones.
    Capsule(CPoint a, CPoint b, int width) : radius_(width / 2.0) {
        if (a.y > b.y)
            std::swap(a, b);
        // An even pen has no middle pixel, so it leans as Stroke::Around does. At x = 10, width 2
        // reaches from 8.5 to 10.5, pixels 9 and 10; width 3 from 8.5 to 11.5, pixels 9 to 11.
        const double lean = width % 2 == 0 ? -0.5 : 0.0;
        top_ = {a.x + lean, a.y + lean};
        bottom_ = {b.x + lean, b.y + lean};
        const double dx = bottom_.x - top_.x;
        const double dy = bottom_.y - top_.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        toRightSide_ = {radius_ * dy / length, -radius_ * dx / length};
        slope_ = dy > 0 ? dx / dy : 0;
    }

    int Top() const { return PixelFrom(top_.y - radius_); }
    int Bottom() const { return PixelFrom(bottom_.y + radius_); }
    int Left(int y) const { return PixelFrom(Edge(y, -1)); }
    int Right(int y) const { return PixelFrom(Edge(y, 1)); }

private:
    struct Point {
        double x;
        double y;
    };

    // Rounding both edges up makes a span that holds its left end and not its right one.
    static int PixelFrom(double edge) { return ToInt(std::ceil(edge), kMaxCoordinate); }

    double Edge(int y, int side) const {
        // The height on the centre line from which a step square to it lands on row `y`. Between
        // the ends the row meets the straight side, beyond them a round cap. A level line has only
        // caps, so its slope is not used.
        const double along = y - side * toRightSide_.y;
        if (along > top_.y && along < bottom_.y)
            return top_.x + side * toRightSide_.x + (along - top_.y) * slope_;
        const Point& cap = along <= top_.y ? top_ : bottom_;
        return cap.x + side * std::sqrt(std::max(0.0, radius_ * radius_ - (y - cap.y) * (y - cap.y)));
    }

    double radius_;
    Point top_{};
    Point bottom_{};
    Point toRightSide_{};
    double slope_ = 0;
};

void StrokeWideLine(Canvas& canvas, CPoint from, CPoint to, const Stroke& stroke, int64_t phase, int64_t steps) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Scales the projection of a pixel on the line to steps: for (0, 0) to (10, 5), pixel (4, 2)
    // gives 50 * 10 / 125 = 4. The clamp gives the caps the step of their end.
    const double stepsPerUnit = static_cast<double>(steps) / (dx * dx + dy * dy);
    const auto isOnDash = [&](int x, int y) {
        const int step = ToInt(((x - from.x) * dx + (y - from.y) * dy) * stepsPerUnit + 0.5);
        return stroke.dashes.IsOn(phase + std::clamp<int64_t>(step, 0, steps));
    };

    const Capsule capsule(from, to, stroke.width);
    const int bottom = std::min(capsule.Bottom(), canvas.Clip().bottom);
    for (int y = std::max(capsule.Top(), canvas.Clip().top); y < bottom; ++y) {
        if (stroke.dashes.IsSolid())
            canvas.Span(y, capsule.Left(y), capsule.Right(y), stroke.ink);
        else
            canvas.SpanWhere(y, capsule.Left(y), capsule.Right(y), stroke.ink, [&](int x) { return isOnDash(x, y); });
    }
}

}  // namespace

int DrawPlainLine(CBitmap& bitmap, CPoint from, CPoint to, Pixel colour) {
    Pixel* const start = bitmap.Row(from.y) + from.x;
    const std::ptrdiff_t stride = bitmap.Stride();
    const int rows = std::abs(to.y - from.y);
    // Equal ends also come here, draw nothing and answer 0.
    if (from.x == to.x) {
        const std::ptrdiff_t step = to.y < from.y ? -stride : stride;
        for (int row = 0; row < rows; ++row)
            start[row * step] = colour;
    } else {
        const ThinLine line(from, to);
        const auto offset = [&](CPoint step) { return step.y * stride + step.x; };
        line.Walk(std::ptrdiff_t{0}, offset(line.MajorStep()), offset(line.MinorStep()),
                  [&](std::ptrdiff_t at) { start[at] = colour; });
    }
    return std::max(rows, std::abs(to.x - from.x));
}

int64_t StrokeLine(Canvas& canvas, CPoint from, CPoint to, const Stroke& stroke, int64_t phase) {
    const int64_t steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    // Steps count even when nothing is drawn, so that the dashes of the next line fall in the same
    // places.
    if (!canvas || steps == 0 || stroke.width == 0)
        return phase + steps;
    if (stroke.width > 1)
        StrokeWideLine(canvas, from, to, stroke, phase, steps);
    else if (stroke.dashes.IsSolid() && (from.x == to.x || from.y == to.y))
        canvas.Fill(StraightRun(from, to), stroke.ink);
    else
        StrokeThinLine(canvas, from, to, stroke, phase);
    return phase + steps;
}

void StrokePath(Canvas& canvas, std::span<const CPoint> points, CPoint origin, bool closed, const Stroke& stroke) {
    if (points.empty())
        return;
    const CPoint start = Offset(points.front(), origin);
    CPoint from = start;
    int64_t phase = 0;
    for (const CPoint point : points.subspan(1)) {
        const CPoint to = Offset(point, origin);
        phase = StrokeLine(canvas, from, to, stroke, phase);
        from = to;
    }
    // For a path of one point this has no steps and draws nothing.
    if (closed)
        StrokeLine(canvas, from, start, stroke, phase);
}

}  // namespace vela
