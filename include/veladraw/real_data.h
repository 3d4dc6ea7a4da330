// The record in which a host hands the panel one tick.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vela {

// Any other code is a plain trade.
enum class RealDataKind : std::int32_t {
    Trade = 0,
    HeldVolume = 1,      // volume alone; tick and minute bars keep it for the ReleasingTrade that follows
    ReleasingTrade = 2,  // right after a HeldVolume record, it brings all held volume with it
    Volume = 3,          // volume alone, added to the last bar
};

struct tagChartRealData {
    std::int32_t kind = 0;  // a RealDataKind
    std::int32_t time = 0;  // hhmmss
    double price = 0.0;     // for a user index, its value
    double dayOpen = 0.0;
    double dayHigh = 0.0;  // for a replayed user signal index, line 0
    double dayLow = 0.0;   // ... and line 2
    double reserved = 0.0;
    double volume = 0.0;  // of this record alone
    double amount = 0.0;  // of the whole day so far
    double openInterest = 0.0;
};

static_assert(sizeof(tagChartRealData) == 72);
static_assert(offsetof(tagChartRealData, time) == 4 && offsetof(tagChartRealData, price) == 8 &&
              offsetof(tagChartRealData, dayOpen) == 16 && offsetof(tagChartRealData, dayHigh) == 24 &&
              offsetof(tagChartRealData, dayLow) == 32 && offsetof(tagChartRealData, volume) == 48 &&
              offsetof(tagChartRealData, amount) == 56 && offsetof(tagChartRealData, openInterest) == 64);

}  // namespace vela
