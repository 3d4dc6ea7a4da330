// The tools that are parallel lines.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <array>

#include "tools/draw/geometry.h"

namespace vela {
namespace {

// Highs and lows count for a price chart, though everything else measures its closes.
ValueRange MeasuredRange(const SDrawingTool& tool) {
    const auto [from, to] = std::minmax(tool.start.pos, tool.end.pos);
    SPanel& panel = *tool.Chart->panel;
    const bool ofPrices = tool.Chart->IndexAt(tool.IndexNo)->kind == IndexKind::Price && !panel.specialMode;
    return OrZero(ofPrices ? panel.GetBasePriceData()->GetPriceRange(from, to)
                           : tool.MeasuredSeries().GetRange(from, to));
}

// From the leftmost point to the middle of the other two.
double MedianSlope(std::array<CPoint, 3> points) {
    std::swap(points[0], *std::ranges::min_element(points, {}, &CPoint::x));
    const auto [pivot, a, b] = points;
    const CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    return middle.x == pivot.x ? 0.0 : static_cast<double>(middle.y - pivot.y) / (middle.x - pivot.x);
}

}  // namespace

void SDrawingTool::DrawRegressionLine(CDC* dc) {
    if (CreateStage == 0)
        DrawExtendedLine(dc, start.pixel, end.pixel);
    DrawRangeMarkers(dc, {start.pixel.x, 0}, {end.pixel.x, 0});
}

void SDrawingTool::DrawRegressionChannel(CDC* dc) {
    if (CreateStage == 0) {
        DrawExtendedLine(dc, start.pixel, end.pixel);
        for (double offset : {ChannelOffset, -ChannelOffset})
            DrawExtendedLine(dc, {start.pixel.x, RowOf(start.value + offset)},
                             {end.pixel.x, RowOf(end.value + offset)});
    }
    DrawRangeMarkers(dc, {start.pixel.x, 0}, {end.pixel.x, 0});
}

void SDrawingTool::DrawTrisectionLines(CDC* dc) {
    DrawDivisions(dc, 3);
}

void SDrawingTool::DrawQuarterLines(CDC* dc) {
    DrawDivisions(dc, 4);
}

void SDrawingTool::DrawDivisions(CDC* dc, int parts) {
    const ValueRange range = MeasuredRange(*this);
    start.value = range.max;
    end.value = range.min;
    CalcPointPixel(kStartPoint);
    CalcPointPixel(kEndPoint);

    if (CreateStage == 0) {
        for (int part = 0; part <= parts; ++part) {
            const int row = Between(start.pixel.y, end.pixel.y, static_cast<double>(part) / parts);
            DrawExtendedLine(dc, {start.pixel.x, row}, {end.pixel.x, row});
        }
    }
    DrawRangeMarkers(dc, start.pixel, end.pixel);
}

// Shows which bars are measured while the mouse changes them.
void SDrawingTool::DrawRangeMarkers(CDC* dc, CPoint first, CPoint second) {
    if (!liveDrawing)
        return;
    const ScopedPen dotted(*dc, DottedPen());
    DrawColumn(dc, first);
    DrawColumn(dc, second);
}

void SDrawingTool::DrawPitchfork(CDC* dc) {
    if (CreateStage != 0) {
        DrawPlacedPoints(dc);
        return;
    }
    constexpr int kAimColumn = 3000;
    constexpr int kLeastAim = 1000;
    const std::array points{start.pixel, end.pixel, third.pixel};
    const double slope = MedianSlope(points);
    for (CPoint from : points) {
        const int aim = std::max(kAimColumn, from.x + kLeastAim);
        DrawRayRight(dc, from, {aim, ToPixel((aim - from.x) * slope + from.y)});
    }
}

}  // namespace vela
