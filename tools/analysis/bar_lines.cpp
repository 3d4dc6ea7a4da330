#include "tools/analysis/bar_lines.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>

#include <algorithm>

#include "panel/areas/lookup.h"
#include "tools/tool_points.h"

namespace vela {

void BarsToPoints(const SPanel& panel, SDrawingTool& tool) {
    const SVector& keys = panel.priceDataList[0].dateTime;
    for (ToolPoint* point : {&tool.start, &tool.end}) {
        PutAtBar(*point, ToPixel(point->pos), keys);
        point->pos = panel.dateAxis.FindPos(point->date, point->pos - point->jump) + point->jump;
    }
}

// The user's defaults for trend lines are not read: nothing of them would show.
BarLines::BarLines(SPanel& panel)
    : panel_(panel), keepAlive_(panel), unclipped_(*panel.memDC, nullptr), tool_(DrawingToolType::TrendLine, 0) {
    const IndexPlace prices = FindIndex(panel, IsBasePriceChart);
    tool_.Chart = prices.area;
    tool_.IndexNo = prices.indexNo;
    tool_.BlShowNumber = 0;
    if (tool_.Chart)
        tool_.Chart->RecallMinMax(tool_.IndexNo);
}

BarRange BarLines::BarsInView() const {
    const SVector& keys = panel_.priceDataList[0].dateTime;
    const SVector& axis = panel_.dateAxis;
    const int first = panel_.GetStartIndex();
    // Lines go on into the margin right of the last visible bar.
    const int slots = tool_.Chart ? tool_.Chart->GetX2Pos(tool_.Chart->PlotRight(), panel_.visibleCount) : 0;
    const int last = std::min(first + slots + 1, axis.GetSize() - 1);
    return {keys.LowerBound(axis[first]) - 1, keys.LowerBound(axis[last])};
}

void BarLines::Draw(BarPoint from, BarPoint to, const CPen& pen) {
    const SChart* area = tool_.Chart;
    if (!area)
        return;
    tool_.LineStyle = pen.style;
    tool_.LineWidth = pen.width;
    tool_.LineColor = pen.colour;
    tool_.start = {.pos = from.bar, .value = from.value};
    tool_.end = {.pos = to.bar, .value = to.value};
    BarsToPoints(panel_, tool_);
    tool_.CalcPointPixel(kStartPoint);
    tool_.CalcPointPixel(kEndPoint);

    CRect plot = area->PlotClip();
    plot.bottom = std::max(plot.bottom - 1, plot.top);
    const ScopedClip clip(*area->memDC, plot);
    tool_.Draw(area->memDC, R2_COPYPEN);
}

}  // namespace vela
