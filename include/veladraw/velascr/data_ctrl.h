#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/window.h>

#include <vector>

namespace vela {

// A read-only table of a few rows under a line of headers. Create it like any CWnd and hand it to
// SPanel::SetLowDataGrid. The mouse wheel scrolls the columns after the first.
class VELA_API CDataCtrl : public CWnd {
public:
    static constexpr int kMaxRows = 1000;

    // The height that shows the headers and that many rows.
    static int HeightFor(int rows);

    // Between the two, changes wait to be shown together.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate();
    // One column for each text. The cells of the columns that remain are kept.
    void SetColumnHeader(const SAnsiStringList& headers);
    // Rows and columns count from 0; a cell out of range is ignored.
    void SetData(int row, int column, const char* text);

    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    // Both are empty out of range.
    CString GetHeader(int column) const;
    CString GetData(int row, int column) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CDC& dc) override;

private:
    struct Column {
        CString header;
        CStringArray cells;
        int width = 0;  // only grows under one header, so that the table stands still while the mouse moves
    };

    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    void Changed();
    void ScrollColumns(int by);
    // Answers its right edge.
    static int PaintColumn(CDC& dc, Column& column, int left);

    std::vector<Column> columns_;
    int scrolledAway_ = 0;
    bool updating_ = false;
    bool changed_ = false;
};

}  // namespace vela
