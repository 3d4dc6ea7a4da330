/*
 * Groups the letters of each market-profile period into rows of equal price and works out which
 * part of those rows is in view. CalcSamePricePosForMP fills series that are shared through the
 * chart and hold, for every bar, its place in its row, the next bar of that row, and the row's
 * volume and trades. The queries after it only read those series, so it has to run first and again
 * whenever prices or letters change. ProfilePeriodOf sets the bounds of a period for all of them.
 */
#include "chart/special/profile_rows.h"

#include <veladraw/chart.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "chart/scales.h"

namespace vela {
namespace {

// Lower than kEndOfRow and than any place in a row, so a bar without a letter is never taken for
// the end of a row or for its longest.
constexpr double kNoLetter = -2.0;
// Beside the longest row, for the arrow and the information.
constexpr int kSpareColumns = 3;
constexpr double kFineHalfRow = 0.02;
constexpr int kLetterPixels = 14;

// A letter's price and bar.
using Item = std::pair<double, int>;

// A missing index gives an empty period, over which the loops below do not run.
BarRange PeriodOf(const SChart& chart, int bar, int n) {
    const SIndex* index = chart.IndexAt(n);
    return index ? ProfilePeriodOf(*index, bar) : BarRange{0, -1};
}

// Values before `from` are kept, which lets CalcSamePricePosForMP redo only the end of the series.
void Refill(SVector& series, int from, int size, double value) {
    series.SetSize(size);
    std::ranges::fill(series.Edit(from), value);
}

// The row must not be empty. For bars 3, 7 and 9 the links are 7, 9 and kEndOfRow and the places
// 1, 2 and 3. All three get the sums of volume and trades.
void LinkRow(SChart& chart, const SIndex& profile, std::span<const Item> row) {
    double volume = 0.0;
    double trades = 0.0;
    for (const auto& [price, bar] : row) {
        volume += std::trunc(profile.values[kProfileVolumeLine][bar]);
        trades += profile.values[kProfileTradesLine][bar];
    }
    for (std::size_t place = 1; place <= row.size(); ++place) {
        const int bar = row[place - 1].second;
        chart.profileNextInRow.SetAt(bar, place < row.size() ? row[place].second : kEndOfRow);
        chart.profileBlockPos.SetAt(bar, static_cast<double>(place));
        chart.profileRowVolume.SetAt(bar, volume);
        chart.profileRowTrades.SetAt(bar, trades);
    }
    // Only the last bar holds the total, so that GetMaxVolPos meets each row once.
    chart.profileRowTotal.SetAt(row.back().second, volume);
}

// `from` must be the first bar of a period, or the rows of that period would be numbered from its
// middle.
void LinkRows(SChart& chart, const SIndex& profile, const SVector& close, int from) {
    std::vector<Item> items;
    while (from < close.GetSize()) {
        const int last = ProfilePeriodOf(profile, from).last;
        items.clear();
        for (; from <= last; ++from)
            if (profile.values[kProfileLetterLine][from] != 0.0 && std::isfinite(close[from]))
                items.emplace_back(close[from], from);
        // Sorts by price and then by bar, so each row is one run in order of time. Prices that are
        // not finite were left out above, as NaN would upset the order.
        std::sort(items.begin(), items.end());
        for (auto row = items.begin(); row != items.end();) {
            const auto next =
                std::find_if(row, items.end(), [&](const Item& item) { return item.first != row->first; });
            LinkRow(chart, profile, {row, next});
            row = next;
        }
    }
}

// Prices may be finer than their tick. The median keeps a few odd ones from flattening every block.
std::optional<double> UsualRowDistance(const SChart& chart, int n, const SVector& close) {
    const BarRange bars = ProfileBarsInView(chart, n);
    std::vector<double> prices;
    // The end of a row stands for the row, so each adds its price once. Equal prices from
    // different periods are merged below.
    for (int bar = bars.first; bar <= bars.last; ++bar)
        if (chart.profileNextInRow[bar] == kEndOfRow && std::isfinite(close[bar]))
            prices.push_back(close[bar]);
    std::sort(prices.begin(), prices.end());
    prices.erase(std::unique(prices.begin(), prices.end()), prices.end());
    if (prices.size() < 2)
        return std::nullopt;

    std::adjacent_difference(prices.begin(), prices.end(), prices.begin());
    // The first element is still a price and not a distance, so it is left out of the selection.
    // Prices 10, 11, 11.1 and 12 give distances of about 1, 0.1 and 0.9, and the median is 0.9.
    const auto median = prices.begin() + std::ssize(prices) / 2;
    std::nth_element(prices.begin() + 1, median, prices.end());
    return *median;
}

}  // namespace

BarRange ProfilePeriodOf(const SIndex& profile, int bar) {
    const SPriceData* data = profile.GetCurPriceData();
    if (!data)
        return {0, -1};
    const SVector& starts = profile.values[kProfilePeriodLine];
    const int lastBar = data->close.GetSize() - 1;
    // A bar past the end counts as the last one.
    bar = std::min(bar, lastBar);
    const int next = starts.FindFirstNonZeroIndex(bar + 1, lastBar);
    // With starts at bars 0, 5 and 9 of 12, bar 7 gives 5 to 8 and bar 10 gives 9 to 11. Bars
    // before the first start form a period from bar 0.
    return {std::max(starts.FindPrevNonZeroIndex(bar), 0), next < 0 ? lastBar : next - 1};
}

BarRange ProfileBarsInView(const SChart& chart, int n) {
    const BarRange visible = chart.panel->VisibleBars();
    const BarRange first = PeriodOf(chart, visible.first, n);
    const BarRange last = PeriodOf(chart, visible.last, n);
    int firstBlock = 0;
    int blockWidth = 0;
    chart.GetGrowCntNWidth(visible.first, n, firstBlock, blockWidth);
    // The column after the longest row still holds its arrow.
    const bool hasScrolledOut = firstBlock > chart.GetMaxBlockCnt(visible.first, n) + 1;
    // The first period is dropped only when a later one is in view, so the result does not become
    // empty by it.
    return {hasScrolledOut && first.last < last.last ? first.last + 1 : first.first, last.last};
}

double ProfileHalfRow(const SChart& chart, int n, double price) {
    const SPriceData& data = *chart.GetCurPriceData(n);
    // The rows must be linked already, since the last step reads them. With a tick of 0.5 and 10
    // units over 500 pixels, half a letter is 0.14 and replaces the half tick of 0.25.
    double half = GetTickSize(price, data.tickSize) * 0.5;
    if (half < 1.0) {
        // The fine row suits ticks of a few hundredths. Where it is too low for a letter, it grows up to the tick.
        const double halfLetter = (chart.scaleMax - chart.scaleMin) / chart.GetChartHeight() * kLetterPixels / 2;
        half = std::max(kFineHalfRow, std::min(half, halfLetter));
    }
    // With fewer than two rows the fallback halves back to the value itself and changes nothing.
    return std::min(half, UsualRowDistance(chart, n, data.close).value_or(2 * half) / 2);
}

void SChart::CalcSamePricePosForMP(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    const SIndex& profile = *indices[n];
    const int size = data->close.GetSize();
    // The earliest change in the prices or in any line of the profile decides. The minimum works
    // only while kUnchanged is greater than every bar.
    int changed = profileWatches_[0].TakeChange(data->close);
    for (int line = kProfileLetterLine; line <= kProfileTradesLine; ++line)
        changed = std::min(changed, profileWatches_[line].TakeChange(profile.values[line]));
    if (changed == SeriesWatch::kUnchanged)
        return;

    // A period that lost its start has joined the one before it.
    const int from = ProfilePeriodOf(profile, changed - 1).first;
    // Cleared before linking, so that a bar which has lost its letter does not keep its old place.
    for (SVector* series : {&profileNextInRow, &profileBlockPos, &profileRowTotal})
        Refill(*series, from, size, kNoLetter);
    for (SVector* series : {&profileRowVolume, &profileRowTrades})
        Refill(*series, from, size, 0.0);
    LinkRows(*this, profile, data->close, from);
}

int SChart::GetMaxBlockCnt(int bar, int n) const {
    const BarRange period = PeriodOf(*this, bar, n);
    // A period without letters holds only negative places and gives 0.
    return std::max(ToInt(profileBlockPos.GetMax(period.first, period.last)), 0);
}

void SChart::GetGrowCntNWidth(long bar, long n, int& firstBlock, int& blockWidth) const {
    // These values stand when the bar or the index is out of range.
    firstBlock = blockWidth = 1;
    if (bar < 0 || bar > SVector::kMaxSize || n < 0 || n >= indexCount)
        return;
    const BarRange period = PeriodOf(*this, static_cast<int>(bar), static_cast<int>(n));
    const BarScale scale = XScale();
    const int wholeEnd = std::max(scale.Start(period.last + 1 - period.first), 1);
    const int shownEnd = scale.Start(std::max(period.last + 1 - static_cast<int>(bar), 0));
    const std::int64_t columns = GetMaxBlockCnt(static_cast<int>(bar), static_cast<int>(n)) + kSpareColumns;
    // If 120 of a period's 200 pixels are shown and its longest row has 7 letters, there are 10
    // columns, 6 of them shown, and the first block is 5. The product is taken in 64 bits so that
    // it cannot overflow.
    const auto shown = static_cast<int>(shownEnd * columns / wholeEnd);
    firstBlock = static_cast<int>(columns) - shown + 1;
    blockWidth = std::max((shownEnd - scale.Start(0)) / std::max(shown, 1), 1);
}

int SChart::GetMaxVolPos(int bar, int n, int length) const {
    const BarRange period = PeriodOf(*this, bar, n);
    double most = 0.0;
    int found = 0;
    for (int each = period.first; each <= period.last; ++each) {
        // The strict comparison keeps the first of equally busy rows and passes over rows without
        // volume, which leaves 0.
        if (profileBlockPos[each] == length && profileRowTotal[each] > most) {
            most = profileRowTotal[each];
            found = each;
        }
    }
    return found;
}

void SChart::GetHLBlockCnt(int bar, int n, int& above, int& below) const {
    above = below = 0;
    const SPriceData* data = GetCurPriceData(n);
    const BarRange period = PeriodOf(*this, bar, n);
    // A row's last place is its length, so each row is counted once. With rows of 2, 5 and 3
    // letters from low to high and the bar in the middle one, above is 3 and below is 2.
    for (int each = period.first; data && each <= period.last; ++each)
        if (profileNextInRow[each] == kEndOfRow && data->close[each] != data->close[bar])
            (data->close[each] > data->close[bar] ? above : below) += ToInt(profileBlockPos[each]);
}

}  // namespace vela
