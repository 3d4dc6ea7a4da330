// What a press does where there is nothing to drag: signal marks, close buttons, the rubber band, the cross-hair.
#include <algorithm>
#include <cmath>
#include <utility>

#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"
#include "panel/view/zoom.h"
#include "siblings/velascr/rect_tracker.h"

namespace vela {
namespace {

// Also tells DragBoundary that no line is drawn yet, as it skips rows below zero. A new value must
// keep y negative.
constexpr CPoint kOffThePanel{-10, -10};

// Converting a double that does not fit the integer is undefined, so large keys become 0. The
// limit of 1e18 lies under the 64-bit maximum of about 9.2e18. NaN fails the comparison and gives
// 0 too. A fraction is cut off: 12.9 becomes 12.
LPARAM WholeKey(double key) {
    constexpr double kLargest = 1e18;
    return std::abs(key) < kLargest ? static_cast<LPARAM>(key) : 0;
}

// The rectangle is in panel coordinates, like mouse.at. An area that holds a base price chart
// never counts, so these buttons cannot close it; an area without indices does count.
bool IsOnCloseButton(const MouseEvent& mouse, const SChart& area) {
    return !mouse.panel.specialMode && area.visible && area.closeButtonRect.PtInRect(mouse.at) &&
           std::ranges::none_of(area.Indices(), [](const SIndex* index) { return IsBasePriceChart(*index); });
}

// crossHairAlways wins when both settings are on, and then no press begins a cross-hair drag.
bool ShowsCrossHairOnlyOnDrag(const SPanel& panel) {
    return panel.chartProperty->crossHairOnDrag && !panel.chartProperty->crossHairAlways;
}

}  // namespace

bool ClickSignalIndex(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    int chartNo = -1;
    int indexNo = -1;
    if (panel.specialMode || !panel.GetContainedIndexInfo(mouse.inWindow.x, mouse.inWindow.y, chartNo, indexNo))
        return false;
    const IndexPlace place = PlaceAt(panel, chartNo, indexNo);
    // An index of another kind is left to the later steps, so that GrabIndex can still take it.
    if (place.index->kind != IndexKind::UserSignal)
        return false;
    // PriceBarUnder holds the bar within the data: with 200 bars, a point over bar 203 reports the
    // key of bar 199.
    panel.Notify(WM_CHART_SIGNAL_INDEX_CLICK,
                 WholeKey(panel.GetBasePriceData()->dateTime[PriceBarUnder(mouse, *place.area)]));
    return true;
}

bool PressCloseButton(const MouseEvent& mouse) {
    const SChart* area = mouse.panel.Area(AreaAt(mouse.panel, mouse.at));
    if (!area || !IsOnCloseButton(mouse, *area))
        return false;
    // Only the look changes here. The area is deleted by ReleaseCloseButton, so sliding off the
    // button before letting go keeps it.
    PanelDC(mouse.panel)
        .DrawFrameControl(area->closeButtonRect, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED | DFCS_FLAT);
    return true;
}

bool ReleaseCloseButton(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    // The button lies on both the boundary and the value strip, where drags end.
    if (panel.boundaryDrag || panel.indexDrag || panel.areaDrag || panel.crossHairActive)
        return false;
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo) {
        if (const SChart& area = *panel.Area(chartNo); area.closeButton && IsOnCloseButton(mouse, area)) {
            panel.DeleteChart(chartNo);
            // Leaves at once, because the deletion can change both chartCount and the numbers of
            // the areas after this one.
            return true;
        }
    }
    return false;
}

void ZoomByRubberBand(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    if (!mouse.IsLeftHeld() || !panel.chartProperty->zoomByDrag || IsXYChart(SelectedType(panel)))
        return;
    CLmRectTracker tracker;
    // A band needs a width of 1 but no height, since only its two x positions go into the zoom.
    tracker.minSize = {1, 0};
    tracker.forwardCursor = LoadCursor(Cursor::ZoomIn);
    tracker.backwardCursor = LoadCursor(Cursor::ZoomOut);
    // The tracker works in window coordinates, hence ToWindow here and ToPanel for the band's end
    // before ZoomToBand sees it.
    tracker.limit = {panel.ToWindow({}), CSize(panel.bounds.width, panel.bounds.height)};
    tracker.erase = [&panel] { panel.Paint(); };
    if (tracker.TrackRubberBand(panel.wnd, mouse.inWindow, true) &&
        !ZoomToBand(panel, mouse.at.x, panel.ToPanel({tracker.rect.right, tracker.rect.bottom}).x))
        panel.Draw();
    // Sent whether or not a band was drawn, and with the point of the press, not the one where the
    // band ended.
    panel.Notify(WM_LBUTTONUP, 0, MAKELPARAM(mouse.inWindow.x, mouse.inWindow.y));
}

bool BeginCrossHairDrag(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    if (!ShowsCrossHairOnlyOnDrag(panel))
        return false;
    // The old cross-hair goes before the new one is drawn, so that only one is in the panel.
    RemoveCrossHair(panel);
    panel.crossHairActive = 1;
    // A press with the right button down draws and captures nothing, but still answers true, which
    // keeps the rubber band from starting.
    if (!(mouse.flags & MK_RBUTTON)) {
        panel.DrawMouseTrace(mouse.inWindow.x, mouse.inWindow.y);
        mouse.Capture();
        panel.plainClick = 0;
    }
    return true;
}

bool MoveCrossHair(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const bool dragged = ShowsCrossHairOnlyOnDrag(panel) && mouse.IsLeftHeld();
    if (dragged || panel.chartProperty->crossHairAlways)
        panel.DrawMouseTrace(mouse.inWindow.x, mouse.inWindow.y);
    else if (panel.chartProperty->crossHairOnDrag)  // it also shows over a tool, and must not stay behind there
        RemoveCrossHair(panel);
    // A cross-hair that always shows follows the mouse without taking the move, so carrying and
    // hovering still get it.
    return dragged;
}

void EndCrossHairDrag(SPanel& panel) {
    // The flag is cleared in any case, even if the settings changed during the drag and the rest
    // is skipped.
    if (!std::exchange(panel.crossHairActive, 0) || !ShowsCrossHairOnlyOnDrag(panel))
        return;
    panel.Paint();
    ReleaseCapture();
    RemoveCrossHair(panel);
}

void RemoveCrossHair(SPanel& panel) {
    if (panel.crossHairPoint != kOffThePanel)
        panel.DrawMouseTrace(-1, -1);
    // Set even when nothing was drawn, so a boundary drag that begins next has no old line to
    // remove.
    panel.crossHairPoint = kOffThePanel;
}

}  // namespace vela
