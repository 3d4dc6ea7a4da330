// What lies under a point of the panel. Points are in panel coordinates.
#pragma once

#include <veladraw/panel.h>

#include <optional>

namespace vela {

// The slot under a column, at most the one just after the last in view.
int SlotUnder(const SChart& area, int x);
// Its bar, brought onto the time axis.
int BarUnder(const SChart& area, int x);
// The same where the right margin counts on into the bars beyond the view.
int BarUnderOrBeyond(const SChart& area, int x);

// The special chart's column or letter under a column of pixels; -1 when it has none.
int SpecialItemUnder(const SPanel& panel, int x);
// The bar that opened a column of the special chart.
int BarOfColumn(const SPanel& panel, int column);

struct PointedLine {
    SChart* area = nullptr;
    int indexNo = -1;
    int line = -1;
    int position = -1;  // in the series that the line draws
};
// The drawn line at the point, in the special area while that is shown.
std::optional<PointedLine> LineAt(const SPanel& panel, CPoint point);
// What data track and data grid list for a special chart: the column under the point, or the point of the curve or
// plot that it touches; -1 for none, and in a market profile.
int TabulatedItemAt(const SPanel& panel, CPoint point);
// Of those, the newest that is in view: the last column, or the last point of the curve or plot; -1 for none.
int NewestTabulatedItem(const SPanel& panel);

}  // namespace vela
