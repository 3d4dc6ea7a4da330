// Figures of a whole series, and bars merged into longer ones.
#include <veladraw/panel.h>
#include <veladraw/stat.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>

#include "panel/refusal.h"
#include "trading/research/results.h"

namespace vela {
namespace {

// Works out five figures for each of five price series, and writes the bars to a file in merged
// groups. CalcBasicStatistics takes the series one by one and stores the figures in one flat
// array, where the order of this enum decides their places. WriteCompressData walks the bars group
// by group, with GroupEnd finding each border and MergedBarLine making the text.
enum Figure { kMean, kSum, kMinimum, kMaximum, kDeviation };
constexpr int kSeriesPerFigure = 5;

// The bar after the last of the group that begins at `first`.
int GroupEnd(const SPriceData& prices, int first, int length) {
    // A group has at least its first bar, so the loop in WriteCompressData moves on even if length
    // is 0 or less.
    int end = first + 1;
    // A change of date also ends a group: with length 3, a day of five bars gives groups of 3 and
    // 2.
    while (end - first < length && end < prices.close.GetSize() &&
           GetDate(prices.dateTime[end]) == GetDate(prices.dateTime[end - 1]))
        ++end;
    return end;
}

CString MergedBarLine(const SPriceData& prices, int first, int last) {
    double high = prices.high[first];
    double low = prices.low[first];
    double volume = prices.volume[first];
    for (int bar = first + 1; bar <= last; ++bar) {
        high = std::max(high, prices.high[bar]);
        low = std::min(low, prices.low[bar]);
        volume += prices.volume[bar];
    }
    return Formatted("%.0lf, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf\n", prices.dateTime[last], prices.close[last],
                     prices.open[first], high, low, volume);
}

}  // namespace

double SStat::CalcSum(SVector& v) {
    double sum = 0.0;
    for (int position = v.GetStartIndex(); position < v.GetSize(); ++position)
        sum += v[position];
    return sum;
}

void SStat::CalcMinMax(SVector& v, double* min, double* max) {
    const ValueRange range = v.GetRange();
    if (min)
        *min = range.min;
    if (max)
        *max = range.max;
}

double SStat::CalcStdev(SVector& v) {
    return v.GetStdev(0, v.GetSize() - 1);
}

void SStat::CalcBasicStatistics() {
    if (!panel)
        return;
    SPriceData& prices = *panel->GetBasePriceData();
    int column = 0;
    // One row per figure, one column per series: the minimum of the highs is at 2 * 5 + 2 = 12.
    // The last place used is 24. It answers a reference, so CalcMinMax can write straight into the
    // array.
    const auto at = [&](Figure figure) -> double& { return statistics[figure * kSeriesPerFigure + column]; };
    for (SVector* series : {&prices.close, &prices.open, &prices.high, &prices.low, &prices.volume}) {
        // The mean below reads this sum back, so it must be stored first.
        at(kSum) = CalcSum(*series);
        at(kMean) = Ratio(at(kSum), ValueCount(*series));
        CalcMinMax(*series, &at(kMinimum), &at(kMaximum));
        at(kDeviation) = CalcStdev(*series);
        ++column;
    }
}

void SStat::WriteCompressData(int n) try {
    if (!panel)
        return;
    const SPriceData& prices = *panel->GetBasePriceData();
    CString text;
    for (int first = 0, end = 0; first < prices.close.GetSize(); first = end) {
        end = GroupEnd(prices, first, n);
        text += MergedBarLine(prices, first, end - 1);
    }
    WriteResults("out.csv", text);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
