// The dialogs of one index.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velacalc/index.h>

#include <optional>

namespace vela {

// Variables, formulas and look of a formula of any kind; it offers what that kind has. It cannot be confirmed with a
// formula or a variable that would not calculate.
class CFrmFormulaSetting : public CDialog {
public:
    enum Mode {
        kAdjust,  // the name is fixed, and lines that do not exist are left out
        kWrite,
    };
    enum Page { kGeneralPage, kVariablesPage };

    using CDialog::CDialog;

    // Settings only: an index keeps its series, which may have grown while the dialog was open.
    void CopyFromProperty(const SIndex& index);
    void CopyToProperty(SIndex& index) const;

    // Runs the dialog on the variables of an existing formula. True when confirmed; the index itself is not changed.
    bool Adjust(const SIndex& index);

    void SetMode(int mode) { mode_ = mode; }
    void SetPage(int page) { page_ = page; }
    // Behind the samples of the lines.
    void SetBkColor(COLORREF colour) { backColor_ = colour; }
    // Keeps the formulas out of sight.
    void SetPasswordProtected(int on) { passwordProtected_ = on; }

    SAnsiStringList takenNames;  // refused while writing
    int sharePosition = -1;      // in the index's shareList, of the one whose axis it shares

protected:
    void Declare(Form& form) override;
    // Lets a subclass add to the page of the variables.
    virtual void DeclareExtras(Form& /*form*/) {}

private:
    void GeneralPage(Form& form);
    void VariablesPage(Form& form);
    void LinePage(Form& form, int line);
    void FormulaField(Form& form, int line);
    CString NameProblem() const;
    CString VariableProblem(int variable) const;

    SIndexProp draft_;
    VariableTexts givenValues_;
    int mode_ = kAdjust;
    int page_ = kGeneralPage;
    COLORREF backColor_ = kWhite;
    int passwordProtected_ = 0;
};

using CFrmSearchSetting = CFrmFormulaSetting;
using CFrmBullBearSetting = CFrmFormulaSetting;
using CFrmSystemSetting = CFrmFormulaSetting;

// For a technical index on a panel.
class CFrmIndexSetting : public CFrmFormulaSetting {
public:
    using CFrmFormulaSetting::CFrmFormulaSetting;

    // The members below, but for isIlmok and symbolNo, and the background colour.
    void Fill(const SPriceDataList& symbols, const SChartProperty& settings);
    void GetIlmokSettings(SChartProperty& settings) const;

    SAnsiStringList symbolTexts;
    int symbolNo = 0;
    int isIlmok = 0;  // the three settings below are offered
    int showIlmokValue = 1;
    int showIlmokBand = 1;
    IlmokBandStyle ilmokBandStyle = IlmokBandStyle::VerticalLines;

protected:
    void DeclareExtras(Form& form) override;
};

// The look of a line that has no formula.
class CFrmUserIndex : public CDialog {
public:
    using CDialog::CDialog;

    COLORREF lineColor = kBlack;
    int lineStyle = PS_SOLID;
    int lineWidth = 1;
    std::optional<IndexDisplayType> displayType;  // offered when there is one

protected:
    void Declare(Form& form) override;
};

}  // namespace vela
