// Whether a bar counts as rising.
#pragma once

#include <optional>

#include "siblings/velacalc/special/bars.h"

namespace vela {

// By its own open, else by the close before it. Nothing for a bar that moved against neither.
inline std::optional<bool> Rises(const Bars& bars, int bar, const TradedBar& traded) {
    if (traded.close != traded.open)
        return traded.close > traded.open;
    if (bar > 0 && traded.close != bars.close[bar - 1])
        return traded.close > bars.close[bar - 1];
    return std::nullopt;
}

}  // namespace vela
