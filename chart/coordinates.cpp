// An area's bars and values as pixels, for callers that need one at a time.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "chart/date_walk.h"
#include "chart/scales.h"

namespace vela {
namespace {

// Holds pointers to the panel's bar arrays, not copies, so the result must not outlive them.
BarWidths WidthsOf(const SChart& chart, int visibleCount) {
    const SPanel& panel = *chart.panel;
    return {.starts = &panel.barPositions,
            .widths = &panel.barWidths,
            .mean = panel.meanBarWidth,
            .firstBar = panel.GetStartIndex(),
            .visibleCount = visibleCount,
            .visibleTotal = chart.totalWidth,
            .plotWidth = chart.GetChartWidth()};
}

BarScale ScaleOf(const SChart& chart, int visibleCount) {
    // One pixel past the plot's edge, for the frame.
    const int left = chart.PlotLeft() + 1;
    if (chart.panel->variableWidth)
        return {left, WidthsOf(chart, visibleCount)};
    return {left, chart.Settings().barSpacing};
}

}  // namespace

BarScale SChart::XScale() const {
    return ScaleOf(*this, panel->visibleCount);
}

ValueScale SChart::YScale() const {
    return YScale(scaleMin, scaleMax);
}

// The flags come from the area even when the limits are the caller's own. The scale starts one
// pixel below the title.
ValueScale SChart::YScale(double min, double max) const {
    return {min, max, panel->titleHeight + 1, GetChartHeight(), {.log = logScale != 0, .inverted = invertScale != 0}};
}

DateWalk SChart::VisibleItems(const SVector& dates, const SVector& values) const {
    const BarRange visible = panel->VisibleBars();
    return {panel->dateAxis, dates, values, visible.first, visible.last};
}

// Variable bar widths need this total before a scale is built, because WidthsOf hands it on. With
// even spacing it is left alone.
void SChart::CalcTotalWidth() {
    if (panel->variableWidth)
        totalWidth = VisibleTotalOf(WidthsOf(*this, panel->visibleCount), panel->GetLastDataIndex());
}

double SChart::GetXJump(int slot, int /*count*/) const {
    return XScale().Jump(slot);
}

// The count matters with variable widths only; even spacing places a slot without it.
int SChart::GetXStart(int slot, int count) const {
    return ScaleOf(*this, count).Start(slot);
}

int SChart::GetXCenter(int slot, int count) const {
    return ScaleOf(*this, count).Centre(slot);
}

// Takes the even spacing from the settings, even while the panel uses variable widths. The
// overload with a slot follows the scale in force.
int SChart::GetItemWidth(int /*count*/) const {
    return BarScale(0, Settings().barSpacing).BodyWidth(0);
}

int SChart::GetItemWidth(int slot, int /*count*/) const {
    return XScale().BodyWidth(slot);
}

int SChart::GetX2Pos(int atX, int /*count*/) const {
    return XScale().SlotAt(atX);
}

int SChart::GetX2Pos2X(int atX, int /*count*/) const {
    return XScale().SnapToCentre(atX);
}

int SChart::GetXPos(double value, double min, double max) const {
    // An empty range has no proportion to divide by, so its values go to the middle. Otherwise 15
    // within 10 to 20 on a plot 200 pixels wide lies 100 pixels from its left edge.
    const double offset = max == min ? GetChartWidth() / 2.0 : GetChartWidth() * (value - min) / (max - min);
    return ToPixel(PlotLeft() + offset);
}

int SChart::GetYPos(double value, double min, double max) const {
    return YScale(min, max).Y(value);
}

// The inverse of GetYPos when both get the same limits.
double SChart::GetPos2Y(int atY, double min, double max) const {
    return YScale(min, max).ValueAt(atY);
}

void SChart::GetXIndexWithDate(const SVector& axis, const SVector& dates, const SVector& values, int start,
                               int& position, int& item) const {
    start = std::clamp(start, 0, SVector::kMaxSize);
    const VisibleItem first = FirstItemFrom(axis, dates, values, start);
    // The walk counts slots from `start`, so adding it turns the slot back into a bar of the axis.
    position = start + first.slot;
    item = first.item;

    // From the last date on, callers are given the element after the one at that bar.
    const bool shifted = !dates.IsEmpty() && values.GetSize() > dates.GetSize();
    // Applies when the item found lies at `start` itself. With 10 dates and 12 values, item 9
    // becomes 10, and the result can reach the number of values, one past the last element.
    if (shifted && first.slot == 0 && item >= dates.GetSize() - 1)
        item = std::min(item + 1, values.GetSize());
}

}  // namespace vela
