/*
 * Carries out the conversions that are too long for the header: slots to pixel columns, values to
 * pixel rows, and both ways back. A BarScale with fixed spacing needs only arithmetic, while one
 * with BarWidths looks up running starts and divides by their visible total, which must be known
 * before the first conversion. It keeps pointers to those series, so they have to outlive it. A
 * ValueScale takes the logarithms of its range once, when built; the ways back undo the steps of Y
 * in reverse order, so a change to one needs the same change in the other.
 */
#include "chart/scales.h"

#include <veladraw/velalib/scales.h>

#include <cmath>

namespace vela {
namespace {

constexpr double kLeastSpan = 1e-6;
constexpr double kLeastJump = 0.001;
constexpr double kLogMargin = 0.0001F;

}  // namespace

double VisibleTotalOf(const BarWidths& bars, int lastBar) {
    const SVector& starts = *bars.starts;
    const int first = bars.firstBar;
    double total = (lastBar - first + 1) * bars.mean;
    if (first < starts.GetSize()) {
        const int end = first + std::min(starts.GetSize() - 1 - first, bars.visibleCount);
        total = starts[end] + (*bars.widths)[end] - starts[first] + (lastBar - end + 1) * bars.mean;
    }
    // A total of zero, or one that is not a number, fails the comparison and becomes 1.0, because
    // VariableJump divides by it.
    return total > kLeastSpan ? total : 1.0;
}

double BarScale::VariableJump(int slot) const {
    const int lastBar = bars_.starts->GetSize() - 1;
    // Slots beyond the data take the width of the last bar; the mean serves only when even slot 0
    // lies beyond it. A width of 5 in a total of 100 on 800 pixels gives 40.
    const int bar = bars_.firstBar + std::min(slot, lastBar - bars_.firstBar);
    const double width = bars_.firstBar > lastBar ? bars_.mean : (*bars_.widths)[bar];
    return std::max(kLeastJump, width / bars_.visibleTotal * bars_.plotWidth);
}

int BarScale::VariableStart(int slot) const {
    if (!(bars_.visibleTotal > 0))
        return left_;
    const SVector& starts = *bars_.starts;
    const int lastSlot = starts.GetSize() - 1 - bars_.firstBar;

    double offset = slot * bars_.mean;
    if (lastSlot >= 0) {
        offset = starts[bars_.firstBar + std::min(slot, lastSlot)] - starts[bars_.firstBar];
        if (slot > lastSlot)
            offset += (static_cast<double>(slot) - std::min(bars_.visibleCount, lastSlot)) * bars_.mean;
    }
    return ToPixel(offset / bars_.visibleTotal * bars_.plotWidth + left_);
}

int BarScale::SlotAt(int x) const {
    if (IsFixed())
        return std::max(ToPixel((static_cast<double>(x) - left_) / spacing_), 0);
    // The frame's own column belongs to the first bar too.
    if (x < left_)
        return 0;

    // Halves the range of slots until one covers x. Both of its end columns count, so neighbours
    // can share a column, and the one tried first wins.
    for (int low = 0, high = bars_.visibleCount; low <= high;) {
        const int slot = low + (high - low) / 2;
        const int start = Start(slot);
        if (x < start)
            high = slot - 1;
        else if (x > ToPixel(start + Jump(slot)))
            low = slot + 1;
        else
            return slot;
    }
    return bars_.visibleCount;
}

int BarScale::SnapToCentre(int x) const {
    return Centre(IsFixed() ? ToPixel((static_cast<double>(x) - left_) / spacing_) : SlotAt(x));
}

int BarScale::LastSlotOfColumn(int slot, int limit) const {
    // Below one pixel of spacing, half a jump never carries a centre out of the column where the
    // bar starts, so starts can stand in for centres. With left 0 and spacing 0.25, slot 5 starts
    // in column 1, column 2 begins with slot 8, and the answer is 7.
    if (FillsEveryColumn() && slot >= 0)
        return std::max(slot, std::min(FirstSlotAt(Start(slot) + 1) - 1, limit));
    if (IsFixed() && slot < limit && Centre(slot + 1) != Centre(slot))
        return slot;
    const int x = Centre(slot);
    while (slot < limit) {
        // Rounds up, so that `slot = middle` always moves on. From slot 4 and limit 5 it tries 5;
        // rounded down it would try 4 for ever.
        const int middle = limit - (limit - slot) / 2;
        if (Centre(middle) == x)
            slot = middle;
        else
            limit = middle - 1;
    }
    return slot;
}

// The negated comparison makes a range that is not a number flat as well, which keeps Y from
// dividing by it.
ValueScale::ValueScale(double min, double max, int top, int height, ScaleStyle style)
    : style_(style), flat_(!(max - min >= kLeastSpan)), top_(top), height_(height), high_(max), span_(max - min) {
    if (!style.log || flat_)
        return;
    // Lifts the lowest value to just above 1: a minimum of -4 gets a shift of 5.0001. The ways
    // back subtract it again.
    if (min < 1.0)
        shift_ = 1.0 - min + kLogMargin;
    high_ = semiLog(max + shift_);
    span_ = high_ - semiLog(min + shift_);
}

double ValueScale::LogRatio(double value) const {
    return span_ == 0.0 ? 0.0 : (high_ - semiLog(value + shift_)) / span_;
}

ValueRange ValueScale::ValuesOn(int top, int bottom) const {
    constexpr double kInset = 0.001;
    const auto valueAt = [&](double y) {
        const double down = (y - top_) / height_;
        const double value = high_ - (style_.inverted ? 1.0 - down : down) * span_;
        return style_.log ? semiExp(value) - shift_ : value;
    };
    // Probes slightly inside the outer edges, for rows 10 to 12 at 10.001 and 12.999, so that
    // rounding does not tip a value into the next row. Y then has to confirm both ends, otherwise
    // the range stays empty.
    const double upper = valueAt(top + kInset);
    const double lower = valueAt(bottom + 1.0 - kInset);
    if (top > bottom || Y(upper) != top || Y(lower) != bottom || !std::isfinite(upper - lower))
        return {};
    return {std::min(upper, lower), std::max(upper, lower)};
}

double ValueScale::ValueAtPosition(double y) const {
    if (flat_)
        return 1.0;
    const double part = (y - top_) / height_;
    const double value = high_ - (style_.inverted ? 1.0 - part : part) * span_;
    return style_.log ? semiExp(value) - shift_ : value;
}

double ValueScale::ValueAt(int y) const {
    // Y truncates, so the row's centre lies half a row below its top edge whichever way the scale runs.
    return ValueAtPosition(y + 0.5);
}

}  // namespace vela
