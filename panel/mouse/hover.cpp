// What the mouse shows and tells the host while it only points.
#include <algorithm>
#include <utility>

#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"
#include "panel/readouts/pointing.h"

namespace vela {
namespace {

// The bar of the last notice, from whichever panel.
int lastHoverBar = -100;

}  // namespace

int PriceBarUnder(const MouseEvent& mouse, const SChart& area) {
    SPanel& panel = mouse.panel;
    return std::max(std::min(BarUnder(area, mouse.at.x), panel.GetBasePriceData()->GetBarCount() - 1), 0);
}

void AnnounceBarUnderMouse(const MouseEvent& mouse) {
    const int bar = PriceBarUnder(mouse, *mouse.panel.Area(0));
    if (std::exchange(lastHoverBar, bar) != bar)
        mouse.panel.Notify(WM_CHART_BAR_HOVER, bar);
}

void UpdateValueWindows(const MouseEvent& mouse) {
    const auto [x, y] = mouse.inWindow;
    if (mouse.panel.dataTrack)
        mouse.panel.DrawDataTrack(x, y, 0);
    if (mouse.panel.showDataGrid)
        mouse.panel.DrawDataGrid(x, y);
}

void Hover(const MouseEvent& mouse) {
    const auto [x, y] = mouse.inWindow;
    ReleaseCapture();
    mouse.panel.SetToolTipText(x, y, kToolTipOnLine);
    if (mouse.panel.IsIndexContained(x, y))
        SetCursor(Cursor::OverIndex);
    else
        HoverOverFreeSpace(mouse);
}

void HoverOverFreeSpace(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    SetCursor(DraggableBoundaryAt(mouse) >= 0 ? Cursor::Boundary : Cursor::Arrow);
    // While a cross-hair can show, the point has to stay where its lines are.
    const bool hasCrossHair = panel.chartProperty->crossHairAlways || panel.chartProperty->crossHairOnDrag;
    if (!hasCrossHair && mouse.at.x != panel.crossHairPoint.x && mouse.at.y != panel.crossHairPoint.y)
        panel.crossHairPoint = mouse.at;

    // A copy, because the host may answer with a call that sets the text anew.
    const CString text = panel.toolTipText.IsEmpty()
                             ? panel.GetToolTipText(mouse.inWindow.x, mouse.inWindow.y, kToolTipAnywhere)
                             : CString(panel.toolTipText);
    panel.Notify(WM_CHART_TOOLTIP, text.GetString());
}

}  // namespace vela
