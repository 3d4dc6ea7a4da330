/*
 * Edits one formula, either in full (kWrite) or only its variables and looks, and adds the extras
 * for an index on a chart. CopyFromProperty loads a draft, Declare builds the pages on it, and
 * CopyToProperty returns it, so the caller's index is untouched until then. Errors all come from
 * CheckFormula, which names one problem at a time; the name, variable and line checks each report
 * it only if it is theirs, and the check of the whole form catches the rest.
 */
#include "siblings/velascr/settings/index_dialogs.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/index_fields.h"
#include "siblings/velascr/settings/price_fields.h"

namespace vela {
namespace {

CString Numbered(const LangText& text, int position) {
    return Formatted("%s %d", text.c_str(), position + 1);
}

// One for each line that a formula of this kind can have.
std::vector<CString> LineTitles(IndexKind kind) {
    // The titles follow the positions in draft_.expression. For this kind expression[0] is the buy
    // line and expression[3] the one that clears a sale.
    if (kind == IndexKind::System)
        return {label::kBuy.c_str(), label::kBuyClear.c_str(), label::kSell.c_str(), label::kSellClear.c_str()};
    if (kind == IndexKind::BullBear)
        return {LangText{"강세", "Bull"}.c_str(), LangText{"약세", "Bear"}.c_str()};
    if (kind == IndexKind::Search)
        return {LangText{"조건", "Condition"}.c_str()};
    if (kind == IndexKind::Function)
        return {LangText{"결과", "Result"}.c_str()};
    std::vector<CString> titles;
    titles.reserve(kIndexLineCount);
    for (int line = 0; line < kIndexLineCount; ++line)
        titles.push_back(Numbered({"선", "Line"}, line));
    return titles;
}

// "(line 2, column 7)", counted in characters.
CString PlaceIn(const CString& text, int offset) {
    int line = 1;
    int column = 1;
    for (int at = 0; at < offset; at += IsLeadByte(text.GetAt(at)) ? 2 : 1) {
        const bool breaks = text.GetAt(at) == '\n';
        line += breaks;
        column = breaks ? 1 : column + 1;
    }
    return Formatted("(%s %d, %s %d)", LangText{"줄", "line"}.c_str(), line, LangText{"칸", "column"}.c_str(), column);
}

}  // namespace

void CFrmFormulaSetting::CopyFromProperty(const SIndex& index) {
    draft_ = index;
    // The results of the calculation are not edited, so the draft does not carry them.
    draft_.values = {};
    draft_.ownDates = {};
    // Kept as the baseline against which VariableProblem judges later input.
    givenValues_ = index.varValue;
    if (!index.protection.IsEmpty())
        SetPasswordProtected(1);
}

void CFrmFormulaSetting::CopyToProperty(SIndex& index) const {
    // The draft has empty values and dates, and the assignment below would wipe those of the
    // index. They are moved out first and put back afterwards. Assigning through SIndexProp leaves
    // alone what SIndex adds to it.
    auto values = std::move(index.values);
    auto dates = std::move(index.ownDates);
    static_cast<SIndexProp&>(index) = draft_;
    index.values = std::move(values);
    index.ownDates = std::move(dates);
}

// Opens the dialog on the variables and tells whether it was confirmed. The index itself is not
// changed; after true the caller gets the result with CopyToProperty.
bool CFrmFormulaSetting::Adjust(const SIndex& index) {
    SetMode(kAdjust);
    SetPage(kVariablesPage);
    CopyFromProperty(index);
    return Confirmed(*this);
}

void CFrmFormulaSetting::Declare(Form& form) {
    form.SetTitle(TitleWith(getIndexNameFromType(static_cast<int>(draft_.kind)), draft_.name));
    GeneralPage(form);
    VariablesPage(form);
    const std::vector<CString> titles = LineTitles(draft_.kind);
    for (int line = 0; line < std::ssize(titles); ++line) {
        // Outside write mode, lines without a formula get no page. The loop still counts them, so
        // `line` remains the index into the draft.
        if (mode_ == kWrite || !draft_.expression[line].IsEmpty()) {
            form.Page(titles[line]);
            LinePage(form, line);
        }
    }
    form.StartOnPage(page_);
    // What no field answers for: the names of the variables, and formulas that are out of sight.
    form.Check([this] {
        const auto problem = CheckFormula(draft_);
        // A negative line means that the fault lies outside the line formulas, so its reason can
        // be shown as it is. For a fault in a line the general message is used.
        if (problem && problem->line < 0)
            return CString(problem->error.reason);
        return Unless(!problem, {"수식을 계산할 수 없습니다.", "The formula cannot be calculated."});
    });
}

void CFrmFormulaSetting::GeneralPage(Form& form) {
    const LangText description{"설명", "Description"};
    form.Page(LangText{"일반", "General"});
    if (mode_ == kWrite) {
        form.Text(kNameLabel, draft_.name).Required().Check([this] { return NameProblem(); });
        form.Lines(description, draft_.description);
    } else {
        form.Readout(kNameLabel, draft_.name);
        form.Note(draft_.description);
        form.Switch(LangText{"차트에 표시", "Show on the chart"}, draft_.shown);
        form.Switch(LangText{"범례에 표시", "List in the legend"}, draft_.showTitle);
    }
    if (draft_.kind == IndexKind::Technical) {
        form.Text(LangText{"Y축 제목", "Axis caption"}, draft_.caption);
        BaseLineSection(form, draft_);
        form.Column();
        IndexScaleSection(form, draft_, sharePosition);
    }
}

void CFrmFormulaSetting::VariablesPage(Form& form) {
    form.Page(LangText{"변수", "Variables"});
    for (int variable = 0; variable < kIndexVariableCount; ++variable) {
        SString& name = draft_.varName[variable];
        SString& value = draft_.varValue[variable];
        const auto problem = [this, variable] { return VariableProblem(variable); };
        // Write mode offers each variable slot, even an unnamed one, so that new variables can be
        // added. Otherwise only named variables appear, with their names fixed as labels.
        if (mode_ == kWrite) {
            form.Text(Numbered({"변수", "Variable"}, variable), name);
            form.Text(Numbered({"값", "Value"}, variable), value).Beside().Check(problem);
        } else if (!name.IsEmpty()) {
            form.Text(name, value).Required().Check(problem);
        }
    }
    if (mode_ != kWrite && std::ranges::all_of(draft_.varName, &SString::IsEmpty))
        form.Note(LangText{"변수가 없는 수식입니다.", "This formula has no variables."});
    // Comes last because CFrmIndexSetting opens another column here for its own fields.
    DeclareExtras(form);
}

void CFrmFormulaSetting::LinePage(Form& form, int line) {
    if (draft_.kind == IndexKind::Technical)
        form.Text(LangText{"선 이름", "Line name"}, draft_.expName[line]);
    // Protection hides only the formula text; the line's name and look can still be edited.
    if (passwordProtected_)
        form.Note(kProtectedNote);
    else
        FormulaField(form, line);

    // A function has neither a series nor marks to style, so it gets no look section.
    if (draft_.kind == IndexKind::Technical)
        SeriesLookSections(form, draft_, line, backColor_);
    else if (draft_.kind != IndexKind::Function)
        MarkLookSection(form, draft_, line);
}

void CFrmFormulaSetting::FormulaField(Form& form, int line) {
    TextField& field = form.Lines(LangText{"수식", "Formula"}, draft_.expression[line]);
    field.Check([this, &field, line] {
        const auto problem = CheckFormula(draft_);
        // A problem in another line is left to that line's page, and an empty text means no
        // complaint here.
        if (!problem || problem->line != line)
            return CString();
        field.MarkError(problem->error.position);
        return problem->error.reason + " " + PlaceIn(draft_.expression[line], problem->error.position);
    });
}

CString CFrmFormulaSetting::NameProblem() const {
    const CString name = CString(draft_.name).Trim();
    // Case and outer spaces do not make a name different: " rsi " clashes with "RSI".
    if (std::ranges::any_of(takenNames, [&](const SString& taken) { return name.CompareNoCase(taken) == 0; }))
        return LangText{"같은 이름의 수식이 이미 있습니다.", "There is a formula of that name already."}.c_str();
    // Without variables, a fault among the names can only be this one's.
    SIndexProp nameAlone;
    nameAlone.name = name;
    nameAlone.kind = draft_.kind;
    const auto problem = CheckFormula(nameAlone);
    return problem && problem->line < 0 ? problem->error.reason : SString();
}

// A value is to blame when the formulas are sound with the values that they came with, but not with this one.
CString CFrmFormulaSetting::VariableProblem(int variable) const {
    // An unchanged value is not blamed, nor is any value while the whole draft is sound.
    if (draft_.varValue[variable] == givenValues_[variable] || !CheckFormula(draft_))
        return {};
    SIndexProp trial = draft_;
    trial.varValue = givenValues_;
    // The formulas fail even with the values they came with, so the fault is not in a value.
    if (CheckFormula(trial))
        return {};
    // Only this value is put in, so each is judged alone. If 5 and 20 were given and 0 and 30
    // entered, the first is tried as 0 with 20 and the second as 5 with 30.
    trial.varValue[variable] = draft_.varValue[variable];
    const auto problem = CheckFormula(trial);
    return problem ? problem->error.reason : SString();
}

void CFrmIndexSetting::Fill(const SPriceDataList& symbols, const SChartProperty& settings) {
    symbolTexts.Clear();
    // Keeps the order of `symbols`, so that symbolNo is a position in that list.
    for (const auto& data : symbols)
        symbolTexts.Add(data->GetSymbolInfo());
    showIlmokValue = settings.showIlmokValue;
    showIlmokBand = settings.showIlmokBand;
    ilmokBandStyle = settings.ilmokBandStyle;
    SetBkColor(settings.backColor);
}

// The way back for the three settings that Fill took over. The background colour is not returned,
// as the dialog only uses it.
void CFrmIndexSetting::GetIlmokSettings(SChartProperty& settings) const {
    settings.showIlmokValue = showIlmokValue;
    settings.showIlmokBand = showIlmokBand;
    settings.ilmokBandStyle = ilmokBandStyle;
}

void CFrmIndexSetting::DeclareExtras(Form& form) {
    form.Column();
    form.Section(LangText{"계산 대상", "Calculated from"});
    form.Choice(LangText{"종목", "Symbol"}, symbolNo, symbolTexts);
    // These settings belong to the chart and not to the index, so they travel through Fill and
    // GetIlmokSettings instead of the draft.
    if (isIlmok)
        IchimokuSection(form, showIlmokValue, showIlmokBand, ilmokBandStyle);
}

void CFrmUserIndex::Declare(Form& form) {
    form.SetTitle(LangText{"선 모양", "Line style"});
    // Without a display type to edit, only the pen is offered.
    if (displayType)
        DisplayTypeField(form, *displayType);
    PenFields(form, lineColor, lineStyle, lineWidth);
}

}  // namespace vela
