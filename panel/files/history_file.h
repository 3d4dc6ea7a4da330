#pragma once

#include <veladraw/panel.h>

namespace vela {

// Appends the bars of a price history record file to that symbol. A file that cannot be read has none.
void FeedHistoryFile(SPanel& panel, int symbolID, const CString& path);

}  // namespace vela
