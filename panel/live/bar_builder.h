// Decides whether a trade continues the last bar or opens a new one, for prices and user indices alike.
#pragma once

#include <veladraw/velacalc/kinds.h>

#include "panel/live/trading_day.h"

namespace vela {

// Some bars, and the trade that is about to enter them.
class BarWriter {
public:
    virtual bool IsEmpty() const = 0;
    virtual double LastKey() const = 0;

    virtual void ContinueBar() = 0;
    virtual void OpenBar(double key) = 0;
    // A bar for a slot in which nothing was traded.
    virtual void AddFiller(double key) = 0;
    virtual void RestampBar(double key) = 0;

protected:
    ~BarWriter() = default;
};

struct TradeMoment {
    int date = 0;
    int time = 0;
};

// Every trade whose count is a multiple of the cycle opens a bar, and so does the first of a day.
void BuildTickBar(BarWriter& bars, TradeMoment trade, double cycle, int& tradeCount);

// A late trade goes into the last bar. With `restamp`, a bar that closes gets the key of its slot.
void BuildMinuteBar(BarWriter& bars, TradeMoment trade, const MinuteSlots& slots, bool restamp);

}  // namespace vela
