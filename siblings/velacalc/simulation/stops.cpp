#include "siblings/velacalc/simulation/stops.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vela {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Reads as no signal, yet its sign tells it from a 0 that the formula has written since.
constexpr double kWithdrawn = -0.0;

double DistanceWhenOn(int on, double distance) {
    return on == 1 && distance > 0.0 ? distance : 0.0;
}

// A price that does not fit beside a kind would read as another kind and price, so it stays a plain exit.
double StopSignal(StopKind kind, double price) {
    return price >= 0.0 && price < kStopKindUnit ? static_cast<int>(kind) * kStopKindUnit + price : price;
}

}  // namespace

StopRules StopRules::Of(const SSimulationSetting& setting) {
    return {DistanceWhenOn(setting.useStopLoss, setting.stopLoss),
            DistanceWhenOn(setting.useProfitTarget, setting.profitTarget),
            DistanceWhenOn(setting.useTrailingStop, setting.trailingStop), setting.stopUnit == AmountUnit::OfPrice};
}

void StopExits::Update(const StopRules& rules, const Bars& bars, const SVector& entries, SVector& exits) {
    const int changed =
        std::min({barsWatch_.TakeChange(bars), entriesWatch_.TakeChange(entries), exitsWatch_.TakeChange(exits)});
    walk_.Rewind(std::exchange(rules_, rules) == rules ? changed : 0);
    TakeBack(walk_.NextBar(), exits);
    if (rules.AnyIsOn())
        walk_.WalkTo(bars.Count(),
                     [&](Position& position, int bar) { Take(position, bar, bars, entries[bar], exits); });
    exitsWatch_.TakeChange(exits);
}

void StopExits::TakeBack(int from, SVector& exits) {
    for (; !marks_.empty() && marks_.back().bar >= from; marks_.pop_back()) {
        // Any other value means that the formula has written the bar anew.
        if (const Mark& mark = marks_.back();
            exits[mark.bar] == mark.written && std::signbit(exits[mark.bar]) == std::signbit(mark.written))
            exits.SetAt(mark.bar, mark.replaced);
    }
}

// A stop is met while the bar trades, an exit and then an entry when it closes.
void StopExits::Take(Position& position, int bar, const Bars& bars, double entry, SVector& exits) {
    // The trade that this exit would close is over; sent to the host, it would close it a second time.
    if (position.stoppedOut && exits[bar] != 0.0)
        Write(bar, kWithdrawn, exits);
    if (const auto traded = position.open ? bars.At(bar) : std::nullopt) {
        if (const auto stop = FindStop(position, *traded)) {
            Write(bar, *stop, exits);
            position.stoppedOut = true;
        }
        position.best = std::max({position.best, sign_ * traded->high, sign_ * traded->low});
    }
    if (exits[bar] != 0.0)
        position.open = false;
    if (entry != 0.0 && std::isfinite(entry))
        position = {true, sign_ * entry, sign_ * entry};
}

std::optional<double> StopExits::FindStop(const Position& position, const TradedBar& bar) const {
    const auto distance = [&](double amount, double from) {
        if (amount == 0.0)
            return kNever;
        return rules_.inPercent ? amount * std::abs(from) / 100 : amount;
    };
    const double target = position.entry + distance(rules_.target, position.entry);
    const double loss = position.entry - distance(rules_.loss, position.entry);
    const double trail = position.best - distance(rules_.trail, position.best);
    const double floor = std::max(loss, trail);
    const double open = sign_ * bar.open;
    const auto [worst, best] = std::minmax({sign_ * bar.low, sign_ * bar.high});

    // A bar does not tell which end came first: unless it opens beyond the target, assume the worse.
    if (worst <= floor && open < target)
        return StopSignal(trail > loss ? StopKind::TrailingStop : StopKind::StopLoss, sign_ * std::min(open, floor));
    if (best >= target)
        return StopSignal(StopKind::ProfitTarget, sign_ * std::max(open, target));
    return std::nullopt;
}

void StopExits::Write(int bar, double signal, SVector& exits) {
    // A system may have no exit formula, or one that starts later than its entries.
    exits.SetSize(std::max(exits.GetSize(), bar + 1));
    exits.SetStartIndex(std::min(exits.GetStartIndex(), bar));
    marks_.push_back({bar, signal, exits[bar]});
    exits.SetAt(bar, signal);
}

}  // namespace vela
