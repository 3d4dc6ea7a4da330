// Dialogs that ask one question.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/chart_prop.h>
#include <veladraw/velacalc/formula_store.h>

#include <vector>

namespace vela {

// Picks the name of an index. For a technical one any name can be typed, since the host has indices of its own.
class CFrmChartChange : public CDialog {
public:
    using CDialog::CDialog;

    void CopyToProperty(SString& name) const { name = CString(name_).Trim(); }

    IndexKind kind = IndexKind::Technical;
    int buildDefaultLayout = 1;  // 0: the price chart is the host's to add, and is not listed

protected:
    void Declare(Form& form) override;

private:
    void Choose(int entry);

    std::vector<FormulaEntry> entries_;
    CString name_;
    CString description_;
};

// Asks for the scale of an index that moves into another area.
class CFrmShareY : public CDialog {
public:
    using CDialog::CDialog;

    void CopyFromProperty(const SShareY& scale) { scale_ = scale; }
    void CopyToProperty(SShareY& scale) const { scale = scale_; }

protected:
    void Declare(Form& form) override;

private:
    SShareY scale_;
};

struct SScreenSetting {
    int visibleCount = 0;
    int barCount = 0;
};

// Asks how many bars to show.
class CFrmDisplayScreen : public CDialog {
public:
    using CDialog::CDialog;

    void CopyFromProperty(const SScreenSetting& setting) { setting_ = setting; }
    void CopyToProperty(SScreenSetting& setting) const { setting = setting_; }

protected:
    void Declare(Form& form) override;

private:
    SScreenSetting setting_;
};

}  // namespace vela
