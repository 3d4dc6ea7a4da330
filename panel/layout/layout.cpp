/*
 * Fits a panel to its window, divides its room among the areas, and finds the area or boundary
 * under a point. SetBounds takes the new size and readies the drawing surface; ResizeChart then
 * has Arrange share the room above the footer and places the special area and the footer.
 * GetChartNo and GetBoundaryNo turn a point into panel coordinates before the searches, which both
 * go through FindAreaOver. The setters store into the settings or an area, and those that show or
 * hide the footer or a label column also measure again and draw.
 */
#include "panel/layout/layout.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "panel/areas/lookup.h"
#include "panel/layout/arrangement.h"
#include "panel/refusal.h"

namespace vela {
namespace {

constexpr int kTitleHeight = 15;
// Counted to both sides of a top edge: with an area at y = 100, the rows 98 to 102 hit its
// boundary.
constexpr int kBoundaryReach = 2;

// -1 leaves a strip without an index.
bool IsLabelIndex(const SChart& area, int indexNo) {
    return indexNo == -1 || area.IndexAt(indexNo);
}

// SetBounds and ResizeChart both call this before they use FooterTop(), so that the room is shared
// by the current footer setting.
void MeasureFooter(SPanel& panel) {
    panel.footerHeight = panel.chartProperty->showFooter ? panel.footerChart->GetFooterHeight() : 0;
}

Arranged PlaceAreas(SPanel& panel) {
    std::vector<SChartProp*> areas;
    for (const auto& area : panel.Areas())
        areas.push_back(area.get());
    const Arranged arranged = Arrange(panel.chartProperty->align, {panel.bounds.width, panel.FooterTop()}, areas);
    // Arrange leaves the new bounds in the property fields, and each area is then given them
    // through its own SetBounds. Any other answer has changed nothing, so there is nothing to pass
    // on.
    if (arranged == Arranged::Done)
        for (const auto& area : panel.Areas())
            area->SetBounds(area->x, area->y, area->width, area->height);
    return arranged;
}

// The first area, or with `last` the last one, that reaches over column x and passes the test.
template <class Test>
int FindAreaOver(const SPanel& panel, int x, bool last, Test test) {
    int found = -1;
    for (int chartNo = 0; chartNo < panel.chartCount && (last || found < 0); ++chartNo) {
        const SChart& area = *panel.Area(chartNo);
        // Both edges count, so neighbours at x = 0 and x = 100, the first 100 wide, both reach
        // over column 100; the search order decides between them.
        if (area.visible && x >= area.x && x <= area.x + area.width && test(area))
            found = chartNo;
    }
    return found;
}

// The member pointers let the left and the right side share this code. Showing the labels also
// measures their width and draws, so an index that is not found causes neither.
void LabelUserIndex(SPanel& panel, int userIndexID, int SChartProp::*labelIndex, void (SPanel::*showLabels)(int)) {
    if (const IndexPlace place = Locate(panel, panel.userIndexList.GetIndex(userIndexID))) {
        place.area->*labelIndex = place.indexNo;
        (panel.*showLabels)(1);
    }
}

}  // namespace

int AreaAt(const SPanel& panel, CPoint point) {
    return FindAreaOver(panel, point.x, false, [&](const SChart& area) { return area.IsChartPos(point.x, point.y); });
}

int BoundaryAt(const SPanel& panel, CPoint point) {
    // The test for y >= 0 keeps a point above the panel out of this branch even if FooterTop() is
    // negative. With areas 0 and 1 visible and 2 hidden, a point down here gives 1 + 1 = 2.
    if (point.y >= 0 && point.y > panel.FooterTop()) {
        const int above = FindAreaOver(panel, point.x, true, [](const SChart&) { return true; });
        return above >= 0 ? above + 1 : -1;
    }
    return FindAreaOver(panel, point.x, false, [&](const SChart& area) {
        return point.y < 0 || std::abs(point.y - area.y) <= kBoundaryReach;
    });
}

void PlaceSpecialArea(SPanel& panel) {
    panel.specialChart->SetBounds(0, 0, panel.bounds.width, panel.FooterTop());
}

void PlaceFooter(SPanel& panel, int x, int width) {
    panel.footerChart->SetBounds(x, panel.FooterTop(), width, panel.footerHeight - 1);
}

int SPanel::GetChartNo(int x, int y) {
    return AreaAt(*this, ToPanel({x, y}));
}

int SPanel::GetBoundaryNo(int x, int y) {
    return BoundaryAt(*this, ToPanel({x, y}));
}

// The ordinary areas keep their bounds here; they get their share of the new size only from
// ResizeChart.
void SPanel::SetBounds(int x, int y, int width, int height) try {
    // While the old measures still say where its lines are.
    DrawMouseTrace(kNoCrossHair.x, kNoCrossHair.y);
    MeasureFooter(*this);
    const CPoint corner = Saturated({x, y});
    bounds = {corner.x, corner.y, std::clamp(width, 1, CBitmap::kMaxSide), std::clamp(height, 1, CBitmap::kMaxSide)};
    dirty = 1;
    const CBitmap* surface = memDC->GetCurrentBitmap();
    // Copied before SetBitmapSize, since the check below compares the new size with the former
    // one.
    const CSize held = surface ? surface->Size() : CSize();
    memDC->SetBitmapSize(bounds.width, bounds.height);
    // A surface made anew shows nothing of the areas.
    if (!surface || surface->Size() != held) {
        specialChart->ForgetPicture();
        for (const auto& area : Areas())
            area->ForgetPicture();
    }
    PlaceSpecialArea(*this);
    footerChart->SetBounds(0, FooterTop(), bounds.width, footerHeight);
} catch (...) {
    Refused(*this);
}

void SPanel::ResizeChart() try {
    if (chartCount == 0)
        return;
    MeasureFooter(*this);
    const Arranged arranged = PlaceAreas(*this);
    // Returns before the special area, the footer and the title height are touched. An unknown
    // alignment still gets those three, but no SetDataResize.
    if (arranged == Arranged::NothingToShare)
        return;

    PlaceSpecialArea(*this);
    PlaceFooter(*this, 0, bounds.width);
    titleHeight = chartProperty->showTitleName || chartProperty->showTitleValue ? kTitleHeight : 0;
    if (arranged == Arranged::Done)
        SetDataResize();
} catch (...) {
    Refused(*this);
}

void SPanel::SetLabelWidth() {
    SChartProperty& settings = *chartProperty;
    // The font must be selected before the digit is measured. With a digit 7 wide, 8 label digits
    // give a column of 56; a negative count gives 0.
    memDC->SetFont(settings.labelFontFace, settings.labelFontSize, FW_NORMAL);
    const double digit = memDC->GetTextExtent("0").cx;
    const auto widthOf = [&](int digits) { return std::max(ToInt(digits * digit, CBitmap::kMaxSide), 0); };
    settings.leftLabelWidth = settings.showLeftLabel ? widthOf(settings.leftLabelDigits) : 0;
    settings.rightLabelWidth = settings.showRightLabel ? widthOf(settings.rightLabelDigits) : 0;
    settings.marginWidth = widthOf(settings.marginDigits);
}

// Only stored: the areas move at the next ResizeChart, which hands the value to Arrange.
void SPanel::SetAlign(int chartAlign) {
    chartProperty->align = static_cast<ChartAlign>(chartAlign);
}

void SPanel::SetXGrid(int on) {
    chartProperty->xGrid = on;
}

void SPanel::SetYGrid(int on) {
    chartProperty->yGrid = on;
}

void SPanel::SetFooterType(int xAxisKind) {
    chartProperty->footerType = static_cast<XAxisKind>(xAxisKind);
}

void SPanel::SetLeftLabel(int chartNo, int indexNo) {
    if (SChart* area = Area(chartNo); area && IsLabelIndex(*area, indexNo))
        area->leftLabelIndex = indexNo;
}

void SPanel::SetRightLabel(int chartNo, int indexNo) {
    if (SChart* area = Area(chartNo); area && IsLabelIndex(*area, indexNo))
        area->rightLabelIndex = indexNo;
}

// The footer takes its room from the areas, so they must be laid out again before drawing.
void SPanel::SetShowFooter(int on) {
    chartProperty->showFooter = on;
    ResizeChart();
    Draw();
}

void SPanel::SetShowLeftLabel(int on) {
    chartProperty->showLeftLabel = on;
    SetLabelWidth();
    Draw();
}

void SPanel::SetShowRightLabel(int on) {
    chartProperty->showRightLabel = on;
    SetLabelWidth();
    Draw();
}

void SPanel::SetLeftLabelIndex(int userIndexID) {
    LabelUserIndex(*this, userIndexID, &SChartProp::leftLabelIndex, &SPanel::SetShowLeftLabel);
}

void SPanel::SetRightLabelIndex(int userIndexID) {
    LabelUserIndex(*this, userIndexID, &SChartProp::rightLabelIndex, &SPanel::SetShowRightLabel);
}

}  // namespace vela
