// A control point from pixel to data and back.
#include "tools/tool_points.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <cmath>

#include "chart/scales.h"

namespace vela {
namespace {

constexpr int kMarketOfBarKeys = 1;

void PutAt(SDrawingTool& tool, ToolPoint& point, int slot, int y) {
    const SChart& chart = *tool.Chart;
    PutAtBar(point, std::max(ToPixel(1.0 * slot + chart.panel->GetStartIndex()), 0), chart.panel->dateAxis);
    point.value = tool.type == DrawingToolType::AngleLine ? tool.SnappedPrice(point.snap, point.pos)
                                                          : chart.YScale().ValueAt(y - chart.y);
}

int BarOfDate(const SPanel& panel, const ToolPoint& point) {
    const SVector& axis = panel.dateAxis;
    // Where keys repeat, the hint keeps the point on the bar it was put on.
    int bar = axis.FindPos(point.date, point.pos);
    if (const int day = GetLongDate(point.date); bar < 0 && day > 0 && panel.chartPeriod >= ChartPeriod::Day)
        bar = axis.FindPos(IsIntradayKey(axis.Last()) ? MakeDateTime(day, 0) : day);
    return bar < 0 ? axis.FindNearPos(point.date) : bar;
}

// The bar that was the last one when the point was put beyond it.
int BarJumpedFrom(const SDrawingTool& tool, const ToolPoint& point) {
    const SPriceData* data = tool.IndexPriceData();
    const double key =
        data ? GetCandleDateTime(kMarketOfBarKeys, static_cast<int>(data->period), data->cycle, point.date)
             : point.date;
    const SVector& axis = tool.Chart->panel->dateAxis;
    const int exact = axis.FindPos(point.date, point.pos - point.jump);
    return exact >= 0 ? exact : axis.FindPosFromLast(key);
}

}  // namespace

void PutAtBar(ToolPoint& point, int pos, const SVector& axis) {
    const int last = axis.GetSize() - 1;
    point.pos = pos;
    point.jump = std::max(pos - last, 0);
    point.date = axis[std::min(pos, last)];
}

void FindBar(const SDrawingTool& tool, ToolPoint& point) {
    const SPanel& panel = *tool.Chart->panel;
    // Between one feed and the next there is nothing to find, and the date must not be lost.
    if (panel.dateAxis.IsEmpty())
        return;
    if (point.jump <= 0) {
        point.pos = BarOfDate(panel, point);
        return;
    }
    const int from = BarJumpedFrom(tool, point);
    point.pos = ToPixel(1.0 * from + point.jump);
    if (from >= 0 && from < panel.dateAxis.GetSize() - 1)
        PutAtBar(point, point.pos, panel.dateAxis);
}

void TakeOwnPixel(SDrawingTool& tool, ToolPoint& point) {
    const BarScale scale = tool.Chart->XScale();
    const int x = point.pixel.x - tool.Chart->x;
    const int beforeView = x - scale.Start(0);
    PutAt(tool, point, beforeView < 0 ? ToPixel(std::floor(beforeView / scale.Jump(0))) : scale.SlotAt(x),
          point.pixel.y);
}

void SDrawingTool::SetPointFromPixel(int point, int x, int y) {
    PutAt(*this, Point(point), Chart->XScale().SlotAt(ToPixel(x) - Chart->x), ToPixel(y));
}

void SDrawingTool::CalcPointPixel(int point) {
    ToolPoint& moved = Point(point);
    FindBar(*this, moved);
    const int slot = ToPixel(1.0 * moved.pos - Chart->panel->GetStartIndex());
    moved.pixel = Chart->Origin() + CPoint(Chart->XScale().Centre(slot), Chart->YScale().Y(moved.value));
    if (IsStamp(type))
        end.pixel = start.pixel + CPoint(kStampSide, kStampSide);
}

void SDrawingTool::CalcPointPixels() {
    for (int point : {kStartPoint, kEndPoint, kThirdPoint})
        CalcPointPixel(point);
}

}  // namespace vela
