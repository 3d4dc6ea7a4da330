// Which picture each type of price chart gets.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/pattern.h>

#include "tools/analysis/auto_trend_line.h"

namespace vela {
namespace {

// Draws one price series in layers: the panel's analysis, the picture for its chart type, the
// marks of corporate actions and the sign of selection. The picture comes from a table that maps
// each type to a method of the area. Analysis must come first, because the host may change the
// data during it, and the series is looked up afresh afterwards.
struct Renderer {
    PriceChartType type;
    void (SChart::*draw)(int n);
    bool needsRange;  // bars of a single trade have none, and show as a close line instead
};

// A type without a row gets no picture. Types that share DrawCandleChart have candles as their
// base.
constexpr Renderer kRenderers[] = {
    {PriceChartType::Candle, &SChart::DrawCandleChart, true},
    {PriceChartType::OhlcBar, &SChart::DrawOpenLowHighCloseChart, true},
    {PriceChartType::HlcBar, &SChart::DrawLowHighCloseChart, true},
    {PriceChartType::CloseLine, &SChart::DrawCloseLineChart, false},
    {PriceChartType::VolumeAtPrice, &SChart::DrawCandleChart, true},
    {PriceChartType::CandleVolume, &SChart::DrawCandleVolumeChart, false},
    {PriceChartType::EquiVolume, &SChart::DrawEquiVolumeChart, false},
    {PriceChartType::Flow, &SChart::DrawFlowChart, false},
    {PriceChartType::MultiAverage, &SChart::DrawCandleChart, true},
    {PriceChartType::ZigZag, &SChart::DrawCandleChart, true},
};

void DrawByType(SChart& chart, int n, const SPriceData& data) {
    const PriceChartType type = data.priceProperty.chartType;
    const bool zigZag = type == PriceChartType::ZigZag;
    // On single trades a candle chart turns into a close line, while a CandleVolume chart keeps
    // its own method, as its row does not ask for a range.
    const bool oneTick = zigZag ? chart.panel->chartPeriod == ChartPeriod::Tick && data.cycle == 1.0 : data.IsOneTick();
    for (const Renderer& renderer : kRenderers)
        if (renderer.type == type)
            (chart.*(oneTick && renderer.needsRange ? &SChart::DrawCloseLineChart : renderer.draw))(n);
    // Comes after the loop so that the line lies over the bars.
    if (zigZag)
        chart.DrawZigZag();
}

void DrawCorporateActions(SChart& chart, int n, const SPriceData& data) {
    if (!chart.Settings().showCorrectionMarks || data.eventBars.IsEmpty())
        return;
    chart.memDC->SetTextColor(chart.Settings().titleTextColor);
    chart.UseTitleFont();
    // eventBars holds bar numbers as doubles. A NaN fails both comparisons and is skipped.
    for (int event = 0; event < data.eventBars.GetSize(); ++event)
        if (const double bar = data.eventBars[event]; bar >= data.dateTime.drawFirst && bar <= data.dateTime.drawLast)
            chart.DrawCorrectedPrice(n, event);
}

// Each of the two ends with a notice, at which the host may change anything.
void DrawAnalysis(SChart& chart, int n) {
    SPanel& panel = *chart.panel;
    if (panel.usePattern && panel.pattern) {
        panel.pattern->Calc();
        panel.pattern->Draw();
        chart.RecallMinMax(n);
    }
    // Read after the pattern is done, so that a change the host made at its notice already counts.
    if (chart.Settings().useAutoTrendLine && panel.autoTrendLine) {
        panel.autoTrendLine->Draw();
        chart.RecallMinMax(n);
    }
}

}  // namespace

void SChart::DrawPriceChart(int n) {
    const SPanel::KeepAlive keepAlive(*panel);
    // Compared by address, so the analysis runs with the panel's first series and not again for
    // the others. It runs even if that series is hidden.
    if (GetCurPriceData(n) == &panel->priceDataList[0])
        DrawAnalysis(*this, n);
    // A pointer from before the analysis may no longer hold, so none is kept across it.
    const SPriceData* data = GetCurPriceData(n);
    if (!data || !data->showPriceChart)
        return;
    DrawByType(*this, n, *data);
    DrawCorporateActions(*this, n, *data);
    if (n == selectedIndex)
        DrawSelectClose(n);
}

}  // namespace vela
