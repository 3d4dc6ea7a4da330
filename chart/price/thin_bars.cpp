// Price bars too close together for a body. Hundreds of them may share a pixel column.
#include "chart/price/thin_bars.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "chart/price/direction.h"
#include "chart/series/column_buffer.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

enum class Ink : std::uint8_t { None, Rising, Falling };

using BarBuffer = ColumnBuffer<Ink>;

// Neighbours of one colour in one column.
struct Run {
    ValueRange first;
    ValueRange all;
    int count = 0;
    bool rising = false;
};

// `rising` is the direction before the column, and becomes that of its last bar. The answer lives in `store`.
std::span<const Run> RunsOf(const Bars& bars, VisibleColumn column, bool& rising, std::vector<Run>& store) {
    store.resize(std::max<std::size_t>(store.size(), column.Count()));
    std::size_t count = 0;
    for (int bar = column.firstItem; bar <= column.lastItem; ++bar) {
        const auto traded = bars.At(bar);
        if (!traded)
            continue;
        const ValueRange prices{traded->low, traded->high};
        const bool rises = Rises(bars, bar, *traded).value_or(rising);
        // The colour changes at random, so a branch on it would be most of the cost: each bar prepares a new run,
        // which counts only if the colour has changed.
        store[count] = {prices, prices, 0, rises};
        count += static_cast<std::size_t>((rises != rising) | (count == 0));
        store[count - 1].all.Include(prices);
        ++store[count - 1].count;
        rising = rises;
    }
    return {store.data(), count};
}

// A run shows as the line of its first bar and, when it has more, one over all of them.
void DrawBehind(const Run& run, const ValueScale& scale, BarBuffer& buffer) {
    const int highY = scale.Y(run.all.max);
    const int lowY = scale.Y(run.all.min);
    if (buffer.Hides(highY, lowY))
        return;
    const Ink ink = run.rising ? Ink::Rising : Ink::Falling;
    if (run.count > 1)
        buffer.LineBehind(highY, lowY, ink);
    buffer.LineBehind(scale.Y(run.first.min), scale.Y(run.first.max), ink);
}

std::optional<bool> OwnDirection(const Bars& bars, int bar) {
    const auto traded = bars.At(bar);
    return traded ? Rises(bars, bar, *traded) : std::nullopt;
}

// A bar near `bar` that starts a run whatever came before it. The search goes by `step`, 1 or -1, as far as `limit`.
std::optional<int> FindTurn(const Bars& bars, int bar, int limit, int step) {
    std::optional<bool> direction;
    for (int previous = bar; bar != limit + step; bar += step) {
        const auto own = OwnDirection(bars, bar);
        if (!own)
            continue;
        if (direction && own != direction)
            return std::max(bar, previous);
        direction = own;
        previous = bar;
    }
    return std::nullopt;
}

// The last of the bars that may reach beyond the hidden prices; -1 when none does.
int LastThatMayShow(const Bars& bars, int first, int last, ValueRange hidden) {
    // A missing high or low reads as 0, which no search in the series would find.
    if (hidden.IsEmpty() || last >= std::min(bars.high.GetSize(), bars.low.GetSize()))
        return last;
    int found = -1;
    for (const SVector* prices : {&bars.high, &bars.low, &bars.close})
        found = std::max(found, prices->FindLastOutside(hidden, std::max(first, found + 1), last));
    return found;
}

// Fills a buffer with one column after the other, from left to right.
class ColumnDrawer {
public:
    ColumnDrawer(const Bars& bars, const ValueScale& scale, BarBuffer& buffer, bool rising)
        : bars_(bars), scale_(scale), buffer_(buffer), rising_(rising) {}

    // Of the last bar so far.
    bool IsRising() const { return rising_; }

    void Draw(VisibleColumn column) { rising_ = column.Count() < kCrowd ? DrawAll(column) : DrawWhatShows(column); }

private:
    static constexpr int kCrowd = 128;
    static constexpr int kPiece = 12;

    // The piece begins with the column or at a turn. Answers the direction of its last bar.
    bool DrawAll(VisibleColumn piece) {
        bool rising = rising_;
        const std::span<const Run> runs = RunsOf(bars_, piece, rising, store_);
        std::for_each(runs.rbegin(), runs.rend(), [&](const Run& run) { DrawBehind(run, scale_, buffer_); });
        return rising;
    }

    // In a crowd the later bars hide nearly all the earlier ones: only the runs around those that stick out are drawn.
    bool DrawWhatShows(VisibleColumn column) {
        const int first = column.firstItem;
        const auto startBefore = [&](int bar) {
            return FindTurn(bars_, std::max(bar - kPiece, first), first, -1).value_or(first);
        };
        int start = startBefore(column.lastItem);
        const bool rising = DrawAll({column.x, start, column.lastItem});
        while (start > first) {
            const int shows = LastThatMayShow(bars_, first, start - 1, buffer_.HiddenValues(scale_));
            if (shows < 0)
                break;
            const int end = FindTurn(bars_, shows, start - 1, 1).value_or(start);
            start = startBefore(shows);
            DrawAll({column.x, start, end - 1});
        }
        return rising;
    }

    const Bars& bars_;
    const ValueScale& scale_;
    BarBuffer& buffer_;
    bool rising_;
    std::vector<Run> store_;
};

}  // namespace

bool DrawThinBars(const SChart& chart, const SPriceData& data, COLORREF risingColour, COLORREF fallingColour,
                  bool rising) {
    const Plot plot(chart);
    const ColumnPainter painter = plot.PaintColumns();
    const Bars bars = Bars::Of(data);
    BarBuffer buffer(plot.Reach());
    ColumnDrawer drawer(bars, plot.yScale, buffer, rising);
    for (const VisibleColumn column :
         chart.VisibleItems(data.dateTime, data.close).WithinDates().Columns(plot.xScale)) {
        drawer.Draw(column);
        buffer.Flush([&](int top, int bottom, Ink ink) {
            painter.Paint(column.x, top, bottom, ink == Ink::Rising ? risingColour : fallingColour);
        });
    }
    return drawer.IsRising();
}

}  // namespace vela
