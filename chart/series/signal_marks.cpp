// The buy, sell and stop marks of signal indices and of drawing tools.
#include "chart/series/signal_marks.h"

#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <cmath>

#include "chart/series/plot.h"
#include "panel/readouts/value_texts.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {
namespace {

// Distances are in screen pixels, so the gap between a price and its mark does not depend on the
// zoom.
constexpr int kLongMarkDistance = 9;
constexpr int kShortMarkDistance = 3;
constexpr int kTriangleDistance = 18;
constexpr int kToolMarkSize = 4;
constexpr CSize kToolMarkBox{4, 12};
constexpr double kNoPattern = -1.0;

enum class Anchor { Close, Low, High };

// Signals with dates of their own are not numbered as the prices are.
double PriceAt(const SPriceData& data, const SVector& dates, int item, Anchor anchor) {
    // The date decides which bar is meant, and the element's own number stands in when the prices
    // lack that date.
    const int found = data.dateTime.FindPos(dates[item], item);
    const TradedBar bar = Bars::Of(data).At(found >= 0 ? found : item).value_or(TradedBar());
    return anchor == Anchor::Close ? bar.close : anchor == Anchor::Low ? bar.low : bar.high;
}

Anchor BarEndOn(MarkSide side, bool inverted) {
    // On an inverted scale the high is the lower end on the screen, so an upward mark takes the
    // high there and still stands under the bar.
    return (side == kUpward) != inverted ? Anchor::Low : Anchor::High;
}

// These are the prices of the symbol the index refers to, which need not be the selected one that
// the drawing tools use.
const SPriceData& PricesOf(const SChart& chart, const SIndex& index) {
    return chart.panel->priceDataList[index.GetCurIndex()];
}

bool HasAllSignalKinds(const SIndex& index) {
    return index.kind == IndexKind::System || index.kind == IndexKind::UserSignal;
}

bool HasEntryAt(const SIndex& index, int item) {
    return index.values[static_cast<int>(SignalKind::Buy)][item] != 0.0 ||
           index.values[static_cast<int>(SignalKind::Sell)][item] != 0.0;
}

// In an area without its prices, a signal index follows the index that its group number names.
double ValueToMark(const SChart& chart, const SIndex& index, int n, int item, MarkSide side) {
    if (index.shareGroup == -1 || chart.GetPriceIndex(n) != -1)
        return MarkPrice(chart, index, item, side);
    // The first shown line of the followed index gives the height.
    if (const SIndex* followed = chart.IndexAt(index.shareGroup))
        for (int line = 0; line < kIndexLineCount; ++line)
            if (followed->lineShown[line] == 1)
                return followed->values[line][item];
    // With no index or shown line to follow, the mark goes to the middle of the scale.
    return (chart.scaleMin + chart.scaleMax) / 2;
}

void DrawTriangle(const SChart& chart, CPoint price, MarkSide side, int size) {
    // Takes the price point itself and adds the distance here, whereas DrawArrow and DrawStop
    // expect a tip that has been moved already. Rows grow downward, so adding puts the triangle
    // under the price.
    if (side == kUpward)
        chart.DrawUpTriangle(price.x, price.y + kTriangleDistance, size);
    else
        chart.DrawDownTriangle(price.x, price.y - kTriangleDistance, size);
}

void DrawArrow(const SChart& chart, CPoint tip, MarkSide side, int size) {
    if (side == kUpward)
        chart.DrawBuy(tip.x, tip.y, size);
    else
        chart.DrawSell(tip.x, tip.y, size);
}

void DrawStop(const SChart& chart, CPoint at, MarkSide side, int size, double signal) {
    if (side == kUpward)
        chart.DrawBuyStop(at.x, at.y, size, signal);
    else
        chart.DrawSellStop(at.x, at.y, size, signal);
}

void DrawMark(const SChart& chart, const Plot& plot, const SIndex& index, int n, int line, VisibleItem at) {
    // Half the bar spacing, within limits: a spacing of 20 gives 10, one of 6 is raised to 4 and
    // one of 40 is held at 14.
    const int size = std::clamp(ToPixel(chart.Settings().barSpacing) / 2, 4, 14);
    const MarkSide side = SideOfMark(index, line);
    if (index.kind == IndexKind::UserSignal) {
        // User signals stand at the bar's end even where the chart shows closes only, which is why
        // MarkPrice is not used.
        const double price =
            PriceAt(PricesOf(chart, index), index.GetDate(), at.item, BarEndOn(side, chart.invertScale));
        return DrawTriangle(chart, plot.PointOf(at.slot, price), side, size);
    }

    CPoint tip = plot.PointOf(at.slot, ValueToMark(chart, index, n, at.item, side));
    tip.y += MarkOffset(index, line);
    chart.UseColour(index.lineColor[line]);
    const double signal = index.values[line][at.item];
    // Values from kStopKindUnit up are stops, and the value goes on to the stop's drawing; smaller
    // ones are plain arrows.
    if (signal < kStopKindUnit)
        return DrawArrow(chart, tip, side, size);
    // An entry on the same bar has an arrow of its own, so the stop moves away from the price by
    // one mark size: down for an upward mark, up for a downward one.
    if (HasEntryAt(index, at.item))
        tip.y += side * size;
    DrawStop(chart, tip, side, size, signal);
}

// Stops at the first mark for which `visit` answers true, and returns its element; -1 when none does.
template <class Visit>
int FindToolMark(const SChart& chart, const SVector& dates, const SVector& signals, Visit visit) {
    // Drawing and hit testing both go through this walk, so a click is tested against the very
    // points where the marks were put. The points handed to `visit` include the distance from the
    // price.
    const SPriceData* data = chart.panel->priceDataList.GetCurSlectedData();
    if (!data)
        return -1;
    // This changes the shared DC even when the call comes from a hit test that draws nothing.
    chart.memDC->SetROP2(R2_COPYPEN);
    const Plot plot(chart);
    const bool onCloses = data->priceProperty.chartType == PriceChartType::CloseLine;
    for (const auto [slot, item] : chart.VisibleItems(dates, signals)) {
        if (signals[item] == 0.0 || std::isnan(signals[item]))
            continue;
        // The sign alone picks the side; zero and NaN were skipped above.
        const MarkSide side = signals[item] > 0.0 ? kUpward : kDownward;
        const Anchor anchor = onCloses ? Anchor::Close : BarEndOn(side, chart.invertScale);
        if (visit(plot.PointOf(slot, PriceAt(*data, dates, item, anchor)) + CPoint(0, side * kLongMarkDistance), side))
            return item;
    }
    return -1;
}

}  // namespace

bool IsSignal(const SIndex& index, int line, int item) {
    const double value = index.values[line][item];
    // Zero, a missing element and NaN all mean no signal. Candle pattern indices have -1 as well
    // for a bar without a pattern, which would otherwise pass as non-zero.
    return value != 0.0 && index.values[line].HasValue(item) && !std::isnan(value) &&
           !(index.kind == IndexKind::CandlePattern && value == kNoPattern);
}

MarkSide SideOfMark(const SIndex& index, int line) {
    if (!HasAllSignalKinds(index))
        return index.displayType[0] == IndexDisplayType::MarkUp ? kUpward : kDownward;
    const auto kind = static_cast<SignalKind>(line);
    // Opening a long trade and closing a short one are both purchases, and both point up.
    return kind == SignalKind::Buy || kind == SignalKind::SellClear ? kUpward : kDownward;
}

int MarkOffset(const SIndex& index, int line) {
    // Relies on the order of SignalKind: kinds listed before Sell get the long distance, the rest
    // the short one. Sell itself gives -1 * 3 = -3, so its tip is 3 pixels above the price.
    const bool ofLongTrade = static_cast<SignalKind>(line) < SignalKind::Sell;
    return SideOfMark(index, line) * (ofLongTrade ? kLongMarkDistance : kShortMarkDistance);
}

double MarkPrice(const SChart& chart, const SIndex& index, int item, MarkSide side) {
    const SPriceData& data = PricesOf(chart, index);
    // The period matters as well as the chart type in deciding whether just closes are visible.
    const bool onCloses = ShowsCloseOnly(data, chart.panel->chartPeriod);
    return PriceAt(data, index.GetDate(), item, onCloses ? Anchor::Close : BarEndOn(side, chart.invertScale));
}

void SChart::DrawBuySell(const SIndex* index, int n) {
    if (!index)
        return;
    // Has to come before the Plot, which takes its scales once, when it is made.
    SetMinMax(GetPriceIndex(n));
    const Plot plot(*this);
    const SVector& dates = index->GetDate();
    const int lineCount = HasAllSignalKinds(*index) ? kSignalKindCount : 1;
    for (const VisibleItem at : VisibleItems(dates, dates))
        for (int line = 0; line < lineCount; ++line)
            if (IsSignal(*index, line, at.item))
                DrawMark(*this, plot, *index, n, line, at);
    // The squares invert what is beneath them, so they follow the marks.
    if (n == selectedIndex)
        DrawSelectIndex(n);
}

void SChart::DrawBuySell() {
    for (int n = 0; n < indexCount; ++n)
        if (IsDrawnAsMarks(indices[n]->kind))
            DrawBuySell(indices[n], n);
}

void SChart::DrawSignal(const SVector& dates, const SVector& signals, COLORREF buyColour, COLORREF sellColour) {
    FindToolMark(*this, dates, signals, [&](CPoint tip, MarkSide side) {
        UseColour(side == kUpward ? buyColour : sellColour);
        DrawArrow(*this, tip, side, kToolMarkSize);
        // Answering false keeps the walk going through all visible marks.
        return false;
    });
}

int SChart::ContainedSignal(int atX, int atY, const SVector& dates, const SVector& signals) const {
    return FindToolMark(*this, dates, signals, [&](CPoint tip, MarkSide side) {
        // The box starts at the tip and extends away from the price. With the origin at 0, an
        // upward tip at (100, 50) takes clicks from x 98 to 101 and y 50 to 61.
        const CPoint corner(tip.x - kToolMarkBox.cx / 2, side == kUpward ? tip.y : tip.y - kToolMarkBox.cy);
        // Tips are in the area's coordinates and the click is not, hence the origin.
        return CRect(corner + Origin(), kToolMarkBox).PtInRect({atX, atY});
    });
}

}  // namespace vela
