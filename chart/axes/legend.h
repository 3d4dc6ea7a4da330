// What other texts of the plot need to know of the legend.
#pragma once

#include <veladraw/chart.h>

namespace vela {

// The scale leaves room for one line of legend only. A text that would be written over a further line goes below it.
inline int TopClearOfLegend(const SChart& chart, const CRect& text) {
    return text.Intersected(chart.wrappedLegendBox).IsRectEmpty() ? text.top : chart.wrappedLegendBox.bottom;
}

}  // namespace vela
