// The ready-made layouts, and the two indices that a host switches on and off.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/history.h>

#include <iterator>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Rebuilds the panel around one price chart and switches two optional indices, the candle pattern
// and the profit graph, on and off. InitChart and InitTickChart both empty the panel, add the
// price chart and then put the view back to default candles; the order matters, as later steps
// look up what earlier ones added. The helpers keep no state: they work on the SPanel they are
// given and find an index by its kind. The methods that change the panel hand every exception to
// Refused.
constexpr int kMarginDigits = 2;

// By ChartPeriod; 0 leaves that average off.
constexpr PerLine<int> kAveragePeriods[] = {
    {1, 3, 5, 10, 30}, {1, 3, 5, 10, 30}, {5, 10, 20, 60, 120}, {5, 13, 26, 52, 0}, {3, 6, 12, 18, 24},
};

// The period asked for wins, then the panel's own, then the daily row. With -1 and a panel period
// of 2, the first is out of range and the third row, 5 to 120, is returned.
const PerLine<int>& AveragePeriodsFor(int period, ChartPeriod panelPeriod) {
    for (const int candidate : {period, static_cast<int>(panelPeriod)})
        if (candidate >= 0 && candidate < std::ssize(kAveragePeriods))
            return kAveragePeriods[candidate];
    return kAveragePeriods[static_cast<int>(ChartPeriod::Day)];
}

void SetAverages(SIndex& priceChart, const PerLine<int>& periods) {
    for (int k = 0; k < kIndexLineCount; ++k) {
        priceChart.movingAverageOn[k] = periods[k] != 0;
        // A 0 switches the line off but does not overwrite its stored period. The row {5, 13, 26,
        // 52, 0} turns on four lines and leaves the fifth's varValue as it was.
        if (periods[k] != 0)
            priceChart.varValue[k] = periods[k];
    }
}

void StartWithPriceChart(SPanel& panel) {
    panel.DeleteAllChart();
    panel.specialMode = false;
    panel.chartProperty->marginDigits = kMarginDigits;
    panel.AddIndex(kPriceChartName, 0, IndexKind::Price, kSelectedSymbol);
    if (SChart* first = panel.Area(0))
        first->heightWeight = kPriceAreaWeight;
}

void ShowDefaultCandles(SPanel& panel) {
    ForEachIndex(panel, [](SIndex& index) { index.shareGroup = 0; });
    // The saved count is replaced as well as the current one, so no count from the earlier layout
    // remains.
    panel.savedVisibleCount = panel.defaultVisibleCount;
    panel.SetDataSize(panel.defaultVisibleCount);
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Candle));
    panel.Notify(WM_CHART_SHOWALL_CHANGED, 0);
}

// Takes away one index per call, the one that FirstOfKind finds.
void DeleteFirstOfKind(SPanel& panel, IndexKind kind) {
    const IndexPlace place = FirstOfKind(panel, kind);
    panel.DeleteIndex(place.chartNo, place.indexNo, 0);
}

}  // namespace

void SPanel::InitChart(int period) try {
    // Read before the host is notified, so a change it makes to the setting in its handler does
    // not affect this run. The host hears of the start even when no layout is built.
    const bool build = chartProperty->GetIntChart();
    Notify(WM_CHART_INIT, 0);
    if (!build)
        return;

    zoomHistory->Clear();
    StartWithPriceChart(*this);
    if (const IndexPlace prices = FirstOfKind(*this, IndexKind::Price))
        SetAverages(*prices.index, AveragePeriodsFor(period, chartPeriod));
    SetShowAll(0);
    priceDataList.selectedSymbol = GetBasePriceDataID();
    ShowDefaultCandles(*this);
    DeleteFirstOfKind(*this, IndexKind::CandlePattern);
    usePattern = 0;
    chartProperty->useAutoTrendLine = 0;
    Draw();
    Notify(WM_CHART_INIT_DONE);

    systemTrading = 1;
    RefreshPriceDataList();
    // The second WM_CHART_INIT, now with 1, follows the finished layout and the refreshed price
    // data list. Calc and Draw come after it so that they take in what the host does in its
    // handlers.
    Notify(WM_CHART_INIT, 1);
    Calc();
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::InitTickChart() try {
    constexpr int kVolumeArea = 1;
    StartWithPriceChart(*this);
    AddIndex(label::kVolume, kVolumeArea, IndexKind::Technical, kSelectedSymbol);
    // The average names the same area as the volume, so both share area 1 below the prices in area
    // 0.
    AddIndex(Formatted("%s %s", label::kVolume.c_str(), label::kMovingAverage.c_str()), kVolumeArea,
             IndexKind::Technical, kSelectedSymbol);
    ShowDefaultCandles(*this);
    Calc();
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::SetUseCandlePattern(int on) try {
    if (on) {
        SetCandle();
        // Without this test, switching on twice would add a second pattern index.
        if (!GetUseCandlePattern())
            AddIndex(label::kCandlePattern, kAreaByKind, IndexKind::CandlePattern, kSelectedSymbol);
        Calc();
    } else {
        DeleteFirstOfKind(*this, IndexKind::CandlePattern);
    }
    Draw();
} catch (...) {
    Refused(*this);
}

int SPanel::GetUseCandlePattern() {
    // The answer comes from the indices on the panel, not from the usePattern flag.
    return static_cast<bool>(FirstOfKind(*this, IndexKind::CandlePattern));
}

void SPanel::SetEquityCurve(int on) try {
    if (!on)
        return DeleteFirstOfKind(*this, IndexKind::ProfitGraph);
    if (!FirstOfKind(*this, IndexKind::ProfitGraph)) {
        // InsertIndex takes a window point instead of an area number; a y of -1 lies above the
        // first area.
        const CPoint aboveFirstArea = ToWindow({0, -1});
        InsertIndex(static_cast<int>(IndexKind::ProfitGraph), "ProfitChart", aboveFirstArea.x, aboveFirstArea.y);
    }
    // Runs even when the graph is already there, so a repeated call brings the curve up to date.
    CalcEquityCurve();
    Draw();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
