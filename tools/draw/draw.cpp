// What the drawing of every tool begins with, and the strokes and labels it is made of.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "panel/refusal.h"
#include "tools/draw/geometry.h"
#include "tools/tool_kinds.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

using Type = DrawingToolType;

// Pixels kept free between a label box and the right end of the plot.
constexpr int kLabelMargin = 4;

CSize SurfaceOf(const SChart& chart) {
    return {chart.panel->bounds.width, chart.panel->bounds.height};
}

void Stroke(CDC* dc, CPoint from, CPoint to) {
    dc->MoveTo(from);
    dc->LineTo(to);
}

// Brings a point back to the surface along its own line, one edge after another, each step
// starting from what the last one left. With slope 0.5, (-100, 50) first goes to column 0 and its
// row becomes 50 + 50 = 100. The slope must be neither 0 nor infinite, because sliding to a row
// divides by it; ClipLine deals with level and upright lines itself.
CPoint SlidOnto(CSize surface, CPoint point, double slope) {
    double x = point.x;
    double y = point.y;
    const auto slideToColumn = [&](int column) {
        y -= std::trunc((x - column) * slope);
        x = column;
    };
    const auto slideToRow = [&](int row) {
        x -= std::trunc((y - row) / slope);
        y = row;
    };
    if (x < 0)
        slideToColumn(0);
    if (y < 0)
        slideToRow(0);
    if (x > surface.cx)
        slideToColumn(surface.cx);
    if (y > surface.cy)
        slideToRow(surface.cy);
    return {ToPixel(x), ToPixel(y)};
}

}  // namespace

void SDrawingTool::Draw(CDC* dc, int rop) try {
    const SIndex* index = Chart ? Chart->IndexAt(IndexNo) : nullptr;
    // An index whose dates are empty gives the tool nothing to stand on. Leaving here keeps the
    // HitList of the previous drawing, since it is cleared only further down.
    if (!dc || !index || index->GetDate().IsEmpty())
        return;
    if (BlSignalObject)
        DrawSignals();

    // A pencil adds to what it drew before; any other tool in motion first wipes its last picture from the window.
    const bool freehand = type == Type::Pencil;
    if (liveDrawing && !freehand)
        Chart->panel->Paint();

    // The stroke helpers below add to this list while they draw, so it has to be emptied before
    // the routine runs; otherwise each redraw would pile up stale shapes.
    HitList.Clear();
    Chart->RecallMinMax(IndexNo);
    TextColor = InvertedColour(Chart->Settings().backColor);

    const ScopedPen pen(*dc, Pen());
    const ScopedBrush brush(*dc, CBrush(LineColor));
    const ScopedFont labelFont(*dc, LabelFont());
    const ScopedTextColour labelColour(*dc, TextColor);
    const ScopedBkMode transparent(*dc, TRANSPARENT);
    // The caller's raster operation counts only for a finished tool. A pencil stroke and a tool in
    // motion are painted plainly over what is there.
    dc->SetROP2(freehand || liveDrawing ? R2_COPYPEN : rop);
    // Each kind names its drawing routine as a member pointer; a kind without one draws nothing
    // here.
    if (const auto routine = Kind().draw)
        (this->*routine)(dc);
    dc->SetROP2(R2_COPYPEN);
} catch (...) {
    // Catches whatever a routine throws, so that one failing tool is reported through Refused
    // instead of breaking off the caller's drawing.
    Refused(*this);
}

// Relies on the pixels that are already stored in the points and computes none, so they must be
// current when it is called.
void SDrawingTool::DrawHandles(CDC* dc, int rop) const {
    if (!dc || type == Type::TimeLine)
        return;
    const ScopedPen pen(*dc, Pen());
    const ScopedBrush brush(*dc, CBrush(LineColor));
    const auto drawHandle = [dc](CPoint at) { dc->Rectangle(CRect(at, at).Inflated(kHandleReach, kHandleReach)); };

    dc->SetROP2(rop);
    drawHandle(start.pixel);
    if (type != Type::ValueLine)
        drawHandle(end.pixel);
    // The third point gets a handle in a GannGrid at any stage, but in a tool of three points only
    // when CreateStage has come down to 0 and the point is really placed.
    if (type == Type::GannGrid || (PointCount() == 3 && CreateStage == 0))
        drawHandle(third.pixel);
    dc->SetROP2(R2_COPYPEN);
}

// Records the line for hit testing and strokes it in one step, so that what is seen and what can
// be clicked stay the same. Routines that stroke by other means have to add to HitList themselves.
void SDrawingTool::DrawSegment(CDC* dc, CPoint a, CPoint b) {
    HitList.Add(a, b);
    Stroke(dc, a, b);
}

// Runs on past b, on whichever side of a that lies; the name holds only when b is to the right.
// The record takes the unclipped points together with the extension, before ClipLine changes the
// local copy of a.
void SDrawingTool::DrawRayRight(CDC* dc, CPoint a, CPoint b) {
    HitList.Add(a, b, HitShape::Line, LineExtension::BeyondB);
    CPoint beyond = FarPoint(a, b, 1, SurfaceOf(*Chart));
    ClipLine(a, beyond);
    Stroke(dc, a, beyond);
}

void SDrawingTool::DrawRayLeft(CDC* dc, CPoint a, CPoint b) {
    HitList.Add(a, b, HitShape::Line, LineExtension::BeyondA);
    CPoint behind = FarPoint(a, b, -1, SurfaceOf(*Chart));
    ClipLine(behind, a);
    Stroke(dc, behind, b);
}

// The two points only give the position and direction of the line, so callers may pass any two
// distinct points on it.
void SDrawingTool::DrawInfiniteLine(CDC* dc, CPoint a, CPoint b) {
    HitList.Add(a, b, HitShape::Line, LineExtension::Both);
    CPoint behind = FarPoint(a, b, -1, SurfaceOf(*Chart));
    CPoint beyond = FarPoint(a, b, 1, SurfaceOf(*Chart));
    ClipLine(behind, beyond);
    Stroke(dc, behind, beyond);
}

// The extend settings mean sides of the screen, while a and b come in the order of placing. With a
// at column 200, b at 50 and only BlExtendRight set, the line has to grow past a, so DrawRayLeft
// is called. An upright line counts as running rightward.
void SDrawingTool::DrawExtendedLine(CDC* dc, CPoint a, CPoint b) {
    const bool rightward = a.x <= b.x;
    const bool beyondA = (rightward ? BlExtendLeft : BlExtendRight) != 0;
    const bool beyondB = (rightward ? BlExtendRight : BlExtendLeft) != 0;
    if (beyondA && beyondB)
        DrawInfiniteLine(dc, a, b);
    else if (beyondA)
        DrawRayLeft(dc, a, b);
    else if (beyondB)
        DrawRayRight(dc, a, b);
    else
        DrawSegment(dc, a, b);
}

void SDrawingTool::DrawCrossMark(CDC* dc, CPoint at) {
    // LineTo leaves out its last pixel, so going to +4 inks -3 to 3 and keeps the cross symmetric
    // about its point.
    DrawSegment(dc, at + CPoint(-3, -3), at + CPoint(4, 4));
    DrawSegment(dc, at + CPoint(-3, 3), at + CPoint(4, -4));
}

// Of a tool that takes three clicks.
void SDrawingTool::DrawPlacedPoints(CDC* dc) {
    // CreateStage counts down: at 2 the start is placed, at 1 the end as well, and at 0 the tool
    // is complete and needs no crosses.
    if (CreateStage == 1 || CreateStage == 2)
        DrawCrossMark(dc, start.pixel);
    if (CreateStage == 1)
        DrawCrossMark(dc, end.pixel);
}

void SDrawingTool::ClipLine(CPoint& a, CPoint& b) const {
    const CSize surface = SurfaceOf(*Chart);
    // The slope is taken before either point moves, so both slide along the original line. The
    // subtraction is done in double because far points could overflow an int.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    for (CPoint* point : {&a, &b}) {
        // Upright and level lines are clamped on one axis only, as SlidOnto would have to divide
        // by zero for them.
        if (dx == 0.0)
            point->y = std::clamp(point->y, 0, surface.cy);
        else if (dy == 0.0)
            point->x = std::clamp(point->x, 0, surface.cx);
        else
            *point = SlidOnto(surface, *point, dy / dx);
    }
}

void SDrawingTool::DrawLabelText(CDC* dc, CPoint at, UINT format, const char* label) const {
    // The box reaches from the given point to the plot's right end less the margin, and
    // right-aligned text ends there. A point beyond that limit makes the box empty and no text is
    // drawn. DT_NOPREFIX keeps an ampersand in the text as it is.
    const CPoint limit = Chart->Origin() + CPoint(Chart->PlotRight() - kLabelMargin, SurfaceOf(*Chart).cy);
    if (const CRect box(at, limit); !box.IsRectEmpty())
        dc->DrawText(label, box, format | DT_NOPREFIX);
}

void SDrawingTool::DrawSignalLabel(CDC* dc, CPoint at, UINT format) const {
    const SString label = SignalLabel();
    DrawLabelText(dc, at, format, label);
    if (Chart->ToolAt(Chart->selectedTool) == this) {
        // Drawing the same text again one pixel to the left thickens its strokes, which marks the
        // selected tool without a second font.
        const ScopedOrigin bold(*dc, dc->GetViewportOrg() - CPoint(1, 0));
        DrawLabelText(dc, at, format, label);
    }
}

SString SDrawingTool::PriceText(double price) const {
    const SPriceData* data = IndexPriceData();
    // Without price data a tick size of 1.0 stands in, so a tool whose index lost its prices can
    // still be labelled.
    return GetTickFullFormat(price, data ? data->tickSize : 1.0);
}

int SDrawingTool::ColumnOf(int position, int barsLater) const {
    // Added in double, so that a large position and shift cannot overflow before ToInt narrows the
    // sum.
    return ToPixel(GetXPos(ToInt(static_cast<double>(position) + barsLater)));
}

int SDrawingTool::RowOf(double value) const {
    return Chart->y + Chart->GetYPos(value, Chart->scaleMin, Chart->scaleMax);
}

}  // namespace vela
