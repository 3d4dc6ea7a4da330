// The drawing tools, and the menu of the right button.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/velalib/type_names.h>

#include <initializer_list>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

using enum DrawingToolType;

// The names come from the library, so the menu calls a tool what the library calls it.
CString NameOf(DrawingToolType type) {
    return getDrawingToolNameFromType(static_cast<int>(type));
}

// For a type that stays armed: the item is marked while the panel has this tool in hand.
MenuItem Mode(SPanel& panel, DrawingToolType type) {
    return Choice(NameOf(type), panel.ArmedTool() == type, [&panel, type] { panel.SetDrawingToolType(type); });
}

// Makes the same call as Mode but shows no mark, for types that act at once and are not a state to
// stay in.
MenuItem Action(SPanel& panel, DrawingToolType type) {
    return Command(NameOf(type), [&panel, type] { panel.SetDrawingToolType(type); });
}

// The list of types is read in full before the return, and the items keep only the panel and their
// own type.
MenuItem Family(SPanel& panel, const MenuText& text, std::initializer_list<DrawingToolType> types) {
    Menu menu;
    for (const DrawingToolType type : types)
        menu.push_back(Mode(panel, type));
    return Submenu(text, menu);
}

// New ones, and then those of the chart.
Menu SignalLines(SPanel& panel) {
    // The first three items start a new line of a given type. After them comes a submenu for each
    // signal line that the areas already hold.
    Menu menu;
    for (const DrawingToolType type : {TrendLine, HorizontalLine, TimeLine})
        menu.push_back(Command(NameOf(type), [&panel, type] { panel.SetDrawingToolTrading(static_cast<int>(type)); }));
    for (int area = 0; area < panel.chartCount; ++area) {
        for (const SDrawingTool* tool : panel.Area(area)->Tools()) {
            // An area's tools include ordinary drawings, which have no trading settings to show.
            if (!tool->BlSignalObject)
                continue;
            // The actions copy the area and the name and do not keep the tool's pointer, since the
            // tool may be gone by the time an item is chosen.
            const CString name = tool->signalName;
            const auto edit = [&panel, area, name] { panel.ShowDrawingToolTrading(area, name); };
            const auto remove = [&panel, area, name] { panel.DelDrawingToolTrading(area, name); };
            menu.push_back(Submenu(
                name, {Command({"매매 설정...", "Trading settings..."}, edit), Command({"삭제", "Delete"}, remove)}));
        }
    }
    return menu;
}

}  // namespace

Menu DrawMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    // The two switches at the end get these settings directly. It is a reference to the panel's
    // own properties, so a copy here would cut them off from the chart.
    SChartProperty& settings = *panel.GetChartProperty();
    return {
        Mode(panel, Select),
        Mode(panel, Copy),
        Separator(),
        Family(panel, {"선", "Lines"},
               {TrendLine, HorizontalLine, VerticalLine, CrossLine, ValueLine, Ray, RayUp, RayDown, AngleLine}),
        Family(panel, {"채널", "Channels"},
               {RegressionLine, RegressionChannel, StdDevChannel, StdErrChannel, Pitchfork, TrisectionLines,
                QuarterLines}),
        Family(panel, {"피보나치", "Fibonacci"}, {FibonacciRetracement, FibonacciFan, FibonacciArc, FibonacciTimeZone}),
        Family(panel, {"팬과 사이클", "Fans and cycles"},
               {GannFan, GannGrid, SpeedResistanceFan, SpeedResistanceArc, ThirdsFan, CycleLines, NumberedTimeLines,
                ElliottWave}),
        Family(panel, {"측정", "Measures"},
               {PriceChangeLine, PriceChangeLine2, PeriodChangeLine, PeriodAnalysis, Triangle}),
        Family(panel, {"도형과 글", "Shapes and text"}, {Rectangle, Ellipse, Pencil, TextBox}),
        Submenu({"신호선", "Signal lines"}, SignalLines(panel)),
        Action(panel, StampPicker),
        Separator(),
        Action(panel, DeleteSelected),
        Action(panel, DeleteAll),
        Separator(),
        Switch({"끌어서 확대", "Zoom by dragging"}, settings.zoomByDrag),
        Switch({"끌어서 영역 크기 조절", "Resize areas by dragging"}, settings.resizeByDrag),
    };
}

// Collects what can be done at one point, so its length varies and it may be empty. The actions
// copy the point, which is a parameter and gone after the return, but refer to the panel.
Menu MenuAt(Terminal& terminal, CPoint at) {
    SPanel& panel = terminal.Panel();
    Menu menu;
    if (panel.ArmedTool() != Select)
        menu.push_back(Command({"그리기 끝내기", "Stop drawing"}, [&] { panel.SetDrawingToolType(Select); }));
    // In special mode the deletion is offered without asking whether a tool lies under the point.
    if (panel.specialMode || panel.IsDrawingToolDeletable(at.x, at.y))
        menu.push_back(
            Command({"이 도구 삭제", "Delete this tool"}, [&, at] { panel.DeleteDrawingToolPos(at.x, at.y); }));
    // Special mode offers nothing about indices or areas, so the menu ends here with two items at
    // most.
    if (panel.specialMode)
        return menu;

    // The settings item takes deleteAreaNo and deleteIndexNo from the panel right after this test
    // and copies them into its action. Reading them only when the item is chosen could name
    // another index, if the panel had changed them meanwhile. The deletion below goes by the point
    // instead.
    if (panel.IsIndexDeletable(at.x, at.y)) {
        menu.push_back(Command(
            {"이 지표 설정...", "Settings of this index..."},
            [&, area = panel.deleteAreaNo, index = panel.deleteIndexNo] { panel.ShowFrmIndexSetting(area, index); }));
        menu.push_back(Command({"이 지표 삭제", "Delete this index"}, [&, at] { panel.DeleteIndexPos(at.x, at.y); }));
    }
    // A negative number means that the point is in no area, and the three items are left out.
    // Replacing goes by the area's number, while adding and deleting go by the point.
    if (const int area = panel.GetChartNo(at.x, at.y); area >= 0) {
        menu.push_back(
            Command({"여기에 지표 추가...", "Add an index here..."}, [&, at] { panel.ShowInsertIndex(at); }));
        menu.push_back(Command({"이 영역의 지표 바꾸기...", "Replace this area's indices..."},
                               [&, area] { panel.ShowReplaceIndex(area); }));
        menu.push_back(Command({"이 영역 삭제", "Delete this area"}, [&, at] { panel.DeleteSubChartPos(at.x, at.y); }));
    }
    return menu;
}

}  // namespace vela::host
