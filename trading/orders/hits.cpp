// The order under the mouse, and its tool tip.
#include <algorithm>
#include <optional>

#include "chart/drawn_ranges.h"
#include "panel/refusal.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

// How far from the plot's top or bottom the mouse still hits a strip arrow that stands for a price
// off the scale.
constexpr int kStripArrowHeight = 8;

// The plot and the order strip.
bool InReach(const SChart& chart, int x, int y) {
    // Row 0 is outside, and so is the column at the label width itself; the plot's right edge is
    // inside.
    return y >= 1 && y < chart.height && x > chart.leftLabelWidth && x <= chart.PlotRight();
}

bool InOrderStrip(const SChart& chart, int x) {
    return x > chart.leftLabelWidth && x < chart.PlotLeft();
}

// UseOrderScale comes before the loop because ContainedOrdInfoAvg measures rows on the scale in
// force. It changes the chart, which is why the chart is not const here. Where average lines
// overlap, the first in the list wins.
std::optional<AverageLine> AverageAt(SChart& chart, int x, int y) {
    if (AreOrdersDrawn(chart) && UseOrderScale(chart))
        for (const AverageLine& line : AverageLines(chart))
            if (chart.ContainedOrdInfoAvg(x, y, line.average.GetAvgPrice()))
                return line;
    return std::nullopt;
}

// On the average line at that price, as ContainedOrdInfoAvg tells on the scale in force.
bool IsOnAverageRow(const SChart& chart, const AreaPicture::Scale& scale, CPoint at, double price) {
    // Works from the picture's own scale and leaves the chart's scale alone. The branches must
    // stay in step with ContainedOrdInfoAvg.
    const int row = scale.rows.Y(price);
    if (!InOrderStrip(chart, at.x))
        return IsOnOrderRow(at.y, row);
    // In the strip the hit band lies on the row and above it: row 50 accepts 48 to 50.
    if (at.y >= row - 2 && at.y <= row)
        return true;
    if (row <= 1)
        return at.y >= 0 && at.y <= kStripArrowHeight;
    const int bottom = scale.rows.Y(scale.range.min);
    // A price below the scale has its arrow at the bottom of the range. With the bottom at 200 and
    // the price's row at 260, the mouse hits from 192 to 199.
    return bottom < row - 1 && at.y >= bottom - kStripArrowHeight && at.y < bottom;
}

// An average line has no record behind it, so one is made up from its name: "ABC Buy" gives the
// code "ABC" and the side "Buy", and a name without a blank is all code with an empty side. The
// fields not set here keep their defaults.
COrdInfo RecordOf(const AverageLine& line, const CString& account) {
    const int blank = line.symbolName.Find(' ');
    COrdInfo record;
    record.price = line.average.GetAvgPrice();
    record.account = account;
    record.symbolCode = blank < 0 ? CString(line.symbolName) : line.symbolName.Left(blank).Trim();
    record.side = blank < 0 ? CString() : line.symbolName.Mid(blank).Trim();
    return record;
}

CString ToolTipHeader(const COrdInfoList& list, const COrdInfo& record, const OrderLineKind& line) {
    if (record.kind == OrderKind::Exit)
        return "청산주문내역"_kr;
    const bool isPosition = record.kind == OrderKind::Position;
    if (!line.IsMain())
        return isPosition ? "청산S/L내역"_kr : "신규주문내역"_kr;
    // The prices are compared exactly, so records that differ in the last decimal are not counted
    // together.
    const auto atThatPrice = static_cast<int>(std::ranges::count(list, record.price, &COrdInfo::price));
    return CString(isPosition ? "포지션내역 "_kr : "신규주문내역 "_kr) + Formatted("(%d 건)"_kr, atThatPrice);
}

// The text depends on both the record's kind and the line under the mouse. A position's main line
// speaks of a holding, with its remaining quantity and fill price; its other lines speak of a
// closing order and leave out side and price.
CString ToolTipOf(const COrdInfoList& list, const COrdInfo& record, const OrderLineKind& line, const SPriceData& data) {
    const bool isExit = record.kind == OrderKind::Exit;
    const bool isPosition = record.kind == OrderKind::Position;
    const bool isHolding = isPosition && line.IsMain();
    const bool isStopOfHolding = isPosition && !line.IsMain();

    CString text = ToolTipHeader(list, record, line);
    text += "\n--------------------";

    const auto add = [&](const char* label, const CString& value) { text += CString("\n") + label + value; };
    add(isPosition ? "체결번호  : "_kr : "주문번호  : "_kr, record.orderNo);
    if (!isExit && !isStopOfHolding)
        add("매매구분  : "_kr, record.side);
    add(isHolding ? "잔고수량  : "_kr : "주문수량  : "_kr, Formatted("%d", record.quantity));
    if (!isStopOfHolding)
        add(isHolding ? "체결가격  : "_kr : "주문가격  : "_kr, data.PriceText(record.price));
    // A limit or stop of zero counts as not set and gets no line in the text.
    if (!isExit && record.limitPrice > 0.0)
        add("Limit가격 : "_kr, data.PriceText(record.limitPrice));
    if (!isExit && record.stopPrice > 0.0)
        add("Stop가격  : "_kr, data.PriceText(record.stopPrice));
    return text;
}

}  // namespace

int SChart::ContainedOrdInfoNo(int atX, int atY) {
    if (!InReach(*this, atX, atY))
        return -1;
    // In average mode the 0 only says that a line was hit; it is not a position in the record
    // list.
    if (panel->ordInfoList.GetShowAvgPrice())
        return AverageAt(*this, atX, atY) ? 0 : -1;
    // The first record hit wins, and ContainedOrdPosInfo has by then noted which of its lines it
    // was in the panel's ordLinePart.
    for (int n = 0; n < panel->ordInfoList.GetSize(); ++n)
        if (ContainedOrdPosInfo(n, atX, atY))
            return n;
    return -1;
}

// Tests against the picture that the window shows, so the answer fits what the user sees even if
// the chart has changed since. Unlike ContainedOrdInfoNo it recalls no scale and writes nothing to
// the panel; the line's part comes back in the result.
std::optional<ShownOrderLine> ShownOrderLineAt(const SChart& chart, CPoint inPanel) {
    const AreaPicture* picture = chart.Picture();
    if (!picture)
        return std::nullopt;
    const CPoint at = picture->InArea(inPanel);
    if (at.y < 1 || at.y >= picture->bounds.Height() || at.x <= chart.leftLabelWidth || at.x > picture->plotRight)
        return std::nullopt;
    const SPanel& panel = *chart.panel;
    if (panel.ordInfoList.GetShowAvgPrice()) {
        const std::optional<AreaPicture::Scale> scale = picture->ScaleOf(chart, OrderPriceIndex(chart));
        if (AreOrdersDrawn(chart) && scale)
            for (const AverageLine& line : AverageLines(chart))
                if (IsOnAverageRow(chart, *scale, at, line.average.GetAvgPrice()))
                    return ShownOrderLine{};
        return std::nullopt;
    }
    const int markColumn = picture->plotRight - kOrderMarkInset;
    // Records answer only around their marks. Were plotRight 500, the inset 20 and the mark size
    // 6, the mark column would be 480 and x from 475 to 499 would pass.
    if (at.x <= markColumn - kOrderMarkSize || at.x >= picture->plotRight)
        return std::nullopt;
    // The lines end where the picture's plot did.
    const int lineRight = OrderLineRight(chart) + picture->plotRight - chart.PlotRight();
    for (int n = 0; n < panel.ordInfoList.GetSize(); ++n) {
        const COrdInfo* record = ReachableOrder(chart, n);
        const std::optional<AreaPicture::Scale> scale =
            record ? picture->ScaleOf(chart, OrderChartOf(chart, record->symbolCode)) : std::nullopt;
        // A record that this area does not show is skipped without renumbering, so the position
        // returned fits the panel's whole list.
        if (!scale)
            continue;
        const int entry = EntryColumn(chart, EntryBar(chart, record->dateTime));
        // The maximum keeps the entry's own column open to a hit when the lines end to the left of
        // it.
        if (at.x < entry || at.x > std::max(lineRight, entry))
            continue;
        if (const OrderLineKind* line = OrderLineAt(scale->rows, *record, at.y))
            return ShownOrderLine{n, line->part};
    }
    return std::nullopt;
}

// The tests that need only columns come first. A hit notes the line's part in the panel, while a
// miss leaves the earlier part standing, so callers must go by the result.
int SChart::ContainedOrdPosInfo(int n, int atX, int atY) {
    if (atX <= OrderMarkColumn(*this) - kOrderMarkSize || atX >= PlotRight())
        return 0;
    const COrdInfo* record = ReachableOrder(*this, n);
    if (!record)
        return 0;
    const int entry = EntryColumn(*this, EntryBar(*this, record->dateTime));
    if (atX < entry || atX > std::max(OrderLineRight(*this), entry))
        return 0;
    // Each symbol has its own scale, and the rows below are read from it. It stays in force after
    // the return.
    UseScaleOf(*this, *record);
    const OrderLineKind* line = OrderLineAt(*this, *record, atY);
    if (line)
        panel->ordLinePart = static_cast<int>(line->part);
    return line != nullptr;
}

// The caller must have put the right price chart's scale in force, as AverageAt and
// ContainedOrdInfo do.
int SChart::ContainedOrdInfoAvg(int atX, int atY, double price) const {
    const int row = RowOfPrice(*this, price);
    if (!InOrderStrip(*this, atX))
        return IsOnOrderRow(atY, row);
    if (atY >= row - 2 && atY <= row)
        return 1;
    if (row <= 1)
        return atY >= 0 && atY <= kStripArrowHeight;
    const int bottom = RowOfPrice(*this, scaleMin);
    return bottom < row - 1 && atY >= bottom - kStripArrowHeight && atY < bottom;
}

int SChart::ContainedOrdInfo(int n, int atX, int atY) {
    constexpr int kArrowReach = 3;
    constexpr int kArrowHeight = 11;
    const COrdInfo* record = ReachableOrder(*this, n);
    if (!record)
        return 0;
    UseScaleOf(*this, *record);
    if (InOrderStrip(*this, atX))
        return ContainedOrdInfoAvg(atX, atY, record->price);
    const int entry = EntryColumn(*this, EntryBar(*this, record->dateTime));
    const int row = RowOfPrice(*this, record->price);
    const bool onLine = atX >= entry && atX <= OrderLineRight(*this) && IsOnOrderRow(atY, row);
    // The arrow hangs below its tip, so the zone does too: an entry at column 100 and row 50 is
    // hit from 97 to 103 and from 49 to 61.
    const bool onArrow =
        atX >= entry - kArrowReach && atX <= entry + kArrowReach && atY >= row - 1 && atY <= row + kArrowHeight;
    return onLine || onArrow;
}

void SChart::ContainedOrdInfoList(int atX, int atY) try {
    COrdInfoList& picked = panel->ordInfoSelection;
    // Emptied before any test, so a click on nothing leaves an empty selection instead of the
    // previous one.
    picked.RemoveAll();
    if (!InReach(*this, atX, atY))
        return;
    if (!panel->ordInfoList.GetShowAvgPrice()) {
        for (int n = 0; n < panel->ordInfoList.GetSize(); ++n)
            if (ContainedOrdInfo(n, atX, atY))
                picked.Add(*panel->ordInfoList.Get(n));
    } else if (const std::optional<AverageLine> line = AverageAt(*this, atX, atY)) {
        picked.Add(RecordOf(*line, panel->curFXAcctNo));
        grabbedOrder = -1;
    }
} catch (...) {
    // A selection of some of the records would be taken for all of them.
    panel->ordInfoSelection.RemoveAll();
    Refused(*this);
}

SString SChart::GetOrdPosToolTip(int n, int /*atX*/, int atY) try {
    // A number outside the list gives "0", while a record that the area does not show, or a row
    // off its lines, gives an empty text.
    if (!panel->ordInfoList.Get(n))
        return "0";
    const COrdInfo* record = ReachableOrder(*this, n);
    if (!record)
        return {};
    // Not null here: ReachableOrder has just found the same shown price chart for this record.
    const SPriceData& data = *UseScaleOf(*this, *record);
    const OrderLineKind* line = OrderLineAt(*this, *record, atY);
    return line ? ToolTipOf(panel->ordInfoList, *record, *line, data) : CString();
} catch (...) {
    return Refused(*this, SString());
}

}  // namespace vela
