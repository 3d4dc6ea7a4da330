/*
 * Builds the error for a refused formula from a table of reasons in two languages. Describe
 * returns it, for checks that hand errors back, and Refuse throws the same error from deep inside
 * a compilation. The enum value is the index into the table, so a new fault needs its text at the
 * same place.
 */
#include "siblings/velacalc/formula/fault.h"

#include <veladraw/foundation/language.h>

namespace vela::formula {
namespace {

// In the order of Fault.
constexpr LangText kReasons[] = {
    {"쓸 수 없는 문자입니다", "This character cannot be used"},
    {"올바른 숫자가 아닙니다", "This is not a valid number"},
    {"값이 와야 합니다", "A value is expected"},
    {"연산자가 와야 합니다", "An operator is expected"},
    {"닫는 괄호가 없습니다", "A closing bracket is missing"},
    {"알 수 없는 이름입니다", "Unknown name"},
    {"인수의 개수가 맞지 않습니다", "Wrong number of arguments"},
    {"기간은 다음 범위의 상수여야 합니다", "A period must be a constant in the range"},
    {"이전 봉 수는 다음 범위의 상수여야 합니다", "Bars back must be a constant in the range"},
    {"이동할 봉 수는 다음 범위의 상수여야 합니다", "A shift must be a constant in the range"},
    {"이동평균 종류는 다음 범위의 상수여야 합니다", "The kind of average must be a constant in the range"},
    {"자기 자신을 참조합니다", "It refers to itself"},
    {"수식이 너무 복잡합니다", "The formula is too complex"},
    {"올바른 이름이 아닙니다", "This is not a valid name"},
    {"이미 쓰이는 이름입니다", "This name is already in use"},
};

}  // namespace

FormulaError Describe(Fault fault, int position, const CString& subject) {
    // BadPeriod with the subject "1 ~ 1000000" reads "A period must be a constant in the range: 1
    // ~ 1000000"; without a subject the colon is left out too.
    const CString reason = kReasons[static_cast<int>(fault)].c_str();
    return {position, subject.IsEmpty() ? reason : reason + ": " + subject};
}

void Refuse(Fault fault, int position, const CString& subject) {
    throw Describe(fault, position, subject);
}

}  // namespace vela::formula
