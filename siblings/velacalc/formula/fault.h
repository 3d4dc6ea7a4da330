// Why a formula is refused.
#pragma once

#include <veladraw/velacalc/calc.h>

namespace vela::formula {

enum class Fault {
    UnexpectedCharacter,
    BadNumber,
    ValueExpected,
    OperatorExpected,
    ClosingBracketExpected,
    UnknownName,
    ArgumentCount,
    BadPeriod,
    BadBarsBack,
    BadShift,
    BadAverageKind,
    Recursion,
    TooComplex,
    BadName,
    NameTaken,
};

// The reason ends with the subject.
FormulaError Describe(Fault fault, int position, const CString& subject = {});
// Throws that error, for Compile to catch.
[[noreturn]] void Refuse(Fault fault, int position, const CString& subject = {});

}  // namespace vela::formula
