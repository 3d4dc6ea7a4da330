// Thousands, millions and billions, for numbers too wide for the strip that shows them.
#pragma once

#include <veladraw/foundation/string.h>

#include <optional>

namespace vela {

struct NumberUnit {
    double size;
    const char* suffix;
};

// From the smallest up.
inline constexpr NumberUnit kNumberUnits[] = {{1e3, "K"}, {1e6, "M"}, {1e9, "B"}};

// Rounded to whole units, with thousands separators: "2,500M".
SString InUnit(double value, const NumberUnit& unit);

// InUnit, where the value keeps its leading digit in its place: 98,765 is "99K", but never "0M", and 1,600,000 is
// never "2M", which would read as another value. Nothing for a unit that would show such another.
std::optional<SString> InUnitKeepingLead(double value, const NumberUnit& unit);

}  // namespace vela
