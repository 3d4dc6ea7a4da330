// The charts that draw a column for every reversal or brick, however long it took.
#pragma once

#include <optional>

#include "siblings/velacalc/special/bar_walk.h"
#include "siblings/velacalc/special/bars.h"
#include "siblings/velacalc/special/swings.h"

namespace vela {

// The columns as an index holds them, each with the key and the number of the bar that opened it.
class Columns {
public:
    Columns(ValueSeries out, const SVector& keys) : out_(out), keys_(keys) {}

    int Count() const { return out_[kColumnKeyLine].GetSize(); }
    // Counted back from the last column, which is 0.
    double Start(int back = 0) const { return out_[kColumnStartLine][Count() - 1 - back]; }
    double End(int back = 0) const { return out_[kColumnEndLine][Count() - 1 - back]; }
    bool IsRising(int back = 0) const { return End(back) > Start(back); }

    void Add(int bar, double start, double end);
    void ExtendTo(double end) { out_[kColumnEndLine].Update(end, 0); }
    void CutTo(int count);

private:
    ValueSeries out_;
    const SVector& keys_;
};

// The closing-price method. Boxes are centred on the multiples of the box size, and a column starts one box beside
// the end of the one before.
class PointAndFigure {
public:
    struct Options {
        double box = 1.0;
        int reversalBoxes = 3;
        friend bool operator==(const Options&, const Options&) = default;
    };

    explicit PointAndFigure(Options options) : options_(options) {}
    void Take(int bar, const TradedBar& traded, Columns& columns);

private:
    Options options_;
    std::optional<double> level_;  // of the last box, in boxes
};

// A close beyond the last line adds a line; one in the other direction must pass the last few lines of the run.
class LineBreak {
public:
    using Options = int;

    explicit LineBreak(int lines) : lines_(lines) {}
    void Take(int bar, const TradedBar& traded, Columns& columns);

    // The price that a close must pass to turn the chart; nothing before the first line.
    std::optional<double> TurningPrice() const { return run_ > 0 ? std::optional(turningPrice_) : std::nullopt; }

private:
    int lines_;
    int run_ = 0;  // lines in the direction of the last
    double turningPrice_ = 0.0;
    std::optional<double> firstClose_;
};

// A column for every leg: between highs and lows on the swing chart, between closes on the Kagi line.
class Legs {
public:
    struct Options {
        Reversal reversal;
        bool closesOnly = false;
        friend bool operator==(const Options&, const Options&) = default;
    };

    explicit Legs(Options options) : tracker_(options.reversal), closesOnly_(options.closesOnly) {}
    void Take(int bar, const TradedBar& traded, Columns& columns);

private:
    LegTracker tracker_;
    bool closesOnly_;
};

// Bricks between multiples of the brick size; a turn takes a move of two.
class Renko {
public:
    using Options = double;

    // There are never more bricks than this plus one for each bar: a bar that would lay more lays one tall brick.
    static constexpr int kSpareBricks = 100'000;

    explicit Renko(double brick) : brick_(brick) {}
    void Take(int bar, const TradedBar& traded, Columns& columns);

private:
    void Lay(int bar, double from, double to, Columns& columns) const;

    double brick_;
    bool started_ = false;
    double top_ = 0.0;  // of the last brick, in bricks
    double bottom_ = 0.0;
};

// Keeps the columns of one of the rules above up to date. A rule may add columns and extend the last, no more.
template <class Rule>
class ColumnChart {
public:
    using Options = typename Rule::Options;

    explicit ColumnChart(const Options& options) : walk_(State{Rule(options)}) {}

    const Rule& GetRule() const { return walk_.Current().rule; }

    void Update(const Bars& bars, ValueSeries out) {
        Columns columns(out, bars.keys);
        const int changed = watch_.TakeChange(bars);
        walk_.Rewind(columns.Count() == walk_.Current().count ? changed : 0);
        columns.CutTo(walk_.Current().count);
        columns.ExtendTo(walk_.Current().end);
        walk_.WalkTo(bars.Count(), [&](State& state, int bar) {
            if (const auto traded = bars.At(bar))
                state.rule.Take(bar, *traded, columns);
            state.count = columns.Count();
            state.end = columns.End();
        });
    }

private:
    struct State {
        Rule rule;
        int count = 0;
        double end = 0.0;  // of the last column
    };

    BarsWatch watch_;
    BarWalk<State> walk_;
};

}  // namespace vela
