// Price bars too close together for a body. Hundreds of them may share a pixel column.
#include "chart/price/thin_bars.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "chart/price/direction.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

enum class Ink : std::uint8_t { None, Rising, Falling };

// Takes the lines of one pixel column from the front to the back, so that the surface gets each pixel once.
class ColumnBuffer {
public:
    explicit ColumnBuffer(const CRect& reach) : top_(reach.top), rows_(reach.Height()) {}

    // Whether nothing between the two rows can show any more. It may fail to notice.
    bool Hides(int y1, int y2) const {
        return std::min(y1, y2) - top_ >= solid_.first && std::max(y1, y2) - top_ < solid_.end;
    }

    ValueRange HiddenPrices(const ValueScale& scale) const {
        return solid_.first < solid_.end ? scale.ValuesOn(top_ + solid_.first, top_ + solid_.end - 1) : ValueRange();
    }

    // As on the surface, the last pixel is left out unless it is the only one.
    void LineBehind(int fromY, int toY, Ink ink) {
        const int height = static_cast<int>(rows_.size());
        Rows line{std::max((fromY <= toY ? fromY : toY + 1) - top_, 0),
                  std::min((fromY < toY ? toY : fromY + 1) - top_, height)};
        if (line.first >= line.end)
            return;
        for (int row = line.first; row < line.end; ++row)
            rows_[row] = rows_[row] == Ink::None ? ink : rows_[row];
        used_ = used_.With(line);

        solid_ = line.first <= solid_.end && line.end >= solid_.first ? solid_.With(line) : line;
        while (solid_.first > 0 && rows_[solid_.first - 1] != Ink::None)
            --solid_.first;
        while (solid_.end < height && rows_[solid_.end] != Ink::None)
            ++solid_.end;
    }

    // Hands over each stretch of one ink, as its top and bottom row, and starts afresh.
    template <class Paint>
    void Flush(Paint paint) {
        for (int row = used_.first; row < used_.end;) {
            const int start = row;
            const Ink ink = rows_[row];
            for (; row < used_.end && rows_[row] == ink; ++row)
                rows_[row] = Ink::None;
            if (ink != Ink::None)
                paint(top_ + start, top_ + row - 1, ink);
        }
        used_ = solid_ = {};
    }

private:
    struct Rows {
        int first = kMaxPixel;
        int end = 0;

        Rows With(Rows other) const { return {std::min(first, other.first), std::max(end, other.end)}; }
    };

    int top_;
    std::vector<Ink> rows_;
    Rows used_;
    Rows solid_;  // painted without a gap, around the latest line
};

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
void DrawBehind(const Run& run, const ValueScale& scale, ColumnBuffer& buffer) {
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
    ColumnDrawer(const Bars& bars, const ValueScale& scale, ColumnBuffer& buffer, bool rising)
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
            const int shows = LastThatMayShow(bars_, first, start - 1, buffer_.HiddenPrices(scale_));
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
    ColumnBuffer& buffer_;
    bool rising_;
    std::vector<Run> store_;
};

}  // namespace

bool DrawThinBars(const SChart& chart, const SPriceData& data, COLORREF risingColour, COLORREF fallingColour,
                  bool rising) {
    const Plot plot(chart);
    const ColumnPainter painter = plot.PaintColumns();
    const Bars bars = Bars::Of(data);
    ColumnBuffer buffer(plot.Reach());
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
