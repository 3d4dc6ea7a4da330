// Adding and deleting the drawing tools of an area.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <memory>

#include "siblings/velascr/show_msg_wnd.h"

namespace vela {
namespace {

constexpr int kLimitMessageMilliseconds = 1000;

void MakeSignalTool(SDrawingTool& tool, SPriceData* data) {
    tool.signalObject = 1;
    tool.signalID = static_cast<int>(tool.type);
    tool.extendLeft = 0;
    tool.extendRight = 1;
    tool.signalDateTime = data ? data->dateTime.Last() : 0.0;
    tool.SetBaseData(data);
}

}  // namespace

int SChart::AddDrawingTool(int type, int asSignalTool) {
    if (toolCount >= kMaxTools) {
        CLmShowMsgWnd::ShowMessage(panel->wnd, "추세선을 더이상 추가 하실수 없습니다."_kr, kLimitMessageMilliseconds);
        panel->Notify(WM_CHART_TOOL_LIMIT);
        return 0;
    }
    auto tool = std::make_unique<SDrawingTool>(type, 1);
    tool->chart = this;
    tool->drawingToolNo = toolCount;
    tool->liveDrawing = 1;
    if (asSignalTool)
        MakeSignalTool(*tool, panel->priceDataList.GetCurSlectedData());

    selectedTool = lastAddedTool = toolCount;
    toolBeingCreated = 1;
    tools[toolCount++] = tool.release();
    return 1;
}

void SChart::DeleteDrawingTool(int toolNo) {
    std::unique_ptr<SDrawingTool> tool(ToolAt(toolNo));
    if (!tool)
        return;
    std::shift_left(tools.begin() + toolNo, tools.begin() + toolCount, 1);
    tools[--toolCount] = nullptr;
    selectedTool = lastAddedTool = -1;
    toolBeingCreated = 0;

    const SPanel::KeepAlive keepAlive(*panel);
    tool->SendRemovalNotice();
    panel->Retire(std::move(tool));
}

void SChart::DeleteAllDrawingTool() {
    const SPanel::KeepAlive keepAlive(*panel);
    // Counted, because the host may answer a removal by adding a tool.
    for (int left = toolCount; left > 0; --left)
        DeleteDrawingTool(toolCount - 1);
}

int SChart::ToolNo(const SDrawingTool* tool) const {
    const auto found = std::ranges::find(Tools(), tool);
    return found == Tools().end() ? -1 : static_cast<int>(found - Tools().begin());
}

void SChart::SetDrawingToolState(int toolNo) {
    if (const SDrawingTool* tool = ToolAt(toolNo); tool && toolBeingCreated && tool->createStage < 1) {
        toolBeingCreated = 0;
        lastAddedTool = -1;
    }
}

void SChart::DeleteOtherChartPendingDrawingTool() {
    const SPanel::KeepAlive keepAlive(*panel);
    for (int n = 0; n < panel->chartCount; ++n) {
        if (SChart* other = panel->Area(n); other != this && other->toolBeingCreated) {
            other->DeleteDrawingTool(other->lastAddedTool);
            panel->Paint();
        }
    }
}

}  // namespace vela
