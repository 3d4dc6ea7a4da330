#include "panel/live/bar_builder.h"

#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vela {
namespace {

// Near 2e13 a key cannot hold a hundredth, and adding one to the last key would each time add a little more. Counted
// from the whole second, a second takes 99 trades before its keys reach the next.
double KeyAfter(double lastKey) {
    constexpr double kNudgesPerSecond = 1 / kKeyNudge;
    if (!std::isfinite(lastKey))
        return lastKey;
    const double second = std::floor(lastKey);
    return second + (std::round((lastKey - second) * kNudgesPerSecond) + 1) / kNudgesPerSecond;
}

}  // namespace

void BuildTickBar(BarWriter& bars, TradeMoment trade, double cycle, int& tradeCount) {
    const int tradesPerBar = ToInt(cycle) ? ToInt(cycle) : 1;
    if (tradeCount == std::numeric_limits<int>::max())
        tradeCount %= tradesPerBar;
    ++tradeCount;

    const double lastKey = bars.LastKey();
    if (GetLongDate(lastKey) == trade.date && tradeCount % tradesPerBar != 0)
        return bars.ContinueBar();
    const double key = MakeDateTime(trade.date, trade.time);
    bars.OpenBar(lastKey >= key ? KeyAfter(lastKey) : key);
}

void BuildMinuteBar(BarWriter& bars, TradeMoment trade, const MinuteSlots& slots, bool restamp) {
    const int slot = slots.SlotOfTrade(trade.time);
    if (!bars.IsEmpty() && GetLongDate(bars.LastKey()) == trade.date) {
        const int lastSlot = slots.SlotAt(GetLongTime(bars.LastKey()));
        if (slot <= lastSlot)
            return bars.ContinueBar();
        if (restamp)
            bars.RestampBar(slots.KeyOf(trade.date, lastSlot));
        // The last bar may lie hours before the opening.
        for (int empty = std::max(lastSlot + 1, slot - slots.Count()); empty < slot; ++empty)
            bars.AddFiller(slots.KeyOf(trade.date, empty));
    }
    bars.OpenBar(slots.KeyOf(trade.date, slot));
}

}  // namespace vela
