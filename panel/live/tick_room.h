// Room for the next tick, which each calculation leaves.
#pragma once

#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

namespace vela {

// Room in every bar series for the bar that the next tick may open, taken as the history is calculated, so that the
// first tick after a load takes no memory. A history may have come without volumes, amounts or open interest, which
// that tick pads with zeros to the size of the closes: their room is readied for it too.
void ReserveForTick(SPriceData& data);
// Likewise in the lines and the dates of a user index.
void ReserveForTick(SIndex& userIndex);

}  // namespace vela
