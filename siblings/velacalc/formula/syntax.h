// A formula's text as a tree, before any name means anything.
#pragma once

#include <veladraw/platform/text.h>

#include <string_view>
#include <vector>

namespace vela::formula {

// Keeps every recursive walk far from the end of the stack.
constexpr int kMaxDepth = 200;

// Operators are calls of built-in functions, so a tree holds numbers and calls only. A plain name has no arguments.
struct Syntax {
    int position = 0;
    CString name;  // empty for a number
    double number = 0;
    std::vector<Syntax> arguments = {};
    int height = 1;
};

// Refuses a text that is no formula.
Syntax Parse(std::string_view text);

// Whether the text is one name, by which a formula could refer to something.
bool IsName(std::string_view text);

}  // namespace vela::formula
