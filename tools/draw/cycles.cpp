// The tools that repeat along the time axis.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "chart/line_height.h"
#include "tools/draw/geometry.h"

namespace vela {
namespace {

// Both count the start as bar 1.
constexpr std::array kTimeZoneBars{2,   3,   5,   8,   13,   21,   34,   55,   89,   144,
                                   233, 377, 610, 987, 1597, 2584, 4181, 6765, 10946};
constexpr std::array kNumberedBars{9, 17, 26, 33, 42, 65, 76, 129};

constexpr int kNumberMargin = 4;

// The first of anchor + n * step, for any whole n, that is not below `low`.
int FirstRepeatFrom(int low, int anchor, int step) {
    const std::int64_t past = (std::int64_t{anchor} - low) % step;
    return low + static_cast<int>(past < 0 ? past + step : past);
}

}  // namespace

void SDrawingTool::DrawFibonacciTimeZone(CDC* dc) {
    const ScopedRop inverting(*dc, R2_NOTXORPEN);
    {
        const ScopedPen dotted(*dc, DottedPen());
        DrawColumn(dc, {ColumnOf(start.pos), start.pixel.y});
    }
    for (int bar : kTimeZoneBars)
        DrawColumn(dc, {ColumnOf(start.pos, bar - 1), start.pixel.y});
}

void SDrawingTool::DrawNumberedTimeLines(CDC* dc) {
    const ScopedRop inverting(*dc, R2_NOTXORPEN);
    const int numberRow = Chart->y + Chart->height - LineHeight(*dc) - kNumberMargin;
    const auto drawNumbered = [&](int bar, int side) {
        const int column = ColumnOf(start.pos, side * (bar - 1));
        DrawColumn(dc, {column, start.pixel.y});
        if (liveDrawing)
            return;
        const SString number(bar);
        const int left = side > 0 ? column + 1 : column - dc->GetTextExtent(number).cx - 1;
        DrawLabelText(dc, {left, numberRow}, DT_LEFT, number);
    };

    {
        const ScopedPen dotted(*dc, DottedPen());
        drawNumbered(1, 1);
    }
    for (int bar : kNumberedBars) {
        drawNumbered(bar, 1);
        drawNumbered(bar, -1);
    }
}

void SDrawingTool::DrawCycleLines(CDC* dc) {
    const int period = std::abs(end.pixel.x - start.pixel.x);
    if (period == 0)
        return;
    {
        const ScopedPen dotted(*dc, DottedPen());
        DrawColumn(dc, start.pixel);
    }
    for (int x = FirstRepeatFrom(0, start.pixel.x, period); x <= Chart->panel->bounds.width; x += period) {
        if (x != start.pixel.x)
            DrawColumn(dc, {x, start.pixel.y});
    }
}

void SDrawingTool::DrawGannGrid(CDC* dc) {
    // The end sets only the width of a cell, and the third point only its height.
    end.pixel.y = start.pixel.y;
    end.value = start.value;
    third.pos = start.pos;
    third.pixel.x = start.pixel.x;
    const int cellWidth = std::max(1, std::abs(ColumnOf(end.pos) - ColumnOf(start.pos)));
    const int cellHeight = std::max(1, std::abs(RowOf(third.value) - RowOf(start.value)));

    // The diagonals cross on every row that is whole cells away from the start, so a near one serves as well.
    const PanelBounds& surface = Chart->panel->bounds;
    const bool inView = start.pixel.y >= 0 && start.pixel.y <= surface.height;
    const int row = inView ? start.pixel.y : FirstRepeatFrom(0, start.pixel.y, cellHeight);
    const int overhang = ToPixel(static_cast<double>(std::max(surface.height, row)) * cellWidth / cellHeight);

    for (int x = FirstRepeatFrom(1 - overhang, start.pixel.x, cellWidth); x <= surface.width + overhang;
         x += cellWidth) {
        DrawInfiniteLine(dc, {x, row}, {x + cellWidth, row + cellHeight});
        DrawInfiniteLine(dc, {x, row}, {x + cellWidth, row - cellHeight});
    }
}

}  // namespace vela
