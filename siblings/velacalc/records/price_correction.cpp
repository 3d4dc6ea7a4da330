// Corporate actions: the events that the chart marks, and the scaling of the bars before them.
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

constexpr int kAllActionKinds = 0x7F;

struct Action {
    int bar;
    double rate;
    int kinds;
};

double FactorOf(double rate) {
    return 1.0 + rate / 100.0;
}

// The first bar at or after the key, which may be a plain date among intraday keys or the other way round.
// -1 for a day before the first bar's, the bar count for a moment after the last bar.
int BarOf(const SVector& keys, double key) {
    if (GetLongDate(key) < GetLongDate(keys[0]))
        return -1;
    const auto wanted = FullKey(IsIntradayKey(keys[0]) ? key : GetLongDate(key));
    const auto values = keys.Values();
    int low = 0;
    int high = keys.GetSize();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (FullKey(values[middle]) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

}  // namespace

void SPriceData::FindEvents() {
    const auto& [rates, kinds, dates] = correctionInputs_;
    std::vector<Action> actions;
    actionAhead_ = false;
    for (int i = 0; i < std::max(rates.GetSize(), kinds.GetSize()); ++i) {
        const int kindBits = ToInt(kinds[i]) & kAllActionKinds;
        const bool usable = std::isfinite(rates[i]) && FactorOf(rates[i]) > 0.0;
        if (!usable || (rates[i] == 0.0 && kindBits == 0))
            continue;
        const int bar = dates[i] == 0.0 ? i : BarOf(dateTime, dates[i]);
        if (bar >= GetBarCount())
            actionAhead_ = true;
        else if (bar >= 0)
            actions.push_back({bar, rates[i], kindBits});
    }
    std::ranges::stable_sort(actions, {}, &Action::bar);

    for (SVector* events : {&eventRates, &eventKinds, &eventBars})
        events->ClearData();
    for (const Action& action : actions) {
        eventRates.Add(action.rate);
        eventKinds.Add(action.kinds);
        eventBars.Add(action.bar);
    }
}

void SPriceData::CalcCorrectedPrice(int correctPrices, int correctVolumes) {
    FindEvents();
    Steps prices;
    Steps volumes;
    double factor = 1.0;
    for (int event = eventBars.GetSize() - 1; event >= 0; --event) {
        const double combined = factor * FactorOf(eventRates[event]);
        if (eventRates[event] == 0.0 || !std::isnormal(combined) || !std::isnormal(1.0 / combined))
            continue;
        factor = combined;
        const int end = ToInt(eventBars[event]);
        if (correctPrices)
            prices.push_back({end, factor});
        if (correctVolumes)
            volumes.push_back({end, 1.0 / factor});
    }
    std::ranges::reverse(prices);
    std::ranges::reverse(volumes);
    ApplyCorrections(prices, volumes);
}

void SPriceData::ApplyCorrections(const Steps& prices, const Steps& volumes) {
    corrections_[0].Apply(close, prices);
    corrections_[1].Apply(open, prices);
    corrections_[2].Apply(high, prices);
    corrections_[3].Apply(low, prices);
    corrections_[4].Apply(volume, volumes);
}

void SPriceData::Correction::Apply(SVector& series, const Steps& newSteps) {
    const int newEnd = newSteps.empty() ? 0 : std::min(newSteps.back().end, series.GetSize());
    // Writing the same values again would make every index start over.
    if (newSteps == steps && newEnd == std::ssize(asFed))
        return;
    Undo(series);

    steps = newSteps;
    const auto fed = series.Values().first(newEnd);
    asFed = std::vector<double>(fed.begin(), fed.end());
    int bar = 0;
    for (const CorrectionStep& step : steps)
        for (; bar < std::min(step.end, newEnd); ++bar)
            series.SetAt(bar, asFed[bar] * step.factor);
}

void SPriceData::Correction::Undo(SVector& series) const {
    int bar = 0;
    for (const CorrectionStep& step : steps) {
        for (; bar < step.end && bar < std::ssize(asFed); ++bar) {
            // A value edited since was written in corrected terms, and is worked back.
            const bool untouched = series[bar] == asFed[bar] * step.factor;
            series.SetAt(bar, untouched ? asFed[bar] : series[bar] / step.factor);
        }
    }
}

}  // namespace vela
