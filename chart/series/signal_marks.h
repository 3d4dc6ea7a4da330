// Where the marks of a signal index stand.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/velacalc/index.h>

namespace vela {

// An upward mark stands under the prices, a downward one over them.
enum MarkSide : int { kDownward = -1, kUpward = 1 };

bool IsSignal(const SIndex& index, int line, int item);
MarkSide SideOfMark(const SIndex& index, int line);
// Pixels from the price to the tip of the mark, positive downward.
int MarkOffset(const SIndex& index, int line);
// The price beside which the mark of element `item` stands: the bar's end on that side, or the close line.
double MarkPrice(const SChart& chart, const SIndex& index, int item, MarkSide side);

}  // namespace vela
