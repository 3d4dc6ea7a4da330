// From fed values to everything that is derived from them.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <vector>

#include "panel/areas/area_walk.h"
#include "panel/areas/lookup.h"
#include "panel/calc/bar_widths.h"
#include "panel/calc/date_axis.h"
#include "panel/calc/option_values.h"
#include "panel/live/tick_room.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// The positions in `keys` of the visible bars. A series as long as the axis is taken to cover it bar for bar.
BarRange VisiblePositions(const SVector& keys, const SVector& axis, BarRange bars) {
    if (keys.GetSize() == axis.GetSize())
        return bars;
    const auto positionOf = [&](int bar) {
        // Assumes that the series ends where the axis ends: with 80 keys on an axis of 100, bar 95
        // gives 80 - 100 + 95 = 75. Within the axis this is handed to the search along with the
        // key; past it, it is the answer itself, so bar 102 gives 82.
        const int ifEndsMeet = keys.GetSize() - axis.GetSize() + bar;
        // Past the axis there are no keys, only lines that were shifted forward.
        return bar < axis.GetSize() ? keys.FindPosSequential(axis[bar], ifEndsMeet) : ifEndsMeet;
    };
    return {positionOf(bars.first), positionOf(bars.last)};
}

bool ExtendsAxis(const SIndex& index) {
    return (index.kind == IndexKind::User || index.kind == IndexKind::Dated) && !index.ownDates.IsEmpty();
}

}  // namespace

void SPanel::Calc() try {
    // Stands ahead of all the work and is asked at the end, so a run that lost writes without
    // throwing still ends in Refused.
    const LostWritesWatch lost;
    // The axis comes first because the bar count taken further down starts from its size.
    CalcOverlayDate();
    for (const auto& data : priceDataList) {
        // The mark is a one-time request: it is cleared once served, so later runs skip the
        // correction until it is set again.
        if (data->correctionMark) {
            data->CalcCorrectedPrice(chartProperty->correctionOption1, chartProperty->correctionOption2);
            data->correctionMark = 0;
        }
        ReserveForTick(*data);
    }
    for (SIndex* index : userIndexList)
        ReserveForTick(*index);

    if (!specialMode && HasVariableWidth(SelectedType(*this)))
        CalcBarWidth();
    // Tried again on each run for as long as the flag holds; the call itself clears it once the
    // closes span a range.
    if (frozen)
        PricePropertyOptionValue(GetBasePriceData());
    for (SChart& area : AreaWalk::Shown(*this))
        area.Calc(0);

    // This call does more than answer a count: it renews totalCount and the scroll bar and may
    // move the view. It follows the calculation of the areas because their sizes go into the
    // count. A view that holds exactly all bars is then marked as showing all.
    if (SetIndexMaxSize() == visibleCount)
        SetShowAll(1);
    if (systemTrading)
        CalcSimulationReal();
    if (lost.Lost())
        Refused(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::SetCalcInit() {
    for (const auto& area : Areas())
        area->SetCalcInit();
    for (const auto& data : priceDataList)
        for (SIndex& averages : data->multiAverages)
            averages.SetCalcInit();
    specialChart->SetCalcInit();
}

void SPanel::CalcOverlayDate() try {
    std::vector<const SVector*> sources;
    // Each source can only lower this, so the panel ends with the lowest period among its sources,
    // and never above Month.
    chartPeriod = ChartPeriod::Month;
    const auto include = [&](const SVector& keys, ChartPeriod period) {
        sources.push_back(&keys);
        chartPeriod = std::min(chartPeriod, period);
    };

    // Prices go in before the indices, and in the same order each time, because the merger keeps
    // its state by position in this list.
    for (const auto& data : priceDataList)
        include(data->dateTime, data->period);
    ForEachIndex(*this, [&](const SIndex& index) {
        if (ExtendsAxis(index))
            include(index.ownDates, index.GetChartPeriod());
    });
    axisMerger_->Update(dateAxis, sources);
} catch (...) {
    Refused(*this);
}

void SPanel::MergeDate(SVector& out, const SVector& a, const SVector& b) {
    out = MergedKeys(a, b);
}

// The axis takes the visible range as it is, while each series gets positions of its own, since
// the same bar can stand elsewhere in a shorter series.
void SPanel::CalcMinMax() {
    const BarRange bars = VisibleBars();
    dateAxis.drawFirst = bars.first;
    dateAxis.drawLast = bars.last;

    for (const auto& data : priceDataList) {
        const BarRange visible = VisiblePositions(data->dateTime, dateAxis, bars);
        data->SetDrawRange(visible.first, visible.last);
    }
    ForEachIndex(*this, [&](SIndex& index) {
        const BarRange visible = VisiblePositions(index.GetDate(), dateAxis, bars);
        index.SetDrawRange(visible.first, visible.last);
    });
}

// A view at least as wide as the price data is resized to the full count, so it goes on showing
// everything when a bar is added.
void SPanel::CalcBarWidth() {
    const SPriceData& data = *GetBasePriceData();
    meanBarWidth = barWidthTracker_->Update(data.volume, barWidths, barPositions);
    // Within Calc, totalCount is still that of the bars before.
    if (!data.close.IsEmpty() && visibleCount >= data.close.GetSize())
        SetDataSize(GetIndexMaxSize());
}

void SPanel::CalcCorrectedPrice(int option1, int option2) {
    for (const auto& data : priceDataList)
        data->CalcCorrectedPrice(option1, option2);
}

void SPanel::PricePropertyOptionValue(SPriceData* data) {
    constexpr double kRangeWithoutBars = 10000.0;
    constexpr double kSmallestRange = 0.01;
    if (!data)
        return;

    // One bar, or closes all alike, tell no more of the sizes than no bar: a replay's first bars would otherwise
    // fix them at the smallest, as if the day would never move.
    frozen = !ClosesSpanARange(*data);
    const ValueRange closes = data->close.GetRange();
    // Closes from 20 to 35 give 15, and a span of 0.004 is raised to 0.01. While the closes span
    // no range the placeholder is used instead, and the flag set above makes Calc come back here.
    const double range = frozen ? kRangeWithoutBars : std::max(closes.max - closes.min, kSmallestRange);
    data->priceProperty.SetDefaultOptionValue(range);
    data->priceProperty.SetValue(range);
}

int SPanel::GetIndexMaxSize() {
    int size = dateAxis.GetSize();
    // An area can be longer than the axis, as with lines shifted forward past its last key.
    for (const auto& area : Areas())
        size = std::max(size, area->GetIndexMaxSize());
    return size;
}

int SPanel::SetIndexMaxSize() {
    // Asked before the count grows, since afterwards the view is short of the end by the new bars.
    const bool wasAtEnd = !specialMode && GetLastDataIndex() >= totalCount - 1;
    // With 100 bars and the view ending at index 99, a new bar makes this 101 and the view moves
    // along. A view scrolled back to end at 60 stays there, unless the base price data has no bars
    // beyond that index.
    totalCount = GetIndexMaxSize();
    SetScrollBarValue();
    if (wasAtEnd)
        MoveToLastIndex();
    else if (GetLastDataIndex() >= GetBasePriceData()->GetBarCount() - 1)
        GoToLastIndex();
    return totalCount;
}

int SPanel::SetIndexMinMax(const char* name, int mode, double min, double max) try {
    const CString wanted = name;
    const std::vector<SIndex*> named = CollectIndices(*this, [&](const SIndex& index) { return index.name == wanted; });
    if (named.empty())
        return 0;

    for (SIndex* index : named) {
        index->scaleMode = static_cast<ScaleMode>(mode);
        index->scaleMin = min;
        index->scaleMax = max;
    }
    // The base price data carries a scale of its own, which has to match that of the indices with
    // this name.
    if (wanted == "price")
        GetBasePriceData()->priceProperty.SetScale(static_cast<ScaleMode>(mode), min, max);
    ResizeChart();
    Calc();
    Draw();
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::GetIndexFromDate(double key) {
    // The answer counts along the base price data's own keys, which is not the position on the
    // axis once other series have added keys there.
    const SVector& keys = GetBasePriceData()->dateTime;
    return keys.FindPos(key, keys.GetStartIndex());
}

double SPanel::GetStartDate() {
    const SVector& keys = GetBasePriceData()->dateTime;
    return keys[keys.GetStartIndex()];
}

}  // namespace vela
