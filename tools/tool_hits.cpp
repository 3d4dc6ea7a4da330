// Which part of a tool lies under a point.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/hit_test.h>

#include <algorithm>

#include "panel/refusal.h"
#include "tools/tool_kinds.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

constexpr int kLegendMargin = 4;

ToolHitPart PartAt(SDrawingTool& tool, bool force, CPoint at) {
    for (int point = tool.PointCount() - 1; point >= 0; --point)
        if (force || SquareContainsPoint(tool.Point(point).pixel, kHandleReach, at))
            return static_cast<ToolHitPart>(point + 1);
    if (force || NearLine(at, tool.start.pixel, tool.end.pixel) || tool.HitList.ContainsPoint(at))
        return ToolHitPart::Whole;
    return tool.type == DrawingToolType::CycleLines && tool.CreateStage == 1 ? ToolHitPart::End : ToolHitPart::None;
}

ToolHitPart PartToDrag(const SDrawingTool& tool, ToolHitPart hit) {
    const ToolKind& kind = tool.Kind();
    const bool unfinished = tool.CreateStage == 1 || tool.CreateStage == 2;
    if (unfinished && kind.placement == Placement::ThreeClicks)
        return ToolHitPart::None;
    if (unfinished && kind.placement == Placement::Wave)
        return tool.CreateStage == 2 ? ToolHitPart::End : ToolHitPart::Third;
    if (hit != ToolHitPart::None && (kind.Is(kMovesWhole) || IsStamp(tool.type)))
        return ToolHitPart::Whole;
    return hit;
}

bool IsOnMark(const SDrawingTool& tool, int x, int y) {
    const SPriceData* data = tool.IndexPriceData();
    const auto holds = [&](const SVector& marks) {
        return !marks.IsEmpty() && tool.Chart->ContainedSignal(x, y, data->dateTime, marks) >= 0;
    };
    return data && (holds(tool.buyMarks) || holds(tool.sellMarks));
}

}  // namespace

ToolHitPart SDrawingTool::HitTest(int force, int x, int y) {
    if (BlSignalObject && type == DrawingToolType::TimeLine && LabelContainsPoint(x, y))
        return ToolHitPart::Label;
    if (BlSignalObject && IsOnMark(*this, x, y))
        return ToolHitPart::SignalMark;
    DragPart = PartToDrag(*this, PartAt(*this, force != 0, {x, y}));
    return DragPart;
}

SString SDrawingTool::SignalLabel() const try {
    return signalName + "(" + (orderMode == 0 ? label::kTestApplication : label::kOrderLinkage).c_str() + ")";
} catch (...) {
    return Refused(*this, SString());
}

CFont SDrawingTool::LabelFont() const {
    return {Chart->Settings().labelFontFace, Chart->Settings().titleFontSize};
}

CRect SDrawingTool::TimeLineRow() const {
    CDC ruler;
    ruler.SelectObject(LabelFont());
    int textWidth = 0;
    int rowsFromHere = 0;
    for (const SDrawingTool* tool : Chart->Tools()) {
        if (tool->type != DrawingToolType::TimeLine)
            continue;
        textWidth = std::max(textWidth, ruler.GetTextExtent(tool->SignalLabel()).cx);
        if (tool == this || rowsFromHere > 0)
            ++rowsFromHere;
    }
    const int rowHeight = ruler.GetTextExtent(signalName).cy + 1;
    const int right = Chart->x + Chart->PlotRight() - kLegendMargin;
    const int top = Chart->y + Chart->height - (rowsFromHere + 1) * rowHeight;
    return {right - textWidth - rowHeight, top, right, top + rowHeight};
}

}  // namespace vela
