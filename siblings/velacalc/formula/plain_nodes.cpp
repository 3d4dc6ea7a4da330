// The nodes that look at one or two bars of their operands.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "siblings/velacalc/formula/node.h"

namespace vela::formula {
namespace {

// Its values need no Update first, so UpdateOperands may skip it, and Constant lets the factories
// fold it away.
class ConstantNode final : public Node {
public:
    explicit ConstantNode(double value) : value_(value) {}

    Extent Update(const Bars& bars) override { return bars.extent; }
    Values Compute(int from, int to) override { return Values(to - from, value_); }
    std::optional<double> Constant() const override { return value_; }

private:
    double value_;
};

class SeriesNode final : public Node {
public:
    explicit SeriesNode(Series which) : which_(which) {}

    // Keeps the series for Compute, so new bars need an Update before the next Compute. The extent
    // already tells what changed in the closes; High and Low count for an Open as well, since they
    // decide whether the bar is halted.
    Extent Update(const Bars& bars) override {
        series_ = bars.series;
        Extent extent = bars.extent;
        const auto take = [&](Series read) { extent.changed = std::min(extent.changed, bars.changed[Index(read)]); };
        take(which_);
        if (ReadsHighAndLow()) {
            take(Series::High);
            take(Series::Low);
        }
        return extent;
    }

    Values Compute(int from, int to) override {
        Values values = Copy(from, to);
        if (ReadsHighAndLow()) {
            // A bar with high 0, low 0 and close 50 reads as 50. With high 52, an open of 0 stays
            // 0.
            for (int bar = from; bar < to; ++bar) {
                if (values[bar - from] == 0.0 && StandsAtClose(bar))
                    values[bar - from] = Read(Series::Close, bar);
            }
        }
        return values;
    }

private:
    static std::size_t Index(Series which) { return static_cast<std::size_t>(which); }
    // A price of a halted bar stands at the close, which those tell.
    bool ReadsHighAndLow() const { return which_ == Series::Open || which_ == Series::High || which_ == Series::Low; }

    // The values at from .. to - 1, and zeros outside the series.
    Values Copy(int from, int to) const {
        const SVector* series = series_[Index(which_)];
        const std::span<const double> values = series ? series->Values() : std::span<const double>();
        if (from >= 0 && to <= std::ssize(values))
            return {values.data() + from, values.data() + to};
        Values copy(to - from);
        // The stretch is cut to the series. With 10 values, bars -2 .. 2 take three values to
        // offset 2; a stretch wholly past the end has a count below 1 and stays zero.
        const int first = std::max(from, 0);
        if (const int count = std::min<int>(to, std::ssize(values)) - first; count > 0)
            std::copy_n(values.data() + first, count, copy.data() + (first - from));
        return copy;
    }

    double Read(Series which, int bar) const {
        const SVector* series = series_[Index(which)];
        return series ? (*series)[bar] : 0.0;
    }

    // A halted symbol sends a close alone. Its zeros would be the lowest price of every window that holds them.
    bool StandsAtClose(int bar) const { return Read(Series::High, bar) == 0.0 && Read(Series::Low, bar) == 0.0; }

    Series which_;
    decltype(Bars::series) series_{};
};

// Where all operands have values. A constant has one anywhere, also past the last bar.
Extent UpdateOperands(const Bars& bars, std::initializer_list<Node*> operands) {
    // The overlap of the operands: one at bars 4 .. 99 and one at 9 .. 99 give 9 .. 99. The lowest
    // changed bar counts, as a change in one operand can change the result, and the widest reach
    // covers the others. Operands without a common bar give first >= end, an empty extent.
    std::optional<Extent> shared;
    for (Node* operand : operands) {
        if (operand->Constant())
            continue;
        const Extent own = operand->Update(bars);
        const Extent others = shared.value_or(own);
        shared = {std::max(own.first, others.first), std::min(own.end, others.end),
                  std::min(own.changed, others.changed), std::max(own.reach, others.reach)};
    }
    return shared.value_or(bars.extent);
}

class UnaryNode final : public Node {
public:
    UnaryNode(double (*operation)(double), NodePtr x) : operation_(operation), x_(std::move(x)) {}

    Extent Update(const Bars& bars) override { return x_->Update(bars); }

    Values Compute(int from, int to) override {
        Values values = x_->Compute(from, to);
        std::ranges::transform(values, values.begin(), operation_);
        return values;
    }

private:
    double (*operation_)(double);
    NodePtr x_;
};

class BinaryNode final : public Node {
public:
    BinaryNode(double (*operation)(double, double), NodePtr a, NodePtr b)
        : operation_(operation), a_(std::move(a)), b_(std::move(b)) {}

    Extent Update(const Bars& bars) override { return UpdateOperands(bars, {a_.get(), b_.get()}); }

    Values Compute(int from, int to) override {
        Values values = a_->Compute(from, to);
        std::ranges::transform(values, b_->Compute(from, to), values.begin(), operation_);
        return values;
    }

private:
    double (*operation_)(double, double);
    NodePtr a_;
    NodePtr b_;
};

class ChoiceNode final : public Node {
public:
    ChoiceNode(NodePtr condition, NodePtr whenTrue, NodePtr whenFalse)
        : condition_(std::move(condition)), whenTrue_(std::move(whenTrue)), whenFalse_(std::move(whenFalse)) {}

    // Both branches limit the extent, even at bars where the condition picks the other one,
    // because Compute asks both for the whole stretch.
    Extent Update(const Bars& bars) override {
        return UpdateOperands(bars, {condition_.get(), whenTrue_.get(), whenFalse_.get()});
    }

    Values Compute(int from, int to) override {
        Values values = condition_->Compute(from, to);
        const Values whenTrue = whenTrue_->Compute(from, to);
        const Values whenFalse = whenFalse_->Compute(from, to);
        // A condition that is NaN takes whenFalse, as IsTrue rejects it.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = IsTrue(values[i]) ? whenTrue[i] : whenFalse[i];
        return values;
    }

private:
    NodePtr condition_;
    NodePtr whenTrue_;
    NodePtr whenFalse_;
};

class FirstMatchNode final : public Node {
public:
    // extents_ takes its size from cases_, so cases_ must stay declared before it.
    FirstMatchNode(std::vector<Case> cases, double otherwise)
        : cases_(std::move(cases)), extents_(cases_.size()), otherwise_(otherwise) {}

    // Over the bars where any condition has values.
    Extent Update(const Bars& bars) override {
        std::optional<Extent> joined;
        for (std::size_t i = 0; i < cases_.size(); ++i) {
            // extents_[i] still holds the previous Update here and is replaced after the
            // comparison. If a condition that began at bar 20 now begins at 15, its changes count
            // from 15 at the latest. The extents start out empty, so the first Update counts each
            // condition from its start.
            Extent own = cases_[i].condition->Update(bars);
            // Bars that a condition has only now come to cover are new, whatever it says there.
            if (extents_[i].IsEmpty() || own.first != extents_[i].first)
                own.changed = std::min(own.changed, own.first);
            extents_[i] = own;
            if (own.IsEmpty())
                continue;
            const Extent others = joined.value_or(own);
            joined = {std::min(own.first, others.first), std::max(own.end, others.end),
                      std::min(own.changed, others.changed), std::max(own.reach, others.reach)};
        }
        if (!joined)
            return {bars.extent.first, bars.extent.first, bars.extent.changed, 0};
        // A condition moved to the right can end past the last bar; the match does not follow it
        // there.
        joined->end = std::min(joined->end, bars.extent.end);
        return *joined;
    }

    Values Compute(int from, int to) override {
        Values values(to - from, otherwise_);
        // The first case writes last.
        for (std::size_t i = cases_.size(); i-- > 0;) {
            // Compute may be asked only for bars within a node's extent, so each condition gets
            // its share of the stretch. If cases 0 and 2 both hold at a bar, case 2 writes first
            // and case 0 replaces it.
            const int first = std::max(from, extents_[i].first);
            const int end = std::min(to, extents_[i].end);
            if (first >= end)
                continue;
            const Values holds = cases_[i].condition->Compute(first, end);
            for (int bar = first; bar < end; ++bar) {
                if (IsTrue(holds[bar - first]))
                    values[bar - from] = cases_[i].value;
            }
        }
        return values;
    }

private:
    std::vector<Case> cases_;
    std::vector<Extent> extents_;
    double otherwise_;
};

// Serves MakeBarsBack and MakeShift, which differ in where the series ends. With x at bars 0 .. 99
// and a count of 3, the first gives 3 .. 99 and the second 3 .. 102; in both, bar 50 reads bar 47
// of x.
class MovedNode final : public Node {
public:
    MovedNode(NodePtr x, int bars, int endMovedBy) : x_(std::move(x)), bars_(bars), endMovedBy_(endMovedBy) {}

    Extent Update(const Bars& bars) override {
        const Extent x = x_->Update(bars);
        // When x gains bar 99, a MakeBarsBack gains its own bar 99, though that reads an older
        // bar, so its changed stays 99. A MakeShift by 3 gains bar 102, so its changed moves
        // along. The lower bound is for negative counts, which could start before the first bar.
        return {std::max(x.first + bars_, bars.extent.first), x.end + endMovedBy_, x.changed + endMovedBy_, x.reach};
    }

    Values Compute(int from, int to) override { return x_->Compute(from - bars_, to - bars_); }

private:
    NodePtr x_;
    int bars_;
    int endMovedBy_;
};

class StepNode final : public Node {
public:
    StepNode(double (*operation)(double, double), NodePtr x) : operation_(operation), x_(std::move(x)) {}

    Extent Update(const Bars& bars) override {
        // The first value of x has no bar before it, so the extent starts one bar later and
        // reaches one bar further back.
        const Extent x = x_->Update(bars);
        return {x.first + 1, x.end, x.changed, x.reach + 1};
    }

    Values Compute(int from, int to) override {
        // Asks for one bar more at the front. The walk must go upward, since each slot is read as
        // the current bar before its own result overwrites it. The last slot gets no result and is
        // dropped. With 10, 12, 15 and an operation that subtracts the earlier from the later, the
        // result is 2, 3.
        Values values = x_->Compute(from - 1, to);
        for (std::size_t i = 0; i + 1 < values.size(); ++i)
            values[i] = operation_(values[i], values[i + 1]);
        values.pop_back();
        return values;
    }

private:
    double (*operation_)(double, double);
    NodePtr x_;
};

}  // namespace

NodePtr MakeConstant(double value) {
    return std::make_unique<ConstantNode>(value);
}

NodePtr MakeSeries(Series series) {
    return std::make_unique<SeriesNode>(series);
}

NodePtr MakeUnary(double (*operation)(double), NodePtr x) {
    // Folding at creation works up through nested calls, so a formula of constants ends as one
    // node.
    if (const auto value = x->Constant())
        return MakeConstant(operation(*value));
    return std::make_unique<UnaryNode>(operation, std::move(x));
}

NodePtr MakeBinary(double (*operation)(double, double), NodePtr a, NodePtr b) {
    if (const auto left = a->Constant(), right = b->Constant(); left && right)
        return MakeConstant(operation(*left, *right));
    return std::make_unique<BinaryNode>(operation, std::move(a), std::move(b));
}

NodePtr MakeChoice(NodePtr condition, NodePtr whenTrue, NodePtr whenFalse) {
    // The branch not chosen is dropped, so it no longer narrows the extent. The conditional names
    // one of two pointers, so std::move is needed to hand it out.
    if (const auto value = condition->Constant())
        return std::move(IsTrue(*value) ? whenTrue : whenFalse);
    return std::make_unique<ChoiceNode>(std::move(condition), std::move(whenTrue), std::move(whenFalse));
}

NodePtr MakeFirstMatch(std::vector<Case> cases, double otherwise) {
    if (cases.empty())
        return MakeConstant(otherwise);
    return std::make_unique<FirstMatchNode>(std::move(cases), otherwise);
}

NodePtr MakeBarsBack(NodePtr x, int bars) {
    return std::make_unique<MovedNode>(std::move(x), bars, 0);
}

NodePtr MakeShift(NodePtr x, int bars) {
    return std::make_unique<MovedNode>(std::move(x), bars, bars);
}

NodePtr MakeStep(double (*operation)(double, double), NodePtr x) {
    return std::make_unique<StepNode>(operation, std::move(x));
}

}  // namespace vela::formula
