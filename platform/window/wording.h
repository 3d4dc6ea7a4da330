#pragma once

#include <veladraw/platform/text.h>

namespace vela {

// One of two UTF-8 texts, by the interface language, in the code page.
CString Worded(const char* korean, const char* english);

}  // namespace vela
