// Adding, deleting, finding and drawing the tools of an area.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <memory>

#include "panel/areas/area_walk.h"
#include "panel/refusal.h"
#include "siblings/velascr/show_msg_wnd.h"
#include "tools/tool_kinds.h"

namespace vela {
namespace {

constexpr int kLimitMessageMilliseconds = 1000;

// Signal lines run on to the right only, and start with the time of the last bar, or 0 when there
// is no data.
void MakeSignalTool(SDrawingTool& tool, SPriceData* data) {
    tool.BlSignalObject = 1;
    tool.signalID = static_cast<int>(tool.type);
    tool.signalName = tool.MakeUniqueName(tool.signalID);
    tool.BlExtendLeft = 0;
    tool.BlExtendRight = 1;
    tool.signalDateTime = data ? data->dateTime.Last() : 0.0;
    tool.SetBaseData(data);
}

}  // namespace

int SChart::AddDrawingTool(int type, int asSignalTool) try {
    if (toolCount >= kMaxTools) {
        CLmShowMsgWnd::ShowMessage(panel->wnd, "추세선을 더이상 추가 하실수 없습니다."_kr, kLimitMessageMilliseconds);
        panel->Notify(WM_CHART_TOOL_LIMIT);
        return 0;
    }
    // Held by a smart pointer until the list takes it. The steps that may throw come before the
    // selection, the flag and the count are changed, so a refusal leaves the area as it was and
    // frees the tool.
    auto tool = std::make_unique<SDrawingTool>(type, 1);
    tool->Chart = this;
    tool->DrawingToolNo = toolCount;
    tool->liveDrawing = 1;
    if (asSignalTool)
        MakeSignalTool(*tool, panel->priceDataList.GetCurSlectedData());

    selectedTool = lastAddedTool = toolCount;
    toolBeingCreated = 1;
    tools[toolCount++] = tool.release();
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

void SChart::DeleteDrawingTool(int toolNo) {
    std::unique_ptr<SDrawingTool> tool(ToolAt(toolNo));
    if (!tool)
        return;
    // Later tools move down one place and keep their order. Deleting number 1 of five moves 2, 3
    // and 4 to 1, 2 and 3 and empties place 4. The selection is dropped because the old numbers
    // now mean other tools.
    std::shift_left(tools.begin() + toolNo, tools.begin() + toolCount, 1);
    tools[--toolCount] = nullptr;
    selectedTool = lastAddedTool = -1;
    toolBeingCreated = 0;

    // The notice goes out only after the list is whole again, because the host may add or delete
    // tools in answer to it. The panel is kept alive for that time and then takes over the tool.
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

// Ends the creation once the tool's stage is below 1. A tool of several steps keeps a higher stage
// in between and so stays unfinished.
void SChart::SetDrawingToolState(int toolNo) {
    if (const SDrawingTool* tool = ToolAt(toolNo); tool && toolBeingCreated && tool->CreateStage < 1) {
        toolBeingCreated = 0;
        lastAddedTool = -1;
    }
}

void SChart::DeleteOtherChartPendingDrawingTool() {
    for (SChart& other : AreaWalk::All(*panel)) {
        if (&other != this && other.toolBeingCreated) {
            // The number is valid here because adding a tool sets it together with the flag.
            other.DeleteDrawingTool(other.lastAddedTool);
            panel->Paint();
        }
    }
}

// Leaves the part that was hit in the area, or none on a miss, so even a mere query changes what
// is held. Where tools overlap, the lowest number wins, which is the one painted first.
int SChart::ContainedDrawingToolNo(int atX, int atY) {
    if (toolCount > 0 && InHitStrip(atX, atY)) {
        // The hit test works on the scale of index 0, and another index may have left its own in
        // force.
        RecallMinMax(0);
        for (int toolNo = 0; toolNo < toolCount; ++toolNo)
            if (ContainedDrawingTool(toolNo, atX, atY))
                return toolNo;
    }
    hitPart = ToolHitPart::None;
    return -1;
}

int SChart::SetSelectedDrawingToolNo(int atX, int atY) {
    selectedTool = ContainedDrawingToolNo(atX, atY);
    return selectedTool;
}

int SChart::ContainedDrawingTool(int toolNo, int atX, int atY) {
    SDrawingTool* tool = ToolAt(toolNo);
    if (!tool)
        return 0;
    // Points lie on the middles of bars, so the whole width of a bar reaches them.
    const ToolHitPart part = tool->HitTest(0, x + GetX2Pos2X(atX, panel->visibleCount), y + ToPixel(atY));
    if (part == ToolHitPart::None)
        return 0;
    hitPart = tool->DragPart = part;
    return 1;
}

void SChart::DrawDrawingTool(CDC* dc, int rop) {
    // A hidden area keeps its old bounds, which other areas now cover.
    if (!visible)
        return;
    const SPanel::KeepAlive keepAlive(*panel);
    for (int toolNo = 0; toolNo < toolCount; ++toolNo)
        DrawDrawingToolNo(toolNo, dc, rop, tools[toolNo]->BlChangeVal != 1);
}

// Reprojecting works out the pixels from the tool's values on the scale of its own index. Without
// it the present pixels are painted, as during a drag. Handles are added for the selected tool
// only.
void SChart::DrawDrawingToolNo(int toolNo, CDC* dc, int rop, int reproject) {
    SDrawingTool* tool = ToolAt(toolNo);
    if (!tool || !dc || !dc->GetCurrentBitmap())
        return;
    const SPanel::KeepAlive keepAlive(*panel);
    const ScopedClip clip(*dc, PlotClip(tool->Kind().Is(kFullHeight)));
    if (reproject) {
        RecallMinMax(tool->IndexNo);
        tool->CalcPointPixels();
    }
    tool->Draw(dc, rop);
    if (tool == ToolAt(selectedTool))
        tool->DrawHandles(dc, rop);
}

}  // namespace vela
