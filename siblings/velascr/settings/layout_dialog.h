#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/index.h>

#include <memory>
#include <vector>

namespace vela {

// Rearranges the indices of a panel. Neighbours with the same areaNo share an area.
class CFrmChartSetting : public CDialog {
public:
    using CDialog::CDialog;

    void SetIndexList(const SIndexList& list);
    // In the user's order, with the areas numbered from 0.
    void GetIndexList(SIndexList& list) const;
    // The name of the type chosen for that entry of the list; empty unless it is a price chart.
    SString PriceTypeName(int row) const;

protected:
    void Declare(Form& form) override;

private:
    struct Row {
        SIndex index;
        PriceChartType priceType = PriceChartType::Candle;
    };

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Null for a number out of range.
    Row* RowAt(int row) const { return row >= 0 && row < RowCount() ? rows_[row].get() : nullptr; }
    CString Cell(int row, int column) const;
    CString Problem() const;

    // These act on the selected row; a step is -1 for up and 1 for down.
    bool CanMove(int step) const { return RowAt(selected_) && RowAt(selected_ + step); }
    bool CanMoveArea(int step) const;
    bool CanRemove() const;
    void Move(int step);
    void MoveArea(int step);
    void SplitOff();
    void Remove();
    // Sorts the rows by area and closes the gaps in the numbering; the selection follows its row.
    void Renumber();

    std::vector<std::unique_ptr<Row>> rows_;
    int selected_ = 0;
};

}  // namespace vela
