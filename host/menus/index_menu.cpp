/*
 * Builds the Indices menu from two sources: the stored formulas, which can be added, and the
 * indices now in the panel, which can be set up or deleted. The entries carry the kind and name,
 * or the chart and index numbers, that they were built with, and pass them to the panel when
 * chosen. Slides and a sample user index are worked out here as well.
 */
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/type_names.h>

#include "host/feeding.h"
#include "host/menus/menu.h"

namespace vela::host {
namespace {

Menu FormulasToAdd(SPanel& panel) {
    Menu kinds;
    for (const IndexKind kind : kFormulaKinds) {
        Menu formulas = {
            Command({"목록에서 고르기...", "Browse..."},
                    [&panel, kind] { panel.ShowFrmChartChange(static_cast<int>(kind)); }),
            Separator(),
        };
        // The name is copied into the command because the list lives only as long as this loop,
        // while the command runs later.
        for (const FormulaEntry& formula : ListFormulas(kind))
            formulas.push_back(Command(formula.name, [&panel, kind, name = formula.name] {
                panel.AddIndex(name, kAreaByKind, kind, kSelectedSymbol);
            }));
        kinds.push_back(Submenu(getIndexNameFromType(static_cast<int>(kind)), formulas));
    }
    return kinds;
}

// The label counts areas from 1 but the action gets numbers from 0: an index in chart 1 reads "2
// " and its name. These numbers are positions, so they hold only until indices are added, moved or
// deleted. The action is copied into each item, since the argument may be a temporary.
Menu IndicesOnShow(SPanel& panel, const std::function<void(int chartNo, int indexNo)>& act) {
    Menu menu;
    for (int chartNo = 0; chartNo < panel.GetChartCount(); ++chartNo)
        for (int indexNo = 0; indexNo < panel.GetIndexCount(chartNo); ++indexNo)
            menu.push_back(Command(Formatted("%d  ", chartNo + 1) + panel.GetIndexProp(chartNo, indexNo)->name,
                                   [act, chartNo, indexNo] { act(chartNo, indexNo); }));
    return menu;
}

void StartSlides(SPanel& panel) {
    SAnsiStringList slides;
    panel.GetSlideList(slides);
    // A list that already has slides is kept; the three defaults go in only when it is empty.
    if (slides.GetSize() > 0)
        return;
    for (const char* name : {"MACD", "RSI", "Stochastic"})
        slides.Add(name);
    panel.SetSlideList(slides);
}

// The list is filled before turning, so that there is a slide to turn to on first use.
void Slide(SPanel& panel, void (SPanel::*turn)()) {
    StartSlides(panel);
    (panel.*turn)();
}

// The kind of series that a terminal works out itself: each bar's range from low to high.
void AddSampleUserIndex(SPanel& panel) {
    constexpr LangText kName{"고저폭", "High-low range"};
    // The returned id ties together the calls below, so the index has to be added first.
    const int id = panel.AddUserIndex(kName, kNewArea, static_cast<int>(IndexKind::User));
    const SPriceData& prices = *panel.GetBasePriceData();
    panel.SetExpName(id, 0, kName);
    panel.SetUserIndexPeriod(id, static_cast<int>(prices.period));
    panel.SetUserIndexDispType(id, 0, static_cast<int>(IndexDisplayType::DateBar));
    // Each bar adds one date and one value, which keeps the two in step. A bar with high 105 and
    // low 98 gives 7.
    for (int bar = 0; bar < prices.GetBarCount(); ++bar) {
        panel.AddUserIndexDate(id, prices.dateTime[bar]);
        panel.AddUserIndexData(id, 0, prices.high[bar] - prices.low[bar]);
    }
}

}  // namespace

Menu IndexMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    const auto edit = [&](int chartNo, int indexNo) { panel.ShowFrmIndexSetting(chartNo, indexNo); };
    const auto remove = [&](int chartNo, int indexNo) { panel.DeleteIndex(chartNo, indexNo, 0); };
    return {
        Submenu({"추가", "Add"}, FormulasToAdd(panel)),
        Submenu({"설정", "Settings"}, IndicesOnShow(panel, edit)),
        Submenu({"삭제", "Delete"}, IndicesOnShow(panel, remove)),
        Separator(),
        Command({"한 영역에 합치기", "Merge into one area"}, [&] { panel.MergeIndex(); }),
        Command({"영역마다 나누기", "Split into areas"}, [&] { panel.SplitIndex(); }),
        Separator(),
        Command({"다음 슬라이드", "Next slide"}, "PgDown", [&] { Slide(panel, &SPanel::SetSlideNext); }),
        Command({"이전 슬라이드", "Previous slide"}, "PgUp", [&] { Slide(panel, &SPanel::SetSlidePrev); }),
        Separator(),
        Command({"사용자 지표 예제 추가", "Add a sample user index"}, [&] { AddSampleUserIndex(panel); }),
        Command({"사용자 지표 모두 삭제", "Delete all user indices"}, [&] { panel.DeleteAllUserIndex(); }),
    };
}

}  // namespace vela::host
