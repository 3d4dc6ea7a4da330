#pragma once

#include <veladraw/platform/text.h>

#include "siblings/velascr/sheet/workbook.h"

namespace vela {

// Writes one spreadsheet file. Rows and columns count from 0. Nothing reaches the disk before CloseFile.
class CSpreadSheet {
public:
    // 0 when the path is a folder or lies in none.
    int OpenFile(const char* path, const CString& unused = {});
    // Both hold for the cells written afterwards; see CellStyle for the codes.
    void SetBorder(unsigned char borders) { style_.borders = borders; }
    void SetTextAlign(unsigned char align) { style_.align = align; }
    void Write(unsigned int row, unsigned int column, const char* text) { book_.PutText(row, column, text, style_); }
    void WriteNumber(int row, int column, double value);
    // 1 when the file was saved. Otherwise an earlier file of that name is still whole.
    [[nodiscard]] int CloseFile(int save);

private:
    CString path_;
    CellStyle style_;
    Workbook book_;
};

}  // namespace vela
