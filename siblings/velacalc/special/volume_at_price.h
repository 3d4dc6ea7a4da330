#pragma once

#include "siblings/velacalc/special/bars.h"

namespace vela {

// Shares the volume of the bars first .. last out over rows of equal height between their lowest and highest close,
// the lowest row first; equal closes make one row. Series 0 and 1: the lower and upper edge. Series 2: the volume.
// Series 3 and 4: its share of the longest row and of the total.
void CalcVolumeRows(const Bars& bars, int first, int last, int rows, ValueSeries out);

}  // namespace vela
