// The space between a line and a level, or between two lines.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "chart/series/column_buffer.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

// A pixel column on the way from one element to the next.
struct Between {
    int x = 0;
    int fromItem = 0;
    int toItem = 0;
    double share = 0.0;

    double ValueOf(const SVector& values) const {
        return values[fromItem] + (values[toItem] - values[fromItem]) * share;
    }
};

// Every column within reach from the first element that `counts` to the last.
template <class Counts, class Draw>
void ForEachColumnBetween(const Plot& plot, const DateWalk& walk, Counts counts, Draw draw) {
    const CRect reach = plot.Reach();
    std::optional<int> fromItem;
    int fromX = 0;
    for (const auto [slot, item] : walk) {
        if (!counts(item))
            continue;
        const int toX = plot.xScale.Centre(slot);
        if (fromItem)
            for (int x = std::max(fromX, reach.left); x <= std::min(toX, reach.right - 1); ++x)
                draw(Between{x, *fromItem, item, toX == fromX ? 0.0 : static_cast<double>(x - fromX) / (toX - fromX)});
        fromItem = item;
        fromX = toX;
    }
}

// The elements of one pixel column that count, first to last; others may lie between them.
struct CountedColumn {
    int x = 0;
    int firstItem = 0;
    int lastItem = 0;
};

// The same drawing as ForEachColumnBetween, with the elements of a column taken together. Where that one would hand
// `draw` each element of a column in turn, as a Between of share 0 at its own column, this one calls
// `drawColumn(x, first, last)` once, in the same place among the other columns. `countedIn` answers the
// CountedColumn of a column, if any element in it counts.
template <class CountedIn, class DrawColumn, class Draw>
void ForEachColumnTogether(const Plot& plot, const DateWalk& walk, CountedIn countedIn, DrawColumn drawColumn,
                           Draw draw) {
    const CRect reach = plot.Reach();
    const auto isReached = [&](int x) { return x >= reach.left && x < reach.right; };
    std::optional<CountedColumn> open;
    for (const VisibleColumn column : walk.Columns(plot.xScale)) {
        const std::optional<CountedColumn> next = countedIn(column);
        if (!next)
            continue;
        if (open) {
            if (isReached(open->x))
                drawColumn(open->x, open->firstItem, open->lastItem);
            for (int x = std::max(open->x + 1, reach.left); x <= std::min(next->x, reach.right - 1); ++x)
                draw(Between{x, open->lastItem, next->firstItem,
                             static_cast<double>(x - open->x) / (next->x - open->x)});
        }
        open = next;
    }
    // The very last element leads nowhere, so it only has the share 1 of the element before.
    if (open && open->firstItem < open->lastItem && isReached(open->x))
        drawColumn(open->x, open->firstItem, open->lastItem - 1);
}

enum class Ink : std::uint8_t { None, A, B };

// Hands `drawBehind` the elements last .. first of a column, which it draws into `buffer`. Where the buffer hides the
// next one, a search passes over all those whose values in both series lie on rows that are painted throughout.
template <class DrawBehind>
void DrawBackwards(const SVector& a, const SVector& b, int first, int last, const ValueScale& scale,
                   const ColumnBuffer<Ink>& buffer, DrawBehind drawBehind) {
    for (int item = last; item >= first;) {
        drawBehind(item);
        const int next = item - 1;
        const ValueRange hidden = next >= first && buffer.Hides(scale.Y(a[next]), scale.Y(b[next]))
                                      ? buffer.HiddenValues(scale)
                                      : ValueRange();
        item = hidden.IsEmpty()
                   ? next
                   : std::max(a.FindLastOutside(hidden, first, next), b.FindLastOutside(hidden, first, next));
    }
}

bool IsDrawable(const SVector& values, int item) {
    return values.HasValue(item) && std::isfinite(values[item]);
}

// The elements of the columns at which both series have values, when all of them are finite: then the ranges of a
// column describe the lines of its elements. Nothing when there is a gap. One look at each value costs little beside
// drawing them.
std::optional<std::pair<int, int>> DrawableStretch(const SVector& a, const SVector& b,
                                                   std::span<const VisibleColumn> columns) {
    if (columns.empty())
        return std::nullopt;
    const int first = std::max({columns.front().firstItem, a.GetStartIndex(), b.GetStartIndex()});
    const int last = std::min({columns.back().lastItem, a.GetSize() - 1, b.GetSize() - 1});
    const auto isFinite = [](double value) { return std::isfinite(value); };
    for (const SVector* values : {&a, &b})
        if (first <= last && !std::ranges::all_of(values->Values().subspan(first, last - first + 1), isFinite))
            return std::nullopt;
    return std::pair(first, last);
}

std::vector<VisibleColumn> ColumnsOf(const Plot& plot, const DateWalk& walk) {
    std::vector<VisibleColumn> columns;
    for (const VisibleColumn column : walk.Columns(plot.xScale))
        columns.push_back(column);
    return columns;
}

enum class Side { Above, Below };

bool IsBeyond(double value, double level, Side side) {
    return side == Side::Above ? value > level : value < level;
}

void FillBeyond(const Plot& plot, const DateWalk& walk, const SVector& values, double level, Side side) {
    const int levelY = plot.yScale.Y(level);
    const auto counts = [&](int item) { return IsDrawable(values, item); };
    ForEachColumnBetween(plot, walk, counts, [&](const Between& at) {
        if (const double value = at.ValueOf(values); IsBeyond(value, level, side))
            plot.Upright(at.x, plot.yScale.Y(value), levelY);
    });
}

// FillBeyond a pixel column at a time. The upright of the value farthest beyond the level covers those of the
// others, except where a value beyond the level falls on the level's own row and makes a dot there.
void FillBeyondInColumns(const Plot& plot, const DateWalk& walk, const SVector& values, double level, Side side) {
    const int levelY = plot.yScale.Y(level);
    const auto countedIn = [&](VisibleColumn column) -> std::optional<CountedColumn> {
        if (values.GetRange(column.firstItem, column.lastItem).IsEmpty())
            return std::nullopt;
        while (!IsDrawable(values, column.firstItem))
            ++column.firstItem;
        while (!IsDrawable(values, column.lastItem))
            --column.lastItem;
        return CountedColumn{column.x, column.firstItem, column.lastItem};
    };
    const auto drawColumn = [&](int x, int first, int last) {
        const ValueRange range = values.GetRange(first, last);
        const double farthest = side == Side::Above ? range.max : range.min;
        const double nearest = side == Side::Above ? range.min : range.max;
        if (range.IsEmpty() || !IsBeyond(farthest, level, side))
            return;
        if (IsBeyond(nearest, level, side) && plot.yScale.Y(nearest) != levelY)
            return plot.Upright(x, plot.yScale.Y(farthest), levelY);
        for (int item = first; item <= last; ++item)
            if (IsDrawable(values, item) && IsBeyond(values[item], level, side))
                plot.Upright(x, plot.yScale.Y(values[item]), levelY);
    };
    ForEachColumnTogether(plot, walk, countedIn, drawColumn, [&](const Between& at) {
        if (const double value = at.ValueOf(values); IsBeyond(value, level, side))
            plot.Upright(at.x, plot.yScale.Y(value), levelY);
    });
}

bool IsGreater(const ValueScale& scale, int y, int thanY) {
    return scale.IsInverted() ? y > thanY : y < thanY;
}

}  // namespace

void SChart::DrawLineChartWithFill(const SVector& dates, const SVector& values, double upper, double lower,
                                   COLORREF upperColour, COLORREF lowerColour, int upperOn, int lowerOn,
                                   int /*inverted*/) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const auto fill = Settings().barSpacing < kDenseSpacing ? &FillBeyondInColumns : &FillBeyond;
    if (upperOn) {
        UseColour(upperColour);
        fill(plot, VisibleItems(dates, values), values, upper, Side::Above);
    }
    if (lowerOn) {
        UseColour(lowerColour);
        fill(plot, VisibleItems(dates, values), values, lower, Side::Below);
    }
}

void SChart::DrawBandChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA, COLORREF colourB,
                           int /*mode*/) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, b);
    const auto drawUpright = [&](int x, int yA, int yB) {
        if (yA == yB)
            return;
        UseColour(IsGreater(plot.yScale, yA, yB) ? colourA : colourB);
        plot.Upright(x, yA, yB);
    };
    const auto drawBetween = [&](const Between& at) {
        drawUpright(at.x, plot.yScale.Y(at.ValueOf(a)), plot.yScale.Y(at.ValueOf(b)));
    };

    const std::vector<VisibleColumn> columns =
        Settings().barSpacing < kDenseSpacing ? ColumnsOf(plot, walk) : std::vector<VisibleColumn>();
    const auto stretch = DrawableStretch(a, b, columns);
    if (!stretch) {
        const auto counts = [&](int item) { return IsDrawable(a, item) && IsDrawable(b, item); };
        return ForEachColumnBetween(plot, walk, counts, drawBetween);
    }

    const auto countedIn = [&](VisibleColumn column) -> std::optional<CountedColumn> {
        const int first = std::max(column.firstItem, stretch->first);
        const int last = std::min(column.lastItem, stretch->second);
        return first <= last ? std::optional(CountedColumn{column.x, first, last}) : std::nullopt;
    };
    const ColumnPainter painter = plot.PaintColumns();
    ColumnBuffer<Ink> buffer(plot.Reach());
    const auto colourOf = [&](Ink ink) { return ink == Ink::A ? colourA : colourB; };
    const auto drawColumn = [&](int x, int first, int last) {
        Ink latest = Ink::None;
        DrawBackwards(a, b, first, last, plot.yScale, buffer, [&](int item) {
            const int yA = plot.yScale.Y(a[item]);
            const int yB = plot.yScale.Y(b[item]);
            if (yA == yB)
                return;
            const Ink ink = IsGreater(plot.yScale, yA, yB) ? Ink::A : Ink::B;
            buffer.LineBehind(yA, yB, ink);
            latest = latest == Ink::None ? ink : latest;
        });
        buffer.Flush([&](int top, int bottom, Ink ink) { painter.Paint(x, top, bottom, colourOf(ink)); });
        if (latest != Ink::None)
            UseColour(colourOf(latest));
    };
    ForEachColumnTogether(plot, walk, countedIn, drawColumn, drawBetween);
}

void SChart::DrawVerticalLineChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA,
                                   COLORREF colourB) {
    const Plot plot(*this);
    const DateWalk walk = VisibleItems(dates, a);
    const auto inkOf = [&](int item) {
        return IsGreater(plot.yScale, plot.yScale.Y(a[item]), plot.yScale.Y(b[item])) ? Ink::A : Ink::B;
    };
    const auto usePen = [&](Ink ink) { memDC->SetPen(PS_DOT, 1, ink == Ink::A ? colourA : colourB); };

    // Painted pixel by pixel, the dots cannot mix with the caller's raster operation.
    const bool dense = Settings().barSpacing < kDenseSpacing && memDC->GetROP2() == R2_COPYPEN;
    const std::vector<VisibleColumn> columns = dense ? ColumnsOf(plot, walk) : std::vector<VisibleColumn>();
    const auto stretch = DrawableStretch(a, b, columns);
    if (!stretch) {
        for (const auto [slot, item] : walk) {
            if (IsDrawable(a, item) && IsDrawable(b, item)) {
                usePen(inkOf(item));
                plot.Upright(plot.xScale.Centre(slot), plot.yScale.Y(a[item]), plot.yScale.Y(b[item]));
            }
        }
        return;
    }

    const ColumnPainter painter = plot.PaintColumns();
    ColumnBuffer<Ink> buffer(plot.Reach());
    std::optional<int> latest;
    for (const VisibleColumn column : columns) {
        const int first = std::max(column.firstItem, stretch->first);
        const int last = std::min(column.lastItem, stretch->second);
        if (first > last)
            continue;
        DrawBackwards(a, b, first, last, plot.yScale, buffer, [&](int item) {
            buffer.DottedLineBehind(plot.yScale.Y(a[item]), plot.yScale.Y(b[item]), inkOf(item));
        });
        buffer.Flush([&](int top, int bottom, Ink ink) {
            painter.Paint(column.x, top, bottom, ink == Ink::A ? colourA : colourB);
        });
        latest = last;
    }
    // The pen of the last line, as though each had been drawn with its own.
    if (latest)
        usePen(inkOf(*latest));
}

}  // namespace vela
