// The order in which the gestures get a mouse event.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <utility>

#include "panel/areas/area_walk.h"
#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"
#include "panel/refusal.h"
#include "panel/view/zoom.h"
#include "trading/orders/gestures.h"

namespace vela {
namespace {

// Goes by the selection, not by what lies under the mouse. The stored press is in panel
// coordinates, so the area's origin is taken off for its handler.
bool OpenSelectedTool(SPanel& panel) {
    for (SChart& area : AreaWalk::Shown(panel)) {
        if (area.selectedTool >= 0) {
            const CPoint at = panel.mouseDownPoint - area.Origin();
            area.DoubleClickedDrawingTool(at.x, at.y);
            return true;
        }
    }
    return false;
}

}  // namespace

void SPanel::MouseDown(UINT nFlags, int x, int y) try {
    if (chartCount == 0)
        return;
    const MouseEvent mouse(*this, nFlags, {x, y});
    // A press counts as a plain click until a gesture clears the flag. If it is still up at the
    // release, MouseUp redraws the panel.
    dirty = plainClick = 1;
    mouseDownPoint = mouse.at;
    // A drag whose release never came must not end with that of this press.
    EndPanelGestures(*this);

    if (OrderTakesPress(*this, nFlags, mouse.at)) {
        // With toolTracking down, the areas do not take an old tool for held on the next move.
        toolTracking = plainClick = 0;
        mouse.Capture();
        return;
    }
    if (OfferPressToAreas(mouse) || ClickSignalIndex(mouse) || PressCloseButton(mouse))
        return;
    if (IsToolArmed(*this))
        plainClick = 0;
    if (BeginBoundaryDrag(mouse))
        return;
    SetCursor(Cursor::Arrow);
    // A grabbed index does not end the press, as a cross-hair drag may begin along with it.
    // GrabIndex has cleared plainClick, so the rubber band cannot.
    if (!GrabIndex(mouse) && GrabArea(mouse))
        return;
    if (!BeginCrossHairDrag(mouse) && plainClick)
        ZoomByRubberBand(mouse);
} catch (...) {
    Refused(*this);
}

void SPanel::MouseMove(UINT nFlags, int x, int y) try {
    if (chartCount == 0)
        return;
    const MouseEvent mouse(*this, nFlags, {x, y});
    if (OrderTakesMove(*this, nFlags, mouse.at))
        return;
    // Comes before the areas are offered the move, so the host hears of a new bar even while a
    // tool is dragged.
    AnnounceBarUnderMouse(mouse);
    if (IsToolArmed(*this)) {
        SetCursor(Cursor::PlaceTool);
        toolTipText.Empty();
    }
    if (OfferMoveToAreas(mouse))
        return;
    UpdateValueWindows(mouse);

    // A move that an area took but answered false for ends here, after the value windows have
    // followed it.
    if (IsToolArmed(*this) || toolTracking) {
        if (chartProperty->crossHairAlways || chartProperty->crossHairOnDrag)
            DrawMouseTrace(x, y);
        return;
    }
    // Reached only with no tool armed or tracked. Hover must stay last, because it releases the
    // capture that a drag needs.
    if (DragBoundary(mouse) || MoveCrossHair(mouse) || CarryTool(mouse) || CarryIndexOrArea(mouse))
        return;
    Hover(mouse);
} catch (...) {
    Refused(*this);
}

void SPanel::MouseUp(UINT nFlags, int x, int y) try {
    if (chartCount == 0)
        return;
    const MouseEvent mouse(*this, nFlags, {x, y});
    dirty = 1;
    mouseDownPoint = mouse.at;

    if (OrderTakesRelease(*this, mouse.at) || OfferReleaseToAreas(mouse) || ReleaseCloseButton(mouse))
        return;
    // These run one after another without a test, since each does nothing unless its own drag is
    // on.
    DropBoundary(mouse);
    DropIndexOrArea(mouse);
    EndCrossHairDrag(*this);
    // Clears the flag and redraws only if no gesture used the press.
    if (std::exchange(plainClick, 0))
        Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::FormDblClick() try {
    // A double click during a placement is no click at a price, nor on anything under it.
    if (OrderOwnsMouse(*this))
        return;
    // The first that answers true ends the chain, so the zoom is undone only by a double click
    // that met no order information, selected tool or index.
    if (!IsOrdInfoDoubleClicked() && !OpenSelectedTool(*this) && !IsIndexDoubleClicked())
        UndoZoom(*this);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
