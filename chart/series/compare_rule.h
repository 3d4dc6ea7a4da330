#pragma once

#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velalib/base_data.h>

namespace vela {

// Which bars of a series take the upper colour. It is asked bar by bar, so that only those drawn cost anything.
struct CompareRule {
    CompareMode mode;
    const SVector& values;
    const SBaseData& prices;
    double base;

    bool IsUp(int item) const;
};

}  // namespace vela
