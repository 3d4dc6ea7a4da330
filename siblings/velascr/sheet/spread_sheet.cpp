#include "siblings/velascr/sheet/spread_sheet.h"

#include <veladraw/platform/files.h>

#include <utility>

namespace vela {

int CSpreadSheet::OpenFile(const char* path, const CString& /*unused*/) {
    book_ = {};
    path_ = NativePath(path);
    const CString folder = path_.View().substr(0, path_.View().rfind('/') + 1);
    if (IsFolder(path_) || (!folder.IsEmpty() && !IsFolder(folder)))
        path_.Empty();
    return path_.IsEmpty() ? 0 : 1;
}

void CSpreadSheet::WriteNumber(int row, int column, double value) {
    if (row >= 0 && column >= 0)
        book_.PutNumber(row, column, value, style_);
}

int CSpreadSheet::CloseFile(int save) {
    const CString path = std::exchange(path_, {});
    Workbook book = std::exchange(book_, {});
    return save && !path.IsEmpty() && WriteWholeFile(path, book.FileBytes()) ? 1 : 0;
}

}  // namespace vela
