// The small squares that show what is selected.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <cmath>

#include "chart/series/plot.h"
#include "chart/series/signal_marks.h"

namespace vela {
namespace {

// Inverts against the background, so the squares show on anything and a second drawing removes them.
class Squares {
public:
    // The raster mode belongs to the memory DC that the whole chart draws through, so while an
    // instance lives, anything else drawn there with a pen is inverted too. Keep its scope down to
    // the squares alone.
    explicit Squares(const SChart& chart) : chart_(chart) {
        chart.UseColour(chart.Settings().backColor);
        chart.memDC->SetROP2(R2_XORPEN);
    }
    // A copy would put the copy mode back when it died, while the first object was still drawing.
    Squares(const Squares&) = delete;
    Squares& operator=(const Squares&) = delete;
    // Sets plain copying outright instead of the mode found before, so two instances must not
    // overlap.
    ~Squares() { chart_.memDC->SetROP2(R2_COPYPEN); }

    void DrawAt(CPoint at) const { chart_.FillRect(chart_.memDC, at.x - 2, at.y - 2, at.x + 3, at.y + 3); }

private:
    const SChart& chart_;
};

// Bars from one square to the next: about eight squares to a view.
int SquareStep(int visibleCount) {
    // With 100 bars the step is 12. Under 8 bars the division gives 0, which would keep the loop
    // below from advancing and make DrawSelectValue divide by zero.
    return std::max(visibleCount / 8, 1);
}

template <class Visit>
void ForEachSquaredBar(const SPanel& panel, Visit visit) {
    const BarRange bars = panel.VisibleBars();
    for (int bar = bars.first; bar <= bars.last; bar += SquareStep(panel.visibleCount))
        visit(bar, bar - bars.first);
}

void SelectMarks(const SChart& chart, const SIndex& index, const Squares& squares) {
    const Plot plot(chart);
    const int lineCount = index.kind == IndexKind::System ? kSignalKindCount : 1;
    for (const auto [slot, item] : chart.VisibleItems(index.GetDate(), index.GetDate())) {
        for (int line = 0; line < lineCount; ++line) {
            if (!IsSignal(index, line, item))
                continue;
            // The offset is added after scaling, in pixels, so the square keeps its distance from
            // the price at any zoom.
            const double price = MarkPrice(chart, index, item, SideOfMark(index, line));
            squares.DrawAt(plot.PointOf(slot, price) + CPoint(0, MarkOffset(index, line)));
        }
    }
}

void SelectLines(const SChart& chart, const SIndex& index, const Squares& squares) {
    const Plot plot(chart);
    // Bars are measured on a scale that takes in zero: limits of 20 to 80 become 0 to 80, while -5
    // to 80 stay as they are. Lines and points keep the area's own limits.
    const ValueScale barScale = chart.YScale(std::min(chart.scaleMin, 0.0), chart.scaleMax);
    ForEachSquaredBar(*chart.panel, [&](int bar, int slot) {
        // The panel counts bars along its date axis, and an index with dates of its own has to be
        // looked up by date.
        const int item = index.GetDate().FindDatePos(chart.panel->dateAxis, bar);
        for (int line = 0; line < kIndexLineCount; ++line) {
            const SVector& values = index.values[line];
            if (!index.lineShown[line] || !values.HasValue(item) || !std::isfinite(values[item]))
                continue;
            const IndexDisplayType type = index.displayType[line];
            if (type == IndexDisplayType::Line || type == IndexDisplayType::Point)
                squares.DrawAt(plot.PointOf(slot, values[item]));
            else if (IsBar(type) || (type == IndexDisplayType::StackedBar && line == 0))
                squares.DrawAt({plot.xScale.Centre(slot), barScale.Y(values[item])});
        }
    });
}

}  // namespace

void SChart::DrawSelectIndex(int n) {
    const SIndex* index = IndexAt(n);
    if (!index || index->GetDate().IsEmpty())
        return;
    // Made after the checks, so a call with nothing to select leaves colour and raster mode alone.
    const Squares squares(*this);
    if (IsDrawnAsMarks(index->kind))
        SelectMarks(*this, *index, squares);
    else
        SelectLines(*this, *index, squares);
}

void SChart::DrawSelectClose(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || data->dateTime.IsEmpty())
        return;
    const Squares squares(*this);
    const Plot plot(*this);
    const PriceChartType type = data->priceProperty.chartType;
    const SIndex* columns = panel->specialChart->IndexAt(0);
    ForEachSquaredBar(*panel, [&](int bar, int slot) {
        if (IsColumnChart(type)) {
            // Columns are numbered as the panel's bars are and need no search by date. Special
            // types other than columns get no squares.
            if (columns && columns->values[kColumnEndLine].HasValue(bar))
                squares.DrawAt(plot.PointOf(slot, columns->values[kColumnEndLine][bar]));
        } else if (const int item = data->dateTime.FindDatePos(panel->dateAxis, bar); item >= 0 && !IsSpecial(type)) {
            squares.DrawAt(plot.PointOf(slot, data->close[item]));
        }
    });
}

void SChart::DrawSelectValue(const SVector& values, double min, double max, int first, int last, int count) {
    const Squares squares(*this);
    // Keeps bar - first from overflowing when the caller passes a hugely negative start.
    first = std::max(first, -SVector::kMaxSize);
    // Bars before 0 have no value but still take up slots: with first at -3, bar 0 stands in slot
    // 3.
    for (int bar = std::max(first, 0); bar <= std::min(last, values.GetSize() - 1); ++bar)
        if (bar % SquareStep(count) == 0)
            squares.DrawAt({GetXCenter(bar - first, count), GetYPos(values[bar], min, max)});
}

}  // namespace vela
