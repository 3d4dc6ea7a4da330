// The stock formulas. A missing file is made from the copy inside the library, and written out where that can be done.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/record_file.h>

#include <optional>

namespace vela::formula {

// The kind is one of the kFormulaKindCount that have files.
DB OpenStockDatabase(int kind, int language = GetLangType());
CIniMemFile OpenStockCatalogue(int kind, int language = GetLangType());

// A stock formula has a name in each language. This is its name in `language`, when `name` is one of its two, letter
// case aside; nothing when no stock formula of the kind is so named in both languages.
std::optional<SString> StockNameIn(int kind, const CString& name, int language = GetLangType());

}  // namespace vela::formula
