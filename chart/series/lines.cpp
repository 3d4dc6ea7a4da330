// A series as a line, as points or as dashes.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/series/plot.h"

namespace vela {
namespace {

// Draws a series as a joined line, as shapes or arrows at its points, or as dashes. DrawLineChart
// joins every point when bars are wide; below kDenseSpacing it takes the elements of a pixel
// column together, which keeps the work per column small. Thin solid pens go to StrokeColumns and
// others to JoinColumns. The line takes its pen from the memDC, so callers must set it first.
constexpr int kShapeSize = 4;
constexpr int kArrowSize = 4;
constexpr int kArrowDistance = 4;

void JoinPoints(const Plot& plot, const DateWalk& walk, const SVector& values) {
    std::optional<CPoint> previous;
    for (const auto [slot, item] : walk) {
        // Skipping leaves `previous` as it was, so the line runs straight across the missing
        // value. A single finite point draws nothing here.
        if (!std::isfinite(values[item]))
            continue;
        const CPoint point = plot.PointOf(slot, values[item]);
        if (previous)
            plot.Line(*previous, point);
        previous = point;
    }
}

// Each column shows the span of its values, and the first values of neighbouring columns are joined.
void JoinColumns(const Plot& plot, const DateWalk& walk, const SVector& values) {
    // Drawing lags one column behind, since the line that leaves a column needs the first value of
    // the next.
    std::optional<ColumnValues> open;
    CPoint start;
    for (const VisibleColumn column : walk.Columns(plot.xScale)) {
        const auto next = ValuesIn(column, values);
        if (!next)
            continue;
        const CPoint point(column.x, plot.yScale.Y(next->first));
        if (open && open->several) {
            // On an inverted scale the smallest value has the topmost row, so the rows are sorted
            // rather than the values.
            const auto [top, bottom] = std::minmax({plot.yScale.Y(open->range.min), plot.yScale.Y(open->range.max)});
            plot.Column(start.x, top - 1, bottom);
        }
        if (open)
            plot.Line(start, point);
        open = next;
        start = point;
    }
    // No column follows the last one, so its stroke runs from its first value to its last.
    if (open)
        plot.Upright(start.x, start.y, plot.yScale.Y(open->last));
}

// JoinColumns for a thin solid pen. A line to the next column changes over half way, so the end of the line that
// arrives, the span and the start of the line that leaves make one stroke.
void StrokeColumns(const Plot& plot, const DateWalk& walk, const SVector& values, COLORREF colour) {
    const ColumnPainter painter = plot.PaintColumns();
    std::optional<ColumnValues> open;
    CPoint start;
    // Row at which the line from the column before enters this one. The 0 is never read, because
    // the first column with values sets it to its own row.
    int arrival = 0;
    for (const VisibleColumn column : walk.Columns(plot.xScale)) {
        const auto next = ValuesIn(column, values);
        if (!next)
            continue;
        const CPoint point(column.x, plot.yScale.Y(next->first));
        // Holds for the first column and after a skipped one, where the line ends on the point
        // itself.
        int nextArrival = point.y;
        if (open) {
            int departure = start.y;
            // Neighbouring columns share the way between them without painting a row twice. From
            // row 10 to row 20 the departure is 15 and the next arrival 16; from 20 to 10 they are
            // 15 and 14. On equal rows both stay the same.
            if (point.x == start.x + 1) {
                departure += (point.y - start.y) / 2;
                nextArrival = departure + (point.y > start.y) - (point.y < start.y);
            } else {
                // Across empty columns a slanted line is needed, so nothing is shared and the
                // departure stays at the column's own row.
                plot.Line(start, point);
            }
            // The column's own row must be included, because at a turn both ends lie on the same
            // side of it. Arrival 16, own row 20 and departure 15 give the stroke 15 to 20.
            int top = std::min(std::min(arrival, departure), start.y);
            int bottom = std::max(std::max(arrival, departure), start.y);
            if (open->several) {
                const int minY = plot.yScale.Y(open->range.min);
                const int maxY = plot.yScale.Y(open->range.max);
                // The extra row at the top matches the span that JoinColumns draws.
                top = std::min(top, std::min(minY, maxY) - 1);
                bottom = std::max(bottom, std::max(minY, maxY));
            }
            painter.Paint(start.x, top, bottom, colour);
        }
        open = next;
        start = point;
        arrival = nextArrival;
    }
    if (open) {
        // The arriving half of the last line has not been painted yet, as the column before
        // stopped at its departure.
        painter.Paint(start.x, std::min(arrival, start.y), std::max(arrival, start.y), colour);
        plot.Upright(start.x, start.y, plot.yScale.Y(open->last));
    }
}

void JoinDensePoints(const Plot& plot, const DateWalk& walk, const SVector& values) {
    // The column painter knows only a colour, so dashed or wider pens have to be drawn with the
    // pen itself. Painting directly also relies on the R2_COPYPEN that DrawLineChart sets.
    if (const CPen& pen = plot.dc.GetCurrentPen(); pen.style == PS_SOLID && pen.width <= 1)
        StrokeColumns(plot, walk, values, pen.colour);
    else
        JoinColumns(plot, walk, values);
}

// Passes the element number along with the point, so that `draw` can look into a parallel series.
template <class Draw>
void ForEachPoint(const Plot& plot, const DateWalk& walk, const SVector& values, Draw draw) {
    for (const auto [slot, item] : walk)
        if (std::isfinite(values[item]))
            draw(plot.PointOf(slot, values[item]), item);
}

}  // namespace

void SChart::DrawLineChart(const SVector& dates, const SVector& values, int shape) {
    if (panel->visibleCount < 1)
        return;
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, values);
    // The dense way draws no line on a flat scale, while the shapes below are drawn in either
    // case.
    if (Settings().barSpacing >= kDenseSpacing)
        JoinPoints(plot, walk, values);
    else if (!plot.yScale.IsFlat())
        JoinDensePoints(plot, walk, values);

    if (shape > 0)
        ForEachPoint(plot, walk, values, [&](CPoint at, int) {
            DrawShape(at.x - kShapeSize / 2, at.y - kShapeSize / 2, kShapeSize, shape);
        });
}

void SChart::DrawLineChartWithCompare(const SVector& dates, const SVector& values, double base, COLORREF upColour,
                                      COLORREF downColour) {
    // A copy, because drawRows replaces the current pen before the second pass needs its style and
    // width.
    const CPen pen = memDC->GetCurrentPen();
    const auto drawRows = [&](int top, int bottom, COLORREF colour) {
        // Each pass draws the whole line and lets the clip cut it at the base, so a segment that
        // crosses it changes colour there. Intersecting with the present clip box keeps the pass
        // from painting outside what was already allowed.
        const ScopedClip clip(*memDC, CRect(0, top, width, bottom).Moved(Origin()).Intersected(memDC->GetClipBox()));
        memDC->SetPen(pen.style, pen.width, colour);
        DrawLineChart(dates, values, 0);
    };
    const int baseY = YScale().Y(base);
    // Rows grow downwards, so the rows above the base hold the larger values unless the scale is
    // inverted; then the colours swap.
    drawRows(0, baseY, invertScale ? downColour : upColour);
    // Starts one row early, so the passes overlap on row baseY - 1 and the later colour stays
    // there.
    drawRows(baseY - 1, height, invertScale ? upColour : downColour);
}

void SChart::DrawLineChartSignal(const SVector& dates, const SVector& values, const SVector& buys,
                                 const SVector& sells) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, values);
    UseColour(kRed);
    // Signals are looked up by the element number of `values`, so both signal series must reach as
    // far. Buys stand below their point and sells above; an element without a finite value gets no
    // arrow.
    ForEachPoint(plot, walk, values, [&](CPoint at, int item) {
        if (buys[item] != 0.0)
            DrawBuy(at.x, at.y + kArrowDistance, kArrowSize);
    });
    UseColour(kBlue);
    ForEachPoint(plot, walk, values, [&](CPoint at, int item) {
        if (sells[item] != 0.0)
            DrawSell(at.x, at.y - kArrowDistance, kArrowSize);
    });
}

void SChart::DrawPointChart(const SVector& dates, const SVector& values) {
    // The box from -1 to +2 gives a dot three pixels wide around the point, in the caller's pen
    // and brush.
    ForEachPoint(Plot(*this), VisibleItems(dates, values).WithinDates(), values,
                 [&](CPoint at, int) { Ellipse(memDC, at.x - 1, at.y - 1, at.x + 2, at.y + 2); });
}

void SChart::DrawTickChart(const SVector& values) {
    const Plot plot(*this);
    const BarRange bars = panel->VisibleBars();
    memDC->SetPen(CPen::Solid(kBlue));
    // Goes by the panel's bar numbers and not by dates, so `values` must have one element for each
    // bar of the panel.
    for (int bar = bars.first; bar <= bars.last; ++bar) {
        if (!values.HasValue(bar) || !std::isfinite(values[bar]))
            continue;
        // The scale counts slots from the left edge of the view: with bar 40 first, bar 43 is in
        // slot 3.
        const int slot = bar - bars.first;
        const CPoint start(plot.xScale.Start(slot), plot.yScale.Y(values[bar]));
        plot.Line(start, {start.x + plot.xScale.BodyWidth(slot) + 1, start.y});
    }
}

}  // namespace vela
