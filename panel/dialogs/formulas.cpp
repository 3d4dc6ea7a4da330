// The dialogs that change stored formulas, and those that pick one to show.
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <optional>

#include "panel/areas/replace_index.h"
#include "panel/dialogs/price_dialog.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/choice_dialogs.h"
#include "siblings/velascr/settings/formula_manager.h"
#include "siblings/velascr/settings/index_dialogs.h"

namespace vela {
namespace {

// Runs the dialogs for formulas along two paths: editing a stored definition, and picking a name
// to put on the panel. The picking methods go through PickIndex, which yields nothing on cancel,
// and then add, insert or replace by that name. ShowFrmSideBarSetting chooses an editor by kind,
// and its formula kinds end in EditStoredFormula, which reads the expression, lets the dialog
// change it and writes it back. The SPanel methods hand exceptions to Refused.
std::optional<SString> PickIndex(const SPanel& panel, IndexKind kind = IndexKind::Technical) {
    CFrmChartChange dialog;
    dialog.kind = kind;
    dialog.buildDefaultLayout = panel.chartProperty->buildDefaultLayout;
    if (!Confirmed(dialog))
        return std::nullopt;
    SString name;
    dialog.CopyToProperty(name);
    return name;
}

// A picked name is tested in a fixed order: the day candle label stands for the price chart, a
// name that IsDBIndex accepts becomes a technical index, and whatever is left is added as a user
// index.
void AddTechnical(SPanel& panel, const SString& name) {
    if (label::kDayCandle.Matches(name)) {
        // A negative number means that the selected symbol has no price chart yet; otherwise
        // picking the candles again adds nothing.
        if (panel.GetPriceChartNo(kSelectedSymbol) < 0)
            panel.AddIndex(kPriceChartName, kAreaByKind, IndexKind::Price, kSelectedSymbol);
    } else if (panel.IsDBIndex(name, 0)) {
        panel.AddIndex(name, kAreaByKind, IndexKind::Technical, kSelectedSymbol);
    } else {
        panel.AddUserIndex(name, kAreaByKind, static_cast<int>(IndexKind::User));
    }
}

// The formula comes by value and serves as a scratch copy for the dialog. The result says whether
// the user accepted: a failed write raises an alert but still returns true, while an unknown
// formula or a cancel returns false.
bool EditStoredFormula(SPanel& panel, CFrmFormulaSetting& dialog, SIndex formula, const LangText& notFound) {
    // Kept apart because CopyToProperty writes into the formula; the expression must go back under
    // the name it was read from.
    const SString name = formula.name;
    if (!formula.ReadExpression(name, "", "")) {
        panel.Alert(notFound);
        return false;
    }
    if (!dialog.Adjust(formula))
        return false;
    dialog.CopyToProperty(formula);
    if (!formula.WriteExpression(name, 0, 0))
        panel.Alert(kFormulaWriteFailed, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void EditStoredIndex(SPanel& panel, const char* name) {
    CFrmIndexSetting dialog;
    dialog.Fill(panel.priceDataList, *panel.chartProperty);
    dialog.symbolNo = panel.priceDataList.GetSymbolNoFromID(panel.GetBasePriceDataID());
    dialog.isIlmok = label::kIchimoku.Matches(name);
    // These settings go into the chart property, not into the formula, so they are taken only
    // after acceptance; a cancel leaves the property as it was.
    if (EditStoredFormula(panel, dialog, SIndex(name, IndexKind::Technical), label::kIndexNotFound))
        dialog.GetIlmokSettings(*panel.chartProperty);
}

}  // namespace

void SPanel::ShowFrmEqManager() try {
    CFrmExpManager dialog;
    dialog.SetBkColor(chartProperty->backColor);
    Confirmed(dialog);
    // The changed flag decides, not the way the dialog was closed, so formulas changed before a
    // cancel are reloaded too.
    if (!dialog.changed)
        return;
    FunctionList.Clear();
    SetFunction();
    SetCandle();
    // The host is told last, when the panel itself has taken up the changed formulas.
    Notify(WM_CHART_FORMULAS_CHANGED);
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmSideBarSetting(int kind, const char* name, int symbolID) try {
    const auto edited = static_cast<IndexKind>(kind);
    if (edited == IndexKind::Price) {
        // A set of lines equal to the default is dropped rather than kept. An empty srLines
        // compares unequal and is left alone, as is everything after a cancel.
        if (SPriceData* data = RunPriceDialog(*this, symbolID); data && data->srLines == SSRLines())
            data->srLines.reset();
    } else if (edited == IndexKind::Technical) {
        EditStoredIndex(*this, name);
    } else if (edited == IndexKind::Search) {
        CFrmSearchSetting dialog;
        EditStoredFormula(*this, dialog, SIndex(name, edited), label::kSearchNotFound);
    } else if (edited == IndexKind::System) {
        CFrmSystemSetting dialog;
        EditStoredFormula(*this, dialog, SIndex(name, edited), label::kSystemNotFound);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmChartChange(int kind) try {
    const auto added = static_cast<IndexKind>(kind);
    const auto name = PickIndex(*this, added);
    if (!name)
        return;
    // Looked up after the dialog has closed, so that it fits the areas as they are now. Bull-bear,
    // search and system indices join the selected symbol's price area; technical ones are placed
    // by AddTechnical.
    const int priceArea = GetPriceChartNo(kSelectedSymbol);
    if (added == IndexKind::Technical)
        AddTechnical(*this, *name);
    else if (added == IndexKind::BullBear)
        AddIndex(*name, priceArea, added, kSelectedSymbol);
    else if (added == IndexKind::Search)
        AddSearch(*name, priceArea, kind, kSelectedSymbol);
    else if (added == IndexKind::System)
        AddSystem(*name, priceArea, kind, kSelectedSymbol);
    Calc();
    ResizeChart();
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::ShowInsertIndex(CPoint point) try {
    const auto name = PickIndex(*this);
    if (!name)
        return;
    const bool prices = label::kDayCandle.Matches(*name);
    // Candles go in only while the selected symbol has no price chart, and under kPriceChartName
    // instead of the picked label. Any other name is inserted at the point as it is.
    if (!prices || GetPriceChartNo(kSelectedSymbol) < 0)
        InsertIndex(static_cast<int>(IndexKind::Technical), prices ? kPriceChartName : name->c_str(), point.x, point.y);
} catch (...) {
    Refused(*this);
}

void SPanel::ShowReplaceIndex(int chartNo) try {
    // Taken before the dialog opens, because the area is used again after it closes.
    const KeepAlive keepAlive(*this);
    const SChart* area = Area(chartNo);
    // An unknown area number gives an empty name without opening the dialog, and so ends like a
    // cancel.
    if (const auto name = area ? PickIndex(*this) : std::nullopt)
        ReplaceAreaContent(*this, AreaNo(area), *name);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
