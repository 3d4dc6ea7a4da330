// Named formulas that other formulas call: the user's functions and the candle patterns.
#pragma once

#include <veladraw/foundation/string.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vela {

constexpr int kFormulaVariableCount = 10;

// The names, or the values, of a formula's variables. A value is itself a formula.
using VariableTexts = std::array<SString, kFormulaVariableCount>;

// A call's arguments fill the named variables in order; a variable left over takes its value from here.
struct SFunction {
    SString name;
    VariableTexts varName;
    VariableTexts varValue;
    SString expression;
};

class VELA_API SFunctionList {
public:
    void Add(const SFunction& function);
    void Clear();

    int GetSize() const { return static_cast<int>(functions_.size()); }
    // A function with empty texts for a number outside the list.
    const SFunction& operator[](int number) const;
    // The last function of that name in any letter case, so the user's before a stock one; null when there is none.
    const SFunction* Find(const char* name) const;

    // Two lists of the same revision hold the same functions.
    std::uint64_t Revision() const { return revision_; }

private:
    std::vector<SFunction> functions_;
    std::uint64_t revision_ = 0;
};

}  // namespace vela
