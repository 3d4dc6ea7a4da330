#pragma once

#include <veladraw/panel.h>

namespace vela {

// Appends the bars of a price history record file to the symbol with ID 0. A file that cannot be read has none.
void FeedHistoryFile(SPanel& panel, const CString& path);

}  // namespace vela
