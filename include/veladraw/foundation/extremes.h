#pragma once

#include <veladraw/platform/types.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace vela {

constexpr double kNoMinimum = 1e38;
constexpr double kNoMaximum = -1e38;

// Starts empty and is widened by what it is given. NaN and infinities do not count.
struct ValueRange {
    double min = kNoMinimum;
    double max = kNoMaximum;

    bool IsEmpty() const { return min > max; }
    bool Contains(double value) const { return value >= min && value <= max; }
    void Include(double value) {
        if (std::isfinite(value))
            Include({value, value});
    }
    void Include(const ValueRange& other) {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }
    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The extremes of a series' whole blocks, of blocks of those blocks, and so on. It catches up with the
// series when asked, so a series that nobody asks pays nothing.
class VELA_API ExtremesTable {
public:
    void Invalidate(int position) { validSize_ = std::min(validSize_, position); }
    // Positions first .. end - 1, which must lie within the values.
    ValueRange Find(std::span<const double> values, int first, int end);
    // The last of those positions whose value is finite and outside the range; -1 without one.
    int FindLastOutside(std::span<const double> values, int first, int end, ValueRange range);

private:
    void CatchUp(std::span<const double> values);

    std::vector<std::vector<ValueRange>> levels_;
    int validSize_ = 0;
};

}  // namespace vela
