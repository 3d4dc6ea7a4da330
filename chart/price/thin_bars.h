#pragma once

#include <veladraw/chart.h>
#include <veladraw/velacalc/price_data.h>

namespace vela {

// Draws every visible bar as an upright line one pixel wide. `rising` is the direction before the first bar, and
// the answer that of the last.
bool DrawThinBars(const SChart& chart, const SPriceData& data, COLORREF risingColour, COLORREF fallingColour,
                  bool rising);

}  // namespace vela
