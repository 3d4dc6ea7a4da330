// Which values a grid or a label strip marks, and on which rows.
#pragma once

#include <veladraw/foundation/extremes.h>

#include <optional>
#include <vector>

#include "chart/scales.h"

namespace vela {

class SChart;

// No pass draws more lines, ticks or labels, whatever the step.
constexpr int kMaxMarks = 40;
// A narrower range gets no marks.
constexpr double kLeastMarkedSpan = 0.0001;

// A round step that cuts the range into about `intervals`; nothing when there is none.
std::optional<double> RoundStep(ValueRange range, int intervals);
// The same, stretched to the multiple of itself that is nearest the even cut. `fractions` steps in 1/128.
std::optional<double> LabelStep(ValueRange range, int intervals, bool fractions = false);
// The multiple of `unit` nearest the step, or the tick when that is 0.
double StepInTicks(double step, double unit, double tick);

// Multiples of the step, from the one nearest `from` for as long as they do not pass `to`.
std::vector<double> MultiplesDown(double from, double to, double step);
std::vector<double> MultiplesUp(double from, double to, double step);

// A vertical scale in the unit of its labels: values, or fractions of a base price.
class ValueAxis {
public:
    // On the area's plot, with the log and inverted flags in force.
    ValueAxis(const SChart& chart, ValueRange values, std::optional<double> basePrice = std::nullopt);
    // The scale in force, which must be that of index n.
    static ValueAxis Of(const SChart& chart, int n);

    bool IsPercent() const { return basePrice_.has_value(); }
    ValueRange Range() const { return range_; }
    // A percentage lies where its price does, which keeps it true on a log scale.
    int Y(double value) const { return scale_.Y(basePrice_ ? (value + 1) * *basePrice_ : value); }

    // The multiples of the step that lie on the axis, from the highest down and not below `floor`.
    std::vector<double> Marks(double step, double floor = kNoMaximum) const;

private:
    ValueScale scale_;
    ValueRange range_;
    std::optional<double> basePrice_;
};

// The step of the grid and the labels of index n, in the font in force: prices step in whole ticks.
std::optional<double> StepOfIndex(const SChart& chart, int n, const ValueAxis& axis, bool fractions = false);

}  // namespace vela
