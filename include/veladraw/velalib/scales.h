// Rounding, grid steps and the logarithmic scale.
#pragma once

#include <veladraw/platform/types.h>

namespace vela {

// The modes of RoundWithTick.
enum Rounding : int { kRoundNearest, kRoundUp, kRoundDown };

// The decimals that multiples of the tick need, at most 10; 2 for a tick that is not a positive number.
VELA_API int TickDecimals(double tick);

// A multiple of the tick. Halves go away from zero, and the noise of binary fractions never tips the result:
// 1.15 in ticks of 0.05 stays 1.15 in every mode. A tick that is not a positive number leaves the value as it is.
VELA_API double RoundWithTick(double value, double tick, int mode = kRoundNearest);
inline double GetNearestTickValue(double value, double step) {
    return RoundWithTick(value, step, kRoundNearest);
}

// The grid step of 1, 2 or 5 times a power of ten near the raw step; 0 when that is not a positive number.
VELA_API double GetNewTickValue(double rawStep);
// The same for fraction prices: below 1 the steps are 1/2, 1/4, ... 1/128.
VELA_API double GetNewTickValue128(double rawStep);

// The logarithm of the log scale and its inverse. Values that are not above 0 count as the smallest positive one.
VELA_API double semiLog(double value);
VELA_API double semiExp(double logarithm);

}  // namespace vela
