/*
 * Decides which orders and average lines an area shows and turns their prices and dates into rows
 * and columns, so that drawing and hit tests agree. A record's symbol code leads to a shown price
 * chart through OrderChartOf; UseOrderScale then recalls that chart's range, and RowOfPrice reads
 * it. The scale is therefore shared state of the area, and must be set before a row is asked for.
 * A grabbed order is recognised by its fields, since its place in the list can change during a
 * drag.
 */
#include "trading/orders/lines.h"

#include <veladraw/velalib/market.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "panel/refusal.h"

namespace vela {
namespace {

bool IsShownPriceChart(const SChart& chart, int n) {
    const SIndex* index = chart.IndexAt(n);
    return index && index->kind == IndexKind::Price && index->shown && index->GetCurPriceData();
}

// Names and codes pass through the same filter in the same order, so equal positions in the two
// lists mean the same price chart; AverageLines relies on that. Charts that are not shown are
// included too.
SAnsiStringList OfPriceCharts(const SChart& chart, SString SPriceData::*text) {
    SAnsiStringList texts;
    for (const SIndex* index : chart.Indices())
        if (const SPriceData* data = index->GetCurPriceData(); data && index->kind == IndexKind::Price)
            texts.Add(data->*text);
    return texts;
}

}  // namespace

SAnsiStringList SChart::GetPriceSymbolNmList() const try {
    return OfPriceCharts(*this, &SPriceData::symbolName);
} catch (...) {
    return Refused(*this, SAnsiStringList());
}

SAnsiStringList SChart::GetPriceSymbolCdList() const try {
    return OfPriceCharts(*this, &SPriceData::symbolCode);
} catch (...) {
    return Refused(*this, SAnsiStringList());
}

// The number may come from panel state that names no line; that gives null.
const OrderLineKind* OrderLineOf(int part) {
    const auto* line = std::ranges::find(kOrderLines, static_cast<OrderLinePart>(part), &OrderLineKind::part);
    return line != std::end(kOrderLines) ? line : nullptr;
}

bool AreOrdersDrawn(const SChart& chart) {
    const SPanel& panel = *chart.panel;
    // Orders are drawn only in the pass that puts the prices over the indices.
    return panel.ordInfoShow && !panel.specialMode && chart.visible && chart.Settings().priceOverIndices;
}

bool IsOrderOf(const SPanel& panel, const COrdInfo& record, const SPriceData& data) {
    return record.symbolCode == data.symbolCode && record.account == panel.curFXAcctNo;
}

bool IsKindShown(const SPanel& panel, OrderKind kind) {
    // Positions follow one switch, pending and exit orders the other, and a record of another kind
    // is shown whatever the switches say.
    if (kind == OrderKind::Position)
        return panel.ordInfoList.GetShowUnClear();
    return (kind != OrderKind::Pending && kind != OrderKind::Exit) || panel.ordInfoList.GetShowEntry();
}

// The quantity and the limit and stop prices are left out, so an order still counts as the same
// after they change. A change of its main price makes it another order.
bool IsSameOrder(const COrdInfo& a, const COrdInfo& b) {
    return a.orderNo == b.orderNo && a.account == b.account && a.symbolCode == b.symbolCode && a.kind == b.kind &&
           a.side == b.side && a.dateTime == b.dateTime && a.price == b.price && a.textA == b.textA &&
           a.textB == b.textB;
}

int GrabbedOrderNo(const SChart& chart) {
    const COrdInfoList& list = chart.panel->ordInfoList;
    if (chart.grabbedOrder < 0)
        return -1;
    const auto isGrabbed = [&](const COrdInfo& record) { return IsSameOrder(record, chart.grabbedRecord); };
    // The remembered place is tried first, which keeps the right one of two equal records. If a
    // record before it was removed, the search finds number 4 at 3; if the order itself is gone,
    // the result is -1.
    if (const COrdInfo* inPlace = list.Get(chart.grabbedOrder); inPlace && isGrabbed(*inPlace))
        return chart.grabbedOrder;
    const auto moved = std::ranges::find_if(list, isGrabbed);
    return moved != list.end() ? static_cast<int>(moved - list.begin()) : -1;
}

SChart* GrabbingArea(const SPanel& panel) {
    if (!panel.specialMode)
        for (const auto& area : panel.Areas())
            if (area->grabbedOrder >= 0)
                return area.get();
    return nullptr;
}

// The chart that the left labels belong to has first claim, then the price chart that goes with
// it, then the first one shown. -1 means that the area shows no price chart.
int OrderPriceIndex(const SChart& chart) {
    for (const int n : {chart.leftLabelIndex, chart.GetPriceIndex(chart.leftLabelIndex)})
        if (IsShownPriceChart(chart, n))
            return n;
    for (int n = 0; n < chart.indexCount; ++n)
        if (IsShownPriceChart(chart, n))
            return n;
    return -1;
}

int OrderChartOf(const SChart& chart, const CString& symbolCode) {
    for (int n = 0; n < chart.indexCount; ++n)
        if (IsShownPriceChart(chart, n) && chart.indices[n]->GetCurPriceData()->symbolCode == symbolCode)
            return n;
    return -1;
}

const SPriceData* UseOrderScale(SChart& chart, int n) {
    if (!IsShownPriceChart(chart, n))
        return nullptr;
    // Changes the area's current range, which stays in force for whatever is measured or drawn
    // next.
    chart.RecallMinMax(n);
    return chart.GetCurPriceData(n);
}

// The one gate for reaching a record by number: it must exist, be drawn in this area, match the
// account and a shown price chart, and be of a shown kind. In average mode no record passes,
// because the lines on the window then stand for no single one.
const COrdInfo* ReachableOrder(const SChart& chart, int n) {
    const SPanel& panel = *chart.panel;
    const COrdInfo* record = panel.ordInfoList.Get(n);
    if (!record || !AreOrdersDrawn(chart) || panel.ordInfoList.GetShowAvgPrice())
        return nullptr;
    const SPriceData* data = chart.GetCurPriceData(OrderChartOf(chart, record->symbolCode));
    return data && IsOrderOf(panel, *record, *data) && IsKindShown(panel, record->kind) ? record : nullptr;
}

const SPriceData* UseScaleOf(SChart& chart, const COrdInfo& record) {
    return UseOrderScale(chart, OrderChartOf(chart, record.symbolCode));
}

std::vector<AverageLine> AverageLines(const SChart& chart) {
    const SPanel& panel = *chart.panel;
    const SAnsiStringList names = chart.GetPriceSymbolNmList();
    const SAnsiStringList codes = chart.GetPriceSymbolCdList();
    std::vector<AverageLine> lines;
    for (int i = 0; i < names.GetSize(); ++i) {
        // Some hosts name a symbol "code side"; records themselves carry the code only.
        std::optional<COrdInfoAvg> average = panel.ordInfoList.FindAverage(panel.curFXAcctNo + names[i]);
        if (!average)
            average = panel.ordInfoList.FindAverage(panel.curFXAcctNo + codes[i]);
        if (average)
            lines.push_back({names[i], *average});
    }
    return lines;
}

bool IsOrderPrice(double price, const SPriceData& data) {
    // Must come first, since an infinite price would pass the test for a positive one.
    if (!std::isfinite(price))
        return false;
    // The prices shown, so that the history's length does not enter a mouse move.
    return price > 0.0 ||
           (data.marketType != kSharesMarket && data.GetBarCount() > 0 && data.GetPriceRange().min <= 0.0);
}

// Right only while the scale of the price's own symbol is in force.
int RowOfPrice(const SChart& chart, double price) {
    return chart.GetYPos(price, chart.scaleMin, chart.scaleMax);
}

const OrderLineKind* OrderLineAt(const ValueScale& rows, const COrdInfo& record, int y) {
    // The other lines are tried before the main one, so a stop on the same row as its order's main
    // price is the one picked. With the order reversed it could not be reached there.
    for (const bool main : {false, true})
        for (const OrderLineKind& line : kOrderLines)
            if (line.IsMain() == main && line.BelongsTo(record) && IsOnOrderRow(y, rows.Y(record.*line.price)))
                return &line;
    return nullptr;
}

int OrderLineRight(const SChart& chart) {
    // The lines reach at least the centre of the last visible bar, even where the chart's width
    // ends before it.
    return std::max(chart.PlotLeft() + chart.GetChartWidth(), chart.GetXCenter(0, chart.panel->visibleCount));
}

int OrderMarkColumn(const SChart& chart) {
    return chart.PlotRight() - kOrderMarkInset;
}

bool IsBeforeHistory(const SPanel& panel, double dateTime) {
    return dateTime < panel.priceDataList.GetCurSlectedData()->dateTime[0];
}

// Gives the bar of an entry, or a negative number when it lies left of the view or before the
// history. Callers test for that before they mark a bar.
int EntryBar(const SChart& chart, double dateTime) {
    const SVector& axis = chart.panel->dateAxis;
    const int exact = axis.FindPos(dateTime, chart.drawStart);
    if (exact >= 0 || IsBeforeHistory(*chart.panel, dateTime))
        return exact;
    const int before = axis.FindPosFromLast(dateTime);
    if (before < chart.drawStart)
        return -1;
    // A time between two bars goes to the later one, but not to the axis's last bar: with 100
    // dates, 97 becomes 98, while 98 stays 98 because 99 is the last.
    return before + 1 < axis.GetSize() - 1 ? before + 1 : before;
}

int EntryColumn(const SChart& chart, int entryBar) {
    // An entry left of the view starts at the first visible column: with drawStart 100, bar 103
    // gives column 3 and bar -1 gives column 0.
    return chart.GetXCenter(std::max(entryBar - chart.drawStart, 0), chart.panel->visibleCount);
}

}  // namespace vela
