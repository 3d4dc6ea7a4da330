#include "siblings/velacalc/special/market_profile.h"

#include <veladraw/velalib/date_time.h>

#include <algorithm>

namespace vela {
namespace {

char LetterOf(int span) {
    constexpr int kAlphabet = 26;
    return static_cast<char>((span / kAlphabet % 2 == 0 ? 'A' : 'a') + span % kAlphabet);
}

}  // namespace

int MarketProfile::SpanOf(double key, double firstKeyOfDay) const {
    const int opening = TimeToSec(GetLongTime(firstKeyOfDay));
    // A day that opens at 09:01 has keys that mark the end of their bar, so 09:30 still belongs to the first span.
    const int shift = opening % secondsPerLetter_ == 0 ? 0 : 1;
    return std::max((TimeToSec(GetLongTime(key)) - shift) / secondsPerLetter_ - opening / secondsPerLetter_, 0);
}

int MarketProfile::MarkSpan(const Bars& bars, int first, int firstOfDay, ValueSeries out) {
    const double opening = bars.keys[firstOfDay];
    const int span = SpanOf(bars.keys[first], opening);
    byPrice_.clear();
    int end = first;
    for (; end < barCount_; ++end) {
        if (GetLongDate(bars.keys[end]) != GetLongDate(opening) || SpanOf(bars.keys[end], opening) != span)
            break;
        if (const auto traded = bars.At(end))
            byPrice_.emplace_back(traded->close, end);
    }
    std::sort(byPrice_.begin(), byPrice_.end());

    int item = -1;
    for (const auto& [price, bar] : byPrice_) {
        if (item < 0 || price != bars.close[item])
            item = bar;
        out[kProfileLetterLine].SetAt(item, LetterOf(span));
        out[kProfileVolumeLine].SetAt(item, out[kProfileVolumeLine][item] + bars.VolumeAt(bar));
        out[kProfileTradesLine].SetAt(item, out[kProfileTradesLine][item] + 1);
    }
    return end;
}

void MarketProfile::Update(const Bars& bars, ValueSeries out) {
    const int changed = watch_.TakeChange(bars);
    const bool intact = out[kColumnKeyLine].GetSize() == barCount_;
    if (intact && changed == SeriesWatch::kUnchanged)
        return;
    // The changed bar may have moved into the day before it, so that day is the first to be redone.
    const int from =
        intact ? std::max(out[kProfilePeriodLine].FindPrevNonZeroIndex(std::min(changed, barCount_) - 1), 0) : 0;
    barCount_ = std::min(bars.Count(), bars.keys.GetSize());
    for (SVector& series : out) {
        series.SetSize(from);
        series.SetSize(barCount_);
    }
    for (int bar = from; bar < barCount_; ++bar)
        out[kColumnKeyLine].SetAt(bar, bars.keys[bar]);

    int firstOfDay = -1;
    for (int bar = from; bar < barCount_;) {
        if (!bars.At(bar)) {
            ++bar;
            continue;
        }
        if (firstOfDay < 0 || GetLongDate(bars.keys[bar]) != GetLongDate(bars.keys[firstOfDay])) {
            firstOfDay = bar;
            out[kProfilePeriodLine].SetAt(bar, 1.0);
        }
        bar = MarkSpan(bars, bar, firstOfDay, out);
    }
}

}  // namespace vela
