// The boxes with the last values in the right label strip, and the range percentages above them.
#include "chart/axes/last_value.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>

#include "chart/axes/label_strip.h"
#include "chart/axes/number_units.h"
#include "chart/line_height.h"
#include "chart/scales.h"

namespace vela {
namespace {

constexpr int kRangeLinesTop = 3;
// The fill reaches this far beyond the text's box on either side.
constexpr int kBoxPadding = 3;
constexpr int kArrowSize = 3;
// The box starts 8 pixels right of the plot's edge, so an indent of 10 puts the arrow 2 pixels
// inside the plot.
constexpr int kArrowIndent = 10;

// A base of zero answers 0 instead of dividing by it. 110 above 100 gives 10.
double PercentAbove(double value, double base) {
    return base == 0.0 ? 0.0 : (value / base - 1) * 100;
}

// The last value at or before `from` that differs from `value`; `value` itself when there is none. Found by halving,
// as a halted symbol can repeat its close for as long as it has bars.
double LastValueOtherThan(double value, const SVector& series, int from) {
    // Whether any bar from `first` to `from` has another value; the lowest and highest of the
    // stretch tell. Once true for a start, it is true for every earlier one, which is what makes
    // halving possible.
    const auto differs = [&](int first) {
        const ValueRange range = series.GetRange(first, from);
        return range.min < value || range.max > value;
    };
    // Tries the two newest bars first, as the price has usually moved there, and spares the
    // search.
    for (const int recent : {from, from - 1})
        if (differs(recent))
            return series[recent];
    if (!differs(0))
        return value;
    // A stretch that starts at `low` always holds a differing value, and one that starts after
    // `high` never does. `middle` is rounded up, so that `low = middle` makes progress even when
    // the two are neighbours. For 5, 7, 7, 7, 7 and the value 7, `high` goes from 4 to 1 to 0, and
    // the answer is 5.
    int low = 0;
    for (int high = from; low < high;) {
        const int middle = high - (high - low) / 2;
        if (differs(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return series[low];
}

struct LastPrice {
    int bar = 0;
    double close = 0.0;
    double reference = 0.0;
};

// Takes the newest bar or the last one drawn, as the setting says, but never one past the end. A
// reference price of zero counts as missing, and the close before that bar stands in for it.
LastPrice LastPriceOf(const SPriceData& data, const SChartProperty& settings) {
    const int lastBar = data.close.GetSize() - 1;
    const int bar = settings.lastValueOfLastBar ? lastBar : std::min(data.close.drawLast, lastBar);
    const bool hasReference = data.srLines && data.srLines->referencePrice != 0.0;
    return {bar, data.close[bar], hasReference ? data.srLines->referencePrice : data.close[bar - 1]};
}

// Whether the falling colour applies. Settings other than 0 and 1 never count as fallen.
bool HasFallen(const SPriceData& data, const SChartProperty& settings, const LastPrice& last) {
    const int lastVisible = std::min(data.dateTime.drawLast, data.GetBarCount() - 1);
    if (settings.lastValueOfLastBar != 0 && settings.lastValueOfLastBar != 1)
        return false;
    const double price = settings.lastValueOfLastBar ? last.close : data.close[lastVisible];
    // Compared with the last close that differs, so a run of equal closes keeps the direction of
    // the move that led to it: 10, 8, 8 has fallen, 10, 12, 12 has not.
    if (!settings.compareWithReference)
        return price < LastValueOtherThan(price, data.close, lastVisible);
    if (settings.lastValueOfLastBar)
        return price < last.reference;
    // A close right at the reference takes the side from which it came: with a reference of 100,
    // the closes 98, 100 count as fallen. If no close ever left the reference, the answer is not
    // fallen.
    return LastValueOtherThan(last.reference, data.close, lastVisible) < last.reference;
}

bool HasOwnBarColours(PriceChartType type) {
    return !IsSpecial(type) && type != PriceChartType::CloseLine && type != PriceChartType::Flow;
}

// A close line that compares with nothing has one colour, the rising one of its own style.
// Otherwise the direction decides, and chart types without bar colours of their own borrow the
// candle's.
COLORREF ColourOf(const SPriceData& data, const SChartProperty& settings, const LastPrice& last) {
    const SPriceProperty& property = data.priceProperty;
    if (property.chartType == PriceChartType::CloseLine && property.closeLineCompare == CloseLineCompare::None &&
        !settings.buildDefaultLayout)
        return property.Style().risingColor;
    const PriceStyle& style =
        property.Style(HasOwnBarColours(property.chartType) ? property.chartType : PriceChartType::Candle);
    return HasFallen(data, settings, last) ? style.fallingColor : style.risingColor;
}

// In percent of the reference price, or else in pips of ten ticks.
double ChangeOf(const SPriceData& data, const SChartProperty& settings, const LastPrice& last) {
    if (settings.compareWithReference)
        return PercentAbove(last.close, last.reference);
    const double previous = data.close[last.bar - 1];
    if (previous == 0.0 || data.tickSize == 0.0)
        return 0.0;
    // Ticks are compared with the previous close, other periods with the open of the same bar. An
    // open of 1.2300, a close of 1.2350 and a tick size of 0.0001 make 50 ticks, so 5.
    return (last.close - (data.period == ChartPeriod::Tick ? previous : data.open[last.bar])) / data.tickSize / 10;
}

// A number cut at the edge of the strip or of the area would read as another.
bool FitsWhole(const SChart& chart, const CString& text, const CRect& box) {
    return chart.GetTextWidth(chart.memDC, text) <= box.Width() && box.top >= 0 && box.bottom <= chart.height;
}

void UseStripBackground(const SChart& chart) {
    chart.memDC->SetBkMode(OPAQUE);
    chart.memDC->SetBkColor(chart.Settings().labelBackColor);
}

// Up to three lines, one below the other from the top of the right strip. With a low of 80, a high
// of 100 and a close of 90 they read 25, 12.5 and -10 percent.
void DrawRangeLines(SChart& chart, const SPriceData& data) {
    const SPriceProperty& property = data.priceProperty;
    const ValueRange prices = data.GetPriceRange();
    const double close = data.close[std::min(data.close.drawLast, data.close.GetSize() - 1)];
    if (prices.IsEmpty())
        return;

    const struct {
        int shown;
        const char* heading;
        double percent;
        COLORREF colour;
    } lines[] = {
        {property.showLH, "LH:", PercentAbove(prices.max, prices.min), chart.Settings().titleTextColor},
        {property.showLC, "LC:", PercentAbove(close, prices.min), property.Style().risingColor},
        {property.showHC, "HC:", PercentAbove(close, prices.max), property.Style().fallingColor},
    };
    UseStripBackground(chart);
    const int lineHeight = LineHeight(*chart.memDC);
    CRect box(chart.PlotRight() + 1, kRangeLinesTop, chart.width, chart.height);
    for (const auto& line : lines) {
        // A line that is switched off takes no row, so the next one moves up; one that merely
        // doesn't fit leaves its row empty.
        if (!line.shown)
            continue;
        const SString percent =
            property.fraction128 ? GetFmt128ScalePriceStyle(line.percent) : FormatFloat(line.percent, 2, 0);
        const SString text = line.heading + percent;
        if (FitsWhole(chart, text, {box.left, box.top, box.right, box.top + lineHeight})) {
            // Only once the line is sure to be drawn, so that no label is given up for nothing.
            EraseRightLabels(chart, box.top, box.top + lineHeight);
            chart.memDC->SetTextColor(line.colour);
            chart.DrawTextIn(text, box);
        }
        box.top += lineHeight;
    }
    chart.memDC->SetBkMode(TRANSPARENT);
}

void DrawChangeLine(SChart& chart, double change, const CRect& valueBox, int top, COLORREF colour) {
    const SString number = FormatFloat(change, 1, 0);
    // The blanks are drawn on an opaque background and so wipe the strip behind the number. Only
    // the number itself has to fit; the blanks may be cut.
    const SString text = number + CString(' ', 7);
    const int bottom = top + chart.GetTextHeight(chart.memDC, text);
    if (!FitsWhole(chart, number, {valueBox.left, top, valueBox.right, bottom}))
        return;
    EraseRightLabels(chart, top, bottom);
    UseStripBackground(chart);
    chart.memDC->SetTextColor(colour);
    chart.DrawTextIn(text, {valueBox.left, top, valueBox.right, bottom});
    chart.memDC->SetBkColor(kWhite);
    chart.memDC->SetBkMode(TRANSPARENT);
}

// The whole text, or else the value in the smallest unit that the box holds and that keeps the value's leading digit.
// A number cut at the box's edge, or rounded away, would read as another, so a value that no unit fits goes without a
// text.
std::optional<SString> TextThatFits(const SChart& chart, const CRect& box, double value, const CString& text) {
    const auto fits = [&](const CString& candidate) {
        return chart.GetTextWidth(chart.memDC, candidate) <= box.Width();
    };
    if (fits(text))
        return SString(text);
    // Takes the first unit in the table's order that passes both tests. InUnitKeepingLead answers
    // nothing for a unit that would lose the leading digit.
    for (const NumberUnit& unit : kNumberUnits)
        if (auto shortened = InUnitKeepingLead(value, unit); shortened && fits(*shortened))
            return shortened;
    return std::nullopt;
}

}  // namespace

// Centres the box on the value's row: a line height of 12 at row 100 gives the rows 94 to 106.
// There is no box when last values or the right strip are switched off, or when the value lies
// outside the area. The height depends on the font in force.
std::optional<CRect> ValueBoxAt(const SChart& chart, double value) {
    const SChartProperty& settings = chart.Settings();
    const int y = chart.YScale().Y(value);
    if (!settings.showLastValue || !settings.showRightLabel || y < 0 || y > chart.height)
        return std::nullopt;
    const int height = LineHeight(*chart.memDC);
    const int top = y - height / 2;
    return CRect(chart.PlotRight() + kRightTextIndent, top, chart.width - kTickLength, top + height);
}

// Labels in these rows are erased first, as the fill would leave them half covered. The coloured
// box is drawn even if no form of the text fits in it.
void DrawValueBox(SChart& chart, const CRect& box, double value, const CString& text, COLORREF fill,
                  COLORREF textColour) {
    EraseRightLabels(chart, box.top, box.bottom);
    chart.UseColour(fill);
    chart.FillRect(chart.memDC, box.left - kBoxPadding, box.top - 1, box.right + kBoxPadding, box.bottom - 1);
    chart.memDC->SetBkMode(TRANSPARENT);
    chart.memDC->SetTextColor(textColour);
    if (const auto held = TextThatFits(chart, box, value, text))
        chart.DrawTextIn(*held, box);
}

// The range lines come first and don't depend on the box: they appear even when the last value is
// out of view or switched off.
void SChart::DrawLastValue(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || data->close.IsEmpty() || panel->dateAxis.IsEmpty())
        return;
    DrawRangeLines(*this, *data);

    const SChartProperty& settings = Settings();
    const LastPrice last = LastPriceOf(*data, settings);
    const auto box = ValueBoxAt(*this, last.close);
    // With only the first bar drawn there is no earlier close to give a direction or a change, so
    // the box is left out.
    if (!box || data->dateTime.drawLast < 1)
        return;

    const COLORREF colour = ColourOf(*data, settings, last);
    const int middle = (box->top + box->bottom) / 2;
    UseColour(colour);
    DrawRightArrow(box->left - kArrowIndent, middle, kArrowSize);
    if (settings.showLastValueLine)
        Line(memDC, PlotLeft() + 1, middle, PlotLeft() + 1 + GetChartWidth(), middle);
    DrawValueBox(*this, *box, last.close, data->PriceText(last.close), colour, settings.boxTextColor);
    // Starts right below the box, at its height rounded down to an even number: 12 rows below the
    // top for a height of 13.
    if (settings.showLastValueChange)
        DrawChangeLine(*this, ChangeOf(*data, settings, last), *box, box->top + box->Height() / 2 * 2, colour);
}

// Marks only the index's first line, by its last value and in its own colour, without an arrow or
// a change.
void SChart::DrawUserIndexLastValue(const SIndex* index) {
    if (!index || index->values[0].IsEmpty())
        return;
    const double value = index->values[0].Last();
    if (const auto box = ValueBoxAt(*this, value))
        DrawValueBox(*this, *box, value, FormatFloat(value, 0, 1), index->lineColor[0], Settings().backColor);
}

}  // namespace vela
