/*
 * Takes in the bars of a symbol, answers for their range and lists the settings to be stored. New
 * values go straight into the series through UpdateData, while older bars are collected by
 * InsertData and put in front together by InsertDataEnd. The corrections are kept by bar position,
 * so they are taken back before the bars move and dropped when the bars are cleared. The formulas
 * of the averages are derived from the chart options and have to be built again whenever these are
 * loaded.
 */
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <numeric>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

// Fields from CorrectionRate on do not hold one value per bar, and so have no say in how many bars
// are being inserted.
constexpr int kBarFieldCount = static_cast<int>(PriceField::CorrectionRate);

// From red for the shortest average to violet for the longest.
constexpr COLORREF kRainbow[4][kIndexLineCount] = {
    {RGB(230, 40, 40), RGB(236, 70, 34), RGB(242, 100, 26), RGB(246, 130, 16), RGB(244, 160, 8)},
    {RGB(226, 184, 0), RGB(190, 192, 10), RGB(146, 190, 28), RGB(98, 182, 48), RGB(50, 172, 76)},
    {RGB(16, 166, 116), RGB(0, 162, 158), RGB(0, 150, 194), RGB(14, 128, 216), RGB(36, 102, 224)},
    {RGB(62, 78, 220), RGB(92, 60, 208), RGB(120, 50, 194), RGB(146, 44, 180), RGB(170, 42, 164)},
};

constexpr int kFallbackAveragePeriod = 10;
constexpr double kSmallestUnit = 1e-12;
constexpr double kLargestUnit = 1e9;

// Halves the bars until each piece is free of zeros or made of them, so a halt costs a few look-ups however long.
ValueRange RangeWithoutZeros(const SVector& series, int from, int to) {
    const ValueRange whole = series.GetRange(from, to);
    if (whole.min != 0.0)
        return whole;
    if (whole.max == 0.0)
        return {};
    // A single bar has equal minimum and maximum, so one of the returns above ends the halving.
    // Lows of 0, 5 and 7 split into the first two and the last; the first two split again, the
    // lone 0 gives an empty range, and the result is 5 to 7.
    const int middle = std::midpoint(from, to);
    ValueRange range = RangeWithoutZeros(series, from, middle);
    range.Include(RangeWithoutZeros(series, middle + 1, to));
    return range;
}

}  // namespace

SPriceData::SPriceData() {
    for (std::size_t i = 0; i < multiAverages.size(); ++i)
        std::ranges::copy(kRainbow[i], multiAverages[i].lineColor.begin());
    SetMultiAverageFormulas();
}

// The period runs on from one index into the next instead of starting over: a first period of 5
// and a step of 10 give 5, 15, 25 and so on through all the lines.
void SPriceData::SetMultiAverageFormulas() {
    const auto& options = priceProperty.Style(PriceChartType::MultiAverage).options;
    long period = AnsiStringToInt(options[0].value, kFallbackAveragePeriod);
    const long step = AnsiStringToInt(options[1].value, kFallbackAveragePeriod);
    for (SIndex& averages : multiAverages) {
        for (SString& expression : averages.expression) {
            expression = Formatted("Avg(C,%ld)", period);
            period += step;
        }
    }
}

SString SPriceData::GetSymbolInfo() const {
    // With one of the two empty, joining them yields the other, without empty brackets.
    if (symbolName.IsEmpty() || symbolCode.IsEmpty())
        return symbolName + symbolCode;
    return symbolName + " (" + symbolCode + ")";
}

void SPriceData::UpdateData(PriceField field, double value, int back) {
    if (SVector* series = Series(field))
        series->Update(value, back);
}

// Counts back from the newest bar: of 100 bars, 0 reads position 99. A field without a series or a
// negative count gives 0.
double SPriceData::GetData(PriceField field, int back) const {
    const SVector* series = Series(field);
    return series && back >= 0 ? (*series)[series->GetSize() - 1 - back] : 0.0;
}

// The value only waits here; the series are unchanged until InsertDataEnd.
void SPriceData::InsertData(PriceField field, double value) {
    if (Series(field))
        inserted_[static_cast<int>(field)].push_back(value);
}

// The field with the most values sets the count, and InsertDataEnd fills the shorter ones up with
// zeros.
int SPriceData::GetInsertCount() const {
    std::size_t count = 0;
    for (int code = 0; code < kBarFieldCount; ++code)
        count = std::max(count, inserted_[code].size());
    return static_cast<int>(count);
}

// On failure the series keep their bars and the collected values stay, so the call can be
// repeated. With nothing collected it succeeds without touching the corrections.
bool SPriceData::InsertDataEnd() try {
    if (std::ranges::all_of(inserted_, [](const auto& values) { return values.empty(); }))
        return true;
    const int count = GetInsertCount();
    // A series that already has bars takes part even without new values. It gets zeros in front,
    // or its bars would no longer line up with those of the other series.
    const auto takes = [&](int code) {
        return !inserted_[code].empty() || !Series(static_cast<PriceField>(code))->IsEmpty();
    };
    // All the memory first, so that the series take the older bars together or not at all.
    for (int code = 0; code < kPriceFieldCount; ++code) {
        if (!takes(code))
            continue;
        SVector& series = *Series(static_cast<PriceField>(code));
        // The size is subtracted from the limit because adding it to the count could overflow.
        if (count > SVector::kMaxSize - series.GetSize() || !series.Reserve(series.GetSize() + count))
            return false;
        // The resize further down then needs no memory, at a point where a failure would leave
        // some series longer than others.
        inserted_[code].reserve(count);
    }
    // The corrections are kept by position, and the positions are about to move.
    ApplyCorrections({}, {});
    correctionMark = 1;

    const auto& keys = inserted_[static_cast<int>(PriceField::DateTime)];
    // The first and last date decide for all the fields, since they must be turned round together.
    // Without dates the values are taken as oldest first.
    const bool newestFirst = !keys.empty() && keys.front() > keys.back();
    for (int code = 0; code < kPriceFieldCount; ++code) {
        if (!takes(code))
            continue;
        std::vector<double>& older = inserted_[code];
        // The zeros have to be added before the reversal, so that they land on the oldest bars:
        // for 3 bars, 9 and 8 with the newest first become 9, 8, 0 and then 0, 8, 9.
        older.resize(count);
        if (newestFirst)
            std::ranges::reverse(older);
        Series(static_cast<PriceField>(code))->Insert(0, older);
    }
    inserted_ = {};
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

// Empties what came from the market and keeps the settings, such as symbol, period and chart
// style.
void SPriceData::ClearData() {
    for (SVector* series : FormulaVariableOrder())
        series->ClearData();
    for (SVector& input : correctionInputs_)
        input.ClearData();
    for (SIndex& averages : multiAverages)
        averages.ClearData();
    if (srLines)
        srLines->ClearMarketValues();
    inserted_ = {};
    // Dropped rather than undone, as the bars they applied to are gone.
    corrections_ = {};
    // Its inputs are empty by now, so this clears the events and the mark of an action still
    // ahead.
    FindEvents();
    SetDrawRange(0, 0);
    correctionMark = newBar = realTickCount = lastRealKind = realSource = 0;
    heldVolume = 0.0;
}

void SPriceData::SetDrawRange(int from, int to) {
    for (SVector* series : FormulaVariableOrder()) {
        series->drawFirst = from;
        series->drawLast = to;
    }
}

ValueRange SPriceData::GetPriceRange(int from, int to) const {
    // A feed of closes alone has no highs and lows.
    ValueRange range = close.GetRange(from, to);
    // Among positive closes a high or low of 0 is no price: the symbol was halted.
    const bool positive = range.min > 0.0;
    // Where the closes reach 0 or less, a 0 is a price like any other and stays in the range.
    for (const SVector* series : {&high, &low})
        range.Include(positive ? RangeWithoutZeros(*series, from, to) : series->GetRange(from, to));
    return range;
}

// The lines come into being with the first value set; a number out of range creates nothing.
void SPriceData::SetSRLineValue(int line, double value) {
    if (line < 0 || line >= kSRLineCount)
        return;
    if (!srLines)
        srLines.emplace();
    srLines->SetValue(line, value);
}

void SPriceData::ListFields(FieldList& field) {
    field("SymbolID", symbolID);
    field("MarketType", marketType);
    field("SymbolName", symbolName);
    field("SymbolCode", symbolCode);
    field("LookupName", lookupName);
    ListCode(field, "Period", period, ChartPeriod::Month);
    field.Within("Cycle", cycle, 0.0, kLargestUnit);
    field.Within("TickSize", tickSize, kSmallestUnit, kLargestUnit);
    ListSwitch(field, "BlShowPriceChart", showPriceChart);
    field.Nested("Price.", priceProperty);
    // The formulas are not stored themselves. The options they are made from have arrived only
    // with the price settings above, so this cannot come earlier.
    if (field.IsLoading())
        SetMultiAverageFormulas();

    // While storing, the flag equals the state and nothing changes. While loading, it creates or
    // removes the lines first, so that the nested fields have an object to go into.
    bool hasLines = srLines.has_value();
    field("BlHasLines", hasLines);
    if (hasLines != srLines.has_value())
        srLines = hasLines ? std::optional(SSRLines()) : std::nullopt;
    if (srLines)
        field.Nested("Lines.", *srLines);
}

}  // namespace vela
