/*
 * Picks values out of price series and index lines and writes them as text. PositionAt translates
 * a bar of the panel into a position in an index's own series; the functions that format then take
 * such a position, or a value already read. ValueColumn joins both steps for one price or one
 * line, and AllValueColumns decides which columns there are. The panel is only read here, so what
 * was asked for once can be asked for again.
 */
#include "panel/readouts/value_texts.h"

#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <cmath>

#include "panel/areas/lookup.h"
#include "panel/readouts/pointing.h"

namespace vela {
namespace {

// ShortLineName strips these in the order listed. A full wording stands before its short form, so
// that the short one cannot take a piece out of the long one first.
constexpr LangText kPriceWords[] = {
    label::kClose,        label::kOpen,
    label::kHigh,         label::kLow,
    label::kMedianPrice,  label::kMedianPriceShort,
    label::kTypicalPrice, label::kTypicalPriceShort,
};

// An earlier value of 0 stands for none and gives 0%, which also keeps the division away from
// zero. 1250 after 1255 gives (1250 / 1255 - 1) * 100, written with two decimals as -0.40.
CString WithChange(const CString& text, double value, double before) {
    const double percent = before == 0.0 ? 0.0 : (value / before - 1.0) * 100.0;
    return text + " (" + FormatFloat(percent, 2, 1) + "%)";
}

// The first bar asks for position -1, so HasValue must come before the read. The 0 answered for a
// gap is what WithChange takes for no earlier value.
double ValueBefore(const SVector& series, int position) {
    return series.HasValue(position - 1) ? series[position - 1] : 0.0;
}

bool HasFourPrices(PriceChartType type) {
    return type == PriceChartType::Candle || type == PriceChartType::OhlcBar || type == PriceChartType::HlcBar;
}

}  // namespace

CString NumberAxisLabel() {
    return CString("X") + label::kAxis.c_str();
}

SString NumberAxisText(const SPanel& panel, int bar) {
    const SChartProperty& settings = *panel.chartProperty;
    return FormatFloat(panel.dateAxis[bar], settings.numberAxisDecimals, settings.numberAxisComma);
}

int PositionAt(const SPanel& panel, const SIndex& index, int bar) {
    const SVector& axis = panel.dateAxis;
    const SVector& dates = index.GetDate();
    // Values without any dates are drawn bar by bar.
    if (dates.IsEmpty())
        return std::max(bar, -1);
    if (bar < axis.GetSize())
        return dates.FindDatePos(axis, bar);
    // Counts on from the last date the index has. With 80 dates, the last of them at axis position
    // 99, bar 102 gives 79 + 102 - 99 = 82, three places past the last value.
    return dates.GetSize() - 1 + bar - axis.FindPosSequential(dates.Last(), axis.GetSize() - 1);
}

bool ShowsCloseOnly(const SPriceData& data, ChartPeriod period) {
    return data.priceProperty.chartType == PriceChartType::CloseLine ||
           (period == ChartPeriod::Tick && data.cycle == 1.0);
}

// The comparison is with the close before, whichever series is shown: a high of 102 after a close
// of 100 is a change of 2%, whatever the high before was.
CString PriceWithChange(const SPriceData& data, const SVector& series, int position) {
    return WithChange(data.PriceText(series[position]), series[position], ValueBefore(data.close, position));
}

SString MarketPriceText(const SPriceData& data, double price) {
    if (data.priceProperty.fraction128 || data.HasFineTick())
        return data.PriceText(price);
    int decimals = data.marketType == kSharesMarket ? 0 : 2;
    // Reads the decimals off the place of the 1 in the printed tick: 0.1 prints as "0.100000" with
    // the 1 at index 2, so one decimal. A tick of 1 has it at index 0 and gives none, and 0.25 has
    // no 1 and keeps two.
    if (const int one = Formatted("%f", data.tickSize).Find('1'); data.marketType == kCommodityMarket && one >= 0)
        decimals = std::max(one - 1, 0);
    return FormatFloat(price, decimals, 1);
}

SString VolumeText(double volume) {
    return GetTickFullFormat(volume, 1.0);
}

CString VolumeWithChange(const SPriceData& data, int position) {
    const double volume = data.volume[position];
    return WithChange(VolumeText(volume), volume, ValueBefore(data.volume, position));
}

CString VolumeAverageLabel() {
    return CString(label::kVolume.c_str()) + label::kAverageShort.c_str();
}

// A signal is its price plus a multiple of kStopKindUnit, so the remainder is the price as long as
// that stays below the unit. fmod keeps the sign of the signal.
double WithoutStopKind(double signal) {
    return std::fmod(signal, kStopKindUnit);
}

SString FigureText(const SIndex& index, double value, NumberFormat format) {
    const SPriceData* data = index.GetCurPriceData();
    return data && data->HasFineTick() ? GetTickFullFormat(value, data->tickSize) : format(value);
}

SString LineValueText(const SIndex& index, double value, NumberFormat format) {
    switch (index.kind) {
        // The value is a position in CandleList, not a figure, so it must lie within that list.
        case IndexKind::CandlePattern: return SPanel::CandleList[ToInt(value)].name;
        case IndexKind::System: return format(WithoutStopKind(value));
        case IndexKind::User: return index.ValueText(value);
        default: return FigureText(index, value, format);
    }
}

bool HasShortLineNames(const SIndex& index) {
    return index.name == label::kVolume.c_str() || index.name == label::kPriceMovingAverage.c_str();
}

CString ShortLineName(const SIndex& index, int line) {
    CString name = index.GetExpNameWithVariable(line);
    if (!HasShortLineNames(index))
        return name;
    for (const LangText& word : kPriceWords)
        name.Replace(word, "");
    for (const LangText& word : MovingAverageKindTable)
        name.Replace(word, "");
    return name;
}

SString LineTitle(const SIndex& index, int line) {
    return index.GetExpTitle(1, 0, 1, line, index.values[line].GetSize() - 1);
}

// The meaning of item depends on the chart: a point in the lines of the special index for the
// counter-clockwise curve, a column that BarOfColumn turns into a bar, or else the bar itself. It
// must be valid for that chart.
SpecialItem SpecialItemAt(const SPanel& panel, int item) {
    const SPriceData& data = *panel.priceDataList.GetCurSlectedData();
    const PriceChartType type = data.priceProperty.chartType;
    if (type == PriceChartType::CounterClock) {
        const PerLine<SVector>& curve = SpecialIndex(panel).values;
        return {curve[kColumnKeyLine][item],
                {{label::kPriceAverageShort.c_str(), GetNumberFullFmt(curve[kCurvePriceLine][item])},
                 {VolumeAverageLabel(), GetNumberFullFmt(curve[kCurveVolumeLine][item])}}};
    }
    const int bar = IsColumnChart(type) ? BarOfColumn(panel, item) : item;
    SpecialItem values{data.dateTime[bar], {}};
    for (const BarPrice& price : kBarPrices)
        values.figures.push_back({price.label.c_str(), data.PriceText((data.*price.series)[bar])});
    if (type == PriceChartType::Plot)
        values.figures.push_back({label::kVolume.c_str(), GetNumberFullFmt(data.volume[bar])});
    return values;
}

// An index without price data gets an empty name, so the text then starts with the blank.
CString WithSymbolName(const SIndex& index, const CString& text) {
    const SPriceData* data = index.GetCurPriceData();
    return (data ? data->symbolName : SString()) + " " + text;
}

CString QualifiedTitle(const SIndex& index, const CString& title) {
    return title.Find(index.name) >= 0 ? title : WithSymbolName(index, index.name + title);
}

std::optional<double> ValueColumn::ValueAt(int position) const {
    const SPriceData* data = index->GetCurPriceData();
    // Only a price column needs the symbol; a line's values are in the index itself and can be
    // read without it.
    if (price && !data)
        return std::nullopt;
    const SVector& series = price ? data->*price->series : index->values[line];
    return series.HasValue(position) ? std::optional(series[position]) : std::nullopt;
}

CString ValueColumn::TextAt(int position, NumberFormat format) const {
    const std::optional<double> value = ValueAt(position);
    if (!value)
        return {};
    // GetCurPriceData needs no check here, as ValueAt has a value for a price column only when
    // there is price data.
    return price ? index->GetCurPriceData()->PriceText(*value) : LineValueText(*index, *value, format);
}

std::vector<ValueColumn> AllValueColumns(const SPanel& panel) {
    std::vector<ValueColumn> columns;
    ForEachIndex(panel, [&](const SIndex& index) {
        if (index.kind != IndexKind::Price) {
            for (int line = 0; line < kIndexLineCount; ++line)
                if (!index.values[line].IsEmpty())
                    columns.push_back({.index = &index, .line = line});
        } else if (const SPriceData* data = index.GetCurPriceData()) {
            // The pointers kept in the columns stay valid after the loop: both choices are views
            // of the static kBarPrices, kCloseOnly being its last entry.
            for (const BarPrice& price : HasFourPrices(data->priceProperty.chartType) ? kBarPrices : kCloseOnly)
                columns.push_back({.index = &index, .price = &price});
        }
    });
    return columns;
}

}  // namespace vela
