#pragma once

#include "siblings/velacalc/special/bar_walk.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {

// The counter-clockwise curve, by bar from the first full window on. Series 0: the key. Series 2 and 3: the moving
// averages of close and volume. Bars without a price are left out of both.
class CounterClockCurve {
public:
    struct Options {
        int pricePeriod = 1;
        int volumePeriod = 1;
        friend bool operator==(const Options&, const Options&) = default;
    };

    explicit CounterClockCurve(Options options) : options_(options) {}
    void Update(const Bars& bars, ValueSeries out);

private:
    struct Window {
        double sum = 0.0;
        int count = 0;
        double mean = 0.0;  // stays while the window is empty

        void Slide(std::optional<double> entering, std::optional<double> leaving);
    };
    struct Windows {
        Window price;
        Window volume;
    };

    Options options_;
    BarsWatch watch_;
    BarWalk<Windows> walk_;
};

}  // namespace vela
