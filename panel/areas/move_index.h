// The two halves of SPanel::MoveIndex, on either side of the question to the user.
#pragma once

#include <veladraw/velacalc/chart_prop.h>

namespace vela {

class SChart;
class SPanel;

// What the user can choose from for an index that moves into this area.
SShareY ScaleChoicesOf(const SChart& destination);

// Moves the index and, with a price chart, the signals that are drawn on it; then lays out and redraws. For a shared
// scale the selection is a position among those names. Nothing moves into a full area, or once either is gone.
void MoveWithScale(SPanel& panel, SIndex& index, SChart& destination, const SShareY& scale);

}  // namespace vela
