// Price bars too close together for a body. Hundreds of them may share a pixel column.
#include "chart/price/thin_bars.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chart/price/direction.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

enum class Ink : std::uint8_t { None, Rising, Falling };

// Takes the lines of one pixel column, so that the surface gets each pixel once however often it is painted over.
class ColumnBuffer {
public:
    explicit ColumnBuffer(const CRect& reach) : top_(reach.top), rows_(reach.Height()) {}

    // As on the surface, the last pixel is left out unless it is the only one.
    void Line(int fromY, int toY, Ink ink) {
        const int first = std::max((fromY <= toY ? fromY : toY + 1) - top_, 0);
        const int end = std::min((fromY < toY ? toY : fromY + 1) - top_, static_cast<int>(rows_.size()));
        if (first >= end)
            return;
        std::fill(rows_.begin() + first, rows_.begin() + end, ink);
        first_ = std::min(first_, first);
        end_ = std::max(end_, end);
    }

    // Hands over each stretch of one ink, as its top and bottom row, and starts afresh.
    template <class Paint>
    void Flush(Paint paint) {
        for (int row = first_; row < end_;) {
            const int start = row;
            const Ink ink = rows_[row];
            for (; row < end_ && rows_[row] == ink; ++row)
                rows_[row] = Ink::None;
            if (ink != Ink::None)
                paint(top_ + start, top_ + row - 1, ink);
        }
        first_ = kMaxPixel;
        end_ = 0;
    }

private:
    int top_;
    std::vector<Ink> rows_;
    int first_ = kMaxPixel;
    int end_ = 0;
};

// Neighbours of one colour in one column.
struct Run {
    ValueRange first;
    ValueRange all;
    int count = 0;
};

void Draw(const Run& run, bool rising, const ValueScale& scale, ColumnBuffer& buffer) {
    const Ink ink = rising ? Ink::Rising : Ink::Falling;
    if (run.count > 0)
        buffer.Line(scale.Y(run.first.min), scale.Y(run.first.max), ink);
    if (run.count > 1)
        buffer.Line(scale.Y(run.all.max), scale.Y(run.all.min), ink);
}

bool DrawColumn(const Bars& bars, VisibleColumn column, bool rising, const ValueScale& scale, ColumnBuffer& buffer) {
    Run run;
    for (int bar = column.firstItem; bar <= column.lastItem; ++bar) {
        const auto traded = bars.At(bar);
        if (!traded)
            continue;
        const ValueRange prices{traded->low, traded->high};
        const bool rises = Rises(bars, bar, *traded).value_or(rising);
        if (rises != rising || run.count == 0) {
            Draw(run, rising, scale, buffer);
            run = {prices, prices};
            rising = rises;
        }
        run.all.Include(prices);
        ++run.count;
    }
    Draw(run, rising, scale, buffer);
    return rising;
}

}  // namespace

bool DrawThinBars(const SChart& chart, const SPriceData& data, COLORREF risingColour, COLORREF fallingColour,
                  bool rising) {
    const Plot plot(chart);
    const ScopedPen keep(plot.dc, CPen());
    const Bars bars = Bars::Of(data);
    ColumnBuffer buffer(plot.Reach());
    for (const VisibleColumn column :
         chart.VisibleItems(data.dateTime, data.close).WithinDates().Columns(plot.xScale)) {
        rising = DrawColumn(bars, column, rising, plot.yScale, buffer);
        buffer.Flush([&](int top, int bottom, Ink ink) {
            plot.dc.SelectObject(CPen::Solid(ink == Ink::Rising ? risingColour : fallingColour));
            plot.Column(column.x, top, bottom);
        });
    }
    return rising;
}

}  // namespace vela
