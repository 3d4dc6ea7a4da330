// Thousands, millions and billions, for numbers too wide for the strip that shows them.
#pragma once

#include <veladraw/foundation/string.h>

namespace vela {

struct NumberUnit {
    double size;
    const char* suffix;
};

// From the smallest up.
inline constexpr NumberUnit kNumberUnits[] = {{1e3, "K"}, {1e6, "M"}, {1e9, "B"}};

// Rounded to whole units, with thousands separators: "2,500M".
SString InUnit(double value, const NumberUnit& unit);

}  // namespace vela
