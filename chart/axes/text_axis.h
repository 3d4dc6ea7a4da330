#pragma once

#include <veladraw/platform/text.h>

#include <vector>

namespace vela {

// The lines of a text that is written downwards: one character each, without blanks and brackets.
std::vector<CString> VerticalLines(const CString& text);

}  // namespace vela
