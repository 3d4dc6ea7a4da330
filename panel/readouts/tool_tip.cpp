// The text that the host shows beside the mouse. Hosts parse it, so every blank in it counts.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/readouts/pointing.h"
#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"

namespace vela {
namespace {

constexpr int kNameWidth = 10;
constexpr int kMinutesPerLetter = 30;

// Ends with a line end, so entries can simply be strung together; LaidOut splits them there again
// and aligns the first colon. For names shorter than kNameWidth the blanks before the colon
// therefore only take the place of padding.
CString Entry(const char* name, const CString& value, const char* separator = " : ") {
    return name + (separator + value) + '\n';
}

// Puts one blank before the whole text, so if it has several lines only the first is moved in.
CString Indented(const CString& lines) {
    return " " + lines;
}

// To the width of the longest label of a bar.
CString Padded(const char* name) {
    const int volumeLabelWidth = static_cast<int>(std::strlen(label::kVolume));
    // Width and precision are the same, so a shorter name is filled up with blanks and a longer
    // one is cut.
    return Formatted("%-*.*s", volumeLabelWidth, volumeLabelWidth, name);
}

CString PriceName(const SPriceData& data, const BarPrice& price) {
    // Names of prices in fractions of 128 stay unpadded.
    return data.priceProperty.fraction128 ? CString(price.label.c_str()) : Padded(price.label);
}

CString DateLines(double key, ChartPeriod period, const char* separator = " : ", const char* indent = "") {
    // The indent is added to each line separately, unlike with Indented, so date and time both get
    // it.
    const CString date = indent + Entry(label::kDate, DateText(key), separator);
    return IsIntraday(period) ? date + indent + Entry(label::kTime, TimeText(key), separator) : date;
}

// ---- A bar of the areas

CString AxisLines(const SPanel& panel, const SIndex& subject, int bar) {
    switch (panel.chartProperty->footerType) {
        // The period comes from the index that was hit, which decides whether a time line follows
        // the date.
        case XAxisKind::Time: return DateLines(panel.dateAxis[bar], subject.GetChartPeriod());
        case XAxisKind::Number: return Entry(NumberAxisLabel(), NumberAxisText(panel, bar));
        case XAxisKind::Text: return panel.footerStrings.Holds(bar) ? panel.footerStrings[bar] + '\n' : CString();
    }
    return {};
}

CString PriceBlock(const SPanel& panel, const SIndex& index, int position) {
    const SPriceData* data = index.GetCurPriceData();
    // Without a close at this position the whole block is left out, the symbol's name included.
    if (!data || !data->close.HasValue(position))
        return {};
    CString text = data->symbolName + '\n';
    const bool hasVolume = !data->volume.IsEmpty();
    if (ShowsCloseOnly(*data, panel.chartPeriod)) {
        // Where only the close is shown, price and volume come without their change, and a wider
        // separator is used.
        text += Entry(label::kClose, data->PriceText(data->close[position]), "  : ");
        return hasVolume ? text + Entry(label::kVolume, VolumeText(data->volume[position]), "  : ") : text;
    }
    for (const BarPrice& price : kBarPrices)
        text += Entry(PriceName(*data, price), PriceWithChange(*data, data->*price.series, position));
    return hasVolume ? text + Entry(label::kVolume, VolumeWithChange(*data, position)) : text;
}

CString PatternBlock(const SIndex& index, int position, int pointedLine) {
    // The pattern's name appears only if the mouse is on one of its lines; AnywhereIn runs the hit
    // test for this.
    if (!IsIndexLine(pointedLine))
        return {};
    const CString name = ValueColumn{.index = &index, .line = pointedLine}.TextAt(position);
    // An empty name is returned without a line end, so that it leaves no blank line in the text.
    return name.IsEmpty() ? name : Indented(name) + '\n';
}

CString NamedLine(const SIndex& index, int line, const CString& value) {
    return Indented(Entry(index.GetExpNameWithVariable(line), value));
}

// Lines are listed whether drawn or not, and without a heading, as each entry carries its own
// name.
CString UserBlock(const SIndex& index, int position) {
    CString text;
    for (int line = 0; line < kIndexLineCount; ++line)
        if (index.values[line].HasValue(position))
            text += NamedLine(index, line, LineValueText(index, index.values[line][position]));
    return text;
}

CString TimeAxisLine(const SIndex& index, int line, double value) {
    // Applies to a signal whose value changes when WithoutStopKind is applied; the figure shown is
    // then the stripped one, under the line's full name.
    if (index.kind == IndexKind::System && value > 0.0 && WithoutStopKind(value) != value)
        return NamedLine(index, line, FigureText(index, WithoutStopKind(value)));

    CString name = ShortLineName(index, line);
    // Must come before Replace, which changes the name that is compared here.
    const CString figure = name == label::kVolume.c_str() ? GetNumberFmt(value) : FigureText(index, value);
    // The index's name stands just above.
    const bool repeatedName = name.Replace(index.name, "") > 0;
    return Entry(repeatedName ? name : Indented(name), figure);
}

CString FormulaLine(const SIndex& index, int line, double value, XAxisKind axis) {
    const auto plain = [&] { return FormatFloat(value, index.valueDecimals, index.valueComma); };
    switch (axis) {
        case XAxisKind::Time: return TimeAxisLine(index, line, value);
        case XAxisKind::Number: return NamedLine(index, line, plain());
        // On a text axis the bare value stands alone, without the line's name.
        case XAxisKind::Text: return plain() + '\n';
    }
    return {};
}

CString FormulaBlock(const SChartProperty& settings, const SIndex& index, int position) {
    if (settings.chartMode == kDisplayOnlyChartMode)
        return {};
    CString text = index.name + '\n';
    // Unlike in UserBlock, a line must be shown as well as have a value.
    for (int line = 0; line < kIndexLineCount; ++line)
        if (index.lineShown[line] && index.values[line].HasValue(position))
            text += FormulaLine(index, line, index.values[line][position], settings.footerType);
    return text;
}

CString Block(const SPanel& panel, const SIndex& index, int bar, int pointedLine) {
    const int position = PositionAt(panel, index, bar);
    // A hidden index, or one that has no position for this bar, adds nothing to the text.
    if (!index.shown || position < 0)
        return {};
    switch (index.kind) {
        case IndexKind::Price: return PriceBlock(panel, index, position);
        case IndexKind::CandlePattern: return PatternBlock(index, position, pointedLine);
        case IndexKind::User: return UserBlock(index, position);
        // These signals have no text of their own in the tip.
        case IndexKind::UserSignal: return {};
        default: return FormulaBlock(*panel.chartProperty, index, position);
    }
}

CString DateBarText(const SPanel& panel, const SIndex& subject, int bar) {
    const CString head = subject.GetExpNameWithVariable(0) + '\n' + Indented(AxisLines(panel, subject, bar));
    const int position = PositionAt(panel, subject, bar);
    // The count is the value of the index's first line; without a position the text ends after the
    // axis lines.
    return position < 0 ? head : head + Indented(Entry(label::kCount, SString(subject.values[0][position])));
}

CString BarText(const SPanel& panel, const PointedLine& at, int x) {
    const int bar = BarUnder(*at.area, x);
    const SIndex& subject = *at.area->indices[at.indexNo];
    // An index of this type is described alone; otherwise the hit index only supplies the period
    // for the axis lines, and the blocks below cover the area's indices in their order.
    if (subject.displayType[0] == IndexDisplayType::DateBar)
        return DateBarText(panel, subject, bar);
    CString text = AxisLines(panel, subject, bar);
    for (const SIndex* index : at.area->Indices())
        text += Block(panel, *index, bar, at.line);
    return text;
}

// ---- An item of a special chart

CString PlainPrices(const SPriceData& data, int bar, const char* fractionSeparator) {
    // Only prices in fractions of 128 use the caller's separator.
    const char* separator = data.priceProperty.fraction128 ? fractionSeparator : " : ";
    CString text;
    for (const BarPrice& price : kBarPrices)
        text += Entry(PriceName(data, price), data.PriceText((data.*price.series)[bar]), separator);
    return text;
}

CString ColumnText(const SPanel& panel, const SPriceData& data, int column) {
    // Date, prices and volume are those of the one bar that opened the column, not totals over the
    // column.
    const int bar = BarOfColumn(panel, column);
    return DateLines(data.dateTime[bar], panel.chartPeriod, " : ", " ") + PlainPrices(data, bar, ": ") +
           Entry(label::kVolume, VolumeText(data.volume[bar]), ": ");
}

CString CurveText(const SPanel& panel, int position) {
    const PerLine<SVector>& curve = SpecialIndex(panel).values;
    return DateLines(curve[kColumnKeyLine][position], panel.chartPeriod) +
           Entry(label::kPriceAverageShort, GetNumberFullFmt(curve[kCurvePriceLine][position])) +
           Entry(VolumeAverageLabel(), GetNumberFullFmt(curve[kCurveVolumeLine][position]));
}

CString PlotText(const SPanel& panel, const SPriceData& data, int bar) {
    return DateLines(data.dateTime[bar], panel.chartPeriod, ": ") + PlainPrices(data, bar, " : ") +
           Entry(label::kVolume, VolumeText(data.volume[bar]));
}

CString ProfileText(const SPanel& panel, const SPriceData& data, int bar) {
    const PerLine<SVector>& profile = SpecialIndex(panel).values;
    const double key = data.dateTime[bar];
    // The letter is stored as a character code: a value of 65 becomes "A". The second element ends
    // the string.
    const char letter[] = {static_cast<char>(ToInt(profile[kProfileLetterLine][bar])), '\0'};
    return Entry(label::kDate, DateText(key)) +
           Entry(label::kTime, TimeText(key) + " - " + TimeText(GetNextTime(key, kMinutesPerLetter))) +
           Entry("Alpabet", letter, ": ") + Entry(label::kClose, data.PriceText(data.close[bar])) +
           Entry(label::kVolume, VolumeText(profile[kProfileVolumeLine][bar])) +
           Entry("총거래량"_kr, VolumeText(panel.specialChart->profileRowVolume[bar]), ": ") +
           Entry(label::kCount, VolumeText(profile[kProfileTradesLine][bar])) +
           Entry(label::kTotalTradeCount, VolumeText(panel.specialChart->profileRowTrades[bar]));
}

// What the item counts depends on the chart type: a position in the curve's lines, a bar for plot
// and market profile, or a column, which ColumnText turns into a bar. An item of -1, from a point
// that touches nothing, gives an empty text.
CString SpecialText(const SPanel& panel, int item) {
    const SPriceData* data = SpecialIndex(panel).GetCurPriceData();
    if (!data || item < 0)
        return {};
    const PriceChartType type = data->priceProperty.chartType;
    switch (type) {
        case PriceChartType::CounterClock: return CurveText(panel, item);
        case PriceChartType::Plot: return PlotText(panel, *data, item);
        case PriceChartType::MarketProfile: return ProfileText(panel, *data, item);
        default: return IsColumnChart(type) ? ColumnText(panel, *data, item) : CString();
    }
}

// ---- The whole text

// The colons one below the other, and no line end after the last line.
CString LaidOut(const CString& lines) {
    std::string_view rest = lines.View();
    // Drops a single line end, so that the last line counts as not ended in the loop; a text of
    // just one line end keeps it.
    if (rest.size() > 1 && rest.ends_with('\n'))
        rest.remove_suffix(1);

    std::string text;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        const bool ended = line.size() < rest.size();
        // ended adds 1 when a line end follows, which steps over it and lets the loop finish.
        rest.remove_prefix(line.size() + ended);

        // Only the first colon is aligned, so those inside a time value stay where they are.
        const std::size_t colon = line.find(':');
        text += line.substr(0, colon);
        if (colon != line.npos)
            text.append(kNameWidth - std::min<std::size_t>(colon, kNameWidth), ' ').append(line.substr(colon));
        // A line that is followed by another gets a blank before its line end. The last gets one
        // only if it has a colon.
        text += ended ? " \n" : colon != line.npos ? " " : "";
    }
    return text;
}

// Stands in for a hit: the area's first index, and the item under the point's column.
PointedLine AnywhereIn(const SPanel& panel, SChart& area, CPoint point) {
    PointedLine at{.area = &area, .indexNo = 0};
    // Only a candle pattern asks which line was hit, and only the plot has no columns to go by.
    const bool plot = panel.specialMode && SelectedType(panel) == PriceChartType::Plot;
    if (plot || area.FindIndex(IndexKind::CandlePattern) >= 0) {
        // Without a hit, both line and position stay -1, so a plot then has no item and a pattern
        // no name.
        const PointedLine hit = LineAt(panel, point).value_or(PointedLine());
        at.line = hit.line;
        at.position = hit.position;
    }
    // Replaces the position from any hit: outside the plot the column of pixels alone decides.
    if (panel.specialMode && !plot)
        at.position = SpecialItemUnder(panel, point.x);
    return at;
}

}  // namespace

CString SPanel::GetToolTipText(int x, int y, int mode) try {
    const CPoint point = ToPanel({x, y});
    std::optional<PointedLine> at;
    if (mode == kToolTipOnLine) {
        at = LineAt(*this, point);
        // In this mode the flag is cleared when nothing is hit. In the other it is only ever set,
        // and stays as it was if no area with an index lies under the point.
        toolTipShown = at.has_value();
    } else if (SChart* area = Area(AreaAt(*this, point)); area && area->indexCount > 0) {
        at = AnywhereIn(*this, *area, point);
        toolTipShown = 1;
    }
    // Comes after the flag is set, so the flag tells of a hit and not of whether there is any
    // text.
    if (!at || dateAxis.IsEmpty())
        return {};
    return LaidOut(specialMode ? SpecialText(*this, at->position) : BarText(*this, *at, point.x));
} catch (...) {
    return Refused(*this, CString());
}

void SPanel::SetToolTipText(int x, int y, int mode) {
    toolTipText = GetToolTipText(x, y, mode);
}

}  // namespace vela
