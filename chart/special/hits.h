// What lies under a point of the special charts that are not laid out bar by bar. Both answer -1 for nothing.
#pragma once

#include <veladraw/platform/types.h>

namespace vela {

class SChart;

// The first bar whose point on the counter-clockwise curve or the plot is no more than `reach` pixels away.
int XYPointNear(const SChart& chart, CPoint at, int reach);

// The bar whose letter of the market profile covers the point, on the scale in force.
int ProfileLetterAt(const SChart& chart, CPoint at);

}  // namespace vela
