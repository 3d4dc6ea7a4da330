// Areas and indices, through the panel and through the area itself.
#include <veladraw/chart.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// For a member of an area, or a function that takes the area first.
Action CallArea(const char* name, auto member, auto... draws) {
    // The area is looked up when the action runs, because earlier steps may have deleted or moved
    // it. A number without an area makes the step do nothing, though its line is already in the
    // trace by then.
    const auto call = [=](SPanel& panel, int chartNo, auto... arguments) {
        if (SChart* area = panel.Area(chartNo))
            std::invoke(member, *area, arguments...);
    };
    // AreaNo goes first among the draws because call takes the area number right after the panel.
    // The trace therefore shows that number ahead of the member's own arguments.
    return Call(name, call, AreaNo, draws...);
}

// Names and kinds drawn apart seldom match.
void AddStockIndex(Rig& rig, int chartNo, int symbolID) {
    // Ties a name to its kind, so that one choice settles both.
    struct Formula {
        const char* name;
        IndexKind kind;
    };
    // Both IndexName draws are made before the choice, even when a fixed name wins. Braces
    // evaluate from left to right, so the order of the draws does not depend on the compiler.
    const Formula formula = rig.dice.OneOf<Formula>({{IndexName(rig), IndexKind::Technical},
                                                     {IndexName(rig), IndexKind::Technical},
                                                     {"Hammer", IndexKind::Search},
                                                     {"MA Trend", IndexKind::BullBear},
                                                     {"MA Cross", IndexKind::System}});
    // The name is chosen inside the action, after Do has traced the drawn arguments, so it needs a
    // line of its own. Writing it before AddIndex keeps it in the trace even if that call does not
    // return.
    rig.trace.Line(" ", formula.name);
    rig.panel->AddIndex(formula.name, chartNo, formula.kind, symbolID);
}

// The answers are dropped, so these calls test only that the panel can be asked with any drawn
// numbers, including ones that fit no area or index.
void LookUp(SPanel& panel, int chartNo, int indexNo, int kind) {
    panel.GetChartProp(chartNo);
    panel.GetIndexCount(chartNo);
    panel.GetIndexProp(chartNo, indexNo);
    // This call gets pointers to the local copies, so whatever it writes there reaches neither the
    // caller nor the trace. It comes last so that the calls above still see the numbers as drawn.
    panel.GetFirstIndex(kind, &chartNo, &indexNo);
}

void SetSlides(SPanel& panel, const char* first, const char* second) {
    // No draw yields a whole list, so two separately drawn names are packed into one here. Nothing
    // keeps them from being equal.
    SAnsiStringList names;
    names.Add(first);
    names.Add(second);
    panel.SetSlideList(names);
}

// A copy of any index of either panel.
void CopyIndex(Rig& rig, int toChart, int fromChart, int fromIndex) {
    // Two areas are needed, so this goes through Do with the rig instead of CallArea, and both
    // lookups must succeed. The two numbers may be equal, and then an area receives a copy of one
    // of its own indices.
    SChart* to = rig.panel->Area(toChart);
    const SChart* from = rig.panel->Area(fromChart);
    if (to && from)
        to->AddIndex(from->IndexAt(fromIndex));
}

void PointAt(SChart& area, int x, int y) {
    // These start at 0 so that the later calls have defined arguments even if the first one leaves
    // them alone.
    int indexNo = 0;
    int expNo = 0;
    int dataIndex = 0;
    area.GetMousePointedObject(x, y, indexNo, expNo, dataIndex);
    area.ContainedIndexNo(x, y, expNo);
    // Asks about the index number that GetMousePointedObject left behind, so it has to follow that
    // call.
    area.ContainedExp(indexNo, x, y, dataIndex);
    area.ContainedTitle(x, y);
}

// The number n is drawn apart from the point and is not taken from the first call's answer. The
// other three calls may thus get a number that does not belong to anything at x, y.
void PointAtOrders(SChart& area, int x, int y, int n) {
    area.ContainedOrdInfoNo(x, y);
    area.ContainedOrdPosInfo(n, x, y);
    area.ContainedOrdInfo(n, x, y);
    area.GetOrdPosToolTip(n, x, y);
}

// The overloads, by name.
constexpr int (SPanel::*kAddIndex)(const char*, int, int, int) = &SPanel::AddIndex;
// An overloaded member cannot be passed to an auto parameter by name alone, so the pointer type
// picks the overload. This one takes the kind before the name, the reverse of kAddIndex.
constexpr int (SPanel::*kInsertIndexAtPoint)(int, const char*, int, int) = &SPanel::InsertIndex;
// Takes numbers only, so it works with an index that is already in the panel.
constexpr void (SPanel::*kInsertIndexAsArea)(int, int, int) = &SPanel::InsertIndex;
constexpr int (SPanel::*kDeleteIndex)(int, int, int) = &SPanel::DeleteIndex;
// Takes no arguments, so its effect rests on the state that earlier steps left in the panel.
constexpr void (SPanel::*kDeleteSelectedIndices)() = &SPanel::DeleteIndex;
// The area's overloads take no area number, because CallArea has already found the area.
constexpr int (SChart::*kAddIndexToArea)(const char*, int, int) = &SChart::AddIndex;
constexpr int (SChart::*kAddToolToArea)(int, int) = &SChart::AddDrawingTool;

}  // namespace

// Each row pairs a call with the draws for its arguments, in the order of the parameters. A wrong
// count does not compile, but two swapped int draws do. Weights steer the mix: a plain row has 2,
// Often() makes it 10, Often(2) makes it 4 and Seldom() sets 1. Adding a stock index thus
// outweighs deleting one by 10 to 4, and DeleteAllChart stays rare, so that areas and indices can
// pile up for the other rows to work on.
Actions AreaActions() {
    // Rows with the same name, such as the two for InsertIndex, are separate actions, each with
    // its own weight and run counter.
    return {
        Call("InitChart", &SPanel::InitChart, Period),
        Call("InitTickChart", &SPanel::InitTickChart).Seldom(),
        Call("SelectChart", &SPanel::SelectChart, AreaNo),
        Call("AddChart", &SPanel::AddChart).Seldom(),
        Call("InsertChart", &SPanel::InsertChart, AreaNo).Seldom(),
        Call("MoveChart", &SPanel::MoveChart, AreaNo, AreaNo),
        Call("ShowChart", &SPanel::ShowChart, AreaNo, MostlyOn),
        Call("DeleteChart", &SPanel::DeleteChart, AreaNo).Often(2),
        Call("DeleteAllChart", &SPanel::DeleteAllChart).Seldom(),
        Call("GetPriceChartNo", &SPanel::GetPriceChartNo, SymbolID),
        Call("look up an index", LookUp, AreaNo, IndexNo, Kind),

        Do("add a stock index", AddStockIndex, TargetArea, SymbolID).Often(),
        Call("AddIndex", kAddIndex, IndexName, TargetArea, Kind, SymbolID).Often(2),
        Call("InsertIndex", kInsertIndexAtPoint, Kind, IndexName, X, Y),
        Call("InsertIndex", kInsertIndexAsArea, AreaNo, AreaNo, IndexNo),
        Call("MoveIndex", &SPanel::MoveIndex, AreaNo, AreaNo, IndexNo).Often(2),
        Call("SwapIndex", &SPanel::SwapIndex, AreaNo, IndexNo, AreaNo, IndexNo),
        Call("DeleteIndex", kDeleteIndex, AreaNo, IndexNo, Flag).Often(2),
        Call("DeleteIndex", kDeleteSelectedIndices),
        Call("DeletePriceIndex", &SPanel::DeletePriceIndex, SymbolID).Seldom(),
        Call("MergeIndex", &SPanel::MergeIndex),
        Call("SplitIndex", &SPanel::SplitIndex).Seldom(),
        Call("IsDBIndex", &SPanel::IsDBIndex, IndexName, Kind),
        Call("SetUseCandlePattern", &SPanel::SetUseCandlePattern, Flag),
        Call("SetEquityCurve", &SPanel::SetEquityCurve, Flag),
        Call("SetSlideList", SetSlides, IndexName, IndexName),
        Call("SetSlideNext", &SPanel::SetSlideNext),
        Call("SetSlidePrev", &SPanel::SetSlidePrev),

        CallArea("area AddIndex", kAddIndexToArea, IndexName, Kind, SymbolID),
        CallArea("area DeleteIndex", &SChart::DeleteIndex, IndexNo),
        CallArea("area AddDrawingTool", kAddToolToArea, ToolType, Flag),
        CallArea("area DeleteDrawingTool", &SChart::DeleteDrawingTool, ToolNo),
        CallArea("area DeleteAllDrawingTool", &SChart::DeleteAllDrawingTool).Seldom(),
        CallArea("area Calc", &SChart::Calc, Flag),
        CallArea("area CalcLast", &SChart::CalcLast),
        CallArea("area Draw", &SChart::Draw),
        CallArea("area SetMinMax", &SChart::SetMinMax, IndexNo),
        CallArea("area SetLogY", &SChart::SetLogY, IndexNo, Flag),
        CallArea("area SetInvertY", &SChart::SetInvertY, IndexNo, Flag),
        CallArea("area SetShareY", &SChart::SetShareY, IndexNo),
        CallArea("area GetX2Pos2X", &SChart::GetX2Pos2X, X, Count),
        CallArea("area GetXCenter", &SChart::GetXCenter, Count, Count),
        CallArea("area GetYPos", &SChart::GetYPos, Price, Price, Price),
        CallArea("area GetPos2Y", &SChart::GetPos2Y, Y, Price, Price),
        CallArea("area GetPriceNameWithValue", &SChart::GetPriceNameWithValue, IndexNo, Count),
        CallArea("area SetSelectedIndexNo", &SChart::SetSelectedIndexNo, X, Y),
        CallArea("area DoubleClickedIndexNo", &SChart::DoubleClickedIndexNo, X, Y),
        CallArea("area DoubleClickedDrawingTool", &SChart::DoubleClickedDrawingTool, X, Y),
        Call("GetUseCandlePattern", &SPanel::GetUseCandlePattern),
        Do("area AddIndex a copy", CopyIndex, AreaNo, AreaNo, IndexNo),
        CallArea("area DeleteContents", &SChart::DeleteContents).Seldom(),
        CallArea("area RecallMinMax", &SChart::RecallMinMax, IndexNo),
        CallArea("area GetXPos", &SChart::GetXPos, Price, Price, Price),
        CallArea("area GetX2Pos", &SChart::GetX2Pos, X, Count),
        CallArea("area MouseDown", &SChart::MouseDown, Below<16>, X, Y),
        CallArea("area MouseMove", &SChart::MouseMove, Below<16>, X, Y),
        CallArea("area MouseUp", &SChart::MouseUp, Below<16>, X, Y),
        CallArea("area point at indices", PointAt, X, Y),
        CallArea("area point at orders", PointAtOrders, X, Y, Below<4>),
        CallArea("area ContainedOrdInfoList", &SChart::ContainedOrdInfoList, X, Y),
        CallArea("area ContainedDrawingToolNo", &SChart::ContainedDrawingToolNo, X, Y),
        CallArea("area SetSelectedDrawingToolNo", &SChart::SetSelectedDrawingToolNo, X, Y),
        CallArea("area ContainedDrawingTool", &SChart::ContainedDrawingTool, ToolNo, X, Y),
        CallArea("area SetDrawingToolState", &SChart::SetDrawingToolState, ToolNo),
        CallArea("area DeleteOtherChartPendingDrawingTool", &SChart::DeleteOtherChartPendingDrawingTool),
    };
}

}  // namespace vela::driver
