// What the mouse shows and tells the host while it only points.
#include <algorithm>
#include <utility>

#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"

namespace vela {
namespace {

// The bar of the last notice, from whichever panel.
int lastHoverBar = -100;

}  // namespace

int PriceBarUnder(const MouseEvent& mouse, const SChart& area) {
    SPanel& panel = mouse.panel;
    const int slot = std::min(area.GetX2Pos(mouse.In(area).x, panel.visibleCount), panel.visibleCount);
    return std::max(std::min(panel.startIndex + slot, panel.GetBasePriceData()->GetBarCount() - 1), 0);
}

void AnnounceBarUnderMouse(const MouseEvent& mouse) {
    const int bar = PriceBarUnder(mouse, *mouse.panel.Area(0));
    if (std::exchange(lastHoverBar, bar) != bar)
        mouse.panel.Notify(WM_CHART_BAR_HOVER, bar);
}

void Hover(const MouseEvent& mouse) {
    const auto [x, y] = mouse.inWindow;
    ReleaseCapture();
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
}

}  // namespace vela
