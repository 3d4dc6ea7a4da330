// Turning points of a price: what the swing chart, the Kagi line and the zig-zag have in common.
#pragma once

#include <veladraw/foundation/vector.h>

#include <cmath>
#include <limits>

#include "siblings/velacalc/special/bar_walk.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {

// How far a price must come back from its extreme to turn.
struct Reversal {
    double points = 0.0;
    double share = 0.0;  // of the extreme

    bool IsReached(double extreme, double move) const;
    friend bool operator==(const Reversal&, const Reversal&) = default;
};

struct Pivot {
    int bar = -1;
    double price = 0.0;
};

// Follows the leg that a price is on. A bar that both extends the leg and would turn it extends it.
class LegTracker {
public:
    enum class Move { None, Extended, Began };

    explicit LegTracker(Reversal reversal) : reversal_(reversal) {}

    // Pass NaN for a side of the bar that does not count.
    Move Take(int bar, double high, double low);

    bool HasLeg() const { return hasLeg_; }
    Pivot From() const { return rising_ ? low_ : high_; }
    Pivot To() const { return rising_ ? high_ : low_; }

private:
    Move FindFirstLeg(int bar, double high, double low);

    Reversal reversal_;
    Pivot high_{-1, -std::numeric_limits<double>::infinity()};
    Pivot low_{-1, std::numeric_limits<double>::infinity()};
    bool hasLeg_ = false;
    bool rising_ = false;
};

// Series 0: the key of every bar. Series 1: the price at the turning points and at the end of the last leg, else 0.
class ZigZagLine {
public:
    using Options = Reversal;

    explicit ZigZagLine(Reversal reversal) : walk_(LegTracker(reversal)) {}

    void Update(const Bars& bars, ValueSeries out);
    // Takes the line out of the series until the next update, so that they can be put to another use meanwhile.
    void Park(ValueSeries out);

private:
    BarsWatch watch_;
    BarWalk<LegTracker> walk_;
    bool parked_ = false;
    SVector parkedKeys_;
    SVector parkedPivots_;
};

}  // namespace vela
