// The height of a line of text in the font that a device context holds. Every text of one line has it, so none needs
// to be measured for it.
#pragma once

#include <veladraw/platform/dc.h>

namespace vela {

inline int LineHeight(const CDC& dc) {
    return dc.GetTextMetrics().tmHeight;
}

}  // namespace vela
