// Orders, positions and average prices in an area's picture.
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>

#include "trading/orders/lines.h"

namespace vela {
namespace {

constexpr int kGrabbedWidth = 2;
constexpr int kLabelDrop = 3;
// Added once to the height of a label's box, however many lines the label has.
constexpr int kLabelSlack = 10;
constexpr int kEntrySquare = 3;

// Pen and brush get the same colour, so that the shapes drawn next are outlined and filled alike.
// The width affects the pen alone.
void UseSolid(const SChart& chart, int width, COLORREF colour) {
    chart.memDC->SetPen(PS_SOLID, width, colour);
    chart.memDC->SetBrush(colour);
}

// The box goes straight to the memory DC, so it is moved by the area's origin here, while Line and
// the arrow helpers are given area coordinates. At (50, 20) with a reach of 3 it spans 47 to 53
// and 17 to 23 before the move.
CRect BoxAround(const SChart& chart, int x, int y, int reach) {
    return CRect(x - reach, y - reach, x + reach, y + reach).Moved(chart.Origin());
}

CString ShownIf(int shown, const CString& text) {
    return shown ? text : CString();
}

CString QuantityText(const COrdInfo& record) {
    return ShownIf(record.showQuantity, Formatted("[%d]", record.quantity));
}

// The text is trimmed before it is measured, so blanks left by hidden parts do not widen the box.
// With a text height of 12, a label with a line break gets 2 * 12 + 10 = 34 pixels. The width is
// cut at the right end of the order lines, and the DC's text colour is put back afterwards.
void DrawLabelAt(const SChart& chart, CString text, int left, int top, COLORREF colour) {
    text.TrimRight();
    const int right = std::min(left + chart.GetTextWidth(chart.memDC, text), OrderLineRight(chart));
    const int lineCount = text.Find('\n') >= 0 ? 2 : 1;
    const int bottom = top + lineCount * chart.GetTextHeight(chart.memDC, text) + kLabelSlack;
    const COLORREF previous = chart.memDC->SetTextColor(colour);
    chart.DrawTextIn(text, {left, top, right, bottom}, DT_VCENTER);
    chart.memDC->SetTextColor(previous);
}

// The price is read through the line kind's member pointer, so one routine serves every kind of
// line. The row follows the scale in force, while the column is the same for all marks of the
// area.
void DrawMark(const SChart& chart, const COrdInfo& record, const OrderLineKind& line) {
    const int x = OrderMarkColumn(chart);
    const int y = RowOfPrice(chart, record.*line.price);
    UseSolid(chart, record.lineWidth, line.colour);
    switch (line.mark) {
        case OrderMark::Arrow: chart.DrawOrderRightArrow(x, y, kOrderMarkSize); break;
        case OrderMark::Circle: chart.memDC->Ellipse(BoxAround(chart, x, y, kOrderMarkSize)); break;
        case OrderMark::Square: chart.memDC->Rectangle(BoxAround(chart, x, y, kOrderMarkSize)); break;
    }
}

void DrawPriceLine(const SChart& chart, const COrdInfo& record, const OrderLineKind& line, int width, double tick) {
    const double price = record.*line.price;
    const int left = chart.GetXStart(0, chart.panel->visibleCount);
    const int y = RowOfPrice(chart, price);
    chart.memDC->SetPen(record.lineStyle, width, line.colour);
    // The line kind's label is itself a format that takes side, price and quantity, in that order.
    // A hidden part is passed as an empty string, never left out, so the arguments still match the
    // format.
    chart.Line(chart.memDC, left, y, OrderLineRight(chart) - kOrderMarkSize, y);
    const CString label = Formatted(FromUtf8(line.label).GetString(), ShownIf(record.showSide, record.side).GetString(),
                                    GetTickFullFormat(price, tick).GetString(), QuantityText(record).GetString());
    DrawLabelAt(chart, label, left, y + kLabelDrop, line.colour);
}

// Points at the price from the order strip, or the way to it. True when it is on the scale.
bool DrawStripArrow(const SChart& chart, double price) {
    // Half the left margin past the labels is the middle of the order strip: a label width of 40
    // and a margin of 20 give 50.
    const int middle = chart.leftLabelWidth + chart.panel->leftMargin / 2;
    // The comparisons are strict, so a price exactly on either end of the scale counts as on it
    // and gets the left arrow at its own row.
    if (price > chart.scaleMax) {
        chart.DrawDoubleTopArrow(middle, 0, kOrderMarkSize);
        return false;
    }
    if (price < chart.scaleMin) {
        chart.DrawDoubleBotArrow(middle, RowOfPrice(chart, chart.scaleMin), kOrderMarkSize);
        return false;
    }
    chart.DrawDoubleLeftArrow(chart.leftLabelWidth + 2, RowOfPrice(chart, price), kOrderMarkSize);
    return true;
}

CString OneLineLabel(const COrdInfo& record) {
    // The line break belongs to the date, so a record that hides its date also makes DrawLabelAt
    // reserve one line instead of two.
    const CString when =
        "\n   " + GetTimeFmt(record.dateTime, kDateStyle) + " " + GetTimeFmt(record.dateTime, kTimeStyle);
    return CString(" ") + label::kOpenPosition.c_str() + " " + ShownIf(record.showOrderNo, record.orderNo) + " " +
           ShownIf(record.showCode, record.symbolCode) + " " + ShownIf(record.showSide, record.side) + " " +
           QuantityText(record) + " " + ShownIf(record.showDate, when);
}

}  // namespace

// The average lines replace the lines of the single records; the two are never drawn together. The
// clip stays in force through whichever routine is called.
void SChart::DrawOrdInfo(const SPriceData* data) {
    if (!AreOrdersDrawn(*this))
        return;
    const ScopedClip clip(*memDC, PlotClip());
    UseTitleFont();
    memDC->SetBkMode(TRANSPARENT);
    if (panel->ordInfoList.GetShowAvgPrice())
        DrawOrdInfoAvg();
    else
        DrawOrdPosInfoAll(data);
}

void SChart::DrawOrdInfoAvg() {
    const COrdInfoList& list = panel->ordInfoList;
    for (const AverageLine& line : AverageLines(*this)) {
        const double price = line.average.GetAvgPrice();
        UseSolid(*this, list.avgLineWidth, list.avgLineColor);
        // Called for its drawing as well as its answer: an average off the scale keeps its arrow
        // but gets no line and no entry squares.
        if (!DrawStripArrow(*this, price))
            continue;
        const int row = RowOfPrice(*this, price);
        memDC->SetPen(list.avgLineStyle, list.avgLineWidth, list.avgLineColor);
        Line(memDC, GetXCenter(0, panel->visibleCount), row, OrderLineRight(*this), row);
        // The line's pen may have another style, so the solid pen and the brush are set again
        // before the squares.
        UseSolid(*this, list.avgLineWidth, list.avgLineColor);
        // EntryBar gives -1 for an entry left of the view, which fails the test against drawStart.
        // Without the test EntryColumn would put its square on the first visible bar.
        for (const double date : line.average.GetDate())
            if (const int bar = EntryBar(*this, date); bar >= drawStart && !IsBeforeHistory(*panel, date))
                memDC->Rectangle(BoxAround(*this, EntryColumn(*this, bar), row, kEntrySquare));
    }
}

void SChart::DrawOrdPosInfoAll(const SPriceData* data) {
    const COrdInfoList& list = panel->ordInfoList;
    // Compared by address below, so of two records with equal fields only the one at the grabbed
    // position is drawn wide.
    const COrdInfo* grabbed = list.Get(GrabbedOrderNo(*this));
    for (const COrdInfo& record : list) {
        if (!data || !IsOrderOf(*panel, record, *data) || !IsKindShown(*panel, record.kind))
            continue;
        // One record can have several lines, each with its own mark; the marks are drawn even when
        // the price lines are switched off.
        for (const OrderLineKind& line : kOrderLines) {
            if (!line.BelongsTo(record))
                continue;
            DrawMark(*this, record, line);
            if (list.GetShowPriceLine())
                DrawPriceLine(*this, record, line, &record == grabbed ? kGrabbedWidth : record.lineWidth,
                              data->tickSize);
        }
    }
}

void SChart::DrawOrdInfoAll(const SPriceData* data) {
    const COrdInfo* grabbed = panel->ordInfoList.Get(GrabbedOrderNo(*this));
    // The date of the last bar in view, or of the axis's last bar when the view runs past it:
    // start 90, 20 visible and 100 dates give min(110, 100) - 1 = 99. Records must be dated before
    // it to be drawn.
    const double lastDate = panel->dateAxis[std::min(drawStart + panel->visibleCount, panel->dateAxis.GetSize()) - 1];
    for (const COrdInfo& record : panel->ordInfoList) {
        if (!data || !IsOrderOf(*panel, record, *data) || !(record.dateTime < lastDate))
            continue;
        const int bar = EntryBar(*this, record.dateTime);
        const int left = EntryColumn(*this, bar);
        const int row = RowOfPrice(*this, record.price);
        UseSolid(*this, record.lineWidth, record.lineColor);
        // An entry in view is marked at its own bar. One left of the view is marked in the order
        // strip instead, and is finished there if its price is off the scale.
        if (bar >= 0)
            DrawTopArrow(left, row, kOrderMarkSize);
        else if (!DrawStripArrow(*this, record.price))
            continue;
        // An entry older than the loaded history has no bar for a line to start from, so it keeps
        // its arrow alone.
        if (bar < 1 && IsBeforeHistory(*panel, record.dateTime))
            continue;
        memDC->SetPen(record.lineStyle, &record == grabbed ? kGrabbedWidth : record.lineWidth, record.lineColor);
        Line(memDC, left, row, OrderLineRight(*this), row);
        DrawLabelAt(*this, OneLineLabel(record), left, row, Settings().titleTextColor);
    }
}

void SChart::DrawOrdInfoSpace() {
    if (!panel->ordInfoShow)
        return;
    memDC->SetPen(Settings().borderStyle, Settings().borderWidth, Settings().borderColor);
    memDC->SetBrush(Settings().borderColor);
    FrameRect(memDC, leftLabelWidth, 0, PlotLeft(), height);
}

}  // namespace vela
