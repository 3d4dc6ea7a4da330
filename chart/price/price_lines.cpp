// Prices as lines and bands: the close line, the flow band, the zig-zag and the net of averages.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <array>
#include <cmath>
#include <optional>

#include "chart/series/plot.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {
namespace {

// Draws prices as connected shapes instead of one figure a bar. Each method fetches its series,
// sets pen or colour from the series' own style, and walks the visible elements. Bands share
// DrawBand, which joins each pair of neighbouring elements with a four-cornered piece; the zig-zag
// joins turning points in the same way, by remembering the previous one. Elements without a value
// are skipped, so the shape runs straight across the gap.
constexpr int kTurningPointLine = 1;

// Nothing for a mode that compares with nothing.
std::optional<double> BaseOfCloseLine(const SPriceData& data, const SSRLines& lines) {
    switch (data.priceProperty.closeLineCompare) {
        case CloseLineCompare::PreviousClose: return lines[SRLine::PreviousClose].value;
        case CloseLineCompare::TodayOpen: return lines[SRLine::TodayOpen].value;
        case CloseLineCompare::TodayHigh: return lines[SRLine::TodayHigh].value;
        case CloseLineCompare::TodayLow: return lines[SRLine::TodayLow].value;
        case CloseLineCompare::LastClose: return data.close.Last();
        case CloseLineCompare::None: break;
    }
    return std::nullopt;
}

// `edgesOf` gives an element's two values; an element without them is bridged.
template <class EdgesOf>
void DrawBand(const SChart& chart, const DateWalk& walk, COLORREF colour, EdgesOf edgesOf) {
    if (chart.panel->visibleCount <= 0)
        return;
    chart.memDC->SetROP2(R2_COPYPEN);
    chart.UseColour(colour);
    const Plot plot(chart);
    // The upper edge, then the lower one. Empty until the first element with values, which
    // therefore draws nothing by itself.
    std::optional<std::array<CPoint, 2>> previous;
    for (const auto [slot, item] : walk) {
        const std::optional<ValueRange> edges = edgesOf(item);
        if (!edges)
            continue;
        // The surface's own Polygon does not count from the area, so the origin is added here.
        const CPoint upper = plot.PointOf(slot, edges->max) + chart.Origin();
        const CPoint lower = plot.PointOf(slot, edges->min) + chart.Origin();
        // The corners go round the piece: down the old side, across, and up the new one. Swapping
        // the last two would cross its edges. If element 2 of 1, 2 and 3 has no values, one piece
        // spans 1 to 3.
        if (previous)
            plot.dc.Polygon(std::array{(*previous)[0], (*previous)[1], lower, upper});
        previous = {upper, lower};
    }
}

}  // namespace

void SChart::DrawCloseLineChart(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    const SPriceProperty& property = data->priceProperty;
    const PriceStyle& style = property.Style();
    const ScopedPen pen(*memDC, {property.lineStyle, property.lineWidth, style.risingColor});
    memDC->SetROP2(R2_COPYPEN);
    // Without reference lines there is nothing to compare with, so the line gets one colour, even
    // if a comparison is set.
    if (!data->srLines || property.closeLineCompare == CloseLineCompare::None)
        DrawLineChart(data->dateTime, data->close, 0);
    else if (const auto base = BaseOfCloseLine(*data, *data->srLines))
        DrawLineChartWithCompare(data->dateTime, data->close, *base, style.risingColor, style.fallingColor);
}

void SChart::DrawFlowChart(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    const Bars bars = Bars::Of(*data);
    // Asks for the Flow style by name, so the colour does not depend on the chart type that is
    // set.
    const COLORREF colour = data->priceProperty.Style(PriceChartType::Flow).risingColor;
    DrawBand(*this, VisibleItems(data->dateTime, data->close).WithinDates(), colour, [&](int bar) {
        const auto traded = bars.At(bar);
        return traded ? std::optional(ValueRange{traded->low, traded->high}) : std::nullopt;
    });
}

void SChart::DrawMinMaxAreaChart(const SVector& dates, const SVector& upper, const SVector& lower, COLORREF colour) {
    // The walk follows `upper`, and `lower` is read at the same index, so both must run parallel
    // to `dates`. An element counts only if both values are finite.
    DrawBand(*this, VisibleItems(dates, upper).WithinDates(), colour, [&](int item) {
        const bool finite = std::isfinite(upper[item]) && std::isfinite(lower[item]);
        return finite ? std::optional(ValueRange{lower[item], upper[item]}) : std::nullopt;
    });
}

void SChart::DrawZigZag() {
    // The turns are those of the first price series, but the line's style comes from the selected
    // one.
    SIndex* index = IndexAt(GetPriceIndex(0));
    const SPriceData* selected = panel->priceDataList.GetCurSlectedData();
    if (!index || !selected)
        return;
    // Must run before the values are read below.
    index->CalcZigZagLine(0);
    const SPriceProperty& property = selected->priceProperty;
    memDC->SetPen(property.lineStyle, property.lineWidth, property.Style(PriceChartType::ZigZag).thirdColor);

    const Plot plot(*this);
    const SVector& turns = index->values[kTurningPointLine];
    std::optional<CPoint> previous;
    for (const auto [slot, bar] : VisibleItems(index->GetDate(), turns)) {
        // Zero means that the bar is no turning point. Values of 0, 50, 0, 0, 62, 0 give one line,
        // from bar 1 at 50 to bar 4 at 62.
        if (turns[bar] == 0.0)
            continue;
        const CPoint point = plot.PointOf(slot, turns[bar]);
        // The first turn in view only starts the line, so nothing leads to it from the left.
        if (previous)
            plot.Line(*previous, point);
        previous = point;
    }
}

void SChart::DrawRainbow(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    for (const SIndex& averages : data->multiAverages) {
        for (int line = 0; line < kIndexLineCount; ++line) {
            // Each line has its own pen, which must be set before DrawLineChart. The averages have
            // no dates of their own here and are placed by those of the prices.
            memDC->SetPen(averages.lineStyle[line], averages.lineWidth[line], averages.lineColor[line]);
            DrawLineChart(data->dateTime, averages.values[line], 0);
        }
    }
}

}  // namespace vela
