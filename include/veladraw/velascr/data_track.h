#pragma once

#include <veladraw/platform/window.h>

#include <vector>

namespace vela {

// A window that lists names and values, one pair a row. Create it like any CWnd, most often as a popup with a
// caption, and hand it to SPanel::SetDataTrack.
class VELA_API CFrmDataTrack : public CWnd {
public:
    static constexpr int kMaxRows = 10000;

    struct Row {
        CString label;
        CString value;  // empty in a heading
        int pass = 0;   // the last that wrote it, counted from 1
    };

    // Rows count from 0; one out of range is ignored.
    void SetData(int row, const char* label, const char* value);
    // Ends a pass and shows the rows that it wrote. The others keep their texts but are not shown, as those belong
    // to another bar. A pass that wrote nothing changes nothing.
    void EndUpdate();

    const std::vector<Row>& Rows() const { return rows_; }
    bool IsShown(const Row& row) const { return row.pass > 0 && row.pass >= shownPass_; }

protected:
    void OnPaint(CDC& dc) override;

private:
    std::vector<Row> rows_;
    int shownPass_ = 0;
    bool written_ = false;
};

}  // namespace vela
