// Carrying an index to another area, to a new one or out of the panel, and an area to another place or out.
#include <utility>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"

namespace vela {
namespace {

// No pointer is kept during a drag. The index is found again at each step from the selection that
// GrabIndex made, so if that selection no longer names an index the place is empty and nothing is
// carried.
IndexPlace CarriedIndex(const SPanel& panel) {
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo)
        if (const IndexPlace place = PlaceAt(panel, chartNo, panel.Area(chartNo)->selectedIndex))
            return place;
    return {};
}

Cursor CursorCarrying(const SIndex& index, const MouseEvent& mouse) {
    if (!index.movable)
        return Cursor::Refused;
    if (mouse.IsThrownAway())
        return index.deletable ? Cursor::Discard : Cursor::Refused;
    // Points thrown away have been dealt with above, so only the slack remains outside the panel:
    // y = -5 shows NewRow, while y = -11 has already shown Discard or Refused.
    const bool makesArea =
        BoundaryAt(mouse.panel, mouse.at) > 0 || mouse.at.y < 0 || mouse.at.y > mouse.panel.footerChart->y;
    return makesArea ? Cursor::NewRow : Cursor::Carry;
}

void DropIndex(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const IndexPlace from = CarriedIndex(panel);
    if (!from || panel.specialMode)
        return;
    const int boundary = BoundaryAt(panel, mouse.at);
    const SChart* target = panel.Area(AreaAt(panel, mouse.at));
    // The order of the cases matters. A throw comes first, and a boundary comes before the area,
    // since a point near a boundary can lie in an area as well. Dropping an index on its own area
    // changes nothing.
    if (mouse.IsThrownAway())
        panel.DeleteIndex(from.chartNo, from.indexNo, 0);
    else if (boundary >= 0 && from.index->movable)
        panel.InsertIndex(boundary, from.chartNo, from.indexNo);
    else if (!target || target == from.area)
        return;
    else if (target->indexCount >= kMaxIndices)
        panel.Alert(AreaFullText(), MB_OK);
    else
        panel.MoveIndex(panel.AreaNo(target), from.chartNo, from.indexNo);
}

void DropArea(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    if (mouse.IsThrownAway()) {
        // selectedChart is the number that GrabArea stored at the press.
        panel.DeleteChart(panel.selectedChart);
    } else if (const int target = AreaAt(panel, mouse.at); target != panel.selectedChart) {
        panel.MoveChart(panel.selectedChart, target);
        // The areas have changed places, so their bounds are computed again before they are drawn.
        panel.ResizeChart();
        panel.Draw();
    }
}

}  // namespace

// Works in window coordinates, because the SPanel methods it calls convert the point themselves. A
// press on no index still updates the selection and redraws before the answer is false.
bool GrabIndex(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const auto [x, y] = mouse.inWindow;
    if (panel.IsSelectedIndexChanged(x, y)) {
        panel.SetSelectedIndexNo(x, y);
        panel.Draw();
    }
    if (!panel.IsIndexContained(x, y))
        return false;
    panel.SetSelectedIndexNo(x, y);
    SetCursor(Cursor::Carry);
    // From here CarryIndexOrArea and DropIndexOrArea act on the moves and the release. Clearing
    // plainClick keeps MouseDown from starting a rubber band.
    panel.indexDrag = 1;
    panel.plainClick = 0;
    return true;
}

bool GrabArea(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    // Behind a special chart the areas cannot be seen, and so are not to be moved or deleted.
    const SChart* area = panel.specialMode ? nullptr : panel.Area(AreaAt(panel, mouse.at));
    // Only the strips beside the plot take hold of an area. With a leftLabelWidth of 50 and a
    // PlotRight of 700, x = 50 and x = 700 grab it, while 51 to 699 are left for the cross-hair
    // and the rubber band.
    if (!area || (mouse.In(*area).x > area->leftLabelWidth && mouse.In(*area).x < area->PlotRight()))
        return false;
    panel.selectedChart = panel.AreaNo(area);
    SetCursor(Cursor::Carry);
    panel.areaDrag = 1;
    panel.plainClick = 0;
    return true;
}

bool CarryIndexOrArea(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    if (!panel.indexDrag && !panel.areaDrag)
        return false;
    if (!mouse.IsLeftHeld()) {  // the release was missed
        // The drag is given up without a drop: nothing is moved or deleted, since the place of the
        // release is unknown.
        panel.indexDrag = panel.areaDrag = 0;
        ReleaseCapture();
        SetCursor(Cursor::Arrow);
        return true;
    }

    mouse.Capture();
    if (panel.indexDrag) {
        panel.toolTipText.Empty();
        // The carried index may have gone since the press; then the cursor stays as it was.
        if (const IndexPlace carried = CarriedIndex(panel))
            SetCursor(CursorCarrying(*carried.index, mouse));
    } else {
        SetCursor(mouse.IsThrownAway() ? Cursor::Discard : Cursor::Carry);
    }
    return true;
}

void DropIndexOrArea(const MouseEvent& mouse) {
    // Both flags are taken down before the drop, which can put up an alert. A move that arrives
    // meanwhile then finds no drag to carry on.
    const bool index = std::exchange(mouse.panel.indexDrag, 0);
    const bool area = std::exchange(mouse.panel.areaDrag, 0);
    if (!index && !area)
        return;
    ReleaseCapture();
    SetCursor(Cursor::Arrow);
    index ? DropIndex(mouse) : DropArea(mouse);
}

}  // namespace vela
