#include "siblings/velacalc/special/counter_clock.h"

#include <algorithm>

namespace vela {

void CounterClockCurve::Window::Slide(std::optional<double> entering, std::optional<double> leaving) {
    sum += entering.value_or(0.0) - leaving.value_or(0.0);
    count += static_cast<int>(entering.has_value()) - static_cast<int>(leaving.has_value());
    if (count > 0)
        mean = sum / count;
}

void CounterClockCurve::Update(const Bars& bars, ValueSeries out) {
    const auto priceAt = [&](int bar) { return bars.At(bar) ? std::optional(bars.close[bar]) : std::nullopt; };
    const auto volumeAt = [&](int bar) { return bars.At(bar) ? std::optional(bars.VolumeAt(bar)) : std::nullopt; };
    const auto written = {&out[kColumnKeyLine], &out[kCurvePriceLine], &out[kCurveVolumeLine]};

    const int changed = watch_.TakeChange(bars);
    walk_.Rewind(out[kColumnKeyLine].GetSize() == walk_.NextBar() ? changed : 0);
    for (SVector* series : written)
        series->SetSize(walk_.NextBar());
    walk_.WalkTo(bars.Count(), [&](Windows& windows, int bar) {
        windows.price.Slide(priceAt(bar), priceAt(bar - options_.pricePeriod));
        windows.volume.Slide(volumeAt(bar), volumeAt(bar - options_.volumePeriod));
        out[kColumnKeyLine].Add(bars.keys[bar]);
        out[kCurvePriceLine].Add(windows.price.mean);
        out[kCurveVolumeLine].Add(windows.volume.mean);
    });

    const int firstFull = bars.close.GetStartIndex() + std::max(options_.pricePeriod, options_.volumePeriod) - 1;
    for (SVector* series : written)
        series->SetStartIndex(std::min(firstFull, bars.Count()));
}

}  // namespace vela
