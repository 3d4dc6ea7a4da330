// What the system has earned by each bar: its closed trades and its open ones at the close, less costs.
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <utility>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

struct Side {
    double sign;
    const SVector& entries;
    const SVector& exits;
    bool held = false;
    double heldAt = 0.0;     // the price up to which the open position has been counted
    double entryCost = 0.0;  // falls due on the bar after the entry

    // To be asked bar after bar.
    double GainAt(int bar, double close, SPanel& panel) {
        double gain = 0.0;
        if (held) {
            const bool leaves = exits[bar] != 0.0;
            const double price = leaves ? SignalPrice(exits[bar]) : close;
            gain =
                sign * (price - heldAt) - (leaves ? panel.GetCommission(price) : 0.0) - std::exchange(entryCost, 0.0);
            held = !leaves;
            heldAt = close;
        }
        if (entries[bar] != 0.0) {
            held = true;
            heldAt = entries[bar];
            entryCost = panel.GetCommission(entries[bar]);
        }
        return gain;
    }
};

}  // namespace

void SPanel::CalcEquityCurve() try {
    SIndex* graph = FirstOfKind(*this, IndexKind::ProfitGraph).index;
    if (!graph)
        return;
    graph->ClearData();
    const SIndex* system = FirstOfKind(*this, IndexKind::System).index;
    if (!system)
        return;

    const SVector& closes = priceDataList.GetCurSlectedData()->close;
    const auto& [buy, buyClear, sell, sellClear, unused] = system->values;
    int start = closes.GetSize();
    for (const SVector* entries : {&buy, &sell})
        if (!entries->IsEmpty())
            start = std::min(start, entries->GetStartIndex());

    Side longSide{1.0, buy, buyClear};
    Side shortSide{-1.0, sell, sellClear};
    SVector& equity = graph->values[0];
    equity.SetSize(start);
    for (int bar = start; bar < closes.GetSize(); ++bar)
        equity.Add(equity.Last() +
                   (longSide.GainAt(bar, closes[bar], *this) + shortSide.GainAt(bar, closes[bar], *this)));
} catch (...) {
    Refused(*this);
}

}  // namespace vela
