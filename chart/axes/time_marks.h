// Which unit a time axis counts in, and where its labels go.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/kinds.h>

#include <functional>
#include <vector>

#include "chart/scales.h"

namespace vela {

// The finest unit whose labels, `labelWidth` pixels each, fit at that many pixels a bar.
TimeAxisUnit UnitForZoom(ChartPeriod period, const SVector& keys, double spacing, int labelWidth);
// The unit whose changes a counter-clockwise curve marks, when a date is `dateWidth` pixels wide.
TimeAxisUnit UnitForCurve(ChartPeriod period, const SVector& keys, int dateWidth);

// The left edge of a bar that opens a new unit.
struct TimeMark {
    enum class Rank { FirstBar, Major, Minor };  // a major mark opens the enclosing unit too

    int x = 0;
    Rank rank = Rank::Minor;
    bool bold = false;
    SString label;  // empty where it would run into the next major mark
    int labelEnd = 0;
};

using LabelWidth = std::function<int(const SString& label, bool bold)>;

// The marks of bars first .. last, without those that lie under the label before. The cost follows the number of
// units in view, not that of the bars.
std::vector<TimeMark> FindTimeMarks(const SVector& keys, int firstBar, int lastBar, TimeAxisUnit unit,
                                    const BarScale& scale, const LabelWidth& widthOf);

// The last bar up to `lastBar` that lies in the same unit as `bar`.
int LastBarOfUnit(const SVector& keys, int bar, int lastBar, TimeAxisUnit unit);

}  // namespace vela
