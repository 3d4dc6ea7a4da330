// The stock formulas. A missing file is made from the copy inside the library, and written out where that can be done.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/record_file.h>

namespace vela::formula {

// The kind is one of the kFormulaKindCount that have files.
DB OpenStockDatabase(int kind, int language = GetLangType());
CIniMemFile OpenStockCatalogue(int kind, int language = GetLangType());

}  // namespace vela::formula
