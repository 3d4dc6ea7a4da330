#include <veladraw/velascr/data_ctrl.h>

#include <algorithm>
#include <utility>

#include "siblings/velascr/table_look.h"

namespace vela {

int CDataCtrl::HeightFor(int rows) {
    return (std::clamp(rows, 0, kMaxRows) + 1) * table::kRowHeight;
}

void CDataCtrl::EndUpdate() {
    updating_ = false;
    if (std::exchange(changed_, false))
        Invalidate();
}

void CDataCtrl::Changed() {
    changed_ = true;
    if (!updating_)
        EndUpdate();
}

void CDataCtrl::SetColumnHeader(const SAnsiStringList& headers) {
    columns_.resize(headers.GetSize());
    for (int column = 0; column < headers.GetSize(); ++column)
        if (std::exchange(columns_[column].header, headers[column]) != headers[column])
            columns_[column].width = 0;
    ScrollColumns(0);
}

void CDataCtrl::SetData(int row, int column, const char* text) {
    if (row < 0 || row >= kMaxRows || !HasColumn(column))
        return;
    CStringArray& cells = columns_[column].cells;
    cells.SetSize(std::max(cells.GetSize(), row + 1));
    cells[row] = text;
    Changed();
}

CString CDataCtrl::GetHeader(int column) const {
    return HasColumn(column) ? columns_[column].header : CString();
}

CString CDataCtrl::GetData(int row, int column) const {
    return HasColumn(column) ? columns_[column].cells[row] : CString();
}

void CDataCtrl::ScrollColumns(int by) {
    // The first column and one more always stay.
    scrolledAway_ = std::max(std::min(scrolledAway_ + by, GetColumnCount() - 2), 0);
    Changed();
}

LRESULT CDataCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MOUSEWHEEL)
        return CWnd::WindowProc(message, wParam, lParam);
    ScrollColumns(WheelDeltaOf(wParam) > 0 ? -1 : 1);
    return 0;
}

int CDataCtrl::PaintColumn(CDC& dc, Column& column, int left) {
    const CString header = CString(column.header).Trim();
    const auto makeRoom = [&](const CString& text) {
        column.width = std::max(column.width, dc.GetTextExtent(text).cx + 2 * table::kCellPadding);
    };
    makeRoom(header);
    std::ranges::for_each(column.cells, makeRoom);

    CRect cell({left, 0}, CSize(column.width, table::kRowHeight));
    dc.FillSolidRect(cell, table::kHeadingColour);
    table::DrawCell(dc, cell, header, DT_CENTER);
    for (const CString& text : column.cells) {
        cell = cell.Moved({0, table::kRowHeight});
        table::DrawCell(dc, cell, text, DT_RIGHT);
    }
    dc.FillSolidRect(cell.right - 1, 0, 1, cell.bottom, table::kRuleColour);
    return cell.right;
}

void CDataCtrl::OnPaint(CDC& dc) {
    const CRect window = GetClientRect();
    table::Begin(dc, window);
    int left = 0;
    for (int column = 0; column < GetColumnCount() && left < window.right; ++column)
        if (column == 0 || column > scrolledAway_)
            left = PaintColumn(dc, columns_[column], left);
}

}  // namespace vela
