// The space between a line and a level, or between two lines.
#include <veladraw/chart.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

bool IsDrawable(const SVector& values, int item) {
    return values.HasValue(item) && std::isfinite(values[item]);
}

enum class Side { Above, Below };

void FillBeyond(const Plot& plot, const DateWalk& walk, const SVector& values, double level, Side side) {
    const int levelY = plot.yScale.Y(level);
    const auto counts = [&](int item) { return IsDrawable(values, item); };
    ForEachColumnBetween(plot, walk, counts, [&](const Between& at) {
        if (const double value = at.ValueOf(values); side == Side::Above ? value > level : value < level)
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
    if (upperOn) {
        UseColour(upperColour);
        FillBeyond(plot, VisibleItems(dates, values), values, upper, Side::Above);
    }
    if (lowerOn) {
        UseColour(lowerColour);
        FillBeyond(plot, VisibleItems(dates, values), values, lower, Side::Below);
    }
}

void SChart::DrawBandChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA, COLORREF colourB,
                           int /*mode*/) {
    memDC->SetROP2(R2_COPYPEN);
    const Plot plot(*this);
    const auto counts = [&](int item) { return IsDrawable(a, item) && IsDrawable(b, item); };
    ForEachColumnBetween(plot, VisibleItems(dates, b), counts, [&](const Between& at) {
        const int yA = plot.yScale.Y(at.ValueOf(a));
        const int yB = plot.yScale.Y(at.ValueOf(b));
        if (yA == yB)
            return;
        UseColour(IsGreater(plot.yScale, yA, yB) ? colourA : colourB);
        plot.Upright(at.x, yA, yB);
    });
}

void SChart::DrawVerticalLineChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA,
                                   COLORREF colourB) {
    const Plot plot(*this);
    for (const auto [slot, item] : VisibleItems(dates, a)) {
        if (!IsDrawable(a, item) || !IsDrawable(b, item))
            continue;
        const int yA = plot.yScale.Y(a[item]);
        const int yB = plot.yScale.Y(b[item]);
        memDC->SetPen(PS_DOT, 1, IsGreater(plot.yScale, yA, yB) ? colourA : colourB);
        plot.Upright(plot.xScale.Centre(slot), yA, yB);
    }
}

}  // namespace vela
