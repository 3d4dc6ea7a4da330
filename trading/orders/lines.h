// Which order lines an area shows, and where. Drawing, hit tests and the mouse all ask here.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/order_line.h>
#include <veladraw/panel.h>

#include <cmath>
#include <optional>
#include <vector>

#include "chart/scales.h"

namespace vela {

enum class OrderMark { Arrow, Circle, Square };

struct OrderLineKind {
    OrderLinePart part;
    OrderKind kind;
    double COrdInfo::*price;
    OrderAction action;
    OrderMark mark;
    COLORREF colour;
    const char* label;  // in UTF-8; takes the side, the price and the quantity

    bool IsMain() const { return price == &COrdInfo::price; }
    // A stop or a limit of 0 or less has no line.
    bool BelongsTo(const COrdInfo& record) const { return record.kind == kind && (IsMain() || record.*price > 0.0); }
};

inline constexpr COLORREF kOrderGreen = RGB(0, 255, 0);

// clang-format off
inline constexpr OrderLineKind kOrderLines[] = {
    {OrderLinePart::OrderPrice,    OrderKind::Pending,  &COrdInfo::price,      OrderAction::OrderPrice,    OrderMark::Arrow,  kOrderGreen, " [신규] %s %s %s"},
    {OrderLinePart::OrderStop,     OrderKind::Pending,  &COrdInfo::stopPrice,  OrderAction::OrderStop,     OrderMark::Arrow,  kBlue,       " [신규ST] %s %s %s"},
    {OrderLinePart::OrderLimit,    OrderKind::Pending,  &COrdInfo::limitPrice, OrderAction::OrderLimit,    OrderMark::Arrow,  kBlue,       " [신규LT] %s %s %s"},
    {OrderLinePart::PositionPrice, OrderKind::Position, &COrdInfo::price,      OrderAction::PositionPrice, OrderMark::Circle, kOrderGreen, " [체결] %s %s %s"},
    {OrderLinePart::PositionStop,  OrderKind::Position, &COrdInfo::stopPrice,  OrderAction::PositionStop,  OrderMark::Square, kBlue,       " [청ST] %s %s %s"},
    {OrderLinePart::PositionLimit, OrderKind::Position, &COrdInfo::limitPrice, OrderAction::PositionLimit, OrderMark::Square, kBlue,       " [청LT] %s %s %s"},
    {OrderLinePart::ExitPrice,     OrderKind::Exit,     &COrdInfo::price,      OrderAction::None,          OrderMark::Square, kMagenta,    " [청산] %s %s %s"},
};
// clang-format on

constexpr int kOrderMarkSize = 5;
constexpr int kOrderMarkInset = 10;  // from the plot's right edge to the marks' column
constexpr int kNoOrderLine = static_cast<int>(OrderLinePart::None);

// A price that an order may carry: above 0, or at and below 0 for a symbol whose own prices lie there (a spread). A
// share's never is.
bool IsOrderPrice(double price, const SPriceData& data);

// Null for a number that is no OrderLinePart.
const OrderLineKind* OrderLineOf(int part);

// ---- Records

// Whether the area draws its orders at all: an order that is not drawn is never hit, described, dragged or sent.
bool AreOrdersDrawn(const SChart& chart);
// Of that symbol and of the panel's account.
bool IsOrderOf(const SPanel& panel, const COrdInfo& record, const SPriceData& data);
bool IsKindShown(const SPanel& panel, OrderKind kind);
// Whether the two describe one order as it stood at one time. Numbers alone repeat across accounts and kinds.
bool IsSameOrder(const COrdInfo& a, const COrdInfo& b);
// Where the record that the area's last press grabbed is in the list now; -1 when it is gone.
int GrabbedOrderNo(const SChart& chart);
// Null when no area has a grabbed record, and in special mode.
SChart* GrabbingArea(const SPanel& panel);

// The price chart that a new order is priced on: that of the left labels, else the first that shows. -1 without one.
int OrderPriceIndex(const SChart& chart);
// The first price chart shown of that symbol, on whose scale its orders are drawn. -1 without one.
int OrderChartOf(const SChart& chart, const CString& symbolCode);
// Puts the scale of price chart n in force and answers its price data; null without one.
const SPriceData* UseOrderScale(SChart& chart, int n);
inline const SPriceData* UseOrderScale(SChart& chart) {
    return UseOrderScale(chart, OrderPriceIndex(chart));
}
// Record n, provided that its mark is in the picture of the price chart of its symbol.
const COrdInfo* ReachableOrder(const SChart& chart, int n);
// Puts the scale of the record's price chart in force and answers its price data; null without one.
const SPriceData* UseScaleOf(SChart& chart, const COrdInfo& record);

struct AverageLine {
    SString symbolName;
    COrdInfoAvg average;
};
std::vector<AverageLine> AverageLines(const SChart& chart);

// ---- Places, on the scale in force

int RowOfPrice(const SChart& chart, double price);
// The point comes from the host and may be anywhere, so the distance is taken without overflow.
inline bool IsOnOrderRow(int y, int row) {
    const long long below = static_cast<long long>(row) - y;
    return below >= -2 && below <= 1;
}
// The record's line on row y; a stop or a limit comes before the price. Null when there is none.
const OrderLineKind* OrderLineAt(const ValueScale& rows, const COrdInfo& record, int y);
inline const OrderLineKind* OrderLineAt(const SChart& chart, const COrdInfo& record, int y) {
    return OrderLineAt(chart.YScale(), record, y);
}

// ---- As the window shows them

struct ShownOrderLine {
    int recordNo = 0;  // 0 for an average line as well, which is no record
    OrderLinePart part = OrderLinePart::None;
};
// The line whose mark, or the average line, the area's picture shows at the point, on the rows and scales that its
// last Draw put on the window: a Calc or a resize since moves none of them. None without a picture.
std::optional<ShownOrderLine> ShownOrderLineAt(const SChart& chart, CPoint inPanel);

int OrderLineRight(const SChart& chart);
int OrderMarkColumn(const SChart& chart);
bool IsBeforeHistory(const SPanel& panel, double dateTime);
// The bar of the time axis at which an order was entered; -1 when it cannot be placed.
int EntryBar(const SChart& chart, double dateTime);
int EntryColumn(const SChart& chart, int entryBar);

}  // namespace vela
