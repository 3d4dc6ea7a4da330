// What a painter holds while it draws.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/platform/column_painter.h>

#include <cmath>
#include <optional>

#include "chart/boxes.h"
#include "chart/date_walk.h"
#include "chart/scales.h"

namespace vela {

// An area's surface with the scales in force.
class Plot {
public:
    explicit Plot(const SChart& chart)
        : dc(*chart.memDC), xScale(chart.XScale()), yScale(chart.YScale()), origin_(chart.Origin()) {}

    CPoint PointOf(int slot, double value) const { return {xScale.Centre(slot), yScale.Y(value)}; }
    // A bar's body between two rows, as a device context takes it.
    CRect BodyOf(int slot, int y1, int y2) const {
        const int x = xScale.Centre(slot);
        const int half = xScale.HalfWidth(slot);
        return InclusiveBox({x - half, y1}, {x + half, y2}).Moved(origin_);
    }
    // What drawing can reach, in the area's coordinates.
    CRect Reach() const { return dc.GetClipBox().Moved(CPoint() - origin_); }

    // Both leave out their last pixel.
    void Line(CPoint from, CPoint to) const { dc.Line(from + origin_, to + origin_); }
    void Upright(int x, int fromY, int toY) const { Line({x, fromY}, {x, toY}); }
    // With the pen, both ends included.
    void Column(int x, int top, int bottom) const { Upright(x, top, bottom + 1); }
    ColumnPainter PaintColumns() const { return dc.PaintColumns(origin_); }

    CLmMemDC& dc;
    const BarScale xScale;
    const ValueScale yScale;

private:
    CPoint origin_;
};

// Below this spacing lines and plain bars are drawn a pixel column at a time.
constexpr double kDenseSpacing = 0.5;
// Below this one a bar is a single pixel wide.
constexpr double kThinSpacing = 2.0;

// The finite values of one pixel column.
struct ColumnValues {
    double first = 0.0;
    double last = 0.0;
    ValueRange range;
    bool several = false;
};

inline std::optional<ColumnValues> ValuesIn(VisibleColumn column, const SVector& values) {
    const ValueRange range = values.GetRange(column.firstItem, column.lastItem);
    if (range.IsEmpty())
        return std::nullopt;
    while (!std::isfinite(values[column.firstItem]))
        ++column.firstItem;
    while (!std::isfinite(values[column.lastItem]))
        --column.lastItem;
    return ColumnValues{values[column.firstItem], values[column.lastItem], range, column.Count() > 1};
}

}  // namespace vela
