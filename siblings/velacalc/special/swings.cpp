#include "siblings/velacalc/special/swings.h"

#include <veladraw/velacalc/calc.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace vela {
namespace {

// 100.3 - 100.0 falls a hair short of 0.3, and must still count as that.
constexpr double kRounding = 1e-12;

void MarkPivots(LegTracker& legs, int bar, double high, double low, SVector& pivots) {
    const Pivot previousEnd = legs.To();
    const LegTracker::Move move = legs.Take(bar, high, low);
    if (move == LegTracker::Move::None)
        return;
    if (move == LegTracker::Move::Extended)
        pivots.SetAt(previousEnd.bar, 0.0);
    else
        pivots.SetAt(legs.From().bar, legs.From().price);
    pivots.SetAt(legs.To().bar, legs.To().price);
}

// A value of 0 is the high or low of a halted symbol: it is no swing and hides none.
bool IsPrice(double value) {
    return value != 0.0 && std::isfinite(value);
}

// Of equal neighbours the first is the swing. The sign is 1 for highs and -1 for lows.
bool IsSwing(const SVector& series, int bar, int strength, double sign) {
    if (!IsPrice(series[bar]))
        return false;
    const double peak = sign * series[bar];
    for (int distance = 1; distance <= strength; ++distance) {
        const double before = series[bar - distance];
        const double after = series[bar + distance];
        if ((IsPrice(before) && sign * before >= peak) || (IsPrice(after) && sign * after > peak))
            return false;
    }
    return true;
}

}  // namespace

bool Reversal::IsReached(double extreme, double move) const {
    return move > 0.0 && move >= points + (share - kRounding) * std::abs(extreme);
}

LegTracker::Move LegTracker::Take(int bar, double high, double low) {
    if (!hasLeg_)
        return FindFirstLeg(bar, high, low);
    if (rising_ ? high > high_.price : low < low_.price) {
        (rising_ ? high_ : low_) = {bar, rising_ ? high : low};
        return Move::Extended;
    }
    if (!reversal_.IsReached(To().price, rising_ ? high_.price - low : high - low_.price))
        return Move::None;
    rising_ = !rising_;
    (rising_ ? high_ : low_) = {bar, rising_ ? high : low};
    return Move::Began;
}

LegTracker::Move LegTracker::FindFirstLeg(int bar, double high, double low) {
    if (high > high_.price)
        high_ = {bar, high};
    if (low < low_.price)
        low_ = {bar, low};
    rising_ = high_.bar > low_.bar;
    hasLeg_ = high_.bar != low_.bar && reversal_.IsReached(From().price, high_.price - low_.price);
    return hasLeg_ ? Move::Began : Move::None;
}

void ZigZagLine::Update(const Bars& bars, ValueSeries out) {
    SVector& keys = out[0];
    SVector& pivots = out[1];
    if (std::exchange(parked_, false)) {
        keys = std::move(parkedKeys_);
        pivots = std::move(parkedPivots_);
    }
    const int changed = watch_.TakeChange(bars);
    const bool intact = keys.GetSize() == walk_.NextBar() && pivots.GetSize() == walk_.NextBar();
    const bool hadLeg = walk_.Current().HasLeg();
    walk_.Rewind(intact ? changed : 0);

    keys.SetSize(walk_.NextBar());
    pivots.SetSize(walk_.NextBar());
    if (const LegTracker& legs = walk_.Current(); legs.HasLeg())
        pivots.SetAt(legs.To().bar, legs.To().price);
    else if (hadLeg)
        pivots.InitValue(0.0);

    walk_.WalkTo(bars.Count(), [&](LegTracker& legs, int bar) {
        keys.Add(bars.keys[bar]);
        pivots.Add(0.0);
        if (const auto traded = bars.At(bar))
            MarkPivots(legs, bar, traded->high, traded->low, pivots);
    });
}

void ZigZagLine::Park(ValueSeries out) {
    if (std::exchange(parked_, true))
        return;
    parkedKeys_ = std::move(out[0]);
    parkedPivots_ = std::move(out[1]);
}

SVector SCalc::CalcSwingHighLow(int high, int occurrence, const SVector& series, int strength, int length) const {
    SVector result;
    result.SetSize(series.GetSize());
    if (occurrence < 1 || strength < 1 || strength > series.GetSize())
        return result;
    std::vector<int> swings;
    for (int bar = series.GetStartIndex() + 2 * strength; bar < series.GetSize(); ++bar) {
        if (IsSwing(series, bar - strength, strength, high ? 1.0 : -1.0))
            swings.push_back(bar - strength);
        if (std::ssize(swings) < occurrence)
            continue;
        if (const int swing = *(swings.end() - occurrence); bar - swing < length)
            result.SetAt(bar, series[swing]);
    }
    return result;
}

SVector SCalc::CalcZigZag(double threshold, const SVector& swingHighs, const SVector& swingLows, const SVector& high,
                          const SVector& low) const {
    // A swing's value stands for several bars; the swing itself is the bar that traded it.
    const auto swingAt = [](const SVector& swings, const SVector& prices, int bar) {
        return IsPrice(prices[bar]) && swings[bar] == prices[bar] ? prices[bar]
                                                                  : std::numeric_limits<double>::quiet_NaN();
    };
    SVector pivots;
    pivots.SetSize(high.GetSize());
    LegTracker legs({.share = threshold});
    for (int bar = high.GetStartIndex(); bar < high.GetSize(); ++bar)
        MarkPivots(legs, bar, swingAt(swingHighs, high, bar), swingAt(swingLows, low, bar), pivots);
    return pivots;
}

}  // namespace vela
