// Price against volume: the counter-clockwise curve and the plot.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "chart/gap.h"
#include "chart/line_height.h"
#include "chart/scales.h"
#include "chart/special/hits.h"

namespace vela {
namespace {

// Taken in turn, one colour per period. There are ten, so the eleventh period has the first colour
// again.
constexpr COLORREF kPeriodColours[] = {
    RGB(0, 0, 255),    RGB(255, 0, 216), RGB(255, 0, 51),    RGB(0, 142, 47),  RGB(27, 20, 100),
    RGB(255, 153, 51), RGB(153, 0, 255), RGB(255, 204, 102), RGB(0, 174, 239), RGB(0, 204, 0),
};
constexpr int kDotRadius = 2;

// The positions at which both series have a value: from the later start to the shorter end. Starts
// of 5 and 0 with sizes of 100 and 98 give 5 to 97. Without an overlap the first position lies
// past the last, and loops over the range do nothing.
BarRange SharedPositions(const SVector& xs, const SVector& ys) {
    return {std::max(xs.GetStartIndex(), ys.GetStartIndex()), std::min(xs.GetSize(), ys.GetSize()) - 1};
}

// Volumes across and prices up, with the ranges on which they are drawn.
struct Pairs {
    // References, not copies: the index or price data behind the two series must outlive the
    // pairs.
    const SVector& volumes;
    const SVector& prices;
    // Must stay declared before the two ranges. Members are initialised in the order of their
    // declaration, and both ranges read the first and last bar from here.
    BarRange bars = SharedPositions(volumes, prices);
    ValueRange across = WithEvenGap(volumes.GetRange(bars.first, bars.last));
    ValueRange up = WithGap(prices.GetRange(bars.first, bars.last));
};

Pairs CurveOf(const SIndex& index) {
    return {index.values[kCurveVolumeLine], index.values[kCurvePriceLine]};
}

Pairs DotsOf(const SPriceData& data) {
    return {data.volume, data.close};
}

// The pairs of two series as points of the plot.
class Points {
public:
    // Both ranges are fixed when the object is made, the vertical one as a ready scale. Points
    // made from the same series and ranges therefore agree, which lets the search under the mouse
    // find what was painted.
    Points(const SChart& chart, const SVector& xs, ValueRange xRange, const SVector& ys, ValueRange yRange)
        : chart_(chart), xs_(xs), ys_(ys), xRange_(xRange), yScale_(chart.YScale(yRange.min, yRange.max)) {}
    Points(const SChart& chart, const Pairs& pairs)
        : Points(chart, pairs.volumes, pairs.across, pairs.prices, pairs.up) {}

    // Nothing when a value is not finite.
    std::optional<CPoint> At(int position) const {
        if (!std::isfinite(xs_[position]) || !std::isfinite(ys_[position]))
            return std::nullopt;
        return CPoint(chart_.GetXPos(xs_[position], xRange_.min, xRange_.max), yScale_.Y(ys_[position]));
    }

private:
    const SChart& chart_;
    const SVector& xs_;
    const SVector& ys_;
    ValueRange xRange_;
    ValueScale yScale_;
};

// The unit is cast from a setting, so it may be none of the listed ones. Such a value counts in
// months, like the month itself.
int PeriodOf(double key, TimeAxisUnit unit) {
    switch (unit) {
        case TimeAxisUnit::Year: return GetYear(key);
        case TimeAxisUnit::Day: return GetDate(key);
        case TimeAxisUnit::Hour: return GetHour(key);
        case TimeAxisUnit::Minute: return GetMinute(key);
        default: return GetMonth(key);
    }
}

void DrawMarker(const SChart& chart, CPoint at) {
    chart.UseColour(kBlue);
    chart.FillRect(chart.memDC, at.x - kDotRadius, at.y - kDotRadius, at.x + kDotRadius, at.y + kDotRadius);
}

void DrawEnd(const SChart& chart, std::optional<CPoint> at, const char* name, double key) {
    constexpr CSize kTextRoom(200, 200);
    if (!at)
        return;
    const CString text = Formatted(" %s:%s", name, GetTimeFmt(key, kDateStyle).GetString());
    // An end near the right edge has its text on the left, where the value labels do not cover it.
    const int textWidth = chart.GetTextWidth(chart.memDC, text);
    // With the plot ending at 500, a point at 480 and a text 60 wide, 540 is too far, so the text
    // starts at 480 - 60 - 4 = 416 and ends just before the marker.
    const int left = at->x + textWidth > chart.PlotRight() ? at->x - textWidth - 2 * kDotRadius : at->x;
    const int top = at->y - LineHeight(*chart.memDC) / 2;
    chart.DrawTextIn(text, {CPoint(left, top), kTextRoom});
    DrawMarker(chart, *at);
}

}  // namespace

// Gives the first bar in order whose point lies within reach on both axes, not the nearest one,
// and -1 when there is none. The zone is a square: with a reach of 3, a point at (100, 50) is met
// from (103, 47) but not from (104, 50).
int XYPointNear(const SChart& chart, CPoint at, int reach) {
    const int n = chart.GetPriceIndex(0);
    const SPriceData* data = chart.GetCurPriceData(n);
    if (!data)
        return -1;
    const Pairs pairs =
        data->priceProperty.chartType == PriceChartType::Plot ? DotsOf(*data) : CurveOf(*chart.indices[n]);
    const Points points(chart, pairs);
    for (int bar = pairs.bars.first; bar <= pairs.bars.last; ++bar)
        if (const auto point = points.At(bar);
            point && std::abs(point->x - at.x) <= reach && std::abs(point->y - at.y) <= reach)
            return bar;
    return -1;
}

// Joins neighbouring positions by straight lines and changes the colour with each new period. The
// ranges come from the caller and must be those used for the search under the mouse, or the two
// would disagree.
void SChart::DrawXYChart(const SVector& xs, double xMin, double xMax, const SVector& ys, double yMin, double yMax,
                         const SVector& dates) {
    const auto [first, last] = SharedPositions(xs, ys);
    const Points points(*this, xs, {xMin, xMax}, ys, {yMin, yMax});
    const auto unit = static_cast<TimeAxisUnit>(GetShowPeriodCounterClock());

    std::size_t period = 0;
    std::optional<CPoint> from;
    for (int position = first; position <= last; ++position) {
        const std::optional<CPoint> to = points.At(position);
        if (from && to) {
            // The colour is chosen before the period is compared, so the line that leads into a
            // new period still has the old colour. For bars in January, January and February, both
            // lines have the first colour, and the marker stands on the February point, from which
            // the second colour starts.
            memDC->SetPen(CPen::Solid(kPeriodColours[period % std::size(kPeriodColours)]));
            Line(memDC, from->x, from->y, to->x, to->y);
            // Reading the date before this one is within bounds, because a previous point exists
            // only from the second position on.
            if (PeriodOf(dates[position - 1], unit) != PeriodOf(dates[position], unit)) {
                DrawMarker(*this, *to);
                ++period;
            }
        }
        // A value that is not finite leaves no previous point, so the curve has a gap there
        // instead of a line across it.
        from = to;
    }

    // A curve of three positions or fewer has no named ends; from four on, both are written.
    if (last - first <= 2)
        return;
    UseTitleFont();
    memDC->SetTextColor(Settings().titleTextColor);
    memDC->SetBkMode(TRANSPARENT);
    const SVector& keys = panel->priceDataList.GetCurSlectedData()->dateTime;
    DrawEnd(*this, points.At(first), label::kStart, keys[first]);
    DrawEnd(*this, points.At(last), label::kEnd, keys[last]);
}

// The dates handed on are the key line of the same index, so they run in step with the curve's own
// positions.
void SChart::DrawCounterClock() {
    const SIndex* index = IndexAt(GetPriceIndex(0));
    if (!index)
        return;
    const Pairs curve = CurveOf(*index);
    memDC->SetPen(CPen::Solid(kBlack));
    DrawXYChart(curve.volumes, curve.across.min, curve.across.max, curve.prices, curve.up.min, curve.up.max,
                index->values[kColumnKeyLine]);
}

void SChart::DrawScatterChart() {
    if (GetPriceIndex(0) < 0)
        return;
    const SPriceData& data = *panel->priceDataList.GetCurSlectedData();
    const PriceStyle& style = data.priceProperty.Style();
    const Pairs dots = DotsOf(data);
    const Points points(*this, dots);

    memDC->SetROP2(R2_COPYPEN);
    // Pen and brush are exchanged only when the colour differs from that of the bar before. It
    // starts empty, which differs from any colour, so the first bar selects its own.
    std::optional<COLORREF> inForce;
    for (int bar = dots.bars.first; bar <= dots.bars.last; ++bar) {
        // A bar that closes where it opened counts as rising.
        const COLORREF colour = data.close[bar] < data.open[bar] ? style.fallingColor : style.risingColor;
        if (inForce != colour) {
            inForce = colour;
            memDC->SelectObject(CPen::Solid(colour));
            memDC->SelectObject(CBrush(colour));
        }
        if (const std::optional<CPoint> at = points.At(bar))
            Ellipse(memDC, at->x - kDotRadius, at->y - kDotRadius, at->x + kDotRadius, at->y + kDotRadius);
    }
    memDC->ReleasePen();
    memDC->ReleaseBrush();
}

}  // namespace vela
