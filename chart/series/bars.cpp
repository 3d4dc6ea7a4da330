// A series as bars that stand on zero.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/series/compare_rule.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

// Zero has no height, and infinity or a missing number has no row to end on.
bool HasBar(double value) {
    return value != 0.0 && std::isfinite(value);
}

// Each column with values waits in `open` until the next one turns up, so a stretch of empty
// columns does not interrupt the sequence.
void DrawBarColumns(const Plot& plot, const DateWalk& walk, const SVector& values) {
    const int zero = plot.yScale.Y(0.0);
    const auto drawBar = [&](int x, double value) { plot.Upright(x, zero, plot.yScale.Y(value) + 1); };
    std::optional<ColumnValues> open;
    int openX = 0;
    for (const VisibleColumn column : walk.Columns(plot.xScale)) {
        const auto next = ValuesIn(column, values);
        if (!next)
            continue;
        if (open && open->several) {
            // Zero takes part so that the column stands on it: values from 3 to 5 on rows 70 and
            // 50, with zero on row 100, give 50 to 100 and not 50 to 70.
            const auto [top, bottom] =
                std::minmax({plot.yScale.Y(open->range.min), plot.yScale.Y(open->range.max), zero});
            plot.Column(openX, top, bottom);
        }
        if (open)
            drawBar(column.x, next->first);
        open = next;
        openX = column.x;
    }
    if (open)
        drawBar(openX, open->last);
}

// A later bar hides the earlier ones of its column as far as it reaches. So they are taken from the last to the first,
// and only the few that stick out are placed and coloured.
template <class ColourOf>
void DrawThinBars(const Plot& plot, const ColumnPainter& painter, VisibleColumn column, const SVector& values,
                  ColourOf colourOf) {
    const int zero = plot.yScale.Y(0.0);
    // Starts as zero alone, so bars without height are never found.
    ValueRange hidden{0.0, 0.0};
    int top = zero;  // the rows painted so far: none yet
    // An empty span, chosen so that the first bar is painted whole. With zero on row 100 and a bar
    // up to row 80, the two calls paint 80 to 99 and 100 to 100. An earlier bar up to row 70 then
    // adds 70 to 79, and its second span, 101 to 100, holds no rows.
    int bottom = zero - 1;
    // The search starts again from the same item without a step back. Its value has joined the
    // hidden range by then, so it cannot be found twice, and the loop ends.
    for (int item = column.lastItem; (item = values.FindLastOutside(hidden, column.firstItem, item)) >= 0;) {
        const double value = values[item];
        hidden.Include(value);
        // The braces matter: this form of minmax returns values, while the one with two plain
        // arguments returns references, here to a temporary that would be gone on the next line.
        const auto [barTop, barBottom] = std::minmax({plot.yScale.Y(value), zero});
        const COLORREF colour = colourOf(item);
        painter.Paint(column.x, barTop, top - 1, colour);
        painter.Paint(column.x, bottom + 1, barBottom, colour);
        top = std::min(top, barTop);
        bottom = std::max(bottom, barBottom);
    }
}

}  // namespace

// Takes no colour: the wide bars are drawn with the pen and brush already in memDC, so the caller
// selects them first.
void SChart::DrawBarChart(const SVector& dates, const SVector& values) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, values);
    if (Settings().barSpacing < kDenseSpacing)
        return DrawBarColumns(plot, walk, values);

    const int zero = plot.yScale.Y(0.0);
    for (const auto [slot, item] : walk)
        if (HasBar(values[item]))
            memDC->Rectangle(plot.BodyOf(slot, plot.yScale.Y(values[item]), zero));
}

void SChart::DrawBarChartCompare(int n, const SVector& dates, const SVector& values, int mode, COLORREF upColour,
                                 COLORREF downColour, double base) {
    // Guards the plain indices[n] below, which has no check of its own.
    if (!IndexAt(n))
        return;
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, values);
    const CompareRule rule{static_cast<CompareMode>(mode), values, panel->priceDataList[indices[n]->GetCurIndex()],
                           base};
    const auto colourOf = [&](int item) { return rule.IsUp(item) ? upColour : downColour; };

    // Bars as wide as their volume skip this path even at a small setting, since barSpacing does
    // not tell how wide each of them is.
    if (plot.xScale.IsFixed() && Settings().barSpacing < kThinSpacing) {
        const ColumnPainter painter = plot.PaintColumns();
        for (const VisibleColumn column : walk.Columns(plot.xScale))
            DrawThinBars(plot, painter, column, values, colourOf);
        return;
    }
    const int zero = plot.yScale.Y(0.0);
    for (const auto [slot, item] : walk) {
        if (!HasBar(values[item]))
            continue;
        const CRect body = plot.BodyOf(slot, plot.yScale.Y(values[item]), zero);
        if (Settings().fillIndexBars)
            memDC->FillSolidRect(body, colourOf(item));
        else
            memDC->FrameRect(body, CBrush(colourOf(item)));
    }
}

void SChart::DrawStackedBar(int /*n*/, const SIndex& index) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const auto lineCount = std::ranges::count_if(index.values, [](const SVector& line) { return !line.IsEmpty(); });

    for (const auto [slot, item] : VisibleItems(index.GetDate(), index.values[0])) {
        PerLine<double> parts{};
        double above = 0.0;
        double below = 0.0;
        for (int line = 0; line < lineCount; ++line) {
            // A missing or unusable value leaves its part at 0, which neither adds to a total nor
            // gets a box.
            if (const SVector& values = index.values[line]; values.HasValue(item) && HasBar(values[item]))
                parts[line] = values[item];
            (parts[line] >= 0.0 ? above : below) += parts[line];
        }
        for (int line = 0; line < lineCount; ++line) {
            if (parts[line] == 0.0)
                continue;
            double& end = parts[line] > 0.0 ? above : below;
            const int outerY = plot.yScale.Y(end);
            // The reduced total is the inner edge of this part and the outer edge of the next on
            // its side, so both boxes get the same row from Y.
            end -= parts[line];
            memDC->FillSolidRect(plot.BodyOf(slot, outerY, plot.yScale.Y(end)), index.lineColor[line]);
        }
    }
}

}  // namespace vela
