/*
 * Marks a panel for a fresh calculation and a repaint after a call that gave up, and counts that
 * call; areas, tools and research runs hand theirs on to their panel.
 */
#include "panel/refusal.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/stat.h>

namespace vela {

void Refused(SPanel& panel) noexcept {
    // Neither of these allocates.
    panel.SetCalcInit();
    panel.dirty = 1;
    panel.paintPending = 1;
    ++panel.refusedCalls;
}

void Refused(const SChart& area) noexcept {
    if (area.panel)
        Refused(*area.panel);
}

void Refused(const SDrawingTool& tool) noexcept {
    if (tool.Chart)
        Refused(*tool.Chart);
}

void Refused(SStat& stat) noexcept {
    if (stat.panel)
        Refused(*stat.panel);
}

}  // namespace vela
