// What the special area paints, from the back to the front.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

namespace vela {
namespace {

struct Renderer {
    PriceChartType type;
    void (SChart::*draw)();
};

// The drawing step walks this table and calls each entry whose type matches. A chart type without
// an entry still gets its ground, grids, title and labels, but no figure, and no error is raised.
constexpr Renderer kRenderers[] = {
    {PriceChartType::PointAndFigure, &SChart::DrawPnF}, {PriceChartType::ThreeLineBreak, &SChart::DrawThreeLineBreak},
    {PriceChartType::Swing, &SChart::DrawSwing},        {PriceChartType::Kagi, &SChart::DrawKagi},
    {PriceChartType::Renko, &SChart::DrawRenko},        {PriceChartType::CounterClock, &SChart::DrawCounterClock},
    {PriceChartType::Plot, &SChart::DrawScatterChart},  {PriceChartType::MarketProfile, &SChart::DrawMarketProfile},
};

// Two of the charts have volume across instead of time, so their vertical lines divide a range of
// volumes. The curve takes its volumes from a result line of the first index, the plot from the
// raw series.
void DrawVerticalGridOf(SChart& chart, const SPriceData& data) {
    if (data.priceProperty.chartType == PriceChartType::CounterClock)
        chart.DrawVerticalGridMinMax(chart.indices[0]->values[kCurveVolumeLine]);
    else if (data.priceProperty.chartType == PriceChartType::Plot)
        chart.DrawVerticalGridMinMax(data.volume);
    else
        chart.DrawVerticalGrid();
}

}  // namespace

void SChart::DrawSpecialChart() {
    DrawGround();
    const SPriceData* data = GetCurPriceData(0);
    if (!data)
        return;
    if (Settings().yGrid) {
        UseLabelFont();
        DrawHorizontalGrid();
    }
    SetMinMax(0);
    if (Settings().xGrid)
        DrawVerticalGridOf(*this, *data);

    const PriceChartType type = data->priceProperty.chartType;
    for (const Renderer& renderer : kRenderers)
        if (renderer.type == type)
            (this->*renderer.draw)();
    if (IsColumnChart(type) && selectedIndex == 0)
        DrawSelectClose(0);

    UseTitleFont();
    DrawChartTitle();
    DrawMinMaxPrice(0);
    UseLabelFont();
    // The scale is a set of members shared by the whole area. It is put back to index 0 here, so
    // that the labels do not depend on what the steps since the first call left in force.
    SetMinMax(0);
    DrawLabel();
}

}  // namespace vela
