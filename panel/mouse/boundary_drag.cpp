// Dragging the boundary between two areas. Only a line moves; the areas follow at the release.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "panel/layout/arrangement.h"
#include "panel/layout/layout.h"
#include "panel/mouse/cursors.h"
#include "panel/mouse/gestures.h"

namespace vela {
namespace {

constexpr int kEdgeClearance = 2;
constexpr int kLineWidth = 2;
constexpr COLORREF kLineColour = RGB(128, 128, 128);

struct Neighbours {
    SChart& upper;
    SChart& lower;

    int Highest() const { return upper.y + kMinAreaSize; }
    int Lowest() const { return lower.y + lower.height - kMinAreaSize; }
};

std::optional<Neighbours> DraggedPair(const SPanel& panel) {
    SChart* lower = panel.boundaryDrag && !panel.specialMode ? panel.Area(panel.dragBoundaryNo) : nullptr;
    for (int chartNo = panel.dragBoundaryNo - 1; lower && chartNo >= 0; --chartNo)
        if (SChart* upper = panel.Area(chartNo); upper->visible)
            return Neighbours{*upper, *lower};
    return std::nullopt;
}

// The two keep the sum of their weights, so that the next layout gives the same split.
void Split(const Neighbours& pair, int y) {
    auto& [upper, lower] = pair;
    const int upperHeight = upper.height + y - lower.y;
    const int lowerHeight = lower.height + lower.y - y;
    if (upperHeight < 1 || lowerHeight < 1)
        return;
    lower.SetBounds(lower.x, y, lower.width, lowerHeight);
    upper.SetBounds(lower.x, upper.y, lower.width, upperHeight);

    const double weights = lower.heightWeight + upper.heightWeight;
    lower.heightWeight = lowerHeight * weights / (upperHeight + lowerHeight);
    upper.heightWeight = upperHeight * weights / (upperHeight + lowerHeight);
}

}  // namespace

int DraggableBoundaryAt(const MouseEvent& mouse) {
    const SPanel& panel = mouse.panel;
    if (panel.specialMode || mouse.at.y <= kEdgeClearance || mouse.at.y >= panel.FooterTop() - kEdgeClearance)
        return -1;
    const int boundary = BoundaryAt(panel, mouse.at);
    return boundary > 0 ? boundary : -1;
}

bool BeginBoundaryDrag(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const int boundary = DraggableBoundaryAt(mouse);
    if (boundary < 0 || !panel.chartProperty->resizeByDrag)
        return false;
    SetCursor(Cursor::Boundary);
    RemoveCrossHair(panel);
    panel.boundaryDrag = 1;
    panel.dragBoundaryNo = boundary;
    return true;
}

bool DragBoundary(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const std::optional<Neighbours> pair = DraggedPair(panel);
    if (!pair || mouse.at.y <= pair->Highest() || mouse.at.y >= pair->Lowest())
        return pair.has_value();
    SetCursor(Cursor::Boundary);

    // Drawn twice with not-xor, the line removes itself. crossHairPoint has its row, or is negative after a repaint.
    PanelDC window(panel);
    const ScopedPen pen(window, {PS_SOLID, kLineWidth, kLineColour});
    const ScopedRop notXor(window, R2_NOTXORPEN);
    const SChart& upper = pair->upper;
    for (const int y : {std::exchange(panel.crossHairPoint, mouse.at).y, mouse.at.y})
        if (y >= 0)
            window.Polyline(std::array{CPoint(upper.x + 1, y), CPoint(upper.x + upper.width - 1, y)});
    return true;
}

void DropBoundary(const MouseEvent& mouse) {
    SPanel& panel = mouse.panel;
    const std::optional<Neighbours> pair = DraggedPair(panel);
    panel.boundaryDrag = 0;
    if (!pair)
        return;
    const bool inOneColumn = pair->upper.x == pair->lower.x;
    Split(*pair, std::min(std::max(mouse.at.y, pair->Highest()), pair->Lowest()));
    // In a grid the area before may stand in another column, and would now cover its neighbour.
    if (!inOneColumn)
        panel.ResizeChart();
    panel.Draw();
}

}  // namespace vela
