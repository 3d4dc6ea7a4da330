// What a press, a move and a release do to one tool.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>

#include "chart/scales.h"
#include "panel/refusal.h"
#include "tools/tool_kinds.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

constexpr int kRayReach = 100;        // pixels along each axis, for the rays that a single click makes
constexpr double kHandleInset = 0.1;  // of the scale, for the handles of lines that run from top to bottom

// Sets each point from the mouse and then calculates its pixel anew, so that the pixel agrees with
// the bar and value the point really took.
void Place(SDrawingTool& tool, std::initializer_list<int> points, CPoint at) {
    for (int point : points) {
        tool.SetPointFromPixel(point, at.x, at.y);
        tool.CalcPointPixel(point);
    }
}

// The bars stay as they are. The pixels have to be brought up to date by hand, since writing a
// value does not move them.
void SetValues(SDrawingTool& tool, double startValue, double endValue) {
    tool.start.value = startValue;
    tool.end.value = endValue;
    tool.CalcPointPixel(kStartPoint);
    tool.CalcPointPixel(kEndPoint);
}

// The start goes near the top and the end near the bottom: a scale from 0 to 200 gives an inset of
// 20 and handles at 180 and 20.
void SpanScale(SDrawingTool& tool) {
    const SChart& chart = *tool.Chart;
    const double inset = (chart.scaleMax - chart.scaleMin) * kHandleInset;
    SetValues(tool, chart.scaleMax - inset, chart.scaleMin + inset);
}

// At the mouse's value, from bar 0 to the bar numbered by the visible count, so that its two handles stand apart.
void PlaceAcross(SDrawingTool& tool, CPoint at) {
    const SPanel& panel = *tool.Chart->panel;
    // Needed for the value under the mouse; the bars it sets are replaced next, and the pixels
    // follow at the end.
    Place(tool, {kStartPoint, kEndPoint}, at);
    PutAtBar(tool.start, 0, panel.dateAxis);
    PutAtBar(tool.end, panel.visibleCount, panel.dateAxis);
    tool.CalcPointPixel(kStartPoint);
    tool.CalcPointPixel(kEndPoint);
}

// A square cell, a tenth of the view wide.
void PlaceGridCell(SDrawingTool& tool, CPoint corner, double barWidth) {
    const int count = tool.Chart->panel->visibleCount;
    // Whole bars only, and at least one: 15 visible bars give 1, 95 give 9. At a bar width of 8
    // the latter makes a side of 72 pixels.
    const int side = ToPixel(barWidth * (count < 20 ? 1 : count / 10));
    Place(tool, {kStartPoint}, corner);
    Place(tool, {kEndPoint}, corner + CPoint(side, 0));
    // Screen y grows downwards, so subtracting puts the third point above the corner.
    Place(tool, {kThirdPoint}, corner - CPoint(0, side));
}

// A stamp has a fixed size in pixels. The pixels are therefore set first and the points derived
// from them, the reverse of Place.
void PlaceStamp(SDrawingTool& tool, CPoint corner) {
    tool.start.pixel = corner;
    tool.end.pixel = corner + CPoint(kStampSide, kStampSide);
    TakeOwnPixel(tool, tool.start);
    TakeOwnPixel(tool, tool.end);
}

// The other end takes over both the height and the value of the dragged one, so no pixel has to be
// recalculated. Dragging anything else changes nothing here.
void LevelWithDragged(SDrawingTool& tool) {
    if (tool.DragPart != ToolHitPart::Start && tool.DragPart != ToolHitPart::End)
        return;
    const ToolPoint dragged = tool.DragPart == ToolHitPart::Start ? tool.start : tool.end;
    tool.start.pixel.y = tool.end.pixel.y = dragged.pixel.y;
    tool.start.value = tool.end.value = dragged.value;
}

// The number of the point that a part stands for, or -1.
int PointOf(ToolHitPart part) {
    // Parts lie one above the point numbers. The -1 for all other parts equals no point, so
    // comparisons with it simply fail.
    return part >= ToolHitPart::Start && part <= ToolHitPart::Third ? static_cast<int>(part) - 1 : -1;
}

// Keeps the points where the type wants them, and suggests the part to drag next.
ToolHitPart Settle(SDrawingTool& tool, CPoint mouse) {
    const SChart& chart = *tool.Chart;
    const int stage = tool.CreateStage;
    // A stage of 1 means that one step is still open, and 0 that the tool is complete. Most cases
    // follow the mouse only at an open stage, so a finished tool is not pulled along by later
    // updates.
    switch (tool.Kind().placement) {
        case Placement::TimeLines:
            // Once placed, the points keep their bars, and only their heights are fitted to the
            // current scale.
            if (stage == 1)
                Place(tool, {kStartPoint, kEndPoint}, mouse);
            SpanScale(tool);
            return ToolHitPart::Start;
        case Placement::Vertical:
            // Follows the mouse at any stage, which is why the whole line is suggested as the part
            // to drag.
            Place(tool, {kStartPoint, kEndPoint}, mouse);
            SpanScale(tool);
            return ToolHitPart::Whole;
        case Placement::Horizontal: PlaceAcross(tool, mouse); return ToolHitPart::Whole;
        case Placement::Level: LevelWithDragged(tool); break;
        // Both points sit halfway up the scale, whatever the mouse's height.
        case Placement::Centred: {
            const double middle = std::midpoint(chart.scaleMin, chart.scaleMax);
            SetValues(tool, middle, middle);
            break;
        }
        case Placement::Fitted:
            // The fit waits for the finished tool. It changes values and perhaps bars, so both
            // pixels are calculated after it.
            if (stage == 0) {
                tool.Refit();
                tool.CalcPointPixel(kStartPoint);
                tool.CalcPointPixel(kEndPoint);
            }
            break;
        case Placement::Grid:
            if (stage == 1)
                PlaceGridCell(tool, mouse, chart.Settings().barSpacing);
            break;
        case Placement::Crossing:
            if (stage == 1)
                Place(tool, {kStartPoint, kEndPoint, kThirdPoint}, mouse);
            break;
        // At stage 2 the end follows the mouse, at stage 1 the third point. A wave shares only the
        // second part, hence the fall through.
        case Placement::ThreeClicks:
            if (stage == 2)
                Place(tool, {kEndPoint}, mouse);
            [[fallthrough]];
        case Placement::Wave:
            if (stage == 1)
                Place(tool, {kThirdPoint}, mouse);
            break;
        case Placement::Picture: PlaceStamp(tool, mouse); return ToolHitPart::Whole;
        case Placement::Free:
        case Placement::Freehand: break;
    }
    return ToolHitPart::None;
}

// A later press of an unfinished tool fixes what has been following the mouse.
void FixNextPoints(SDrawingTool& tool, CPoint mouse) {
    // Settle has to see the stage before it is counted down: at stage 2 of a three-click tool this
    // press fixes the end, and afterwards the third point follows the mouse.
    switch (tool.Kind().placement) {
        case Placement::Grid: PlaceGridCell(tool, mouse, tool.Chart->XScale().Jump(0)); break;
        case Placement::Wave:
            // The third point starts out on the end and moves off from there.
            if (tool.CreateStage == 2)
                Place(tool, {kEndPoint, kThirdPoint}, mouse);
            [[fallthrough]];
        case Placement::ThreeClicks:
        case Placement::TimeLines:
        case Placement::Vertical:
        case Placement::Crossing: Settle(tool, mouse); break;
        default:  // a horizontal line too waits for the release
            return;
    }
    // Types that returned above are counted down by OnMouseUp instead, so one click is not counted
    // twice.
    --tool.CreateStage;
}

void ExtendStroke(SDrawingTool& tool, CPoint mouse) {
    // The stroke hangs on the date of the start, so that has to be the date of its first point.
    if (tool.PosArray.IsEmpty())
        Place(tool, {kStartPoint}, mouse);
    ToolPoint reached{.pixel = mouse};
    TakeOwnPixel(tool, reached);
    // Mouse moves that land on the same bar and value as the last point add nothing. Only the last
    // point is compared, so a stroke may cross itself.
    const int last = tool.PosArray.GetSize() - 1;
    if (last >= 0 && tool.PosArray[last] == reached.pos && tool.ValueArray[last] == reached.value)
        return;
    // Both arrays must grow together, since one index addresses a point in both.
    tool.PosArray.Add(reached.pos);
    tool.ValueArray.Add(reached.value);
}

// Moves by the distance since the previous step. From anchor (100, 50) to mouse (108, 47) all
// points shift by (8, -3), and the anchor moves along so that the next step does not count this
// distance again.
void MoveWhole(SDrawingTool& tool, CPoint mouse) {
    const CPoint by = mouse - tool.anchor;
    tool.anchor = mouse;
    for (ToolPoint* point : tool.Points()) {
        const int pos = point->pos;
        const CPoint moved = point->pixel + by;
        point->pixel = {ToPixel(moved.x), ToPixel(moved.y)};
        TakeOwnPixel(tool, *point);
        // A grid takes the width of its cells from the bars, and it should not flicker on the way.
        if (tool.type == DrawingToolType::GannGrid)
            point->pos = pos;
    }
}

// Freehand is tested first because a pencil is pressed with no drag part. A part that is neither
// the whole nor a point moves nothing.
void Drag(SDrawingTool& tool, CPoint mouse) {
    if (tool.Kind().placement == Placement::Freehand)
        ExtendStroke(tool, mouse);
    else if (tool.DragPart == ToolHitPart::Whole)
        MoveWhole(tool, mouse);
    else if (const int point = PointOf(tool.DragPart); point >= 0)
        Place(tool, {point}, mouse);
}

// Every mouse step works on the scale of the tool's own index.
CPoint BeginStep(SDrawingTool& tool, int x, int y) {
    tool.Chart->RecallMinMax(tool.IndexNo);
    return {ToPixel(x), ToPixel(y)};
}

}  // namespace

// All three points start on the click, so that points not yet placed have a valid position.
ToolHitPart SDrawingTool::BeginCreate(int x, int y) try {
    anchor = BeginStep(*this, x, y);
    Place(*this, {kStartPoint, kEndPoint, kThirdPoint}, anchor);
    // Previewed tools and those that move whole wait for exactly one more step. For the rest this
    // click counts, so a stage of 3 becomes 2. UpdatePoints reads the result and must come later.
    CreateStage = Kind().Is(kPreviewed) || Kind().Is(kMovesWhole) ? 1 : CreateStage - 1;
    // A click at (200, 300) puts the end of an upward ray at (300, 200), and of a downward one at
    // (300, 400).
    if (type == DrawingToolType::RayUp || type == DrawingToolType::RayDown)
        Place(*this, {kEndPoint}, anchor + CPoint(kRayReach, type == DrawingToolType::RayUp ? -kRayReach : kRayReach));
    UpdatePoints(x, y);
    return HitTest(1, x, y);
} catch (...) {
    return Refused(*this, ToolHitPart::None);
}

ToolHitPart SDrawingTool::OnMouseDown(int x, int y) try {
    // anchor follows a whole move step by step, while press stays put for ReleaseSignalTool to
    // tell a drag from a click.
    anchor = press = BeginStep(*this, x, y);
    if (CreateStage > 0) {
        FixNextPoints(*this, press);
        // True only on the press that finishes the triangle, as the outer test required an open
        // stage before it.
        if (type == DrawingToolType::Triangle && CreateStage == 0) {
            ShowIndexSelectDialog();
            ShowRetracementDialog();
        }
    }
    // The suggestion from UpdatePoints becomes the part that following moves drag. A pencil gets
    // none, since its moves extend the stroke.
    DragPart = type == DrawingToolType::Pencil ? ToolHitPart::None : UpdatePoints(x, y);
    return DragPart;
} catch (...) {
    return Refused(*this, ToolHitPart::None);
}

// A held button drags first. After that, unfinished or settling tools are updated even with no
// button down, which is how a preview follows the mouse between clicks.
void SDrawingTool::OnMouseMove(UINT nFlags, int x, int y) try {
    const CPoint mouse = BeginStep(*this, x, y);
    if (nFlags & MK_LBUTTON)
        Drag(*this, mouse);

    const ToolKind& kind = Kind();
    const bool awaitsClick = CreateStage == 1;
    if (awaitsClick && kind.placement == Placement::Wave) {
        // Set before the update so that the third point is among those re-read. In the next branch
        // the part is set after it, so the first update does not yet treat the tool as dragged
        // whole.
        DragPart = ToolHitPart::Third;
        UpdatePoints(x, y);
    } else if (awaitsClick && kind.Is(kMovesWhole)) {
        UpdatePoints(x, y);
        DragPart = ToolHitPart::Whole;
    } else if (kind.Is(kSettles) || (awaitsClick && kind.Is(kPreviewed))) {
        UpdatePoints(x, y);
    }
} catch (...) {
    Refused(*this);
}

ToolHitPart SDrawingTool::OnMouseUp(int x, int y) try {
    const Placement placement = Kind().placement;
    // A release counts as a step except where presses do the counting: three-click tools never
    // count here, and a wave only at stage 2.
    if (placement == Placement::Wave ? CreateStage == 2 : placement != Placement::ThreeClicks)
        --CreateStage;
    // Tested before the clamp on purpose. Where a release counts, going from 1 to 0 completes the
    // tool, while a later release goes from 0 to -1 and is not taken for another completion.
    const bool completed = CreateStage == 0;
    CreateStage = std::max(CreateStage, 0);
    if (completed && Kind().Is(kAsksIndex))
        ShowIndexSelectDialog();

    ToolHitPart suggested = ToolHitPart::None;
    if (CPoint(x, y) != anchor)
        suggested = IsStamp(type) ? UpdatePoints(start.pixel.x, start.pixel.y) : UpdatePoints(x, y);
    if (type == DrawingToolType::Triangle && completed)
        ShowRetracementDialog();
    // Comes last because the trading dialog shows the start value, which the update above may
    // still change. It also runs for later releases of a finished tool, with completed telling the
    // two apart.
    if (BlSignalObject && CreateStage == 0)
        ReleaseSignalTool(completed, {x, y});
    return suggested;
} catch (...) {
    return Refused(*this, ToolHitPart::None);
}

// Dragged points are first re-read from their own pixels, all three for a whole move, and then
// Settle enforces what the type demands. In the other order, Settle would work from outdated
// values.
ToolHitPart SDrawingTool::UpdatePoints(int x, int y) try {
    const CPoint mouse = BeginStep(*this, x, y);
    for (int point : {kStartPoint, kEndPoint, kThirdPoint})
        if (DragPart == ToolHitPart::Whole || point == PointOf(DragPart))
            TakeOwnPixel(*this, Point(point));
    return Settle(*this, mouse);
} catch (...) {
    return Refused(*this, ToolHitPart::None);
}

}  // namespace vela
