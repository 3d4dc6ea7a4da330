// The type of the price chart, and the way into and out of special mode.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <utility>

#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/refusal.h"

namespace vela {
namespace {

void TakeOptions(SIndex& priceChart, const PriceStyle& style) {
    priceChart.varValue[0] = style.options[0].value;
    priceChart.varValue[1] = style.options[1].value;
}

void ShowSpecialType(SPanel& panel, SPriceData& data) {
    panel.specialChart->SetID(data.symbolID);
    PlaceSpecialArea(panel);
    SIndex& chart = SpecialIndex(panel);
    // Has to be compared before SetData is called with the new symbol.
    if (chart.symbolID != data.symbolID)
        panel.frozen = 1;
    chart.SetData(panel.priceDataList, data.symbolID);
    chart.name = data.symbolName;
    // The option values must be worked out before TakeOptions copies them into the index.
    if (panel.frozen)
        panel.PricePropertyOptionValue(&data);
    TakeOptions(chart, data.priceProperty.Style());

    // Only the step from normal to special mode lays out anew and shows all bars. A change from
    // one special type to another goes straight to the calculation.
    if (!std::exchange(panel.specialMode, true)) {
        panel.ResizeChart();
        panel.SetDataSize(panel.visibleCount);
        panel.ShowAll(1);
        panel.Notify(WM_CHART_SHOWALL_CHANGED, 1);
    }
    panel.SetCalcInit();
    panel.Calc();
}

void ShowNormalType(SPanel& panel, int type) {
    // Normal mode needs a price chart of the selected symbol, so a missing one is added. The
    // number is then asked for again, as the earlier answer was negative.
    if (panel.GetPriceChartNo(kSelectedSymbol) < 0)
        panel.AddIndex(kPriceChartName, kNewArea, IndexKind::Price, kSelectedSymbol);
    const SChart* area = panel.Area(panel.GetPriceChartNo(kSelectedSymbol));
    if (SIndex* chart = area ? area->IndexAt(area->GetPriceIndex(0)) : nullptr; chart && IsVolumeAtPrice(type))
        TakeOptions(*chart, panel.GetBasePriceData()->priceProperty.Style());
    panel.Notify(WM_CHART_SHOWALL_CHANGED, 0);

    const bool wasSpecial = std::exchange(panel.specialMode, false);
    panel.SetCalcInit();
    panel.Calc();
    panel.ResizeChart();
    if (!wasSpecial)
        panel.Draw();
}

}  // namespace

void SPanel::SetChartPriceType(int type) try {
    // Out-of-range types are brought to the nearest end: -3 becomes 0.
    type = std::clamp(type, 0, kPriceChartTypeCount - 1);
    const auto chosen = static_cast<PriceChartType>(type);
    SPriceData& data = *GetBasePriceData();
    // The old type is kept for the notice at the end, which reports both.
    const PriceChartType previous = std::exchange(data.priceProperty.chartType, chosen);
    variableWidth = HasVariableWidth(chosen);
    if (chosen == PriceChartType::MultiAverage)
        data.SetMultiAverageFormulas();

    // Special types return here, so WM_CHART_PRICETYPE_CHANGED is raised for normal types only.
    if (IsSpecial(chosen))
        return ShowSpecialType(*this, data);
    ShowNormalType(*this, type);
    Notify(WM_CHART_PRICETYPE_CHANGED, type, static_cast<int>(previous));
} catch (...) {
    Refused(*this);
}

}  // namespace vela
