// An index as its settings ask: its lines, its base lines, and the texts that a few well-known indices carry.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>

#include "chart/axes/last_value.h"
#include "chart/axes/legend.h"
#include "chart/line_height.h"
#include "chart/scales.h"

namespace vela {
namespace {

// Draws one index of the chart together with the texts that belong to it. DrawIndex passes each
// shown, non-empty line to DrawLineOf, which picks the chart method by display type. Pen, brush
// and raster operation are state of the shared memDC, so each branch sets its look just before it
// draws. The texts of volume, spread and Ichimoku take their element from LastVisibleItem, because
// an index may count its bars differently from the panel.
constexpr int kTextMargin = 5;
// DrawVolumeText also reads the element before the last visible one, so the limit has to stay at 1
// or more.
constexpr int kFirstBarWithText = 2;
constexpr int kLinesAboveIchimokuValues = 3;

// The brush takes the line's colour as well, for the shapes that are filled.
// DrawLineChartWithCompare later reads style and width back from the pen set here.
void UseLookOf(const SChart& chart, const SIndex& index, int line) {
    chart.memDC->SetPen(index.lineStyle[line], index.lineWidth[line], index.lineColor[line]);
    chart.memDC->SetBrush(index.lineColor[line]);
    chart.memDC->SetROP2(R2_COPYPEN);
}

void DrawAsLine(SChart& chart, const SIndex& index, int line) {
    const SVector& dates = index.GetDate();
    const SVector& values = index.values[line];
    const SString& upper = index.upperFillLevel[line];
    const SString& lower = index.lowerFillLevel[line];
    // One level is enough to fill. The flag of an empty level is 0, so the fill skips that side
    // whatever number goes with it.
    if (!upper.IsEmpty() || !lower.IsEmpty())
        chart.DrawLineChartWithFill(dates, values, AnsiStringToFloat(upper, 0.0), AnsiStringToFloat(lower, 0.0),
                                    index.upperColor[line], index.lowerColor[line], !upper.IsEmpty(), !lower.IsEmpty(),
                                    index.invertScale);
    // Has to come after the fill, which changes the colour in use. This order also puts the line
    // on top of the filled area.
    UseLookOf(chart, index, line);
    // With a base, the two colours replace the line's own and no point shapes are drawn.
    if (index.compareMode[line] == CompareMode::Base)
        chart.DrawLineChartWithCompare(dates, values, AnsiStringToFloat(index.baseValue[line], 0.0),
                                       index.upperColor[line], index.lowerColor[line]);
    else
        chart.DrawLineChart(dates, values, static_cast<int>(index.pointShape[line]));
}

void DrawAsBars(SChart& chart, int n, int line) {
    const SIndex& index = *chart.indices[n];
    // Comparing bars get their colours as arguments, so this branch leaves before a look is set.
    if (index.compareMode[line] != CompareMode::None)
        return chart.DrawBarChartCompare(n, index.GetDate(), index.values[line],
                                         static_cast<int>(index.compareMode[line]), index.upperColor[line],
                                         index.lowerColor[line], index.barBaseValue);
    UseLookOf(chart, index, line);
    // Must follow UseLookOf, whose coloured brush would otherwise still be selected and fill the
    // bars.
    if (!chart.Settings().fillIndexBars)
        chart.memDC->SelectStockObject(NULL_BRUSH);
    chart.DrawBarChart(index.GetDate(), index.values[line]);
}

// A display type that matches none of the branches draws nothing. The index is read without a
// check, since DrawIndex has already tested n.
void DrawLineOf(SChart& chart, int n, int line) {
    const SIndex& index = *chart.indices[n];
    const IndexDisplayType type = index.displayType[line];
    if (type == IndexDisplayType::Line) {
        DrawAsLine(chart, index, line);
    } else if (IsBar(type)) {
        DrawAsBars(chart, n, line);
    } else if (type == IndexDisplayType::Point) {
        UseLookOf(chart, index, line);
        chart.DrawPointChart(index.GetDate(), index.values[line]);
    } else if (type == IndexDisplayType::StackedBar) {
        chart.DrawStackedBar(n, index);
    }
}

// The element at the right end of the view, or the last one before it. An overlaid symbol counts its own bars.
int LastVisibleItem(const SChart& chart, const SVector& dates, const SVector& values) {
    const SVector& axis = chart.panel->dateAxis;
    const int bar = chart.panel->GetLastDataIndex();
    // Without an axis the panel's bar number serves directly. Otherwise the date at the right edge
    // is looked up in the index's own dates. The view may reach past the last date: at bar 120 of
    // an axis with 100 dates, element 99 is used.
    const int item = axis.IsEmpty() ? bar : dates.FindPosFromLast(axis[std::min(bar, axis.GetSize() - 1)]);
    // The values may be shorter than the dates. For an empty series the result is -1, which
    // kFirstBarWithText turns away in the volume and spread texts.
    return std::min(item, values.GetSize() - 1);
}

// Null data counts as not traded in contracts, so the volume is then given in shares.
bool TradesInContracts(const SPriceData* data) {
    return data && IsContractMarket(data->marketType);
}

// The last visible volume, and how it compares with the one before.
void DrawVolumeText(const SChart& chart, const SIndex& index) {
    const SChartProperty& settings = chart.Settings();
    if (!settings.showTitleName || !settings.showIlmokValue || index.name != label::kVolume.c_str())
        return;
    const SVector& volume = index.values[0];
    const int bar = LastVisibleItem(chart, index.GetDate(), volume);
    if (bar < kFirstBarWithText)
        return;

    CString text = GetTickFullFormat(volume[bar], 1.0);
    text += TradesInContracts(index.GetCurPriceData()) ? label::kContract.c_str() : label::kShare.c_str();
    // Nothing can be compared with a volume of 0. Otherwise the text gives the ratio and not the
    // change: 150 after 120 reads as 125 percent.
    if (volume[bar - 1] == 0.0)
        text += "(N/A)";
    else
        text += "(" + GetTickFullFormat(volume[bar] / volume[bar - 1] * 100, 0.01) + "%)";

    // The font comes first because LineHeight measures on the same memDC.
    chart.UseLabelFont();
    chart.memDC->SetTextColor(settings.titleTextColor);
    chart.memDC->SetBkMode(TRANSPARENT);
    // A shown title takes the first line, so the volume moves down by one. The legend may then
    // push the box further.
    const int top = kTextMargin + (index.showTitle ? LineHeight(*chart.memDC) : 0);
    CRect box(chart.PlotLeft() + kTextMargin, top, chart.PlotRight(), chart.height);
    box.top = TopClearOfLegend(chart, box);
    chart.DrawTextIn(text, box);
}

}  // namespace

void SChart::DrawIndex(int n) {
    const SIndex* index = IndexAt(n);
    if (!index || !IsDrawnAsSeries(index->kind))
        return;
    for (int line = 0; line < kIndexLineCount; ++line)
        if (index->lineShown[line] && !index->values[line].IsEmpty())
            DrawLineOf(*this, n, line);
    // The text and the selection marks come after all lines, so that no line covers them.
    DrawVolumeText(*this, *index);
    if (n == selectedIndex)
        DrawSelectIndex(n);
}

void SChart::DrawYValue(int n) {
    const SIndex* index = IndexAt(n);
    if (!index)
        return;
    // Each base value that is set gets its own level across the chart. When none is set, the pen
    // stays as it was.
    for (const SString& base : index->baseValue) {
        if (base.IsEmpty())
            continue;
        const int row = YScale().Y(AnsiStringToFloat(base, 0.0));
        memDC->SetPen(index->baseLineStyle, index->baseLineWidth, index->baseLineColor);
        Line(memDC, PlotLeft() + 1, row, PlotLeft() + 1 + GetChartWidth(), row);
    }
}

void SChart::DrawLastValueSpread(int n) {
    const SIndex* index = IndexAt(n);
    if (!index || !IsDrawnAsSeries(index->kind) || index->name != label::kSpread.c_str())
        return;
    const SVector& spread = index->values[0];
    int bar = LastVisibleItem(*this, index->GetDate(), spread);
    if (bar < kFirstBarWithText)
        return;
    // With this setting the box tells the newest value even when the view is scrolled back. The
    // shorter series decides: 300 closes and 298 spreads give element 297.
    if (const SPriceData* data = index->GetCurPriceData(); data && Settings().lastValueOfLastBar)
        bar = std::min(data->close.GetSize(), spread.GetSize()) - 1;
    if (const auto box = ValueBoxAt(*this, spread[bar]))
        DrawValueBox(*this, *box, spread[bar], GetTickFullFormat(spread[bar], 0.01), kRed, Settings().backColor);
}

void SChart::DrawIlmokValue(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || data->dateTime.IsEmpty())
        return;
    const SIndex& index = *indices[n];
    const int bar = LastVisibleItem(*this, data->dateTime, data->close);
    // The close lies in the upper half of the scale when it is above the middle, and inversion
    // swaps the halves. On a scale from 100 to 200, a close of 180 is at the top, or at the bottom
    // when inverted.
    const bool pricesAtTop = (data->close[bar] > (scaleMin + scaleMax) / 2) != (index.invertScale != 0);
    const int lineHeight = LineHeight(*memDC);
    // The texts go to the half away from the prices. At the bottom, room is kept for every line,
    // but a low panel never pushes the start above the margin. At the top, a line height of 12
    // starts them at 3 * 12 + 5 = 41.
    int top = pricesAtTop ? std::max(kTextMargin, height - kIndexLineCount * lineHeight - kTextMargin)
                          : kLinesAboveIchimokuValues * lineHeight + kTextMargin;

    for (int line = 0; line < kIndexLineCount; ++line) {
        // A shifted line tells the value that this bar gave it.
        const SVector& values = index.values[line];
        // Both series are aligned at their starts, so a line shifted forward has extra elements at
        // its end. With 200 closes and 226 values, bar 150 reads element 176. A shorter line can
        // give a negative number, which HasValue has to turn away.
        const int item = bar + values.GetSize() - data->close.GetSize();
        if (!values.HasValue(item))
            continue;
        memDC->SetTextColor(index.lineColor[line]);
        DrawTextIn(index.GetExpNameWithVariable(line) + ": " + GetTickFullFormat(values[item], data->tickSize),
                   {0, top, PlotRight() - kTextMargin, height}, DT_RIGHT);
        // Reached only by lines with a value, so a skipped line leaves no blank row.
        top += lineHeight;
    }
}

}  // namespace vela
