// What one calculation of an area does for each kind of index and price chart.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/pattern.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <span>

#include "chart/drawn_ranges.h"
#include "panel/refusal.h"
#include "tools/tool_kinds.h"

namespace vela {
namespace {

struct SpecialCalculation {
    PriceChartType type;
    void (SIndex::*run)(int init);
};

// A type without a row here needs no calculation of its own. Each entry is a member function that
// CalcPriceChart calls with the same `init`.
constexpr SpecialCalculation kSpecialCalculations[] = {
    {PriceChartType::PointAndFigure, &SIndex::CalcPnF},
    {PriceChartType::ThreeLineBreak, &SIndex::CalcThreeLineBreak},
    {PriceChartType::Swing, &SIndex::CalcSwing},
    {PriceChartType::Kagi, &SIndex::CalcKagi},
    {PriceChartType::Renko, &SIndex::CalcRenko},
    {PriceChartType::CounterClock, &SIndex::CalcCounterClock},
    {PriceChartType::MarketProfile, &SIndex::CalcMarketProfile},
};

// Each average needs its data and the function list before CalcLast can run on it.
void CalcMultiAverages(SPriceDataList& list, SPriceData& data) {
    for (SIndex& averages : data.multiAverages) {
        averages.SetData(list, data.symbolID);
        averages.SetFunction(&SPanel::FunctionList);
        averages.CalcLast();
    }
}

// Copies the chart's settings into the index and the area, runs the calculation that belongs to
// the chart type, then handles what depends on its result.
void CalcPriceChart(SChart& chart, int n, int init) {
    if (chart.panel->usePattern && chart.panel->pattern)
        chart.panel->pattern->Calc();
    SIndex& index = *chart.indices[n];
    SPriceData* data = index.GetCurPriceData();
    if (!data)
        return;
    SPriceProperty& property = data->priceProperty;
    // The flags belong to the whole area. With several price indices the last one calculated
    // decides, as Calc goes through them in order.
    chart.logScale = property.logScale;
    chart.invertScale = property.invertScale;

    const PriceChartType type = property.chartType;
    auto& options = property.Style().options;
    // The options have to reach the index before any calculation below runs.
    index.varValue[0] = options[0].value;
    index.varValue[1] = options[1].value;

    if (IsVolumeAtPrice(static_cast<int>(type)))
        index.CalcVolumeAtPrice(init, data->close.drawFirst, data->close.drawLast);
    for (const SpecialCalculation& special : kSpecialCalculations)
        if (special.type == type)
            (index.*special.run)(init);

    // The reversal price is a result, which the dialog and the legend show as an option.
    if (type == PriceChartType::ThreeLineBreak)
        options[1].value = index.varValue[1];
    if (type == PriceChartType::MarketProfile)
        chart.CalcSamePricePosForMP(n);
    if (type == PriceChartType::MultiAverage)
        CalcMultiAverages(chart.panel->priceDataList, *data);
}

// A profit graph gets its data and nothing more. User indices and those marked as uncalculated
// also get the function list but are not calculated here.
void CalcIndex(SChart& chart, int n, int init) {
    SIndex& index = *chart.indices[n];
    index.SetData(chart.panel->priceDataList, index.symbolID);
    if (index.kind == IndexKind::ProfitGraph)
        return;
    index.SetFunction(&SPanel::FunctionList);

    if (index.kind == IndexKind::Price) {
        CalcPriceChart(chart, n, init);
    } else if (index.kind == IndexKind::CandlePattern) {
        index.SetCandle(&SPanel::CandleList);
        index.CalcCandlePattern();
    } else if (!IsUserIndex(index.kind) && index.kind != IndexKind::Uncalculated) {
        index.CalcLast();
    }
}

// The host may add or delete tools in answer to a signal.
void EvaluateSignalTools(SChart& chart) {
    if (std::ranges::none_of(chart.Tools(), &SDrawingTool::BlSignalObject))
        return;
    const SPanel::KeepAlive keepAlive(*chart.panel);
    // The loop runs over a copy with the count taken at the start, so changes to the area's list
    // do not disturb it. A tool that was taken off meanwhile fails IsListed and is passed over.
    const auto tools = chart.tools;
    for (SDrawingTool* tool : std::span(tools).first(chart.toolCount))
        if (tool->BlSignalObject && tool->IsListed())
            tool->EvaluateSignal();
}

}  // namespace

// Remembered ranges go first, since they describe the old values. Indices come before tools so
// that a fitted tool sees new results, and signals come last because the host may then change the
// tool list. An exception ends the pass, leaving later indices and tools as they were.
void SChart::Calc(int init) try {
    drawnRanges_->Forget();
    for (int n = 0; n < indexCount; ++n)
        CalcIndex(*this, n, init);
    for (SDrawingTool* tool : Tools()) {
        tool->PlaceWaitingBracket();
        if (!tool->BlSignalObject && tool->Kind().placement == Placement::Fitted && tool->CreateStage <= 0)
            tool->RefitIfChanged();
    }
    EvaluateSignalTools(*this);
} catch (...) {
    Refused(*this);
}

// Data and function lists are used as Calc left them; price indices are passed over.
void SChart::CalcLast() try {
    drawnRanges_->Forget();
    for (SIndex* index : Indices())
        if (index->kind != IndexKind::Price)
            index->CalcLast();
} catch (...) {
    Refused(*this);
}

void SChart::SetCalcInit() {
    for (SIndex* index : Indices())
        index->SetCalcInit();
}

}  // namespace vela
