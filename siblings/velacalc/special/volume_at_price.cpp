#include "siblings/velacalc/special/volume_at_price.h"

#include <veladraw/platform/types.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vela {
namespace {

ValueRange RangeOfCloses(const Bars& bars, int first, int last) {
    ValueRange range = bars.close.GetRange(first, last);
    if (range.min != 0.0 && range.max != 0.0)
        return range;
    // That 0 may belong to a bar without a price.
    range = {};
    for (int bar = first; bar <= last; ++bar) {
        if (const auto traded = bars.At(bar))
            range.Include(traded->close);
    }
    return range;
}

}  // namespace

void CalcVolumeRows(const Bars& bars, int first, int last, int rows, ValueSeries out) {
    for (SVector& series : out)
        series.ClearData();
    first = std::max(first, 0);
    last = std::min(last, bars.Count() - 1);
    const ValueRange range = RangeOfCloses(bars, first, last);
    const double span = range.max - range.min;
    if (range.IsEmpty() || !std::isfinite(span))
        return;
    if (span == 0.0)
        rows = 1;

    out[2].SetSize(rows);
    const std::span<double> volumes = out[2].Edit(0);
    if (volumes.empty())
        return;
    for (int bar = first; bar <= last; ++bar) {
        if (const auto traded = bars.At(bar)) {
            const int row = span > 0.0 ? ToInt((traded->close - range.min) * rows / span) : 0;
            volumes[std::clamp(row, 0, rows - 1)] += bars.VolumeAt(bar);
        }
    }

    const double longest = *std::max_element(volumes.begin(), volumes.end());
    const double total = std::accumulate(volumes.begin(), volumes.end(), 0.0);
    for (int row = 0; row < rows; ++row) {
        out[0].Add(range.min + span * row / rows);
        out[1].Add(range.min + span * (row + 1) / rows);
        out[3].Add(total > 0.0 ? volumes[row] / longest : 0.0);
        out[4].Add(total > 0.0 ? volumes[row] / total : 0.0);
    }
}

}  // namespace vela
