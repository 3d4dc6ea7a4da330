// The names that every formula knows: price series, operators and functions.
#pragma once

#include <veladraw/platform/text.h>

#include <vector>

#include "siblings/velacalc/formula/node.h"

namespace vela::formula {

struct Argument {
    NodePtr node;
    int position = 0;
};

using Arguments = std::vector<Argument>;

struct Builtin {
    std::vector<const char*> names;
    int fewestArguments = 0;
    int mostArguments = 0;
    // Refuses an argument that is out of range.
    NodePtr (*make)(Arguments& arguments) = nullptr;
};

// In any letter case; null when there is none.
const Builtin* FindBuiltin(const CString& name);

}  // namespace vela::formula
