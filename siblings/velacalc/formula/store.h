// Formulas stored many at a time.
#pragma once

#include <veladraw/velacalc/index.h>

#include <span>

namespace vela {

// Adds the user's formulas of the kind and language, each under its name, or replaces those of the same names;
// unchecked, as SIndex::WriteExpression stores one. The database and the catalogue are written once each. False when
// a write fails.
bool WriteUserFormulas(IndexKind kind, int language, std::span<const SIndexProp> formulas);

}  // namespace vela
