#pragma once

#include <veladraw/platform/text.h>

#include <string>
#include <vector>

namespace vela {

// A row's cells in UTF-8: a text in single quotes, a number as Python prints it (1.0), or empty.
using SheetRow = std::vector<std::string>;
using Sheet = std::vector<SheetRow>;

// What xlrd finds in a workbook; no sheets when it refuses the file.
std::vector<Sheet> ReadWorkbook(const CString& path);

}  // namespace vela
