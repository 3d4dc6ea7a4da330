#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/platform/form.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/index.h>

#include <vector>

namespace vela {

inline constexpr LangText kFormulaWriteFailed{"수식 파일에 쓸 수 없습니다.", "The formula file could not be written."};

// Lists, writes and deletes formulas. Each change is stored at once, so there is nothing to confirm or cancel.
// Editing a stock formula stores the user's version of it; deleting that brings the stock one back.
class CFrmExpManager : public CDialog {
public:
    using CDialog::CDialog;

    void SetBkColor(COLORREF colour) { backColor_ = colour; }

    int changed = 0;

protected:
    void Declare(Form& form) override;

private:
    // Reads the list of the current kind again and selects the formula of that name, or else the first.
    void Reload(const CString& wanted);
    void ReadSelected();
    const FormulaEntry* Selected() const;
    CString FormulaText() const;

    // `replaced` is the name that the formula has in the store; empty for a new one.
    void Edit(SIndex formula, const SString& replaced);
    void DeleteSelected();

    COLORREF backColor_ = kWhite;
    IndexKind kind_ = IndexKind::Technical;
    std::vector<FormulaEntry> entries_;
    int selected_ = -1;
    SIndex formula_;  // the selected one
};

}  // namespace vela
