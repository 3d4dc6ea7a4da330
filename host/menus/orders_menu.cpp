/*
 * Builds the Orders menu, which adds sample orders, starts or clears orders in the panel, and
 * switches what is drawn of them. The ticks are read from the panel and its order list while the
 * menu is built, and most changes go back through the panel's setters.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

// A pending order, a position and an exit order, spread over the prices of the last bars.
void AddSampleOrders(SPanel& panel) {
    // The first price series must have at least one bar, since its last close and a bar time are
    // read without a check.
    constexpr int kBarsBack = 20;
    const SPriceData& data = panel.priceDataList[0];
    // With 300 closes and 100 visible the scan starts at 200; with fewer closes than visible bars
    // it starts at 0.
    const int first = std::max(data.close.GetSize() - panel.visibleCount, 0);
    // Starting both bounds at the last close keeps them real prices even when the loop has little
    // to add. Closes are scanned, not the bars' highs and lows.
    double low = data.close.Last();
    double high = low;
    for (int bar = first; bar < data.close.GetSize(); ++bar) {
        low = std::min(low, data.close[bar]);
        high = std::max(high, data.close[bar]);
    }
    // On a quotable price, as the host's own orders always are.
    const auto at = [&](double share) {
        // The share runs from 0 at the lowest close to 1 at the highest: between 100 and 200, a
        // share of 0.25 gives 125 before rounding.
        const double price = low + (high - low) * share;
        return RoundWithTick(price, GetQuoteStep(data.marketType, price, data.tickSize));
    };
    // All three orders are dated at the 20th bar from the end, or at the first bar of a shorter
    // series.
    const double date = data.dateTime[std::max(data.dateTime.GetSize() - kBarsBack, 0)];
    const auto add = [&](const char* number, OrderKind kind, LangText side, double price, double stop, double limit) {
        // The number is removed first, so choosing the command again does not leave the earlier
        // order of that number in place.
        panel.DelOrdInfo(number);
        panel.SetOrdInfo(number, data.symbolCode, 10, side[kKorean], price, date, panel.curFXAcctNo,
                         static_cast<int>(kind), stop, limit, "", "");
    };
    add("1001", OrderKind::Pending, label::kBuy, at(0.25), at(0.1), 0.0);
    // For a buy the stop lies below the price and the limit above it: between 100 and 200 that is
    // 155, with 140 and 170 before rounding.
    add("2001", OrderKind::Position, label::kBuy, at(0.55), at(0.4), at(0.7));
    add("3001", OrderKind::Exit, label::kSell, at(0.85), 0.0, 0.0);
    panel.SetOrdInfoShow(1);
}

}  // namespace

Menu OrdersMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    COrdInfoList& list = panel.ordInfoList;
    return {
        Command({"예제 주문 추가", "Add sample orders"}, [&] { AddSampleOrders(panel); }),
        Command({"클릭으로 신규 주문", "Place an order with a click"}, [&] { panel.SetChartOrdPosStart(1); }),
        Command({"선택한 주문 정보...", "Selected order..."}, [&] { panel.DeleteOrderInfo(); }),
        Command({"주문 모두 지우기", "Remove all orders"}, [&] { panel.DeleteOrderInfoAll(); }),
        Separator(),
        Switch({"주문 표시", "Show orders"}, panel.ordInfoShow),
        Switch({"미체결 주문", "Pending and exit orders"}, list.GetShowEntry(),
               [&](int on) { panel.SetOrdEntryPosShow(on); }),
        Switch({"미청산 포지션", "Open positions"}, list.GetShowUnClear(),
               [&](int on) { panel.SetOrdUnClearPosShow(on); }),
        Switch({"가격선", "Price lines"}, list.GetShowPriceLine(), [&](int on) { panel.SetOrdPriceLineShow(on); }),
        Switch({"평균가", "Average price"}, list.GetShowAvgPrice(), [&](int on) { list.SetShowAvgPrice(on); }),
        Separator(),
        Command({"알람 메시지", "Alarm messages"}, [&] { panel.ShowAlarmMsg(1); }),
    };
}

}  // namespace vela::host
