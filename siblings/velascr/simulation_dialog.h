#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/simulation.h>

#include <vector>

namespace vela {

// How a system trades, and for which account. Passwords pass through it and are never shown.
class CFrmSimulationReal : public CDialog {
public:
    using CDialog::CDialog;

    void CopyFromProperty(const SSimulationSetting& setting) { draft_ = setting; }
    void CopyToProperty(SSimulationSetting& setting) const { setting = draft_; }

    // The first three are equally long.
    SAnsiStringList accountNumbers;
    SAnsiStringList accountNames;
    SAnsiStringList accountPasswords;
    SAnsiStringList accountSelections;  // "1" or "0"; offered in multi-account mode
    int multiAccountMode = 0;
    SString indexName;
    int marketType = 0;
    int accountPosition = -1;  // -1 for none
    // Of the account that was confirmed; empty for none.
    SString accountNumber;
    SString accountPassword;

protected:
    void Declare(Form& form) override;

private:
    void AccountSection(Form& form);
    void TakeAccount();

    SSimulationSetting draft_;
    std::vector<bool> ticked_;
};

}  // namespace vela
