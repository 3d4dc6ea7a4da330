#pragma once

#include <veladraw/foundation/string.h>

namespace vela {

// The account lists may differ in length: an entry that one lacks is empty.
SString EntryOf(const SAnsiStringList& list, int position);

}  // namespace vela
