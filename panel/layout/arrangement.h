// How a rectangle is divided among areas.
#pragma once

#include <veladraw/platform/types.h>
#include <veladraw/velacalc/chart_prop.h>
#include <veladraw/velacalc/kinds.h>

#include <span>

namespace vela {

// Stacked or side by side, no area gets less, even if the last ones then lie outside the room.
constexpr int kMinAreaSize = 10;

enum class Arranged {
    Done,
    NothingToShare,  // no area is visible, or the weights add up to nothing
    UnknownAlign,
};

// Sets the bounds of at least one area, from (0, 0). Unless it answers Done, it has changed nothing.
Arranged Arrange(ChartAlign align, CSize room, std::span<SChartProp* const> areas);

}  // namespace vela
