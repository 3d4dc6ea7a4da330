/*
 * Lists the formulas of one kind and lets the user create, edit and delete them in the store. The
 * dialog keeps three things in step: entries_ is the list, selected_ a position in it and formula_
 * the full formula at that position. Reload renews all three and ReadSelected only the last, so
 * every change of kind or of the store goes through Reload. Edit hands a copy to
 * CFrmFormulaSetting and writes the result back.
 */
#include "siblings/velascr/settings/formula_manager.h"

#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <array>

#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/index_dialogs.h"
#include "siblings/velascr/settings/index_fields.h"

namespace vela {
namespace {

constexpr LangText kTitle{"수식 관리자", "Formula manager"};
constexpr LangText kGroupLabel{"분류", "Group"};
constexpr LangText kDeleteQuestion{"이 수식을 삭제하시겠습니까?", "Delete this formula?"};

std::vector<SString> KindNames() {
    std::vector<SString> names;
    names.reserve(kFormulaKindCount);
    for (int kind = 0; kind < kFormulaKindCount; ++kind)
        names.push_back(getIndexNameFromType(kind));
    return names;
}

}  // namespace

void CFrmExpManager::Declare(Form& form) {
    const auto rows = [this] { return static_cast<int>(entries_.size()); };
    const auto cell = [this](int row, int column) -> CString {
        const FormulaEntry& entry = entries_[row];
        const LangText author = entry.isUsers ? LangText{"사용자", "User"} : LangText{"기본", "Stock"};
        return std::array<CString, 3>{entry.name, entry.group, author.c_str()}[column];
    };
    const auto hasSelection = [this] { return Selected() != nullptr; };

    // Fills the list and formula_ before the fields that show them are declared. An empty name
    // asks for no particular formula.
    Reload({});
    form.SetTitle(kTitle);
    form.CloseOnly();
    form.Choice(kKindLabel, kind_, KindNames()).OnChange([this] { Reload({}); });
    form.Table(LangText{"수식 목록", "Formulas"}, {kNameLabel, kGroupLabel, LangText{"구분", "Source"}}, rows, cell)
        .Selects(selected_)
        .OnChange([this] { ReadSelected(); });
    form.Button(LangText{"새로 만들기", "New"}, [this] { Edit(SIndex("", kind_), {}); });
    form.Button(LangText{"수정", "Edit"}, [this] { Edit(formula_, SString(formula_.name)); })
        .Beside()
        .EnabledIf(hasSelection);
    // Only the user's own formulas can be deleted. The condition also guards DeleteSelected, which
    // uses Selected() without a null check.
    form.Button(LangText{"삭제", "Delete"}, [this] { DeleteSelected(); }).Beside().EnabledIf([this] {
        return Selected() && Selected()->isUsers;
    });

    form.Column();
    form.Section(LangText{"내용", "Contents"});
    form.Readout({}, [this]() -> CString { return formula_.description; });
    form.Readout(LangText{"수식", "Formula"}, [this] { return FormulaText(); }).ShownIf(hasSelection);
}

void CFrmExpManager::Reload(const CString& wanted) {
    entries_ = ListFormulas(kind_);
    const auto found = std::ranges::find_if(entries_, [&](const FormulaEntry& entry) { return entry.name == wanted; });
    // Falls back to 0 even when the list is empty; Selected() then finds 0 out of range and
    // returns null.
    selected_ = found == entries_.end() ? 0 : static_cast<int>(found - entries_.begin());
    ReadSelected();
}

void CFrmExpManager::ReadSelected() {
    // Starting from a blank formula of the current kind clears the old text and description when
    // nothing is selected.
    formula_ = SIndex("", kind_);
    if (const FormulaEntry* entry = Selected())
        formula_.ReadExpression(entry->name, "", "");
}

const FormulaEntry* CFrmExpManager::Selected() const {
    return selected_ >= 0 && selected_ < std::ssize(entries_) ? &entries_[selected_] : nullptr;
}

CString CFrmExpManager::FormulaText() const {
    // A protected formula shows a note in place of its text. Otherwise the expressions that are
    // not empty are joined with line breaks.
    if (!formula_.protection.IsEmpty())
        return kProtectedNote.c_str();
    SString text;
    for (const SString& expression : formula_.expression)
        if (!expression.IsEmpty())
            text.AddSubString(expression, '\n');
    return text;
}

void CFrmExpManager::Edit(SIndex formula, const SString& replaced) {
    CFrmFormulaSetting editor;
    editor.SetMode(CFrmFormulaSetting::kWrite);
    editor.SetBkColor(backColor_);
    editor.CopyFromProperty(formula);
    // The formula's own present name is left out, or saving it under the same name would be
    // refused. For a new formula `replaced` is empty, so the listed names are all taken.
    for (const FormulaEntry& entry : entries_)
        if (entry.name != replaced)
            editor.takenNames.Add(entry.name);

    // After a failed write the editor comes back, so that nothing typed is lost.
    while (editor.DoModal() == IDOK) {
        editor.CopyToProperty(formula);
        // NameProblem compares the trimmed name, so the name is stored trimmed as well.
        formula.name.Trim();
        if (!SaveUserFormula(formula)) {
            MessageBox(nullptr, kFormulaWriteFailed, kTitle, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        // After a rename the old entry is still in the store. It is deleted only once the new one
        // has been written, so a failed write does not cost the user the old formula.
        if (formula.name != replaced)
            DeleteUserFormula(kind_, replaced);
        changed = 1;
        return Reload(formula.name);
    }
}

void CFrmExpManager::DeleteSelected() {
    // A copy, because Reload replaces entries_ and the name is still needed to look for a formula.
    const SString name = Selected()->name;
    if (MessageBox(nullptr, name + "\n" + kDeleteQuestion.c_str(), kTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!DeleteUserFormula(kind_, name))
        MessageBox(nullptr, kFormulaWriteFailed, kTitle, MB_OK | MB_ICONEXCLAMATION);
    // A failure may have come after the formula itself was gone.
    changed = 1;
    // If a stock formula of the same name comes back, it is selected; if the name is gone, the
    // first formula is.
    Reload(name);
}

}  // namespace vela
