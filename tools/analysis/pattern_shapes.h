// Whether five turning points in a row make a chart pattern.
#pragma once

#include <veladraw/pattern.h>
#include <veladraw/velalib/base_data.h>

#include <array>
#include <optional>

#include "tools/analysis/bar_lines.h"

namespace vela {

struct PatternWindow {
    std::array<BarPoint, 5> turns;
    const SBaseData& prices;
    double meanMove;  // of the close, from one bar to the next
};

struct FoundPattern {
    SPatternLine line;
    int lastBar = 0;  // the search goes on behind it
};

std::optional<FoundPattern> MatchDoubleBottom(const PatternWindow& window);
std::optional<FoundPattern> MatchDoubleTop(const PatternWindow& window);
std::optional<FoundPattern> MatchContractingTriangle(const PatternWindow& window);
// Only once the price has broken out of it, at a bar that exists.
std::optional<FoundPattern> MatchExpandingTriangle(const PatternWindow& window);

}  // namespace vela
