// How many bars are in view, and how wide each is.
#include "panel/view/zoom.h"

#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/history.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cstdlib>

#include "panel/areas/lookup.h"
#include "panel/notices.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// One step of Grow or Shrink multiplies or divides the bar spacing by this.
constexpr double kZoomFactor = 1.15;
constexpr int kNarrowestBand = 5;
// A drag to the right of 5 to 9 pixels passes kNarrowestBand but not this bound, so it shows every
// bar, as a drag to the left does.
constexpr int kNarrowestZoomBand = 10;
// Leaves room to add a bar number to a count.
constexpr int kMaxVisibleCount = 1 << 28;

// The second parameter of WM_CHART_VISIBLE_COUNT.
constexpr int kByResize = 0;
constexpr int kByZoom = 1;

bool HasTimeAxis(const SPanel& panel) {
    return !IsXYChart(SelectedType(panel));
}

// Needs an area.
int PlotWidth(const SPanel& panel) {
    const SChartProperty& settings = *panel.chartProperty;
    const SChart& area = panel.specialMode ? *panel.specialChart : *panel.Area(0);
    // Where margins and labels take up more than the area, the width is still 1: 100 less 40, 30,
    // 40 and 2 would be -12.
    return std::max(area.width - settings.marginWidth - settings.leftLabelWidth - settings.rightLabelWidth - 2, 1);
}

// The inverse of the division in SetDataSize: a plot 600 wide at a spacing of 8 holds 75 bars. At
// least one, however wide the spacing.
int BarsThatFit(const SPanel& panel, double spacing) {
    return std::max(ToInt(RoundWithTick(PlotWidth(panel) / spacing, 1.0), kMaxVisibleCount), 1);
}

// Puts lastBar at the right edge: with lastBar 99 and 30 bars in view the position is 70. It reads
// visibleCount, so the new count must be set before the call.
void EndViewAt(SPanel& panel, int lastBar) {
    panel.SetScrollBarValue();
    panel.SetScrollPos(std::max(lastBar - panel.visibleCount + 1, 0));
}

void RememberView(SPanel& panel) {
    // The special charts count columns, of which the time axis knows nothing.
    const BarRange drawn =
        panel.specialMode ? panel.VisibleBars() : BarRange{panel.dateAxis.drawFirst, panel.dateAxis.drawLast};
    panel.zoomHistory->Add(drawn.first, drawn.last, panel.showAll);
}

bool BeginZoomStep(SPanel& panel) {
    if (panel.chartCount == 0 || !HasTimeAxis(panel))
        return false;
    // Before showAll is cleared, because the history entry records it for UndoZoom.
    RememberView(panel);
    // While showAll is set, SetDataSize replaces the count it is given, and the step would have no
    // effect.
    panel.showAll = 0;
    return true;
}

// Where the rounded spacing gives the same count again, the count moves by `atLeast`.
void FinishZoomStep(SPanel& panel, double spacing, Rounding rounding, int atLeast) {
    const int count = BarsThatFit(panel, std::max(RoundWithTick(spacing, kMinBarSpacing, rounding), kMinBarSpacing));
    // Asking for the same count again would leave the view as it is. With 75 bars in view and 75
    // as the result, Grow asks for 74 and Shrink for 76.
    panel.SetDataSize(count == panel.visibleCount ? count + atLeast : count);
    panel.Draw();
}

// The order matters: SetDataSize reads showAll, and it scrolls to keep the last bar in place, so
// the position wanted here has to be set after it.
void ZoomTo(SPanel& panel, BarRange bars, int showAll) {
    panel.SetShowAll(showAll);
    panel.SetDataSize(std::max(bars.Count(), 1));
    panel.SetScrollPos(bars.first);
    panel.Notify(WM_CHART_VISIBLE_COUNT, panel.visibleCount, kByZoom);
}

// The area under the left end decides, and both ends are measured in it, even when the band runs
// on into another. Without a match the first area serves.
BarRange BarsInBand(SPanel& panel, int left, int right) {
    const SChart* area = panel.Area(0);
    for (const auto& candidate : panel.Areas())
        if (left >= candidate->x && left <= candidate->x + candidate->width)
            area = candidate.get();
    const auto barAt = [&](int x) { return panel.GetStartIndex() + area->GetX2Pos(x - area->x, panel.visibleCount); };
    return {barAt(left), std::min(barAt(right), panel.GetIndexMaxSize() - 1)};
}

}  // namespace

// The count is a wish: it is turned into a rounded spacing, and visibleCount then follows from
// that spacing, so the two may differ slightly. The last bar in view stays where it was.
void SPanel::SetDataSize(int count) {
    const int allBars = GetIndexMaxSize();
    if (!specialMode && count < allBars)
        SetShowAll(0);
    dirty = 1;
    if (!HasTimeAxis(*this))
        return;

    if (showAll)
        count = specialMode ? BarCount() : allBars;
    // The upper limit is applied after minVisibleCount and so wins over it.
    count = std::clamp(std::max(count, minVisibleCount), 1, kMaxVisibleCount);
    if (chartCount == 0) {
        visibleCount = count;
        return;
    }

    // Read before visibleCount changes, since EndViewAt needs the right edge of the old view.
    const int lastBar = GetLastDataIndex();
    double& spacing = chartProperty->barSpacing;
    spacing = std::max(RoundWithTick(static_cast<double>(PlotWidth(*this)) / count, kMinBarSpacing), kMinBarSpacing);
    // With showAll the count comes from the data, because the rounded spacing might hold fewer
    // bars than there are.
    visibleCount = showAll ? std::max(allBars, count) : BarsThatFit(*this, spacing);
    EndViewAt(*this, lastBar);
}

void SPanel::SetInitDataSize(int count) {
    SetDataSize(count);
    // The count as asked for, not as rounded; SetDataResize falls back on it while there are no
    // areas.
    defaultVisibleCount = count;
}

// The counterpart of SetDataSize for a new width: here the spacing stays and the count follows.
void SPanel::SetDataResize() {
    dirty = 1;
    if (!HasTimeAxis(*this))
        return;
    if (chartCount == 0) {
        visibleCount = std::clamp(defaultVisibleCount, 1, kMaxVisibleCount);
        return;
    }

    const int lastBar = GetLastDataIndex();
    visibleCount = BarsThatFit(*this, chartProperty->barSpacing);
    EndViewAt(*this, lastBar);
    // Last, so that the host finds the view whole and what it does to it stands.
    Notify(WM_CHART_VISIBLE_COUNT, visibleCount, kByResize);
}

void SPanel::Grow() try {
    if (BeginZoomStep(*this))
        FinishZoomStep(*this, chartProperty->barSpacing * kZoomFactor, kRoundUp, -1);
} catch (...) {
    Refused(*this);
}

void SPanel::Shrink() try {
    if (BeginZoomStep(*this) && !(variableWidth && visibleCount > GetIndexMaxSize()))
        FinishZoomStep(*this, chartProperty->barSpacing / kZoomFactor, kRoundDown, 1);
} catch (...) {
    Refused(*this);
}

void SPanel::SetShowAll(int on) {
    if (on == showAll)
        return;
    // Announced before it is stored, so showAll still holds the old value during the call and
    // keeps it if the call throws.
    AnnounceShowAll(*this, on);
    showAll = on;
}

void SPanel::ShowAll(int on) try {
    showAll = on;
    const SPriceData* special = specialMode ? SpecialIndex(*this).GetCurPriceData() : nullptr;
    if (special && IsXYChart(special->priceProperty.chartType))
        return Draw();

    if (on) {
        // Saved before SetDataSize overwrites it, for the branch below to restore.
        savedVisibleCount = visibleCount;
        SetDataSize(specialMode ? BarCount() : GetIndexMaxSize());
    } else {
        visibleCount = std::clamp(savedVisibleCount, 1, kMaxVisibleCount);
        SetDataSize(visibleCount);
        MoveToLastIndex();
    }
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::SetPriceMinMax(int mode, double min, double max) {
    GetBasePriceData()->priceProperty.SetScale(static_cast<ScaleMode>(mode), min, max);
    Draw();
}

void SPanel::SetPriceMinMaxToScreen() {
    if (SPriceData* data = SpecialIndex(*this).GetCurPriceData())
        data->priceProperty.priceScaleMode = ScaleMode::VisibleBars;
    Draw();
}

bool ZoomToBand(SPanel& panel, int pressX, int releaseX) {
    const int dragged = releaseX - pressX;
    if (panel.chartCount == 0 || std::abs(dragged) < kNarrowestBand)
        return false;

    RememberView(panel);
    if (dragged >= kNarrowestZoomBand) {
        ZoomTo(panel, BarsInBand(panel, pressX, releaseX), 0);
    } else {
        panel.SetShowAll(1);
        panel.SetDataSize(panel.GetIndexMaxSize());
    }
    panel.Draw();
    return true;
}

void UndoZoom(SPanel& panel) {
    SHistoryList& history = *panel.zoomHistory;
    if (!history.IsEmpty()) {
        // A copy, because the entry is deleted before the view is restored. ZoomTo adds nothing to
        // the history, so repeated calls walk further back.
        const SHistory view = history[history.GetSize() - 1];
        history.Delete(history.GetSize() - 1);
        ZoomTo(panel, {view.first, view.last}, view.showAll);
    }
    if (panel.wnd)
        panel.wnd->SetFocus();
    panel.Draw();
}

}  // namespace vela
