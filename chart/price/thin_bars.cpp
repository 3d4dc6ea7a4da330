// Price bars too close together for a body. Hundreds of them may share a pixel column.
#include "chart/price/thin_bars.h"

#include <algorithm>
#include <cstdint>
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

}  // namespace

bool DrawThinBars(const SChart& chart, const SPriceData& data, COLORREF risingColour, COLORREF fallingColour,
                  bool rising) {
    const Plot plot(chart);
    const ScopedPen keep(plot.dc, CPen());
    const Bars bars = Bars::Of(data);
    ColumnBuffer buffer(plot.Reach());
    std::vector<Run> store;
    for (const VisibleColumn column :
         chart.VisibleItems(data.dateTime, data.close).WithinDates().Columns(plot.xScale)) {
        const std::span<const Run> runs = RunsOf(bars, column, rising, store);
        std::for_each(runs.rbegin(), runs.rend(), [&](const Run& run) { DrawBehind(run, plot.yScale, buffer); });
        buffer.Flush([&](int top, int bottom, Ink ink) {
            plot.dc.SelectObject(CPen::Solid(ink == Ink::Rising ? risingColour : fallingColour));
            plot.Column(column.x, top, bottom);
        });
    }
    return rising;
}

}  // namespace vela
