// The tools that divide a move by fixed ratios: fans, arcs and the retracement.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/velacalc/chart_property.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/draw/geometry.h"

namespace vela {
namespace {

// 0.238 and the rounded thirds are what users' stored charts show.
constexpr std::array kFibonacciRatios{0.238, 0.382, 0.5, 0.618};
constexpr std::array kSpeedResistanceRatios{0.3333, 0.6667};
constexpr std::array kGannRatios{0.125, 0.25, 1.0 / 3.0, 0.5};
constexpr std::array kThirds{1.0 / 3.0, 2.0 / 3.0};

// Builds "price(38.20%) ", "price ", "38.20% " or nothing, depending on the two settings. The
// trailing space is part of the measured width and keeps the text off the level's line.
CString LevelText(const ToolStyle& style, const CString& price, double level) {
    const CString percent = Formatted("%.2f%%", level * 100.0);
    if (style.BlShowFibPrice == 1)
        return style.BlShowFibPercent == 1 ? price + "(" + percent + ") " : price + " ";
    return style.BlShowFibPercent == 1 ? percent + " " : CString();
}

}  // namespace

void SDrawingTool::DrawGannFan(CDC* dc) {
    DrawFan(dc, kGannRatios);
}

void SDrawingTool::DrawFibonacciFan(CDC* dc) {
    DrawFan(dc, kFibonacciRatios);
}

void SDrawingTool::DrawSpeedResistanceFan(CDC* dc) {
    DrawFan(dc, kSpeedResistanceRatios);
}

void SDrawingTool::DrawThirdsFan(CDC* dc) {
    DrawFan(dc, kThirds);
}

// It opens to the right, and the ratios count from the far corner.
void SDrawingTool::DrawFan(CDC* dc, std::span<const double> ratios) {
    // Sorts the points by column, so the fan opens the same way whichever was placed first.
    const bool rightward = start.pixel.x <= end.pixel.x;
    const CPoint left = rightward ? start.pixel : end.pixel;
    const CPoint right = rightward ? end.pixel : start.pixel;
    // A ratio of 0 is the right point and 1 the left. With right at row 100 and left at 300, a
    // ratio of 0.25 gives row 150.
    const auto row = [&](double ratio) { return Between(right.y, left.y, ratio); };
    const auto column = [&](double ratio) { return Between(right.x, left.x, ratio); };

    {
        // The block ends the dotted pen's life before the rays are drawn; they need the tool's own
        // pen again.
        const ScopedPen dotted(*dc, DottedPen());
        for (double ratio : ratios)
            DrawSegment(dc, {left.x, row(ratio)}, {right.x, row(ratio)});
        for (double ratio : ratios)
            DrawSegment(dc, {column(ratio), left.y}, {column(ratio), right.y});
        DrawSegment(dc, left, {left.x, right.y});
        DrawSegment(dc, {left.x, right.y}, right);
        DrawSegment(dc, right, {right.x, left.y});
        DrawSegment(dc, {right.x, left.y}, left);
    }
    // One set of rays passes through the divisions of the right edge and the next through those of
    // the right point's row, so each ratio gives two rays, one on either side of the diagonal.
    for (double ratio : ratios)
        DrawRayRight(dc, left, {right.x, row(ratio)});
    for (double ratio : ratios)
        DrawRayRight(dc, left, {column(ratio), right.y});
    DrawRayRight(dc, left, right);
}

void SDrawingTool::DrawFibonacciArc(CDC* dc) {
    DrawArcs(dc, kFibonacciRatios);
}

void SDrawingTool::DrawSpeedResistanceArc(CDC* dc) {
    DrawArcs(dc, kSpeedResistanceRatios);
}

// Half circles around the end, on the side of the start.
void SDrawingTool::DrawArcs(CDC* dc, std::span<const double> ratios) {
    const CPoint centre = end.pixel;
    const CPoint toStart = start.pixel - centre;
    const double distance = std::trunc(std::hypot(toStart.x, toStart.y));
    // Rows grow downward, so a positive difference means that the start lies below the centre.
    const bool lower = toStart.y > 0;

    for (double ratio : ratios) {
        const int radius = ToPixel(ratio * distance);
        // Arc runs counterclockwise. Starting at the left it passes through the bottom half, and
        // starting at the right through the top half, so the first end has to change with the
        // side.
        const CPoint toFirstEnd(lower ? -radius : radius, 0);
        dc->Arc(CRect(centre, centre).Inflated(radius, radius), centre + toFirstEnd, centre - toFirstEnd);

        // The recorded point lies on the arc in the direction of the start, so with the centre it
        // gives both the radius and the side.
        CPoint rim(Between(centre.x, start.pixel.x, ratio), Between(centre.y, start.pixel.y, ratio));
        // The record tells the halves apart by this row, so rounding must not level it.
        if (lower)
            rim.y = std::max(rim.y, centre.y + 1);
        HitList.Add(centre, rim, HitShape::Arc);
    }
    // Selected only after the arcs, which keep the tool's own pen; just the line to the centre is
    // dotted.
    const ScopedPen dotted(*dc, DottedPen());
    DrawSegment(dc, start.pixel, centre);
}

void SDrawingTool::DrawFibonacciRetracement(CDC* dc) {
    // The label stands left of the start column. A line extended to the left runs through that
    // place, so the text is lifted fully clear of it; otherwise half the lift sets it beside the
    // line's end.
    const int lift = Chart->Settings().labelLift / (BlExtendLeft ? 1 : 2);
    for (double level : fibLevels) {
        // Level 0 is the end and 1 the start, for the row and the price alike. Between values of
        // 200 at the start and 100 at the end, level 0.382 is labelled 138.2.
        const int row = Between(end.pixel.y, start.pixel.y, level);
        DrawExtendedLine(dc, {start.pixel.x, row}, {end.pixel.x, row});
        if (BlShowNumber) {
            const CString label = LevelText(*this, PriceText(level * (start.value - end.value) + end.value), level);
            DrawLabelText(dc, {start.pixel.x - dc->GetTextExtent(label).cx, row - lift}, DT_LEFT, label);
        }
    }
    // The move being divided is shown only while it is dragged; afterwards just the levels remain.
    if (liveDrawing)
        DrawSegment(dc, start.pixel, end.pixel);
}

}  // namespace vela
