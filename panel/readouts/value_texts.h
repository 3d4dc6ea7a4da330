// What tool tip, data track, data grid, spreadsheet and figure table show of a bar, and how they write it.
#pragma once

#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/number_format.h>

#include <optional>
#include <span>
#include <vector>

namespace vela {

// ---- The horizontal axis

inline SString DateText(double key) {
    return GetTimeFmt(key, kDateStyle);
}
inline SString TimeText(double key) {
    return GetTimeFmt(key, kTimeStyle);
}
CString NumberAxisLabel();
SString NumberAxisText(const SPanel& panel, int bar);

// Where the index keeps its values for a bar of the panel; -1 when it lacks that date. Past the end of the axis
// the positions run on, for lines that are shifted forward.
int PositionAt(const SPanel& panel, const SIndex& index, int bar);

// ---- Prices. Their text is SPriceData::PriceText.

struct BarPrice {
    LangText label;
    SVector SBaseData::*series;
};
inline constexpr BarPrice kBarPrices[] = {
    {label::kOpen, &SBaseData::open},
    {label::kHigh, &SBaseData::high},
    {label::kLow, &SBaseData::low},
    {label::kClose, &SBaseData::close},
};
inline constexpr std::span<const BarPrice> kCloseOnly = std::span(kBarPrices).last(1);

// A close line, or bars of one trade each.
bool ShowsCloseOnly(const SPriceData& data, ChartPeriod period);
// "1,250 (-0.40%)": against the close before; 0 where there is none.
CString PriceWithChange(const SPriceData& data, const SVector& series, int position);
// For the figure table, where the market decides the decimals: none for shares, and two unless the tick is finer.
SString MarketPriceText(const SPriceData& data, double price);
SString VolumeText(double volume);
// Likewise, against the volume before.
CString VolumeWithChange(const SPriceData& data, int position);
// What the counter-clockwise curve calls its horizontal axis.
CString VolumeAverageLabel();

// ---- Lines of indices

// GetNumberFullFmt, or GetNumberAllFmt for the tables that keep more decimals.
using NumberFormat = SString (*)(double);

// The price of a signal.
double WithoutStopKind(double signal);
// With the decimals of the symbol's tick where that is finer than 0.01.
SString FigureText(const SIndex& index, double value, NumberFormat format = GetNumberFullFmt);
// By the kind of index: the name of a candle pattern, the price of a signal, a user index's decimals, or a figure.
SString LineValueText(const SIndex& index, double value, NumberFormat format = GetNumberFullFmt);

// The volume and the price moving average, whose lines go by ShortLineName.
bool HasShortLineNames(const SIndex& index);
// The line's name; for those two without the price and the kind of average.
CString ShortLineName(const SIndex& index, int line);
// The line's name as the legend has it.
SString LineTitle(const SIndex& index, int line);

// ---- Special charts

// A column, a point of the curve or a dot of the plot, as data track and data grid list it.
struct SpecialItem {
    struct Figure {
        CString name;
        CString text;
    };
    double key = 0.0;
    std::vector<Figure> figures;
};
SpecialItem SpecialItemAt(const SPanel& panel, int item);

// ---- Tables

// The symbol's name, a blank and the text.
CString WithSymbolName(const SIndex& index, const CString& text);
// A line's title, headed by symbol and index unless it names the index itself.
CString QualifiedTitle(const SIndex& index, const CString& title);

// One price of a price chart, or one line of another index. Under a KeepAlive it outlasts any dialog.
struct ValueColumn {
    const SIndex* index = nullptr;
    const BarPrice* price = nullptr;  // null for a line
    int line = 0;

    // Nothing outside the series, and once the symbol is gone.
    std::optional<double> ValueAt(int position) const;
    // Empty where there is no value.
    CString TextAt(int position, NumberFormat format = GetNumberFullFmt) const;
    // Of a price column.
    CString PriceTitle() const { return WithSymbolName(*index, price->label.c_str()); }
};

// The columns of spreadsheet and figure table, in the order of the areas: four prices for candles and bars, the
// close for other price charts, and every line that holds values, hidden or not.
std::vector<ValueColumn> AllValueColumns(const SPanel& panel);

}  // namespace vela
