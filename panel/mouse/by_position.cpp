// What lies at a point of the window, and the host's commands for it.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include "panel/areas/area_walk.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Each of these takes a point in panel coordinates.

int IndexNoAt(SChart& area, CPoint point) {
    // ContainedIndexNo wants somewhere to put a line number; no caller here needs it. A negative
    // result means that no index is at the point.
    int line = 0;
    return area.ContainedIndexNo(point.x - area.x, point.y - area.y, line);
}

// A hidden area answers -1, the same as a visible one with no tool there, so callers need only
// test for zero or more.
int ToolNoAt(SChart& area, CPoint point) {
    return area.visible ? area.ContainedDrawingToolNo(point.x - area.x, point.y - area.y) : -1;
}

// Where indices of several areas answer to the point, the area with the lowest number wins. The
// empty place at the end converts to false.
IndexPlace IndexAt(const SPanel& panel, CPoint point) {
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo)
        if (const IndexPlace place = PlaceAt(panel, chartNo, IndexNoAt(*panel.Area(chartNo), point)))
            return place;
    return {};
}

// Unlike AreaAt it gives a shared edge to the later area. Null when there is none.
SChart* AreaCovering(const SPanel& panel, CPoint point) {
    // PtInRect leaves out the right and bottom edges. With one area on rows 0 to 99 and the next
    // starting at 100, row 100 belongs to the second.
    for (const auto& area : panel.Areas())
        if (area->visible && CRect(area->Origin(), CSize(area->width, area->height)).PtInRect(point))
            return area.get();
    return nullptr;
}

}  // namespace

// The host passes window coordinates, and ToPanel is called inside the function's try block, so a
// failure there also ends as 0. A special chart hides the areas, so it alone is asked while it is
// up.
int SPanel::IsIndexContained(int x, int y) try {
    const CPoint point = ToPanel({x, y});
    return specialMode ? IndexNoAt(*specialChart, point) >= 0 : static_cast<bool>(IndexAt(*this, point));
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::GetContainedIndexInfo(int x, int y, int& chartNo, int& indexNo) try {
    const IndexPlace place = IndexAt(*this, ToPanel({x, y}));
    place.Report(&chartNo, &indexNo);
    return static_cast<bool>(place);
} catch (...) {
    // An empty place is reported on failure too, so the two numbers agree with the answer 0 and do
    // not name an index found before the exception.
    IndexPlace().Report(&chartNo, &indexNo);
    return Refused(*this, 0);
}

// Compares each area on its own. With index 2 selected in one area and the point on no index at
// all, that area differs and the answer is 1, which lets GrabIndex clear the old selection.
int SPanel::IsSelectedIndexChanged(int x, int y) try {
    for (SChart& area : AreaWalk::Shown(*this))
        if (IndexNoAt(area, ToPanel({x, y})) != area.selectedIndex)
            return 1;
    return 0;
} catch (...) {
    return Refused(*this, 0);
}

void SPanel::SetSelectedIndexNo(int x, int y) try {
    const CPoint point = ToPanel({x, y});
    // Areas that the point misses are called as well, because a selection may have to be dropped
    // there.
    for (SChart& area : AreaWalk::Shown(*this))
        area.SetSelectedIndexNo(point.x - area.x, point.y - area.y);
} catch (...) {
    Refused(*this);
}

int SPanel::IsIndexDoubleClicked() try {
    // Already in panel coordinates, as MouseDown and MouseUp store it, so it must not go through
    // ToPanel again.
    const CPoint point = mouseDownPoint;
    for (SChart& area : AreaWalk::Shown(*this))
        if (area.visible && area.DoubleClickedIndexNo(point.x - area.x, point.y - area.y) >= 0)
            return 1;
    return 0;
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::IsIndexDeletable(int x, int y) try {
    const IndexPlace place = IndexAt(*this, ToPanel({x, y}));
    // A hit is remembered for later use; a miss leaves the numbers of the last hit standing.
    if (place)
        place.Report(&deleteAreaNo, &deleteIndexNo);
    return static_cast<bool>(place);
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::DeleteIndexPos(int x, int y) try {
    const IndexPlace place = IndexAt(*this, ToPanel({x, y}));
    if (!place)
        return 0;
    // The kind has to be read before DeleteIndex, after which place.index may no longer point to a
    // live index.
    if (place.index->kind == IndexKind::System)
        systemTrading = 0;
    DeleteIndex(place.chartNo, place.indexNo, 0);
    // The index is gone, or stays for good reason, whatever the redraw meets.
    try {
        // SetIndexMaxSize can change totalCount, so the old value is taken first. The areas are
        // laid out anew only if it did change; the redraw follows either way.
        const int countBefore = totalCount;
        SetIndexMaxSize();
        if (totalCount != countBefore)
            ResizeChart();
        Draw();
    } catch (...) {
        Refused(*this);
    }
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::DeleteSubChartPos(int x, int y) try {
    const SChart* area = AreaCovering(*this, ToPanel({x, y}));
    if (area)
        DeleteChart(AreaNo(area));
    // The area may be gone by now. Its pointer is only compared with null here, never followed.
    return area != nullptr;
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::IsDrawingToolDeletable(int x, int y) {
    for (const auto& area : Areas())
        if (ToolNoAt(*area, ToPanel({x, y})) >= 0)
            return 1;
    return 0;
}

int SPanel::DeleteDrawingToolPos(int x, int y) {
    // One call deletes at most one tool, from the first area that has one at the point, and leaves
    // the walk right after the redraw.
    for (SChart& area : AreaWalk::Shown(*this)) {
        if (const int toolNo = ToolNoAt(area, ToPanel({x, y})); toolNo >= 0) {
            area.DeleteDrawingTool(toolNo);
            Draw();
            return 1;
        }
    }
    return 0;
}

int SPanel::IsDrawingToolContained(int x, int y) {
    bool found = false;
    bool differs = false;
    // No early exit at the first hit, because each area has to be compared with its own selected
    // tool. If tool 2 is selected and the point is on none, -1 differs from 2: the panel is
    // redrawn and the answer is still 0.
    for (const auto& area : Areas()) {
        const int toolNo = ToolNoAt(*area, ToPanel({x, y}));
        found |= toolNo >= 0;
        differs |= toolNo != area->selectedTool;
    }
    if (differs)
        Draw();
    return found;
}

void SPanel::OnTextEditEnd(int x1, int y1, int x2, int y2, int /*unused*/, int toolNo, const char* text) try {
    // The area is found by the first corner alone, and toolNo counts within that area. The test of
    // the type keeps the text out of another kind of tool that has this number.
    const SChart* area = AreaCovering(*this, ToPanel({x1, y1}));
    SDrawingTool* tool = area ? area->ToolAt(toolNo) : nullptr;
    if (!tool || tool->type != DrawingToolType::TextBox)
        return;
    tool->Text = text;
    tool->start.pixel = ToPanel({x1, y1});
    tool->end.pixel = ToPanel({x2, y2});
    Paint();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
