// When the special charts' box sizes can be taken from the prices.
#pragma once

#include <veladraw/velacalc/price_data.h>

namespace vela {

// Between the lowest and the highest close; until then the sizes wait, as `SPanel::frozen` says.
inline bool ClosesSpanARange(const SPriceData& data) {
    const ValueRange closes = data.close.GetRange();
    return closes.max - closes.min > 0.0;
}

}  // namespace vela
