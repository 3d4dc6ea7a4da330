/*
 * Chooses round steps for a value range and lists the multiples of a step that fall on a vertical
 * axis. A step is cut evenly from the range, then rounded, and for prices StepOfIndex fits it to
 * whole ticks. ValueAxis holds the range in label units beside a scale in plain values, so a
 * percentage axis can share the price scale. Its Marks method turns a step into the values to
 * draw.
 */
#include "chart/axes/value_axis.h"

#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

constexpr double kFallbackStep = 0.01;

std::optional<double> EvenStep(ValueRange range, int intervals) {
    const double span = range.max - range.min;
    // The finite test is needed for NaN, which would pass the comparison after it. A reversed
    // range has a negative span and is turned away as too narrow.
    if (intervals <= 0 || !std::isfinite(span) || span < kLeastMarkedSpan)
        return std::nullopt;
    return span / intervals;
}

// A step of 0 would put each multiple on the same value.
double OrFallback(double step) {
    return step == 0.0 ? kFallbackStep : step;
}

// Each value is rounded afresh, so that 0.3 - 3 * 0.1 is a 0 that lies within 0 .. 1.
std::vector<double> Multiples(double from, double to, double step, int direction) {
    std::vector<double> values;
    const double first = GetNearestTickValue(from, step);
    for (int count = 0; count < kMaxMarks; ++count) {
        const double value = GetNearestTickValue(first + direction * count * step, step);
        // Written as a negation so that NaN also ends the loop. Going down from 9.7 to 7 by 1
        // gives 10, 9, 8 and 7; the 10 lies past the start, and ValueAxis::Marks removes it.
        if (!(direction * (to - value) >= 0))
            break;
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::optional<double> RoundStep(ValueRange range, int intervals) {
    const auto even = EvenStep(range, intervals);
    if (!even)
        return std::nullopt;
    return OrFallback(GetNewTickValue(*even));
}

std::optional<double> LabelStep(ValueRange range, int intervals, bool fractions) {
    const auto even = EvenStep(range, intervals);
    if (!even)
        return std::nullopt;
    return OrFallback(GetNearestTickValue(*even, fractions ? GetNewTickValue128(*even) : GetNewTickValue(*even)));
}

// With a unit of 0.05, a step of 0.03 becomes 0.05, while 0.02 rounds to 0 and yields the tick.
double StepInTicks(double step, double unit, double tick) {
    const double rounded = GetNearestTickValue(step, unit);
    return rounded == 0.0 ? tick : rounded;
}

std::vector<double> MultiplesDown(double from, double to, double step) {
    return Multiples(from, to, step, -1);
}

std::vector<double> MultiplesUp(double from, double to, double step) {
    return Multiples(from, to, step, 1);
}

ValueAxis::ValueAxis(const SChart& chart, ValueRange values, std::optional<double> basePrice)
    : scale_(chart.YScale(values.min, values.max)), range_(values), basePrice_(basePrice) {
    // Prices of 90 to 110 on a base of 100 become -0.1 to 0.1, while scale_ stays in prices. The
    // base has to be positive, or the two ends would change places.
    if (basePrice)
        range_ = {values.min / *basePrice - 1, values.max / *basePrice - 1};
}

ValueAxis ValueAxis::Of(const SChart& chart, int n) {
    const ValueRange values{chart.scaleMin, chart.scaleMax};
    SPriceData* data = chart.GetCurPriceData(n);
    if (data && chart.IsPercentChart(n))
        return {chart, values, chart.panel->GetPriceBaseData(data)};
    return {chart, values};
}

std::vector<double> ValueAxis::Marks(double step, double floor) const {
    std::vector<double> values = MultiplesDown(range_.max, std::max(range_.min, floor), step);
    std::erase_if(values, [&](double value) { return !range_.Contains(value); });
    return values;
}

std::optional<double> StepOfIndex(const SChart& chart, int n, const ValueAxis& axis, bool fractions) {
    const SPriceData* data = chart.GetCurPriceData(n);
    const bool prices = data && chart.indices[n]->kind == IndexKind::Price;
    const auto step = LabelStep(axis.Range(), chart.GetGridCount(), fractions && prices);
    // A percentage step is a fraction of the base price, so price ticks do not apply to it.
    if (!step || !prices || fractions || axis.IsPercent())
        return step;
    const double tick = data->tickSize;
    return StepInTicks(*step, std::max(tick, GetTickSize(axis.Range().min, tick)), tick);
}

}  // namespace vela
