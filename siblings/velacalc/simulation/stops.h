#pragma once

#include <veladraw/velacalc/simulation.h>

#include <optional>
#include <vector>

#include "siblings/velacalc/special/bar_walk.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {

// The distances of the three stops; 0 for one that is off.
struct StopRules {
    double loss = 0.0;
    double target = 0.0;
    double trail = 0.0;
    bool inPercent = false;

    static StopRules Of(const SSimulationSetting& setting);
    bool AnyIsOn() const { return loss > 0.0 || target > 0.0 || trail > 0.0; }
    friend bool operator==(const StopRules&, const StopRules&) = default;
};

// Follows the position of one side of a system and writes its stop exits among its other exits.
class StopExits {
public:
    // 1 for the long side, -1 for the short side.
    explicit StopExits(double sign) : sign_(sign) {}

    void Update(const StopRules& rules, const Bars& bars, const SVector& entries, SVector& exits);

private:
    // Its prices are multiplied by the sign, so that up is in its favour on either side.
    struct Position {
        bool open = false;
        double entry = 0.0;
        double best = 0.0;
        bool stoppedOut = false;  // until the next entry
    };
    struct Mark {
        int bar;
        double written;
        double replaced;
    };

    void TakeBack(int from, SVector& exits);
    void Take(Position& position, int bar, const Bars& bars, double entry, SVector& exits);
    std::optional<double> FindStop(const Position& position, const TradedBar& bar) const;
    void Write(int bar, double signal, SVector& exits);

    double sign_;
    StopRules rules_;
    BarsWatch barsWatch_;
    SeriesWatch entriesWatch_;
    SeriesWatch exitsWatch_;
    BarWalk<Position> walk_;
    std::vector<Mark> marks_;  // in bar order
};

}  // namespace vela
