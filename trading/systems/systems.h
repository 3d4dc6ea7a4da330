// What the members that add, edit and run a trading system have in common.
#pragma once

#include <veladraw/velacalc/simulation.h>

namespace vela {

class SPanel;
class SPriceData;

constexpr bool IsEntry(SignalKind kind) {
    return kind == SignalKind::Buy || kind == SignalKind::Sell;
}
constexpr bool IsLongSide(SignalKind kind) {
    return kind == SignalKind::Buy || kind == SignalKind::BuyClear;
}
constexpr bool Allows(TradeDirection direction, SignalKind kind) {
    return direction == TradeDirection::Both ||
           direction == (IsLongSide(kind) ? TradeDirection::Long : TradeDirection::Short);
}

// Empties the formulas and the signals of the side that the direction leaves out.
void ClearExcludedSide(SIndex& system, TradeDirection direction);

void UsePrices(SSimulation& simulation, SPriceData& prices);

void PlaySignalSound(const SSimulationSetting& setting);

// Keeps the memory of what was sent on its bars when `count` older ones are put in front of them.
void MoveSignalledBars(SPanel& panel, const SPriceData& prices, int count);
// For every member that empties the bars: whatever is fed in their place is history to the system.
void ForgetSignalledBars(SPanel& panel, const SPriceData& prices);

// The dialog behind a double click, and what confirming it does. Needs a KeepAlive.
void EditSystem(SPanel& panel, SIndex& system);

}  // namespace vela
