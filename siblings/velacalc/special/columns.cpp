/*
 * Turns traded bars into the columns of charts that move on with price instead of time. Each Take
 * method gets one bar, compares it with the state kept from earlier bars, and adds a column,
 * extends the last one or does nothing, so bars have to come in order. Point and figure and Renko
 * count in whole boxes through LevelOf and turn them back into prices when they write a column.
 */
#include "siblings/velacalc/special/columns.h"

#include <veladraw/platform/types.h>

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

// A price in boxes, and the nearest whole boxes that it has reached coming from below and from above.
struct BoxLevel {
    double nearest;
    double reachedRising;
    double reachedFalling;
};

std::optional<BoxLevel> LevelOf(double price, double box) {
    // 0.3 / 0.1 falls a hair short of 3, and must still fill the third box.
    constexpr double kRounding = 1e-7;
    // Beyond this a double no longer counts in ones.
    constexpr double kMaxLevel = 1e15;
    const double level = price / box;
    // Written as a negation so that NaN, as from 0 / 0, is refused along with infinity.
    if (!(std::abs(level) < kMaxLevel))
        return std::nullopt;
    // A level of 7.4 is nearest to 7, has reached 7 when rising, and 8 when falling.
    return BoxLevel{std::round(level), std::floor(level + kRounding), std::ceil(level - kRounding)};
}

}  // namespace

void Columns::Add(int bar, double start, double end) {
    out_[kColumnKeyLine].Add(keys_[bar]);
    out_[kColumnBarLine].Add(bar);
    out_[kColumnStartLine].Add(start);
    out_[kColumnEndLine].Add(end);
}

// Cuts the four series together, so that a column keeps its key, bar, start and end at one
// position.
void Columns::CutTo(int count) {
    for (SVector& series : out_.first<4>())
        series.SetSize(count);
}

void PointAndFigure::Take(int bar, const TradedBar& traded, Columns& columns) {
    const auto price = LevelOf(traded.close, options_.box);
    if (!price)
        return;
    // The first usable price sets the level without drawing; a column needs a move of a whole box
    // from there.
    if (!level_)
        level_ = price->nearest;
    const bool rising = price->reachedRising > *level_;
    if (!rising && price->reachedFalling >= *level_)
        return;

    const double reached = rising ? price->reachedRising : price->reachedFalling;
    // Columns reach half a box past their levels. With a box of 1, a rise from 10 to 12 runs from
    // 9.5 to 12.5, and a fall to 9 then runs from 11.5 to 8.5.
    const double halfBox = rising ? 0.5 : -0.5;
    const double end = (reached + halfBox) * options_.box;
    if (columns.Count() == 0)
        columns.Add(bar, (*level_ - halfBox) * options_.box, end);
    else if (rising == columns.IsRising())
        columns.ExtendTo(end);
    else if (std::abs(reached - *level_) >= options_.reversalBoxes)
        columns.Add(bar, (*level_ + halfBox) * options_.box, end);
    else
        return;
    // Not reached when a reversal is too small, so small steps add up: with 3 reversal boxes, 12
    // to 10 is ignored, but 9 then counts as 3 boxes.
    level_ = reached;
}

void LineBreak::Take(int bar, const TradedBar& traded, Columns& columns) {
    const double close = traded.close;
    if (!firstClose_)
        firstClose_ = close;
    const bool rising = columns.IsRising();
    if (run_ == 0) {
        // The first line needs a direction, so closes equal to the first one are passed over.
        if (close == *firstClose_)
            return;
        columns.Add(bar, *firstClose_, close);
        run_ = 1;
    } else if (rising ? close > columns.End() : close < columns.End()) {
        columns.Add(bar, columns.End(), close);
        ++run_;
    } else if (rising ? close < turningPrice_ : close > turningPrice_) {
        // A turning line starts where the last line started, not where it ended.
        columns.Add(bar, columns.Start(), close);
        run_ = 1;
    }
    // Until the run is lines_ long its first line sets the turning price. A run of 4 with lines_
    // at 3 gives index 2, so a longer run looks back no further.
    turningPrice_ = columns.Start(std::min(run_, lines_) - 1);
}

void Legs::Take(int bar, const TradedBar& traded, Columns& columns) {
    // With closes only, the close serves as both high and low.
    const LegTracker::Move move =
        closesOnly_ ? tracker_.Take(bar, traded.close, traded.close) : tracker_.Take(bar, traded.high, traded.low);
    if (move == LegTracker::Move::Began)
        columns.Add(bar, tracker_.From().price, tracker_.To().price);
    else if (move == LegTracker::Move::Extended)
        columns.ExtendTo(tracker_.To().price);
}

void Renko::Take(int bar, const TradedBar& traded, Columns& columns) {
    const auto price = LevelOf(traded.close, brick_);
    if (!price)
        return;
    if (!started_) {
        started_ = true;
        top_ = bottom_ = price->nearest;
    } else if (price->reachedRising > top_) {
        Lay(bar, top_, price->reachedRising, columns);
        top_ = price->reachedRising;
        // The last brick lies between bottom_ and top_, so a turn has to pass its far edge: after
        // a rise to 12, reaching 11 lays nothing, and 10 lays one brick from 11 to 10.
        bottom_ = top_ - 1;
    } else if (price->reachedFalling < bottom_) {
        Lay(bar, bottom_, price->reachedFalling, columns);
        bottom_ = price->reachedFalling;
        top_ = bottom_ + 1;
    }
}

void Renko::Lay(int bar, double from, double to, Columns& columns) const {
    const int bricks = ToInt(std::abs(to - from));
    // Limits the bricks by the bars seen so far: at bar 100 with 40 columns, a move may lay
    // kSpareBricks + 60. A larger jump becomes one long column.
    if (bricks > kSpareBricks + bar - columns.Count()) {
        columns.Add(bar, from * brick_, to * brick_);
        return;
    }
    const double step = to > from ? 1.0 : -1.0;
    // Works out both ends from whole levels instead of adding up prices, so neighbouring bricks
    // meet exactly and rounding does not build up.
    for (int brick = 0; brick < bricks; ++brick)
        columns.Add(bar, (from + brick * step) * brick_, (from + (brick + 1) * step) * brick_);
}

}  // namespace vela
