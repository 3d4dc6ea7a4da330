#include <veladraw/velascr/data_track.h>

#include <utility>

#include "siblings/velascr/table_look.h"

namespace vela {

void CFrmDataTrack::SetData(int row, const char* label, const char* value) {
    if (row < 0 || row >= kMaxRows)
        return;
    if (row >= std::ssize(rows_))
        rows_.resize(row + 1);
    rows_[row] = {label, value, shownPass_ + 1};
    written_ = true;
}

void CFrmDataTrack::EndUpdate() {
    if (!std::exchange(written_, false))
        return;
    ++shownPass_;
    Invalidate();
}

void CFrmDataTrack::OnPaint(CDC& dc) {
    const CRect window = GetClientRect();
    table::Begin(dc, window);
    CRect box(0, 0, window.right, table::kRowHeight);
    for (const Row& row : rows_) {
        if (!IsShown(row) || box.top >= window.bottom)
            continue;
        if (row.value.IsEmpty() && !row.label.IsEmpty() && row.label.GetAt(0) != ' ')
            dc.FillSolidRect(box, table::kHeadingColour);
        // A long name gives way to its value.
        const int valueLeft = box.right - dc.GetTextExtent(row.value).cx - table::kCellPadding;
        table::DrawCell(dc, {box.left, box.top, valueLeft, box.bottom}, row.label, DT_LEFT);
        table::DrawCell(dc, box, row.value, DT_RIGHT);
        box = box.Moved({0, table::kRowHeight});
    }
}

}  // namespace vela
