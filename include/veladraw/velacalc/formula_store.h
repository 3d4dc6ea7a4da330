// The formulas kept in the formula folder (velalib/paths.h), by kind and in the current language. A user's formula
// takes the place of a stock formula of the same name. SIndex::ReadExpression reads a single one.
#pragma once

#include <veladraw/velacalc/calc.h>
#include <veladraw/velacalc/function.h>
#include <veladraw/velacalc/kinds.h>

#include <optional>
#include <vector>

namespace vela {

// Writes each stock and user file that the folder lacks, in both languages, and overwrites none. False when one could
// not be written; the stock formulas are then still read from the copy inside the library.
VELA_API bool InstallStockFormulas();

struct FormulaEntry {
    SString name;
    SString group;  // its section in the catalogue
    bool isUsers = false;
};

// The stock formulas of the kind (Technical to Function), then the user's; every name once.
VELA_API std::vector<FormulaEntry> ListFormulas(IndexKind kind);

// The name by which the formulas of the language in force know a formula of the kind that a file names `name`: the name
// itself when they hold it, else that of the stock formula so named in the other language; nothing when neither is.
VELA_API std::optional<SString> FormulaNameInForce(IndexKind kind, const SString& name);

// The stock functions, then the user's, each with its variables and their values: the arguments that a call leaves out
// take those values. The variables end at the first without a name.
VELA_API SFunctionList ReadFunctions();
// The stock searches that the four candle sections list, in the order of CandleSearchNameTable.
VELA_API SFunctionList ReadCandlePatterns();

struct FormulaProblem {
    int line = -1;  // of the expression; -1 when a name is at fault
    FormulaError error;
};

// The first thing wrong with the names or the expressions, given the stored functions; nothing when all is sound.
VELA_API std::optional<FormulaProblem> CheckFormula(const SIndexProp& index);
// Adds the user's formula of that name and kind, or replaces it. False when CheckFormula objects or a write fails.
VELA_API bool SaveUserFormula(const SIndexProp& formula);
// False when the user has no such formula or a write fails. A stock formula cannot be deleted.
VELA_API bool DeleteUserFormula(IndexKind kind, const SString& name);

}  // namespace vela
