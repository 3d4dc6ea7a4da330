// The steps that the mouse handlers are made of, gesture by gesture; handlers.cpp has their order.
// A step that answers true has taken the event, and no later one sees it.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/panel.h>

namespace vela {

// One event from the host. Any step may reach the host, so what it deletes stays in memory until the event is over.
class MouseEvent {
public:
    MouseEvent(SPanel& target, UINT keys, CPoint windowPoint)
        : panel(target),
          flags(keys),
          at(target.ToPanel(windowPoint)),
          inWindow(target.ToWindow(at)),
          keepAlive_(target) {}

    bool IsLeftHeld() const { return (flags & MK_LBUTTON) != 0; }
    CPoint In(const SChart& area) const { return at - area.Origin(); }
    bool IsOverPanel() const { return CRect(0, 0, panel.bounds.width, panel.bounds.height).PtInRect(at); }
    // So far from the panel that whatever is let go here is deleted.
    bool IsThrownAway() const {
        constexpr int kSlack = 10;
        return at.x < -kSlack || at.x > panel.bounds.width + kSlack || at.y < -kSlack ||
               at.y > panel.bounds.height + kSlack;
    }
    void Capture() const {
        if (panel.wnd)
            panel.wnd->SetCapture();
    }

    SPanel& panel;
    const UINT flags;
    const CPoint at;  // from the panel's corner
    const CPoint inWindow;

private:
    SPanel::KeepAlive keepAlive_;
};

inline bool IsToolArmed(const SPanel& panel) {
    return panel.drawingToolType > 0;
}

// ---- Drawing tools and order lines, which the areas handle: area_events.cpp

bool OfferPressToAreas(const MouseEvent& mouse);
// False also when an area has taken the move but the read-outs are to follow it still.
bool OfferMoveToAreas(const MouseEvent& mouse);
bool OfferReleaseToAreas(const MouseEvent& mouse);
// For a move that no area has taken while a tool is held.
bool CarryTool(const MouseEvent& mouse);

// ---- The host's tool commands: tool_commands.cpp

// Ends a drag of a tool, a boundary, an index or an area, and the cross-hair's, as a new command or placement does.
void EndPanelGestures(SPanel& panel);

// Deletes the tools that are still being placed, in every area.
void AbandonUnfinishedTools(SPanel& panel);

// ---- Clicks, the rubber band and the cross-hair: clicks.cpp

bool ClickSignalIndex(const MouseEvent& mouse);
bool PressCloseButton(const MouseEvent& mouse);
bool ReleaseCloseButton(const MouseEvent& mouse);
// Modal. Posts the release that the band has swallowed.
void ZoomByRubberBand(const MouseEvent& mouse);
bool BeginCrossHairDrag(const MouseEvent& mouse);
bool MoveCrossHair(const MouseEvent& mouse);
void EndCrossHairDrag(SPanel& panel);
void RemoveCrossHair(SPanel& panel);

// ---- Resizing two areas: boundary_drag.cpp

// The area below the boundary that a press here would take, or -1.
int DraggableBoundaryAt(const MouseEvent& mouse);
bool BeginBoundaryDrag(const MouseEvent& mouse);
bool DragBoundary(const MouseEvent& mouse);
void DropBoundary(const MouseEvent& mouse);

// ---- Carrying an index or a whole area: carrying.cpp

// Also selects the index under the press, or none.
bool GrabIndex(const MouseEvent& mouse);
bool GrabArea(const MouseEvent& mouse);
bool CarryIndexOrArea(const MouseEvent& mouse);
void DropIndexOrArea(const MouseEvent& mouse);

// ---- No gesture: hover.cpp

void AnnounceBarUnderMouse(const MouseEvent& mouse);
void UpdateValueWindows(const MouseEvent& mouse);
void Hover(const MouseEvent& mouse);
// The cursor and the tool tip away from every index.
void HoverOverFreeSpace(const MouseEvent& mouse);
// The bar of the selected price data under the mouse, or the nearest one.
int PriceBarUnder(const MouseEvent& mouse, const SChart& area);

}  // namespace vela
