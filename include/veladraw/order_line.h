// What a host hears when the user drags, double-clicks or places an order on the chart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vela {

enum class OrderLinePart {
    None = -1,
    OrderPrice,
    OrderStop,
    OrderLimit,
    PositionPrice,
    PositionStop,
    PositionLimit,
    ExitPrice,
};

enum class OrderAction {
    None = -1,  // also that of an exit order's line
    NewOrder = 0,
    OrderPrice = 1,
    OrderOverLabels = 2,  // a pending order's price line was let go over the right value labels
    OrderStop = 4,
    OrderLimit = 5,
    PositionPrice = 6,
    PositionStop = 11,
    PositionLimit = 12,
};

// The wParam of WM_CHART_ORDER_POSITION points to one, which lives until the host returns. A text that fills its
// field has no terminator. A new order has only `buy` and `price`.
struct tagOrderLinePos {
    std::int32_t kind;    // an OrderKind
    std::int32_t action;  // an OrderAction
    char orderNo[20];
    char symbolCode[20];
    std::int32_t quantity;
    std::int32_t buy;
    double price;
    double stopPrice;
    double limitPrice;
    char textA[20];
    char textB[20];
};
static_assert(sizeof(tagOrderLinePos) == 120);
static_assert(offsetof(tagOrderLinePos, orderNo) == 8 && offsetof(tagOrderLinePos, symbolCode) == 28);
static_assert(offsetof(tagOrderLinePos, quantity) == 48 && offsetof(tagOrderLinePos, price) == 56);
static_assert(offsetof(tagOrderLinePos, textA) == 80 && offsetof(tagOrderLinePos, textB) == 100);

}  // namespace vela
