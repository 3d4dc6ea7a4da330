// What the legend and the read-outs call an index and its lines.
#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string_view>

namespace vela {
namespace {

constexpr LangText kOpenMark{"시", "O"};
constexpr LangText kHighMark{"고", "H"};
constexpr LangText kLowMark{"저", "L"};
constexpr LangText kCloseMark{"종", "C"};

// From here on, decimals only lengthen the legend.
constexpr double kWholeNumbersFrom = 10000.0;

// Lead bytes of double-byte characters count as well, so that names in Hangul form words too.
bool IsWordByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || IsLeadByte(c);
}

// Upper and lower case are the same here, and the first of two variables with one name wins. A
// variable without a name is never found by Substitute, whose pieces have at least one byte.
int FindVariable(const SIndex& index, const CString& word) {
    for (int variable = 0; variable < kIndexVariableCount; ++variable)
        if (index.varName[variable].CompareNoCase(word) == 0)
            return variable;
    return -1;
}

// The set of variables met in the text lets GetExpNameWithVariable see whether a title shows
// values already, and which values an expression depends on.
struct Substitution {
    CString text;
    std::bitset<kIndexVariableCount> used;
};

// The text with each word that names a variable replaced by that variable's value.
Substitution Substitute(const SIndex& index, std::string_view text) {
    // With a variable n1 of value 20, "MA(n1)" falls into "MA", "(", "n1" and ")" and comes out as
    // "MA(20)". Whole words are compared, so a variable n leaves the n in "Open" alone.
    Substitution result;
    while (!text.empty()) {
        const auto wordLength = static_cast<std::size_t>(std::ranges::find_if_not(text, IsWordByte) - text.begin());
        // A byte that belongs to no word is taken as a piece of its own. Without the minimum of 1
        // the piece would be empty and the loop would not end.
        const CString piece = text.substr(0, std::max<std::size_t>(wordLength, 1));
        text.remove_prefix(piece.GetLength());
        const int variable = FindVariable(index, piece);
        if (variable >= 0)
            result.used.set(variable);
        result.text += variable >= 0 ? index.varValue[variable] : piece;
    }
    return result;
}

// Each word is followed by a blank, so that the next text can join on.
void AddWord(CString& title, const CString& word) {
    if (!word.IsEmpty())
        title += word + ' ';
}

bool IsFirstShownLine(const SIndex& index, int line) {
    for (int earlier = 0; earlier < line; ++earlier)
        if (index.lineShown[earlier] && !index.expression[earlier].IsEmpty())
            return false;
    return true;
}

void AddBarPrices(CString& title, const SPriceData& prices, int bar) {
    const auto add = [&](const LangText& mark, const SVector& series) {
        if (series.HasValue(bar))
            AddWord(title, mark.c_str() + (":" + prices.PriceText(series[bar])));
    };
    // A chart of closes and a one-tick period get the close alone.
    if (prices.priceProperty.chartType != PriceChartType::CloseLine && !prices.IsOneTick()) {
        add(kOpenMark, prices.open);
        add(kHighMark, prices.high);
        add(kLowMark, prices.low);
    }
    add(kCloseMark, prices.close);
    // The previous close must be above 0, as it is the divisor. A rise from 100 to 105 gives (105
    // / 100 - 1) * 100 = 5, shown as "(+5.00%)"; a fall brings its own minus sign.
    if (prices.close.HasValue(bar) && prices.close[bar - 1] > 0.0) {
        const double change = (prices.close[bar] / prices.close[bar - 1] - 1.0) * 100.0;
        AddWord(title, (change > 0.0 ? "(+" : "(") + FormatFloat(change, 2, 1) + "%)");
    }
}

// An option lacking a name or a value is left out, so that no lone colon appears.
void AddOptions(CString& title, const SPriceProperty& property) {
    for (int option = 0; option < 2; ++option) {
        const SString name = SPriceProperty::OptionName(property.chartType, option);
        const SString& value = property.Style().options[option].value;
        if (!name.IsEmpty() && !value.IsEmpty())
            AddWord(title, name + ":" + value);
    }
}

}  // namespace

SString SPriceData::PriceText(double price) const {
    return priceProperty.fraction128 ? GetFmt128ScalePriceStyle(price) : GetTickFullFormat(price, tickSize);
}

// The order of the tests decides. A user index goes by its own decimals, whatever its scale. An
// index on the price scale is written like a price, even from 10000 up, where other indices lose
// their decimals. The tick size has a say only below that limit.
SString SIndex::ValueText(double value) const {
    if (kind == IndexKind::User)
        return valueDecimals < 0 ? GetNumberFullFmt(value) : FormatFloat(value, valueDecimals, valueComma);
    const SPriceData* prices = GetCurPriceData();
    if (prices && scaleMode == ScaleMode::FollowPrice)
        return prices->PriceText(value);
    if (std::abs(value) >= kWholeNumbersFrom)
        return GetNumberFmt(value);
    if (prices && prices->HasFineTick())
        return GetTickFullFormat(value, prices->tickSize);
    return GetNumberFullFmt(value);
}

void SIndex::SetExpName(int line, const char* text) {
    if (IsIndexLine(line))
        expName[line] = text;
}

// A line named "Avg n" with n = 20 gives "Avg 20", and nothing is appended because the value is
// already in the title. A line named "Signal" whose expression uses two variables, 12 and 26,
// gives "Signal(12,26)".
SString SIndex::GetExpNameWithVariable(int line) const {
    if (!IsIndexLine(line))
        return {};
    // The index name stands in for a missing line name as it is, without substitution, so its set
    // of used variables stays empty.
    const Substitution title = expName[line].IsEmpty() ? Substitution{name} : Substitute(*this, expName[line].View());
    if (title.used.any())
        return title.text;

    // Only the set is needed here; the substituted expression is thrown away. The arguments then
    // follow the order of the variables, not that of the expression.
    const auto used = Substitute(*this, expression[line].View()).used;
    SString arguments;
    for (int variable = 0; variable < kIndexVariableCount; ++variable)
        if (used[variable])
            arguments.AddSubString(varValue[variable], ',');
    return arguments.IsEmpty() ? title.text : title.text + "(" + arguments + ")";
}

// The titles of the lines are made to be joined: the first shown line carries the symbol and index
// names, and later ones open with a blank instead.
SString SIndex::GetExpTitle(int withName, int withValue, int withSymbol, int line, int position) const {
    if (!IsIndexLine(line))
        return {};
    const bool first = IsFirstShownLine(*this, line);
    CString title = first ? "" : " ";
    if (withName) {
        const SPriceData* prices = GetCurPriceData();
        const SString lineName = GetExpNameWithVariable(line);
        // An index with dates of its own does not follow the bars of the symbol, so the symbol is
        // not named.
        if (first && withSymbol && prices && ownDates.IsEmpty())
            AddWord(title, prices->symbolName);
        // The index name is left out where the line name contains it, which is also the case when
        // the line has no name and falls back on it. With index "MACD", line "Signal" reads "MACD
        // Signal".
        if (first && lineName.Find(name) < 0)
            AddWord(title, name);
        AddWord(title, lineName);
    }
    // The values of signals and shading are codes rather than figures.
    if (withValue && HasValueScale(kind) && values[line].HasValue(position))
        AddWord(title, ValueText(values[line][position]));
    return title;
}

SString SIndex::GetPriceTitle(int withName, int withValue, int bar) const {
    const SPriceData* prices = GetCurPriceData();
    if (!prices)
        return {};
    const PriceChartType type = prices->priceProperty.chartType;
    CString title;
    if (withName) {
        AddWord(title, prices->symbolName);
        // The chart type also fills in for a missing symbol name, so that the title is not left
        // without a name.
        if (IsSpecial(type) || prices->symbolName.IsEmpty())
            AddWord(title, ChartTypeNameTable[static_cast<int>(type)].c_str());
    }
    if (withValue && IsSpecial(type))
        AddOptions(title, prices->priceProperty);
    else if (withValue)
        AddBarPrices(title, *prices, bar);
    // Each word has brought a blank already, so this is a second one. Even a title without words
    // is one blank long, while a missing price series gives an empty text.
    return title + ' ';
}

}  // namespace vela
