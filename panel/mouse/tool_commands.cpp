// The host's commands for the drawing tools: what the next press places, and changes to many tools at once.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <memory>

#include "panel/areas/area_walk.h"
#include "siblings/velascr/stamps.h"

namespace vela {
namespace {

void DeleteSelectedOrLastTool(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.selectedTool >= 0)
            return area.DeleteDrawingTool(area.selectedTool);
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.toolCount > 0)
            return area.DeleteDrawingTool(area.toolCount - 1);
}

void DeleteEveryTool(SPanel& panel) {
    panel.specialChart->DeleteAllDrawingTool();
    for (SChart& area : AreaWalk::All(panel))
        area.DeleteAllDrawingTool();
}

void OpenStampPicker(SPanel& panel) {
    panel.iconPicker = std::make_unique<CLmIconPickDlg>(nullptr);
    panel.iconPicker->onPick = [&panel](int type) { panel.SetDrawingToolType(type); };
    panel.iconPicker->Create(panel.wnd);
    panel.iconPicker->ShowWindow(SW_SHOW);
}

void AbandonUnfinishedTools(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel)) {
        if (!area.toolBeingCreated)
            continue;
        area.DeleteDrawingTool(area.lastAddedTool);
        // Any redraw since its first click has put the tool into the surface too.
        panel.drawEnabled ? panel.Draw() : panel.Paint();
    }
}

}  // namespace

void SPanel::SetDrawingToolType(int type) {
    const auto command = static_cast<DrawingToolType>(type);
    if (command == DrawingToolType::DeleteSelected) {
        DeleteSelectedOrLastTool(*this);
        Draw();
    } else if (command == DrawingToolType::DeleteAll) {
        DeleteEveryTool(*this);
        Draw();
    } else if (command == DrawingToolType::StampPicker) {
        OpenStampPicker(*this);
        drawingToolType = static_cast<int>(DrawingToolType::Select);
    } else {
        drawingToolType = type;
    }
    AbandonUnfinishedTools(*this);
}

void SPanel::SetDrawingToolText(const char* text) {
    for (const auto& area : Areas()) {
        SDrawingTool* tool = area->ToolAt(area->selectedTool);
        if (tool && tool->type != DrawingToolType::Rectangle)
            return;
        if (tool)
            tool->text = text;
    }
}

void SPanel::MoveAllChartTool(int delta) {
    const auto move = [delta](int& pos) { pos = ToInt(1.0 * pos + delta, SVector::kMaxSize); };
    for (const auto& area : Areas()) {
        for (SDrawingTool* tool : area->Tools()) {
            for (ToolPoint* point : tool->Points())
                move(point->pos);
            for (int& pos : tool->posArray)
                move(pos);
        }
    }
}

void SPanel::ClearDrawingTool(int /*unused*/) {
    for (SChart& area : AreaWalk::All(*this))
        for (int toolNo = area.toolCount - 1; toolNo >= 0; --toolNo)
            if (const SDrawingTool* tool = area.ToolAt(toolNo); tool && area.IndexAt(tool->indexNo))
                area.DeleteDrawingTool(toolNo);
}

void SPanel::DeleteDrawingToolInSelectChart(int chartNo) {
    const KeepAlive keepAlive(*this);
    SChart* area = Area(chartNo);
    specialChart->DeleteAllDrawingTool();
    if (area)
        area->DeleteAllDrawingTool();
}

}  // namespace vela
