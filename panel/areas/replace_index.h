#pragma once

namespace vela {

class SPanel;

// Puts the named index in the place of what an area holds, then lays out and redraws. The name is that of the
// price chart (label::kDayCandle), of a formula, or else of a new user index.
void ReplaceAreaContent(SPanel& panel, int chartNo, const char* name);

}  // namespace vela
