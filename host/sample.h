// Made-up markets, the same on every machine.
#pragma once

#include <veladraw/velacalc/price_data.h>

#include "host/market_data.h"

namespace vela::host {

constexpr int kSampleBars = 1080;

// Day, minute or tick bars. Another seed gives another symbol.
PriceHistory SampleHistory(BarLength length, int barCount = kSampleBars, unsigned seed = 1);

// From 09:00 to 15:00, going on from the last close.
TradingDay SampleDayAfter(const SPriceData& prices);

}  // namespace vela::host
