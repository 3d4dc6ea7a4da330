// An index's binding to its prices, its series and their range.
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

// Buy, buy clear, sell, sell clear.
constexpr PerLine<COLORREF> kSignalColors{kRisingColor, RGB(240, 140, 0), kFallingColor, RGB(0, 160, 150), kGrey};
// Pale, because they shade the background.
constexpr COLORREF kBullColor = RGB(255, 236, 236);
constexpr COLORREF kBearColor = RGB(232, 240, 255);

ValueRange PriceChartRange(const SIndex& index, int from, int to) {
    const SPriceData* prices = index.GetCurPriceData();
    if (!prices)
        return {};
    const PriceChartType type = prices->priceProperty.chartType;
    // Counter-clock and column charts are scaled by the index's own lines; other types use the
    // range of the prices.
    if (type != PriceChartType::CounterClock && !IsColumnChart(type))
        return prices->GetPriceRange(from, to);
    ValueRange range = index.values[kColumnStartLine].GetRange(from, to);
    // A column spans from its start value to its end value, so both lines count.
    if (IsColumnChart(type))
        range.Include(index.values[kColumnEndLine].GetRange(from, to));
    return range;
}

// Gains pile up above zero and losses below it.
ValueRange StackRange(const PerLine<SVector>& lines, int from, int to) {
    ValueRange range;
    const int last = std::min(to, lines[0].GetSize() - 1);
    for (int position = std::max(from, lines[0].GetStartIndex()); position <= last; ++position) {
        // Both sums start at zero, so each bar visited brings zero into the range. Lines of 3, -1
        // and 2 give 5 above and -1 below.
        double above = 0.0;
        double below = 0.0;
        for (const SVector& line : lines)
            if (line.HasValue(position) && std::isfinite(line[position]))
                (line[position] < 0.0 ? below : above) += line[position];
        range.Include(above);
        range.Include(below);
    }
    return range;
}

}  // namespace

SIndex::SIndex(const char* indexName, IndexKind indexKind) {
    name = indexName;
    // The price chart's name, in any case, overrides the kind passed in.
    kind = name.CompareNoCase(kPriceChartName) == 0 ? IndexKind::Price : indexKind;
    if (IsDrawnAsMarks(kind))
        lineColor = kSignalColors;
    if (kind == IndexKind::BullBear) {
        lineColor[0] = kBullColor;
        lineColor[1] = kBearColor;
    }
}

void SIndex::SetData(SPriceDataList& list, int id) {
    if (list_ != list.self_)
        list_ = list.self_;
    // An id of -1 stands for the current selection, which is resolved here once: choosing other
    // data later does not change symbolID. With nothing selected it stays -1.
    const SPriceData* selected = id == -1 ? list.GetCurSlectedData() : nullptr;
    symbolID = selected ? selected->symbolID : id;
}

SPriceData* SIndex::GetCurPriceData() const {
    const int n = GetCurIndex();
    return n < 0 ? nullptr : &(*BoundList())[n];
}

// Own dates win as soon as there are any, then those of the bound prices. With neither, the empty
// ownDates is returned, so the reference is valid in each case. GetChartPeriod chooses by the same
// test, which keeps dates and period from the same source.
SVector& SIndex::GetDate() {
    SPriceData* prices = ownDates.IsEmpty() ? GetCurPriceData() : nullptr;
    return prices ? prices->dateTime : ownDates;
}

const SVector& SIndex::GetDate() const {
    return const_cast<SIndex*>(this)->GetDate();
}

ChartPeriod SIndex::GetChartPeriod() const {
    const SPriceData* prices = ownDates.IsEmpty() ? GetCurPriceData() : nullptr;
    return prices ? prices->period : period;
}

bool SIndex::AddData(int line, double value) {
    // A line number out of range is ignored and counts as success; false means that the line
    // itself did not take the value.
    return !IsIndexLine(line) || values[line].Add(value);
}

void SIndex::UpdateData(int line, double value) {
    if (IsIndexLine(line))
        values[line].Update(value, 0);
}

// The binding to the prices stays, so GetDate falls back to their dates once ownDates is empty.
void SIndex::ClearData() {
    for (SVector& line : values)
        line.ClearData();
    ownDates.ClearData();
    realTickCount = 0;
    SetCalcInit();
}

void SIndex::SetDrawRange(int from, int to) {
    // Set on ownDates and not through GetDate, which could return the dates of the bound prices.
    ownDates.drawFirst = from;
    ownDates.drawLast = to;
    for (SVector& line : values) {
        line.drawFirst = from;
        line.drawLast = to;
    }
}

ValueRange SIndex::GetRange(int from, int to) const {
    if (kind == IndexKind::Price)
        return PriceChartRange(*this, from, to);
    ValueRange range;
    bool stacked = false;
    for (int line = 0; line < kIndexLineCount; ++line) {
        if (!lineShown[line] || values[line].IsEmpty())
            continue;
        range.Include(values[line].GetRange(from, to));
        stacked |= displayType[line] == IndexDisplayType::StackedBar;
    }
    // Stacked bars reach further than their single lines: 3 and 2 on one bar need a range up to 5.
    if (stacked)
        range.Include(StackRange(values, from, to));
    return range;
}

}  // namespace vela
