// The nodes that sum up many bars of their operand.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "siblings/velacalc/formula/node.h"

namespace vela::formula {
namespace {

// A summary describes a run of bars: Of() one bar, Join() two neighbouring runs. Result() is the value of a window.

template <bool kDivided>
struct Total {
    double sum;

    static Total Of(double x) { return {x}; }
    static Total Join(Total older, Total newer) { return {older.sum + newer.sum}; }
    double Result(double period) const { return kDivided ? sum / period : sum; }
};

template <bool kHighest>
struct Extreme {
    double value;

    static Extreme Of(double x) { return {x}; }
    static Extreme Join(Extreme older, Extreme newer) {
        const bool passed = kHighest ? newer.value > older.value : newer.value < older.value;
        return passed || std::isnan(newer.value) ? newer : older;
    }
    double Result(double /*period*/) const { return value; }
};

struct WeightedTotal {
    double count;
    double sum;
    double weighted;  // the oldest value counts once, the next twice

    static WeightedTotal Of(double x) { return {1, x, x}; }
    static WeightedTotal Join(WeightedTotal older, WeightedTotal newer) {
        return {older.count + newer.count, older.sum + newer.sum,
                older.weighted + newer.weighted + older.count * newer.sum};
    }
    double Result(double period) const { return weighted / (period * (period + 1) / 2); }
};

// Squares are taken around the mean: the plain sum of squares loses a small spread of large prices.
struct Spread {
    double count;
    double mean;
    double squares;

    static Spread Of(double x) { return {1, x, 0}; }
    static Spread Join(Spread older, Spread newer) {
        const double count = older.count + newer.count;
        const double gap = newer.mean - older.mean;
        const double move = gap * (newer.count / count);
        return {count, older.mean + move, older.squares + newer.squares + gap * move * older.count};
    }
    double Result(double period) const { return std::sqrt(squares / period); }
};

// Values that start at a bar other than 0, read and written by bar.
template <class Series>
struct ByBar {
    Series& series;
    int first;

    auto& operator[](int bar) const { return series[bar - first]; }
};

// Two totals, one in each lane of a register: plain additions go two at a time, and so do divisions.
template <bool kDivided>
struct TotalPair {
    using Lanes [[gnu::vector_size(2 * sizeof(double))]] = double;
    Lanes sum;

    static TotalPair Of(double first, double second) { return {Lanes{first, second}}; }
    static TotalPair Join(TotalPair older, TotalPair newer) { return {older.sum + newer.sum}; }
    Lanes Result(double period) const {
        if constexpr (kDivided)
            return sum / period;
        else
            return sum;
    }
};

// The summary that computes two runs of blocks side by side, where there is one.
template <class Summary>
struct Paired {};
template <bool kDivided>
struct Paired<Total<kDivided>> {
    using Type = TotalPair<kDivided>;
};
template <class Summary>
constexpr bool kInPairs = requires {
    typename Paired<Summary>::Type;
};

// The bars are cut into blocks of one period, counted from bar 0, so a window is the tail of one block and the head of
// the next. That takes three joins a bar whatever the period, and nothing is ever subtracted, so nothing drifts.
template <class Summary>
class WindowNode final : public Node {
public:
    WindowNode(NodePtr x, int period) : x_(std::move(x)), period_(period) {}

    Extent Update(const Bars& bars) override {
        const Extent x = x_->Update(bars);
        return {x.first + period_ - 1, x.end, x.changed, x.reach + period_ - 1};
    }

    Values Compute(int from, int to) override {
        const int oldest = from - period_ + 1;
        const Values input = x_->Compute(oldest, to);
        const ByBar<const Values> x{input, oldest};
        const auto at = [&](int bar) { return Summary::Of(x[bar]); };

        Values values(to - from);
        const ByBar<Values> result{values, from};
        const auto write = [&](int bar, const Summary& window) { result[bar] = window.Result(period_); };
        // By the number of bars: the tails of the block before, and those of this block, which the next one needs.
        std::vector<Summary> tails(period_ + 1);
        std::vector<Summary> nextTails(period_ + 1);
        const int firstBlock = from - from % period_;
        TailsBefore(firstBlock, std::min(period_ - 1, firstBlock - oldest), at, tails);

        // Whole blocks lie between the one that holds `from` and the one that holds `to`.
        const int firstWhole = firstBlock < from ? firstBlock + period_ : firstBlock;
        const int wholeCount = period_ > 1 ? std::max(to / period_ * period_ - firstWhole, 0) / period_ : 0;
        for (int block = firstBlock; block < to; block += period_) {
            const int last = block + period_ - 1;
            if (block < from || last >= to || period_ == 1) {
                ComputeEdgeBlock(block, from, to, at, write, tails, nextTails);
            } else if constexpr (kInPairs<Summary>) {
                // The first half of the whole blocks goes side by side with the second, which starts from tails of
                // its own; both halves join exactly what they would one after the other.
                const int paired = wholeCount / 2;
                const int second = firstWhole + (wholeCount - paired) * period_;
                std::vector<Summary> secondTails(period_ + 1);
                TailsBefore(second, period_ - 1, at, secondTails);
                ComputePairs(block, second, paired, x, result, tails, secondTails);
                // An odd count leaves the first half a block more.
                if (wholeCount % 2 != 0)
                    ComputeWholeBlock(second - period_, at, write, tails, nextTails);
                // The step of the loop leads from the last whole block to the one that holds `to`.
                std::swap(tails, secondTails);
                block = second + (paired - 1) * period_;
                continue;
            } else {
                ComputeWholeBlock(block, at, write, tails, nextTails);
            }
            std::swap(tails, nextTails);
        }
        return values;
    }

private:
    // The tails, 1 to `count` bars long, of the block that ends before `block`.
    template <class At>
    static void TailsBefore(int block, int count, const At& at, std::vector<Summary>& tails) {
        for (int length = 1; length <= count; ++length)
            tails[length] = length == 1 ? at(block - 1) : Summary::Join(at(block - length), tails[length - 1]);
    }

    // A head grows forward while the tail that the next block needs grows backward. Neither chain of joins waits for
    // the other, so one loop advances both.
    template <class Run, class At, class Write>
    void ComputeWholeBlock(int block, const At& at, const Write& write, const std::vector<Run>& tails,
                           std::vector<Run>& nextTails) const {
        const int last = block + period_ - 1;
        Run head = at(block);
        Run tail = at(last);
        nextTails[1] = tail;
        write(block, Run::Join(tails[period_ - 1], head));
        for (int step = 1; step < period_ - 1; ++step) {
            head = Run::Join(head, at(block + step));
            tail = Run::Join(at(last - step), tail);
            nextTails[step + 1] = tail;
            write(block + step, Run::Join(tails[period_ - 1 - step], head));
        }
        write(last, Run::Join(head, at(last)));
    }

    // `count` whole blocks from `first` and as many from `second`, side by side: the same joins as one block after the
    // other. Leaves the tails of the last block of each run in `tails` and `secondTails`.
    void ComputePairs(int first, int second, int count, ByBar<const Values> x, ByBar<Values> values,
                      std::vector<Summary>& tails, std::vector<Summary>& secondTails) const {
        using Pair = typename Paired<Summary>::Type;
        const int offset = second - first;
        std::vector<Pair> before(period_ + 1);
        std::vector<Pair> after(period_ + 1);
        for (int length = 1; length < period_; ++length)
            before[length] = Pair::Of(tails[length].sum, secondTails[length].sum);
        const auto at = [&](int bar) { return Pair::Of(x[bar], x[bar + offset]); };
        const auto write = [&](int bar, const Pair& window) {
            const auto lanes = window.Result(period_);
            values[bar] = lanes[0];
            values[bar + offset] = lanes[1];
        };
        for (int block = first; block < first + count * period_; block += period_) {
            ComputeWholeBlock(block, at, write, before, after);
            std::swap(before, after);
        }
        for (int length = 1; length < period_; ++length) {
            tails[length] = {before[length].sum[0]};
            secondTails[length] = {before[length].sum[1]};
        }
    }

    // The block that holds `from` or `to`, bar by bar, with the same joins in the same order.
    template <class At, class Write>
    void ComputeEdgeBlock(int block, int from, int to, const At& at, const Write& write,
                          const std::vector<Summary>& tails, std::vector<Summary>& nextTails) const {
        const bool hasNext = block + period_ < to;
        Summary head{};
        Summary tail{};
        for (int bar = block; bar < std::min(block + period_, to); ++bar) {
            const int length = bar - block + 1;
            head = length == 1 ? at(bar) : Summary::Join(head, at(bar));
            if (hasNext) {
                const int tailBar = block + period_ - length;
                tail = length == 1 ? at(tailBar) : Summary::Join(at(tailBar), tail);
                nextTails[length] = tail;
            }
            const int missing = period_ - length;
            if (bar >= from)
                write(bar, missing == 0 ? head : Summary::Join(tails[missing], head));
        }
    }

    NodePtr x_;
    int period_;
};

// Each value depends on all bars before it, so the state is noted every few bars and a stretch resumes from there.
class SmoothingNode final : public Node {
public:
    SmoothingNode(NodePtr x, int period, double weight) : x_(std::move(x)), period_(period), weight_(weight) {}

    Extent Update(const Bars& bars) override {
        const Extent x = x_->Update(bars);
        const int untouched = x.first == origin_ ? std::max(x.changed - origin_, 0) : 0;
        notes_.resize(std::min<std::size_t>(notes_.size(), untouched / kNoteSpacing + 1));
        origin_ = x.first;
        return {x.first + period_ - 1, x.end, x.changed, x.reach + kNoteSpacing};
    }

    Values Compute(int from, int to) override {
        const int note = std::min((from - origin_) / kNoteSpacing, static_cast<int>(notes_.size()) - 1);
        const int resumeAt = origin_ + note * kNoteSpacing;
        State state = notes_[note];
        Values values = x_->Compute(resumeAt, to);
        int bar = resumeAt;
        for (double& value : values) {
            if (bar++ - origin_ == std::ssize(notes_) * kNoteSpacing)
                notes_.push_back(state);
            value = Advance(state, value);
        }
        values.erase(values.begin(), values.begin() + (from - resumeAt));
        return values;
    }

private:
    static constexpr int kNoteSpacing = 16;

    struct State {
        double level = 0;
        int count = 0;  // of values taken in, up to the period
    };

    double Advance(State& state, double x) const {
        const bool seeding = state.count < period_;
        const double gap = x - state.level;
        const double level = state.level + (seeding ? gap / (state.count + 1) : gap * weight_);
        if (std::isfinite(level))
            state = {level, seeding ? state.count + 1 : period_};
        return level;
    }

    NodePtr x_;
    int period_;
    double weight_;
    int origin_ = 0;                     // the operand's first bar
    std::vector<State> notes_{State()};  // note k is the state before bar origin_ + k * kNoteSpacing
};

template <class Summary>
NodePtr MakeWindow(NodePtr x, int period) {
    return std::make_unique<WindowNode<Summary>>(std::move(x), period);
}

}  // namespace

NodePtr MakeSum(NodePtr x, int period) {
    return MakeWindow<Total<false>>(std::move(x), period);
}

NodePtr MakeMean(NodePtr x, int period) {
    return MakeWindow<Total<true>>(std::move(x), period);
}

NodePtr MakeWeightedMean(NodePtr x, int period) {
    return MakeWindow<WeightedTotal>(std::move(x), period);
}

NodePtr MakeDeviation(NodePtr x, int period) {
    return MakeWindow<Spread>(std::move(x), period);
}

NodePtr MakeHighest(NodePtr x, int period) {
    return MakeWindow<Extreme<true>>(std::move(x), period);
}

NodePtr MakeLowest(NodePtr x, int period) {
    return MakeWindow<Extreme<false>>(std::move(x), period);
}

NodePtr MakeSmoothing(NodePtr x, int period, double weight) {
    return std::make_unique<SmoothingNode>(std::move(x), period, weight);
}

}  // namespace vela::formula
