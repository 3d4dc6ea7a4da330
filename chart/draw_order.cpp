// What an area paints, from the back to the front.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "chart/drawn_ranges.h"
#include "panel/refusal.h"

namespace vela {
namespace {

void DrawGrids(SChart& chart) {
    const SChartProperty& settings = chart.Settings();
    if (settings.yGrid) {
        chart.UseLabelFont();
        chart.DrawHorizontalGrid();
    }
    if (settings.xGrid)
        chart.DrawVerticalGrid();
    if (settings.dayGrid)
        chart.DrawVerticalGridDay();
}

// Runs before the indices are drawn, so the rows lie behind the series. A price index gets them
// through its style or through its chart type.
void DrawVolumeRows(SChart& chart) {
    const ScopedClip clip(*chart.memDC, chart.PlotClip());
    for (int n = 0; n < chart.indexCount; ++n) {
        const SPriceData* data = chart.GetCurPriceData(n);
        if (chart.indices[n]->kind != IndexKind::Price || !data)
            continue;
        const SPriceProperty& property = data->priceProperty;
        if (property.Style().volumeProfile || property.chartType == PriceChartType::VolumeAtPrice) {
            // The scale in force belongs to the chart, not to the index, so it has to be set for n
            // before anything of n is drawn.
            chart.SetMinMax(n);
            chart.DrawVolumeAtPrice(n);
        }
    }
}

// Fills the space between two lines of the index, and needs both of them shown. A band style other
// than the two tested here draws nothing.
void DrawCloud(SChart& chart, const SIndex& index, const SVector& dates) {
    constexpr int kSpanA = 3;
    constexpr int kSpanB = 4;
    if (!index.lineShown[kSpanA] || !index.lineShown[kSpanB])
        return;
    const SVector& a = index.values[kSpanA];
    const SVector& b = index.values[kSpanB];
    if (chart.Settings().ilmokBandStyle == IlmokBandStyle::VerticalLines)
        chart.DrawVerticalLineChart(dates, a, b, index.lineColor[kSpanA], index.lineColor[kSpanB]);
    else if (chart.Settings().ilmokBandStyle == IlmokBandStyle::Filled)
        chart.DrawBandChart(dates, a, b, index.lineColor[kSpanA], index.lineColor[kSpanB], 0);
}

void DrawIchimokuExtras(SChart& chart) {
    const ScopedClip clip(*chart.memDC, chart.PlotClip());
    for (int n = 0; n < chart.indexCount; ++n) {
        const SPriceData* data = chart.GetCurPriceData(n);
        // The index is recognised by its name containing the label, not by its kind, so a change
        // to the name or the label decides whether it gets these extras.
        if (!data || chart.indices[n]->name.Find(label::kIchimoku) < 0)
            continue;
        chart.SetMinMax(n);
        if (chart.Settings().showIlmokBand)
            DrawCloud(chart, *chart.indices[n], data->dateTime);
        if (chart.Settings().showIlmokValue)
            chart.DrawIlmokValue(n);
    }
}

void DrawSeries(SChart& chart, int n) {
    const IndexKind kind = chart.indices[n]->kind;
    {
        const ScopedClip clip(*chart.memDC, chart.PlotClip());
        chart.DrawIndex(n);
        if (kind != IndexKind::ProfitGraph)
            chart.DrawYValue(n);
    }
    // The clip ended with the block above, so this call is not confined to the plot.
    if (kind == IndexKind::Technical)
        chart.DrawLastValueSpread(n);
}

void DrawPrices(SChart& chart, int n) {
    // Without price data the whole plot part is skipped, yet DrawLastValue below still runs. It
    // stands outside the block so that the plot's clip no longer applies to it.
    if (const SPriceData* data = chart.GetCurPriceData(n)) {
        const ScopedClip clip(*chart.memDC, chart.PlotClip());
        if (data->priceProperty.chartType == PriceChartType::MultiAverage)
            chart.DrawRainbow(n);
        if (data->showPriceChart)
            chart.DrawPriceChart(n);
        chart.DrawMinMaxPrice(n);
        chart.DrawSRLines(n);
    }
    chart.DrawLastValue(n);
}

// Every shown index in list order, each on its own scale.
void DrawIndices(SChart& chart) {
    for (int n = 0; n < chart.indexCount; ++n) {
        const SIndex& index = *chart.indices[n];
        if (!index.shown)
            continue;
        chart.SetMinMax(n);
        // SetMinMax comes first because both branches draw on the scale of index n. With
        // priceOverIndices set, prices are left to the later pass, which would otherwise paint
        // them a second time.
        if (IsDrawnAsSeries(index.kind))
            DrawSeries(chart, n);
        else if (index.kind == IndexKind::Price && !chart.Settings().priceOverIndices)
            DrawPrices(chart, n);
    }
}

// Only this pass has the orders, and the last values of user indices.
void DrawPricesOverIndices(SChart& chart) {
    for (int n = 0; n < chart.indexCount; ++n) {
        const SIndex& index = *chart.indices[n];
        if (!index.shown)
            continue;
        if (index.kind == IndexKind::Price) {
            chart.SetMinMax(n);
            DrawPrices(chart, n);
            chart.DrawOrdInfo(index.GetCurPriceData());
        } else if (index.kind == IndexKind::User && index.showLastValue) {
            chart.SetMinMax(n);
            chart.DrawUserIndexLastValue(&index);
        }
    }
}

void DrawSignalMarks(SChart& chart) {
    const ScopedClip clip(*chart.memDC, chart.PlotClip());
    chart.DrawBuySell();
}

void DrawCloseButton(const SChart& chart) {
    // An area that shows the first entry of the price data list gets no close button, and neither
    // does the last area left in the panel.
    const bool showsBasePrices = std::ranges::any_of(chart.Indices(), [](const SIndex* index) {
        return index->kind == IndexKind::Price && index->GetCurIndex() == 0;
    });
    if (chart.panel->chartCount > 1 && chart.closeButton && !showsBasePrices)
        chart.memDC->DrawFrameControl(chart.closeButtonRect, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_FLAT);
}

// Its place is the key's share of the whole axis, whichever bars are in view.
void DrawMarkerLine(const SChart& chart) {
    const SPanel& panel = *chart.panel;
    const ValueRange keys = panel.dateAxis.GetRange();
    // Rejects an empty axis as well as one with a single key, where the division below would be by
    // zero.
    if (!(keys.min < keys.max))
        return;
    const int room =
        chart.GetChartWidth() - chart.Settings().marginWidth - ToPixel(chart.GetXJump(0, panel.visibleCount));
    // With room 600, keys from 1000 to 2000, a line value of 1500 and PlotLeft at 50, x is 600 *
    // 500 / 1000 + 50 + 1 = 351.
    const int x = ToPixel(room * (panel.verticalLineValue - keys.min) / (keys.max - keys.min) + chart.PlotLeft() + 1.0);
    chart.memDC->SetPen(CPen::Solid(panel.verticalLineColor));
    chart.Line(chart.memDC, x, 0, x, chart.height);
}

}  // namespace

void SChart::DrawGround() {
    if (panel->variableWidth)
        CalcTotalWidth();
    drawStart = panel->GetStartIndex();
    SetLabelWidth();
    // Both hold places from the previous redraw and have to be emptied before this one draws its
    // labels and legend.
    rightLabelBoxes.clear();
    wrappedLegendBox = {};

    const SChartProperty& settings = Settings();
    // Clearing covers the whole surface, so it precedes the label strips, and the border follows
    // them so that they do not paint over it.
    ClearScreen(memDC);
    if (settings.showLeftLabel)
        FillSolidRect(memDC, 0, 0, PlotLeft(), height + 1, settings.labelBackColor);
    if (settings.showRightLabel)
        FillSolidRect(memDC, PlotRight(), 0, width + 1, height + 1, settings.labelBackColor);
    DrawBorder();
}

void SChart::Draw() {
    if (!visible)
        return;
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        // Its constructor drops the kept scales and its destructor takes the picture. That happens
        // on each way out of the block, including the early returns and an exception, in which
        // case the picture is taken before the handler runs.
        const DrawnRanges::Redraw redraw(*drawnRanges_, *this);
        // Indices may have gone since the last redraw. With none left both become -1.
        leftLabelIndex = std::min(leftLabelIndex, indexCount - 1);
        rightLabelIndex = std::min(rightLabelIndex, indexCount - 1);
        if (panel->specialMode)
            return DrawSpecialChart();

        // The rectangle is needed at the end by DrawCloseButton, which does not work it out
        // itself.
        CalcButtonRect();
        DrawGround();
        // An empty area keeps just its ground and border, without grid, title or close button.
        if (indexCount == 0)
            return;
        DrawGrids(*this);
        DrawChartTitle();
        UseLabelFont();
        DrawLabel();

        // From here on the order is the stacking order: a later call paints over an earlier one.
        // Volume rows and clouds therefore come before the series, and signal marks after all of
        // them.
        DrawVolumeRows(*this);
        DrawIchimokuExtras(*this);
        DrawIndices(*this);
        if (Settings().priceOverIndices)
            DrawPricesOverIndices(*this);
        DrawSignalMarks(*this);

        DrawCloseButton(*this);
        if (panel->showVerticalLine)
            DrawMarkerLine(*this);
    } catch (...) {
        Refused(*this);
    }
}

}  // namespace vela
