// Bars that are as wide as their volume.
#pragma once

#include <veladraw/foundation/vector.h>

namespace vela {

// Widths are measured in the smallest volume (of a long history's finished bars), so all of them are redone
// when that changes. Otherwise the work starts at the first volume that changed.
class BarWidthTracker {
public:
    // Gives each bar a width and a left edge, and answers the mean width.
    double Update(const SVector& volume, SVector& widths, SVector& positions);

private:
    SeriesWatch volume_;
    double unit_ = 0.0;
};

}  // namespace vela
