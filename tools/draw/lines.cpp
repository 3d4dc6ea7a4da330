// The tools that are one line, or a few joined ones.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>

#include "chart/line_height.h"
#include "tools/draw/geometry.h"

namespace vela {
namespace {

constexpr int kLabelGap = 2;
constexpr int kStartLabelGap = 5;

// 1.681 is meant; stored waves would change their shape with 1.618.
constexpr double kLongWave = 1.681;

// Labels that belong to a whole row start here, just right of the strip that the chart keeps for
// its left labels.
int LabelColumn(const SChart& chart) {
    return chart.x + chart.leftLabelWidth + kLabelGap;
}

}  // namespace

void SDrawingTool::DrawTrendLine(CDC* dc) {
    DrawExtendedLine(dc, start.pixel, end.pixel);
    if (ShowsValues())
        DrawEndValue(dc, PriceText(end.value));

    // The angle is a help while the line is being dragged; the signal label takes its place beside
    // the start once the tool is at rest.
    if (liveDrawing && !BlReverse) {
        DrawAngle(dc);
    } else if (!liveDrawing && BlSignalObject && showSignalLabel) {
        const CSize size = dc->GetTextExtent(SignalLabel());
        // Puts the label on the side the line does not run to. With a text 20 high, a line that
        // falls or is level gets it from 30 to 10 pixels above the start, and a rising line gets
        // it from 10 below, so the gap is 10 either way.
        const int clearOfLine = start.pixel.y <= end.pixel.y ? -MulDiv(size.cy, 3, 2) : size.cy / 2;
        DrawSignalLabel(dc, start.pixel + CPoint(-size.cx / 2 - kStartLabelGap, clearOfLine), DT_LEFT);
    }
}

void SDrawingTool::DrawAngleLine(CDC* dc) {
    // The values are taken afresh from the snap price at each drawing, so the line follows its
    // bars. CalcPointPixels has to come after this loop, or the strokes would use the pixels of
    // the old values.
    for (int point : {kStartPoint, kEndPoint, kThirdPoint})
        Point(point).value = GetSnapPrice(point, Point(point).pos);
    CalcPointPixels();

    DrawExtendedLine(dc, start.pixel, end.pixel);
    if (ShowsValues())
        DrawEndValue(dc, GetNumberFullFmt(end.value));
    if (BlShowNumber || (liveDrawing && !BlReverse))
        DrawAngle(dc);
}

void SDrawingTool::DrawEndValue(CDC* dc, const char* value) const {
    // Right after the first click both points share a pixel, and a value there would only cover
    // the start.
    if (start.pixel != end.pixel)
        DrawLabelText(dc, end.pixel + CPoint(kLabelGap, -LineHeight(*dc) / 2), DT_LEFT, value);
}

void SDrawingTool::DrawAngle(CDC* dc) const {
    const CString angle = Formatted("%.2f%s", SlopeAngle(start.pixel, end.pixel), "˚"_kr);
    const CSize size = dc->GetTextExtent(angle);
    // Places the text so that it ends a gap to the left of the start and is centred on its row.
    DrawLabelText(dc, start.pixel - CPoint(size.cx + kStartLabelGap, size.cy / 2), DT_LEFT, angle);
}

void SDrawingTool::DrawRay(CDC* dc) {
    DrawRayRight(dc, start.pixel, end.pixel);
}

void SDrawingTool::DrawHorizontalLine(CDC* dc) {
    const int row = start.pixel.y;
    // Columns 0 and 10 merely give a level direction. The start's own column plays no part, so
    // moving the tool sideways changes nothing.
    DrawInfiniteLine(dc, {0, row}, {10, row});

    const UINT side = TextAlign ? DT_RIGHT : DT_LEFT;
    // The price goes above the line and the signal label below it, so both can be shown at once
    // without overlapping.
    if (ShowsValues())
        DrawLabelText(dc, {LabelColumn(*Chart), row - LineHeight(*dc) - kLabelGap}, side, PriceText(start.value));
    if (BlSignalObject && showSignalLabel)
        DrawSignalLabel(dc, {LabelColumn(*Chart), row + kLabelGap}, side);
}

void SDrawingTool::DrawVerticalLine(CDC* dc) {
    DrawColumn(dc, {start.pixel.x, 0});
}

void SDrawingTool::DrawValueLine(CDC* dc) {
    DrawColumn(dc, start.pixel);
    // The tool reaches over all areas, but its value means nothing in the others.
    const int row = start.pixel.y;
    // Both border rows still count as inside. The upright line has been drawn by now, so outside
    // this area only the level line and the value are left out.
    if (row < Chart->y || row > Chart->y + Chart->height)
        return;
    DrawInfiniteLine(dc, start.pixel, start.pixel + CPoint(10, 0));
    if (ShowsValues()) {
        const CPoint at(LabelColumn(*Chart), row - LineHeight(*dc) - kLabelGap);
        DrawLabelText(dc, at, DT_LEFT, GetNumberFullFmt(start.value));
    }
}

void SDrawingTool::DrawCrossLine(CDC* dc) {
    // Overrides the raster operation chosen in Draw until this routine returns.
    const ScopedRop solid(*dc, R2_COPYPEN);
    // One pixel past the end, because LineTo stops short of its last pixel. The three segments
    // then close a right triangle whose corner lies in the start's row.
    const CPoint tip = end.pixel + CPoint(1, 1);
    const CPoint corner(tip.x, start.pixel.y);
    DrawSegment(dc, start.pixel, tip);
    DrawSegment(dc, start.pixel, corner);
    DrawSegment(dc, corner, tip);
}

void SDrawingTool::DrawElliottWave(CDC* dc) {
    // Stage 2 shows the first wave, stage 1 adds the second, and stage 0 adds those derived from
    // them.
    if (CreateStage > 2)
        return;
    DrawSegment(dc, start.pixel, end.pixel);
    if (CreateStage > 1)
        return;
    DrawSegment(dc, end.pixel, third.pixel);
    if (CreateStage > 0 || WaveMode < WaveShape::ThreeWaves || WaveMode > WaveShape::LongFifth)
        return;

    CPoint tip = third.pixel;
    // Copies the step between two placed points onto the current tip and moves the tip along, so
    // the order of the calls decides the shape. Only the height is lengthened: a wave 100 high
    // becomes about 168, with its width unchanged.
    const auto repeat = [&](CPoint from, CPoint to, bool lengthened) {
        const double height = static_cast<double>(to.y) - from.y;
        const CPoint next(ToPixel(static_cast<double>(tip.x) + to.x - from.x),
                          ToPixel(tip.y + ToPixel(lengthened ? height * kLongWave : height)));
        DrawSegment(dc, tip, next);
        tip = next;
    };
    // The third wave repeats the first. ThreeWaves ends there; the other shapes add a fourth like
    // the second and a fifth like the first, with at most one of the two lengthened.
    repeat(start.pixel, end.pixel, WaveMode == WaveShape::LongThird);
    if (WaveMode != WaveShape::ThreeWaves) {
        repeat(end.pixel, third.pixel, false);
        repeat(start.pixel, end.pixel, WaveMode == WaveShape::LongFifth);
    }
}

void SDrawingTool::DrawPencil(CDC* dc) {
    // Uses the shorter of the two arrays, so that each point has both a position and a value.
    // Fewer than two points make no line.
    const int count = std::min(PosArray.GetSize(), ValueArray.GetSize());
    if (count < 2)
        return;
    // The positions are those of the day it was drawn; its first point stays on its date.
    const double first = start.jump > 0 ? start.pos : Chart->panel->dateAxis.FindNearPos(start.date);
    // Counted in bars. If the first point was stored at position 100 and its date now stands at
    // 130, the whole stroke moves by 30 bars and keeps its shape.
    const int shift = ToInt(first - PosArray[0]);
    const auto pixelOf = [&](int n) { return CPoint(ColumnOf(PosArray[n], shift), RowOf(ValueArray[n])); };

    CPoint from = pixelOf(0);
    for (int n = 1; n < count; ++n) {
        const CPoint to = pixelOf(n);
        DrawSegment(dc, from, to);
        from = to;
    }
}

void SDrawingTool::DrawTimeLine(CDC* dc) {
    const CRect row = TimeLineRow();
    const int side = row.Height();
    // The marker scales with the row: in a row 20 high it is 20 wide and 6 high and starts 5 below
    // the top. The label follows directly to its right.
    dc->FillSolidRect(row.left, row.top + side / 4, side, side / 3, LineColor);
    DrawSignalLabel(dc, {row.left + side, row.top}, DT_LEFT);
}

}  // namespace vela
