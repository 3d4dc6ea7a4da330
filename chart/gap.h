#pragma once

#include <veladraw/foundation/extremes.h>

#include <cmath>

namespace vela {

// The room around whatever has no gap ratio of its own.
constexpr double kStandardGap = 0.05;

// Adds `gap` times the span at both ends. A minimum of 0 stays, a single value gets a span, and an empty range
// becomes 0 .. 0.
inline ValueRange WithGap(ValueRange range, double gap = kStandardGap) {
    if (range.IsEmpty())
        return {0.0, 0.0};
    if (range.min == range.max) {
        const double room = range.min == 0.0 ? kStandardGap : std::abs(range.min) * gap;
        return {range.min - room, range.max + room};
    }
    const double room = (range.max - range.min) * gap;
    return {range.min == 0.0 ? 0.0 : range.min - room, range.max + room};
}

// Adds the standard gap at both ends, whatever they are.
inline ValueRange WithEvenGap(ValueRange range) {
    const double room = (range.max - range.min) * kStandardGap;
    return {range.min - room, range.max + room};
}

}  // namespace vela
