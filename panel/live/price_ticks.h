// What the bar builder of the prices asks of the rest of the panel.
#pragma once

#include <veladraw/velacalc/price_data.h>

namespace vela {

// Room in every bar series for the bar that the next tick may open, taken as the history is calculated, so that the
// first tick after a load takes no memory. A history may have come without volumes, amounts or open interest, which
// that tick pads with zeros to the size of the closes: their room is readied for it too.
void ReserveForTick(SPriceData& data);

}  // namespace vela
