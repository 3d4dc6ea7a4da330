// The host's commands for the drawing tools: what the next press places, and changes to many tools at once.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <memory>

#include "panel/areas/area_walk.h"
#include "panel/mouse/gestures.h"
#include "panel/refusal.h"
#include "siblings/velascr/stamps.h"
#include "trading/orders/gestures.h"

namespace vela {
namespace {

// A selection in any shown area comes before the fallback: all areas are searched for one before
// any unselected tool is touched. Each pass returns on its first hit, so one command makes one
// deletion.
void DeleteSelectedOrLastTool(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.selectedTool >= 0)
            return area.DeleteDrawingTool(area.selectedTool);
    // With no selection, the highest-numbered tool of the first area that has tools goes. If two
    // areas hold 0 and 3 tools, that is number 2 of the second.
    for (SChart& area : AreaWalk::Shown(panel))
        if (area.toolCount > 0)
            return area.DeleteDrawingTool(area.toolCount - 1);
}

void DeleteEveryTool(SPanel& panel) {
    panel.specialChart->DeleteAllDrawingTool();
    for (SChart& area : AreaWalk::All(panel))
        area.DeleteAllDrawingTool();
}

void Arm(SPanel& panel, int type) {
    panel.drawingToolType = type;
    // A signal line that was asked for and never drawn must not turn the next tool into one.
    panel.tradingToolMode = 0;
}

// The panel owns the dialog whose callback refers back to it. A pick comes in through
// SetDrawingToolType like any host command; until then Select is armed, so a press places no
// stamp.
void OpenStampPicker(SPanel& panel) {
    panel.iconPicker = std::make_unique<CLmIconPickDlg>(nullptr);
    panel.iconPicker->onPick = [&panel](int type) { panel.SetDrawingToolType(type); };
    panel.iconPicker->Create(panel.wnd);
    panel.iconPicker->ShowWindow(SW_SHOW);
}

// The dialog and the notices can run host code that changes the areas. While the guard stands,
// what the panel has retired is not yet freed.
void AddTimeLine(SPanel& panel, SChart& area) {
    const SPanel::KeepAlive keepAlive(panel);
    if (!area.AddDrawingTool(DrawingToolType::TimeLine, 1))
        return;
    SDrawingTool& tool = *area.LastTool();
    // Finished before the host hears of it, which may then give a command that abandons unfinished tools.
    area.SetDrawingToolState(area.selectedTool);
    // A cancelled dialog takes the line away again. Its number is looked up afresh, because tools
    // may have been added or removed while the dialog was open.
    if (tool.ShowTradingSettingDialog())
        tool.EvaluateSignal();
    else
        area.DeleteDrawingTool(area.ToolNo(&tool));
    panel.SetDrawingToolType(DrawingToolType::Select);
}

// Gives -1 for a null area or an unknown name. Where several signal tools share a name, the lowest
// number wins.
int SignalToolNo(const SChart* area, const CString& name) {
    for (int toolNo = 0; area && toolNo < area->toolCount; ++toolNo)
        if (const SDrawingTool& tool = *area->tools[toolNo]; tool.BlSignalObject && tool.signalName == name)
            return toolNo;
    return -1;
}

}  // namespace

void EndPanelGestures(SPanel& panel) {
    panel.toolMoving = panel.boundaryDrag = panel.indexDrag = panel.areaDrag = 0;
    EndCrossHairDrag(panel);
}

void AbandonUnfinishedTools(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel)) {
        if (!area.toolBeingCreated)
            continue;
        // Draw returns at once while drawEnabled is off, so Paint is called then to bring the
        // window up to date from the surface.
        area.DeleteDrawingTool(area.lastAddedTool);
        // Any redraw since its first click has put the tool into the surface too.
        panel.drawEnabled ? panel.Draw() : panel.Paint();
    }
}

// Some values are commands that act at once, the rest are tools to arm. The two deletions leave
// the armed tool as it was, so the order check below can also act on a tool chosen earlier. Every
// path ends by abandoning half-drawn tools, even when Select is chosen.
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
        Arm(*this, static_cast<int>(DrawingToolType::Select));
    } else {
        Arm(*this, type);
    }
    // A tool chosen is a tool meant: the next press must not place or amend an order.
    if (IsToolArmed(*this))
        CancelOrderGesture(*this);
    AbandonUnfinishedTools(*this);
}

void SPanel::SetDrawingToolTrading(int type) try {
    if (GetBasePriceData()->GetBarCount() == 0)
        return;
    // A signal line chosen is a tool meant, as any other tool is.
    CancelOrderGesture(*this);
    // Disarms first, so a type that is none of the three below leaves Select armed.
    SetDrawingToolType(DrawingToolType::Select);
    const auto wanted = static_cast<DrawingToolType>(type);
    if (wanted == DrawingToolType::TrendLine || wanted == DrawingToolType::HorizontalLine) {
        SetDrawingToolType(wanted);
        // Must follow SetDrawingToolType, which clears this mode through Arm.
        tradingToolMode = 1;
    } else if (SChart* area = Area(GetPriceChartNo(kSelectedSymbol)); area && wanted == DrawingToolType::TimeLine) {
        // A time line is not armed for a press but added here, and only if the selected symbol has
        // a price chart.
        AddTimeLine(*this, *area);
        Draw();
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ShowDrawingToolTrading(int chartNo, const char* name) try {
    SChart* area = Area(chartNo);
    if (const int toolNo = SignalToolNo(area, name); toolNo >= 0) {
        // The selection is set first because the double-click call is given no tool number.
        area->selectedTool = toolNo;
        area->DoubleClickedDrawingTool(0, 0);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::DelDrawingToolTrading(int chartNo, const char* name) try {
    if (SChart* area = Area(chartNo))
        area->DeleteDrawingTool(SignalToolNo(area, name));
} catch (...) {
    Refused(*this);
}

// Areas without a selected tool are passed over. A selected tool that is not a rectangle ends the
// walk, but rectangles in earlier areas keep the text they have just been given.
void SPanel::SetDrawingToolText(const char* text) try {
    for (const auto& area : Areas()) {
        SDrawingTool* tool = area->ToolAt(area->selectedTool);
        if (tool && tool->type != DrawingToolType::Rectangle)
            return;
        if (tool)
            tool->Text = text;
    }
} catch (...) {
    Refused(*this);
}

void SPanel::MoveAllChartTool(int delta) {
    // The sum is taken as a double: a position near the top of the int range plus a positive delta
    // would overflow as an int before ToInt could deal with it.
    const auto move = [delta](int& pos) { pos = ToInt(1.0 * pos + delta, SVector::kMaxSize); };
    for (const auto& area : Areas()) {
        for (SDrawingTool* tool : area->Tools()) {
            for (ToolPoint* point : tool->Points())
                move(point->pos);
            for (int& pos : tool->PosArray)
                move(pos);
        }
    }
}

// Deletes only tools whose IndexNo finds an index in their area. Counting down keeps the numbers
// still to be visited valid when those above close up.
void SPanel::ClearDrawingTool(int /*unused*/) {
    for (SChart& area : AreaWalk::All(*this))
        for (int toolNo = area.toolCount - 1; toolNo >= 0; --toolNo)
            if (const SDrawingTool* tool = area.ToolAt(toolNo); tool && area.IndexAt(tool->IndexNo))
                area.DeleteDrawingTool(toolNo);
}

void SPanel::DeleteDrawingToolInSelectChart(int chartNo) {
    // Deleting tools sends notices, and a host may answer by deleting the area. The guard keeps a
    // retired area allocated until both deletions are done.
    const KeepAlive keepAlive(*this);
    SChart* area = Area(chartNo);
    specialChart->DeleteAllDrawingTool();
    if (area)
        area->DeleteAllDrawingTool();
}

}  // namespace vela
