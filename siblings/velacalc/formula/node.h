// A compiled formula is a tree of nodes. A node keeps no series of its own: it computes any stretch of bars on demand,
// and a bar's value does not depend on the stretch it was asked in. So a tick and a full pass agree to the last bit.
#pragma once

#include <veladraw/foundation/vector.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vela::formula {

// In the order in which SCalc::SetVariable takes them.
enum class Series { Close, Open, High, Low, Volume, DateTime, OpenInterest, Amount, Series8 };

// Where a node has values, and what is new about them.
struct Extent {
    int first = 0;
    int end = 0;      // one past the last value
    int changed = 0;  // values below this bar are what they were at the previous Update
    int reach = 0;    // how many bars before a stretch are read to compute it

    bool IsEmpty() const { return first >= end; }
};

// The prices that a formula runs over. An absent series reads as 0.
struct Bars {
    std::array<const SVector*, 9> series{};
    Extent extent;  // that of the closes, and what changed in them
    // The lowest bar that changed in each series. A formula redoes only what changed in the series that it reads, so
    // that a tick which fills the open interest of a history without any costs no more than other ticks.
    std::array<int, 9> changed{};
};

using Values = std::vector<double>;

class Node {
public:
    virtual ~Node() = default;

    // Takes note of the bars as they are now.
    virtual Extent Update(const Bars& bars) = 0;
    // The values of bars from .. to - 1, a non-empty stretch within the extent of the last Update.
    virtual Values Compute(int from, int to) = 0;
    // The value, when it is the same at every bar.
    virtual std::optional<double> Constant() const { return std::nullopt; }
};

using NodePtr = std::unique_ptr<Node>;

NodePtr MakeConstant(double value);
NodePtr MakeSeries(Series series);

// Bar by bar. Constant operands give a constant.
NodePtr MakeUnary(double (*operation)(double), NodePtr x);
NodePtr MakeBinary(double (*operation)(double, double), NodePtr a, NodePtr b);
NodePtr MakeChoice(NodePtr condition, NodePtr whenTrue, NodePtr whenFalse);

struct Case {
    NodePtr condition;
    double value;
};
// At each bar the value of the first case whose condition holds there, else `otherwise`. A condition holds nowhere
// outside its own extent, so one that needs many bars takes none of its bars from the others.
NodePtr MakeFirstMatch(std::vector<Case> cases, double otherwise);

// The value `bars` bars earlier; the series ends where it did.
NodePtr MakeBarsBack(NodePtr x, int bars);
// The whole series moved to the right, past the last bar, or to the left for a negative count.
NodePtr MakeShift(NodePtr x, int bars);
// operation(value of the bar before, value of this bar).
NodePtr MakeStep(double (*operation)(double, double), NodePtr x);

// Over the last `period` bars, this one included. A NaN spoils just the windows that hold it.
NodePtr MakeSum(NodePtr x, int period);
NodePtr MakeMean(NodePtr x, int period);
NodePtr MakeWeightedMean(NodePtr x, int period);
NodePtr MakeDeviation(NodePtr x, int period);
NodePtr MakeHighest(NodePtr x, int period);
NodePtr MakeLowest(NodePtr x, int period);

// Starts as the mean of the first `period` values, then moves toward each new one by `weight` of the distance.
// It passes over a value that is not finite.
NodePtr MakeSmoothing(NodePtr x, int period, double weight);

// Neither 0 nor NaN.
constexpr bool IsTrue(double value) {
    return value > 0 || value < 0;
}

}  // namespace vela::formula
