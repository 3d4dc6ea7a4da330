// From a formula's text to its nodes.
#pragma once

#include <veladraw/velacalc/calc.h>

#include <optional>

#include "siblings/velacalc/formula/node.h"

namespace vela::formula {

// What a formula may call. Without a list of candle patterns, those of the formula store serve.
struct Libraries {
    const SFunctionList* functions = nullptr;
    const SFunctionList* candles = nullptr;
};

// Either the one or the other.
struct Compiled {
    NodePtr root;
    std::optional<FormulaError> error;
};

// Variables and called functions are written out in place, so the nodes depend on no text afterwards.
Compiled Compile(const SFunction& formula, Libraries libraries);

}  // namespace vela::formula
