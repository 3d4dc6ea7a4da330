// Formulas stored many at a time.
#pragma once

#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/record_file.h>

#include <span>

#include "siblings/velacalc/formula/record.h"

namespace vela {

// Writes the formulas into a user database, each under its name, into the first live record of that name or a new one;
// unchecked, as SIndex::WriteExpression stores one. Nothing is saved.
void WriteUserRecords(DB& database, std::span<const formula::NamedIndex> formulas);
// Lists in a user catalogue, under the user group of the language, each formula that it does not name yet. False when
// it named them all. Nothing is saved.
bool ListUserFormulas(CIniMemFile& catalogue, int language, std::span<const formula::NamedIndex> formulas);

}  // namespace vela
