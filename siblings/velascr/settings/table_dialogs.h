// Dialogs with a row for each bar, the newest first.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/price_data.h>

#include <set>
#include <utility>

namespace vela {

// Only shows. A cell is asked for when it comes into view.
class CFrmTextWindow : public CDialog {
public:
    using CDialog::CDialog;

    SAnsiStringList columnTitles;
    int rowCount = 0;
    TableField::CellText cellText;

protected:
    void Declare(Form& form) override;
};

// Corrects the values of a symbol's bars.
class CFrmEditPriceData : public CDialog {
public:
    using CDialog::CDialog;

    void SetData(const SPriceData& data);
    // Writes the cells that were edited, each into the bar of its key, so what has arrived meanwhile stays.
    void GetData(SPriceData& data) const;

protected:
    void Declare(Form& form) override;

private:
    int BarOf(int row) const { return bars_.dateTime.GetSize() - 1 - row; }
    CString Cell(int row, int column) const;
    CString Store(int row, int column, const CString& text);
    CString Problem() const;

    SString symbol_;
    SBaseData bars_;
    std::set<std::pair<int, int>> edited_;  // bar and column
};

}  // namespace vela
