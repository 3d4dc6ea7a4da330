// The mouse, drawing tools and read-outs.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// Half of the entries are zero. The button flags can also reach a plain move, without any press
// before it.
UINT Keys(Rig& rig) {
    return rig.dice.OneOf<UINT>({0, 0, 0, 0, MK_CONTROL, MK_SHIFT, MK_RBUTTON, MK_LBUTTON});
}

// Like Press, records the position in the rig before telling the panel.
void Move(Rig& rig, CPoint to, UINT keys) {
    rig.mouse = to;
    rig.panel->MouseMove(keys, to.x, to.y);
}

void Press(Rig& rig, CPoint at, UINT keys) {
    rig.mouse = at;
    // The flag for the left button is added here, since Windows reports it as held during its own
    // press.
    rig.panel->MouseDown(keys | MK_LBUTTON, at.x, at.y);
}

// Adds no button flag and leaves rig.mouse alone. In Click and Drag the pointer is already at this
// point.
void Release(Rig& rig, CPoint at, UINT keys) {
    rig.panel->MouseUp(keys, at.x, at.y);
}

void Click(Rig& rig, CPoint at, UINT keys) {
    Press(rig, at, keys);
    Release(rig, at, keys);
}

void DoubleClick(Rig& rig, CPoint at) {
    Click(rig, at, 0);
    // FormDblClick takes no position, so the click before it is what tells the panel where the
    // mouse is.
    rig.panel->FormDblClick();
}

// Hovers first, so that the panel sees the pointer arrive before the button goes down. The way to
// the end is a single move with the button held.
void Drag(Rig& rig, CPoint from, CPoint to, UINT keys) {
    Move(rig, from, keys);
    Press(rig, from, keys);
    Move(rig, to, keys | MK_LBUTTON);
    Release(rig, to, keys);
}

// Expects the caller to have chosen a tool already; PlaceTool and PlaceSignalTool differ only in
// how they do so.
void PlaceArmedTool(Rig& rig, CPoint from, CPoint to) {
    Drag(rig, from, to, 0);
    // A tool still tracking after the drag wants another point, and gets one click where the drag
    // began.
    if (rig.panel->toolTracking)
        Click(rig, from, 0);
    // Goes back to selecting whether or not the tool was finished, so that later presses do not go
    // on placing it.
    rig.panel->SetDrawingToolType(DrawingToolType::Select);
}

void PlaceTool(Rig& rig, int type, CPoint from, CPoint to) {
    rig.panel->SetDrawingToolType(type);
    PlaceArmedTool(rig, from, to);
}

void PlaceSignalTool(Rig& rig, int type, CPoint from, CPoint to) {
    rig.panel->SetDrawingToolTrading(type);
    PlaceArmedTool(rig, from, to);
}

int SignalToolType(Rig& rig) {
    using enum DrawingToolType;
    // Only these four types are drawn for signal tools. The int is what both PlaceSignalTool and
    // the table entry pass on.
    return static_cast<int>(rig.dice.OneOf({TrendLine, HorizontalLine, TimeLine, Ellipse}));
}

// For a member that takes an area and the name of one of its signal tools.
Action CallWithSignalName(const char* name, auto member) {
    const auto call = [=](SPanel& panel, int chartNo, int toolNo) {
        // Either number may lead nowhere, and the member then gets an empty name. The name is
        // passed as a CString of its own, so it outlasts a tool that the member deletes.
        const SDrawingTool* tool = panel.Area(chartNo) ? panel.Area(chartNo)->ToolAt(toolNo) : nullptr;
        std::invoke(member, panel, chartNo, tool ? CString(tool->signalName) : CString());
    };
    return Call(name, call, AreaNo, ToolNo);
}

// Supplies the two output arguments, which the table cannot draw, and drops what comes back.
void FindIndex(SPanel& panel, int x, int y) {
    int chartNo = 0;
    int indexNo = 0;
    panel.GetContainedIndexInfo(x, y, chartNo, indexNo);
}

// SetDrawingToolType is overloaded, and a template cannot deduce which one is meant from its bare
// name. The type given here picks the one that takes an int.
constexpr void (SPanel::*kSetToolType)(int) = &SPanel::SetDrawingToolType;

}  // namespace

// Press and release are also actions of their own, so a button can stay down while other actions
// run, or come up without a press. CallAt is for members whose first arguments are a position.
Actions MouseActions() {
    return {
        Do("move", Move, Point, Keys).Often(10),
        Do("press", Press, Point, Keys).Often(3),
        Do("release", Release, Point, Keys).Often(3),
        Do("click", Click, Point, Keys).Often(),
        Do("double click", DoubleClick, Point).Often(),
        Do("drag", Drag, Point, Point, Keys).Often(8),
        Call("FormDblClick", &SPanel::FormDblClick),

        CallAt("GetChartNo", &SPanel::GetChartNo),
        CallAt("GetBoundaryNo", &SPanel::GetBoundaryNo),
        CallAt("IsIndexContained", &SPanel::IsIndexContained),
        CallAt("GetContainedIndexInfo", FindIndex),
        CallAt("IsSelectedIndexChanged", &SPanel::IsSelectedIndexChanged),
        CallAt("SetSelectedIndexNo", &SPanel::SetSelectedIndexNo),
        Call("IsIndexDoubleClicked", &SPanel::IsIndexDoubleClicked),
        CallAt("IsIndexDeletable", &SPanel::IsIndexDeletable),
        CallAt("DeleteIndexPos", &SPanel::DeleteIndexPos),
        CallAt("DeleteSubChartPos", &SPanel::DeleteSubChartPos),
        CallAt("IsDrawingToolDeletable", &SPanel::IsDrawingToolDeletable),
        CallAt("DeleteDrawingToolPos", &SPanel::DeleteDrawingToolPos),
        CallAt("IsDrawingToolContained", &SPanel::IsDrawingToolContained),

        Do("place a tool", PlaceTool, ToolType, Point, Point).Often(8),
        Do("place a signal tool", PlaceSignalTool, SignalToolType, Point, Point).Often(3),
        Call("SetDrawingToolType", kSetToolType, ToolType).Often(2),
        Call("SetDrawingToolTrading", &SPanel::SetDrawingToolTrading, SignalToolType),
        CallWithSignalName("ShowDrawingToolTrading", &SPanel::ShowDrawingToolTrading),
        CallWithSignalName("DelDrawingToolTrading", &SPanel::DelDrawingToolTrading),
        Call("SetDrawingToolText", &SPanel::SetDrawingToolText, Text),
        Call("OnTextEditEnd", &SPanel::OnTextEditEnd, X, Y, X, Y, Flag, ToolNo, Text),
        Call("MoveAllChartTool", &SPanel::MoveAllChartTool, Count),
        Call("DeleteDrawingTool", &SPanel::DeleteDrawingTool),
        Call("ClearDrawingTool", &SPanel::ClearDrawingTool, Flag).Seldom(),
        Call("DeleteDrawingToolInSelectChart", &SPanel::DeleteDrawingToolInSelectChart, AreaNo).Seldom(),

        CallAt("SetToolTipText", &SPanel::SetToolTipText, Flag).Often(2),
        CallAt("DrawMouseTrace", &SPanel::DrawMouseTrace),
        CallAt("ShowMemoValues", &SPanel::ShowMemoValues),
        CallAt("DrawDataTrack", &SPanel::DrawDataTrack, Flag),
        CallAt("DrawDataGrid", &SPanel::DrawDataGrid),
    };
}

}  // namespace vela::driver
