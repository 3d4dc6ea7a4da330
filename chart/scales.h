// The transforms of an area as small values: fetch them once (SChart::XScale, SChart::YScale) and use them per bar.
#pragma once

#include <veladraw/foundation/vector.h>
#include <veladraw/platform/types.h>

#include <algorithm>

namespace vela {

// Bars that are as wide as their volume is large. Only the ratios count; the visible ones fill the plot.
struct BarWidths {
    const SVector* starts = nullptr;
    const SVector* widths = nullptr;
    double mean = 1.0;  // of a bar beyond the data
    int firstBar = 0;   // the one in slot 0
    int visibleCount = 0;
    double visibleTotal = 1.0;
    int plotWidth = 1;
};

// What BarWidths::visibleTotal should be when `lastBar` is the last visible one; always above 0.
double VisibleTotalOf(const BarWidths& bars, int lastBar);

// Slots to pixel columns and back. Slot 0 starts at `left`.
class BarScale {
public:
    BarScale(int left, double spacing) : left_(left), spacing_(spacing) {}
    BarScale(int left, const BarWidths& bars) : left_(left), bars_(bars) {}

    bool IsFixed() const { return bars_.starts == nullptr; }

    // Pixels from this bar to the next.
    double Jump(int slot) const { return IsFixed() ? spacing_ : VariableJump(slot); }
    int Start(int slot) const { return IsFixed() ? ToPixel(slot * spacing_ + left_) : VariableStart(slot); }
    int Centre(int slot) const { return ToPixel(Start(slot) + Jump(slot) * 0.5); }

    // A wide bar leaves a pixel free on each side of its body.
    int BodyWidth(int slot) const {
        const int whole = ToPixel(Jump(slot));
        return whole >= 4 ? whole - 2 : std::max(whole, 1);
    }
    int HalfWidth(int slot) const { return BodyWidth(slot) / 2; }

    // Never below 0; the visible count or more right of the last bar.
    int SlotAt(int x) const;
    // The centre of the bar under x. At a fixed spacing the bars go on to the left of the plot.
    int SnapToCentre(int x) const;
    // The last slot, up to `limit`, whose centre is in the same pixel column as that of `slot`.
    int LastSlotOfColumn(int slot, int limit) const;

    // Whether every pixel column from the first bar on has bars, so that FirstSlotAt applies.
    bool FillsEveryColumn() const {
        return IsFixed() && spacing_ > kLeastSpacing && spacing_ < kFillingSpacing && left_ >= 0;
    }
    // The first slot in column x, which lies right of slot 0.
    int FirstSlotAt(int x) const {
        const auto isReached = [&](int slot) { return slot * spacing_ + left_ >= x; };
        // Rounding can put the estimate one bar off.
        int slot = ToInt((x - left_) / spacing_, SVector::kMaxSize) + 1;
        slot -= static_cast<int>(isReached(slot - 1));
        return slot + static_cast<int>(!isReached(slot));
    }

private:
    static constexpr double kLeastSpacing = 1e-7;
    static constexpr double kFillingSpacing = 0.99;

    double VariableJump(int slot) const;
    int VariableStart(int slot) const;

    int left_ = 0;
    double spacing_ = 0.0;
    BarWidths bars_;
};

struct ScaleStyle {
    bool log = false;
    bool inverted = false;
};

// Values to pixel rows and back: `max` lies on row `top`, `min` is `height` rows lower.
class ValueScale {
public:
    ValueScale(double min, double max, int top, int height, ScaleStyle style = {});

    // A range without span puts every value on row 1.
    bool IsFlat() const { return flat_; }
    bool IsInverted() const { return style_.inverted; }

    int Y(double value) const {
        if (flat_)
            return 1;
        const double down = style_.log ? LogRatio(value) : (high_ - value) / span_;
        return ToPixel(height_ * (style_.inverted ? 1.0 - down : down) + top_);
    }
    // The value at the centre of row y, which Y puts back on row y. 1.0 when the scale is flat.
    double ValueAt(int y) const;
    // The value at a position between rows: y + 0.5 is the centre of row y.
    double ValueAtPosition(double y) const;
    // Values that all lie on the rows top .. bottom: nearly all that do, or none when that cannot be told.
    ValueRange ValuesOn(int top, int bottom) const;

private:
    double LogRatio(double value) const;

    ScaleStyle style_;
    bool flat_ = false;
    int top_ = 0;
    int height_ = 1;
    double shift_ = 0.0;  // lifts a range that reaches below 1 to where the logarithm is tame
    double high_ = 0.0;   // these two are logarithms on a log scale
    double span_ = 0.0;
};

}  // namespace vela
