// What is written beside the prices: their extremes, corporate actions, support and resistance lines.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <array>

#include "chart/axes/legend.h"
#include "chart/scales.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {
namespace {

// Writes labels and lines beside the prices. For the highest and lowest price it finds the bar
// that reached it and puts a text with an arrow next to that bar, on whichever side has room.
// Corporate actions get a pointer and a text above or below their bar, and support and resistance
// lines run across the plot with a label underneath. Positions come from the area's scales, and
// both directions of the price scale are provided for.
constexpr int kArrowHead = 5;
// The reach of the side arrows at this head size: 5 for the head and 9 for their fixed shaft. It
// must change along with either.
constexpr int kArrowLength = 14;

constexpr int kPointerGap = 3;
constexpr int kPointerHead = 5;
// Measured from the bar's end, as is the gap: the tip lies 3 away, the head's base 8, and the text
// begins at 23.
constexpr int kPointerReach = 23;

constexpr int kLineLabelMargin = 2;

struct Extreme {
    LangText name;
    COLORREF colour;
    double drop;  // from the price down to the middle of the text, in text heights
    // Lets BarAt compare highs for one extreme and lows for the other with the same code.
    double TradedBar::*price;
};

constexpr Extreme kHighest{label::kHighest, kRed, 0.35, &TradedBar::high};
constexpr Extreme kLowest{label::kLowest, kBlue, -0.15, &TradedBar::low};

// Negative when the bar is not on the axis.
int SlotOf(const SChart& chart, const SPriceData& data, int bar) {
    // A position of 120 on an axis that starts at 100 gives slot 20.
    return chart.panel->dateAxis.FindPos(data.dateTime[bar], bar) - chart.panel->GetStartIndex();
}

// The first visible bar that reached the price, or -1. The guess is right unless bars of a close alone are in view.
int BarAt(const SPriceData& data, const Extreme& extreme, double price, int guess) {
    const Bars bars = Bars::Of(data);
    const auto reaches = [&](int bar) {
        const auto traded = bars.At(bar);
        // Compared exactly, so the price must be the very value that the bar holds, not a rounded
        // one.
        return traded && (*traded).*extreme.price == price;
    };
    if (reaches(guess))
        return guess;
    // Clamped at both ends, so that no index outside the bars is tried.
    for (int bar = std::max(data.close.drawFirst, 0); bar <= std::min(data.close.drawLast, bars.Count() - 1); ++bar)
        if (reaches(bar))
            return bar;
    return -1;
}

void DrawExtreme(const SChart& chart, const SPriceData& data, const Extreme& extreme, double price, int guess) {
    const int bar = BarAt(data, extreme, price, guess);
    const int slot = SlotOf(chart, data, bar);
    if (bar < 0 || slot < 0 || slot >= chart.panel->VisibleBars().Count())
        return;
    const SString when =
        GetTimeFmt(data.dateTime[bar], IsIntraday(chart.panel->chartPeriod) ? kMinuteStyle : kMonthDayStyle);
    const SString text = CString(extreme.name) + " " + data.PriceText(price) + " (" + when + ")";
    const CSize size = chart.memDC->GetTextExtent(text);
    // An inverted scale flips the offset. With the price at row 100 and a text 20 high, the
    // highest has its middle at 107 and its top at 97, or at 93 and 83 when inverted.
    const double middle = chart.YScale().Y(price) + size.cy * (chart.invertScale ? -extreme.drop : extreme.drop);
    const int top = ToPixel(middle - size.cy * 0.5);

    chart.UseColour(extreme.colour);
    chart.memDC->SetTextColor(extreme.colour);
    const auto writeAt = [&](int left) {
        // Only the text gives way to the legend; the arrow stays at the price.
        chart.TextOutA(chart.memDC, left, TopClearOfLegend(chart, {CPoint(left, top), size}), text);
    };
    const BarScale scale = chart.XScale();
    // The left side is tried first. For a slot that starts at 200 and a text 80 wide, 200 - 80 -
    // 14 = 106 must not lie before the plot's left edge.
    if (const int left = scale.Start(slot); left - size.cx - kArrowLength >= chart.PlotLeft()) {
        chart.DrawRightArrow(left, ToPixel(middle), kArrowHead);
        writeAt(left - size.cx - kArrowLength - kArrowHead);
    } else {
        const int right = scale.Start(slot + 1);
        chart.DrawLeftArrow(right, ToPixel(middle), kArrowHead);
        writeAt(right + kArrowLength);
    }
}

SString EventText(const SPriceData& data, int event) {
    SString text;
    // A set of bits, the lowest for the first name in the table. A value of 5 joins the first and
    // third names with a comma.
    int kinds = ToInt(data.eventKinds[event]);
    for (const LangText& name : CorpActionNameTable) {
        if (kinds & 1)
            text += CString(text.IsEmpty() ? "" : ",") + name.c_str();
        kinds >>= 1;
    }
    return text + "(" + FormatFloat(data.eventRates[event], 2, 0) + "%)";
}

// An arrow that points at `end` from above (-1) or from below (1).
void DrawPointer(const SChart& chart, CPoint end, int side) {
    // The polygon needs the area's origin added, while the area's own Line below takes `end` as it
    // is. For row 50 and side -1, relative to the area, the tip is at 47, the base at 42, and the
    // shaft runs from 47 to 27.
    const CPoint tip = end + chart.Origin() + CPoint(0, side * kPointerGap);
    const int baseY = tip.y + side * kPointerHead;
    chart.memDC->Polygon(std::array{CPoint(tip.x - kPointerHead, baseY), tip, CPoint(tip.x + kPointerHead, baseY)});
    chart.Line(chart.memDC, end.x, end.y + side * kPointerGap, end.x, end.y + side * kPointerReach);
}

}  // namespace

void SChart::DrawMinMaxPrice(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (panel->specialMode || !Settings().showHighLow || !data || data->close.IsEmpty())
        return;
    // Font first, because DrawExtreme measures its text with it.
    UseTitleFont();
    memDC->SetBkMode(TRANSPARENT);
    const ValueRange prices = data->GetPriceRange();
    // The index is only a guess at the bar; BarAt checks it against the price.
    DrawExtreme(*this, *data, kHighest, prices.max, data->high.GetMaxIndex());
    DrawExtreme(*this, *data, kLowest, prices.min, data->low.GetMinIndex());
}

void SChart::DrawCorrectedPrice(int n, int event) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || !data->eventBars.HasValue(event))
        return;
    const int bar = ToInt(data->eventBars[event]);
    const int slot = SlotOf(*this, *data, bar);
    const auto traded = Bars::Of(*data).At(bar);
    if (!traded || slot < 0)
        return;

    const int centre = XScale().Centre(slot);
    // On an inverted scale the high lies below the low, so the rows are sorted. The braces matter:
    // this form of minmax returns copies, while the one with two arguments would return references
    // to temporaries.
    const auto [top, bottom] = std::minmax({YScale().Y(traded->high), YScale().Y(traded->low)});
    const SString text = EventText(*data, event);
    const CSize size = memDC->GetTextExtent(text);
    const int topOfTextAbove = top - size.cy - kPointerReach;
    // With a text 16 high, a top at row 100 leaves 100 - 16 - 23 = 61, so it goes above. A top at
    // row 30 gives -9, so it goes below the bar.
    const bool above = topOfTextAbove > 0;
    UseColour(kRed);
    DrawPointer(*this, {centre, above ? top : bottom}, above ? -1 : 1);
    TextOutA(memDC, centre - size.cx / 2, above ? topOfTextAbove : bottom + kPointerReach, text);
}

void SChart::DrawSRLines(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || !data->srLines || !data->srLines->enabled)
        return;
    const SSRLines& lines = *data->srLines;
    for (int i = 0; i < kSRLineCount; ++i) {
        const SRLineSetting& line = lines.lines[i];
        // A value of 0 counts as not set.
        if (!line.shown || line.value == 0.0)
            continue;
        const int row = YScale().Y(line.value);
        // One pixel below the line's width: row 100 and width 2 give 103. If even that lies above
        // the area, the line is skipped as well.
        const int labelTop = ToPixel(row + 1.0 + line.width);
        if (labelTop < 0)
            continue;
        memDC->SetPen(CPen::Solid(line.color, line.width));
        memDC->SetTextColor(line.color);
        Line(memDC, PlotLeft(), row, PlotRight(), row);

        CString text = lines.showNames ? SRLineNameTable[i].c_str() : "";
        if (lines.showPrices)
            text += " " + GetTickFullFormat(line.value, data->tickSize);
        // With names and prices both off the text stays empty, and the line is drawn without a
        // label.
        if (!text.IsEmpty() && labelTop < height)
            DrawTextIn(text, {PlotLeft() + kLineLabelMargin, labelTop, PlotRight() - kLineLabelMargin, height},
                       lines.textFormat);
    }
}

}  // namespace vela
