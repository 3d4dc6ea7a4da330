#pragma once

#include <utility>
#include <vector>

#include "siblings/velacalc/special/bars.h"

namespace vela {

// The letters of a market profile. A day is a period and every span of so many minutes has its letter, A to Z and then
// a to z. The first bar that closes at a price within a span is the item that stands for all of them.
// Series 0: the key of every bar. Series 1: the item's letter, else 0. Series 2: 1 at a day's first item, else 0.
// Series 3 and 4: the volume and the number of the item's bars.
class MarketProfile {
public:
    using Options = int;

    explicit MarketProfile(int minutesPerLetter) : secondsPerLetter_(60 * minutesPerLetter) {}
    void Update(const Bars& bars, ValueSeries out);

private:
    int SpanOf(double key, double firstKeyOfDay) const;
    // Answers the bar after the span that begins at `first`.
    int MarkSpan(const Bars& bars, int first, int firstOfDay, ValueSeries out);

    int secondsPerLetter_;
    BarsWatch watch_;
    int barCount_ = 0;
    std::vector<std::pair<double, int>> byPrice_;  // the closes and bars of one span
};

}  // namespace vela
