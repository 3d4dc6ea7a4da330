// What the formula manager asks before it saves.
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/index.h>

#include <algorithm>

#include "siblings/velacalc/formula/builtins.h"
#include "siblings/velacalc/formula/compiler.h"
#include "siblings/velacalc/formula/fault.h"
#include "siblings/velacalc/formula/syntax.h"

namespace vela {
namespace {

using formula::Fault;

// Works on its own copy, so the index under check keeps its blanks.
CString Trimmed(CString text) {
    return text.Trim();
}

// A function has to bear a name that a formula can spell; for the other kinds any text that is not
// blank passes this first test. A function called "max" is refused as taken, since BuildName asks
// FindBuiltin, which ignores case, before it looks for functions.
std::optional<FormulaError> CheckName(const SIndexProp& index) {
    const CString name = Trimmed(index.name);
    const bool isFunction = index.kind == IndexKind::Function;
    if (isFunction ? !formula::IsName(name.View()) : name.IsEmpty())
        return Describe(Fault::BadName, 0, name);
    // Either would be saved and then never be found.
    if (isFunction ? formula::FindBuiltin(name) != nullptr : SIndex(name, index.kind).kind == IndexKind::Price)
        return Describe(Fault::NameTaken, 0, name);
    return std::nullopt;
}

// A variable may share its name with a builtin, because BuildName looks for variables first.
std::optional<FormulaError> CheckVariableNames(const SIndexProp& index) {
    for (int i = 0; i < kFormulaVariableCount; ++i) {
        const CString name = Trimmed(index.varName[i]);
        if (name.IsEmpty())
            continue;
        // The variables of a function end at the first one without a name.
        const bool isCutOff = index.kind == IndexKind::Function && i > 0 && index.varName[i - 1].IsEmpty();
        if (isCutOff || !formula::IsName(name.View()))
            return Describe(Fault::BadName, 0, name);
        // Compared without case, as FindVariable does. That returns the first match, so of "Len"
        // and "len" the second could never be reached.
        const auto isSame = [&](const SString& other) { return name.CompareNoCase(Trimmed(other)) == 0; };
        if (std::any_of(index.varName.begin(), index.varName.begin() + i, isSame))
            return Describe(Fault::NameTaken, 0, name);
    }
    return std::nullopt;
}

// It joins the list, so that a call that leads back to it shows. 1 can stand for any argument, even a period.
std::optional<FormulaError> CheckFunction(const SIndexProp& index, SFunctionList functions) {
    SFunction function{Trimmed(index.name), index.varName, index.varValue, index.expression[0]};
    std::ranges::replace_if(function.varValue, &SString::IsEmpty, SString("1"));
    functions.Add(function);
    // Compiles the list's own element rather than the local function, because BuildCall knows
    // recursion by address and would take the local one for a different function.
    return formula::Compile(*functions.Find(function.name), {&functions}).error;
}

}  // namespace

// Gives the first problem found, with the line of its expression, or -1 when a name is at fault.
// Names come first, and nothing is read from the store until they pass.
std::optional<FormulaProblem> CheckFormula(const SIndexProp& index) {
    for (const auto check : {CheckName, CheckVariableNames}) {
        if (const auto error = check(index))
            return FormulaProblem{-1, *error};
    }
    const SFunctionList functions = ReadFunctions();
    if (index.kind == IndexKind::Function) {
        const auto error = CheckFunction(index, functions);
        return error ? std::optional(FormulaProblem{0, *error}) : std::nullopt;
    }
    const auto isBlank = [](const SString& text) { return Trimmed(text).IsEmpty(); };
    // Single lines may stay blank and are skipped below, but not all of them at once.
    if (std::ranges::all_of(index.expression, isBlank))
        return FormulaProblem{0, Describe(Fault::ValueExpected, 0)};
    SCalc calc;
    calc.SetFunction(functions);
    for (int line = 0; line < kIndexLineCount; ++line) {
        if (isBlank(index.expression[line]))
            continue;
        if (const auto error = calc.Check(index.expression[line], index.varName, index.varValue))
            return FormulaProblem{line, *error};
    }
    return std::nullopt;
}

}  // namespace vela
