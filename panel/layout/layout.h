// What lies where in a panel. Points are in panel coordinates, and hidden areas are not there.
#pragma once

#include <veladraw/platform/types.h>

namespace vela {

class SPanel;

// The number of the first area that holds the point, its edges included; -1 when there is none.
int AreaAt(const SPanel& panel, CPoint point);

// The position that a new area would take if it were dropped at the point: that of the area whose top edge is
// near, the first above the panel, the one after the last on the time axis or below it. Otherwise -1.
int BoundaryAt(const SPanel& panel, CPoint point);

// Gives the special area all the room above the time axis.
void PlaceSpecialArea(SPanel& panel);

// Puts the footer area under the columns x .. x + width.
void PlaceFooter(SPanel& panel, int x, int width);

}  // namespace vela
