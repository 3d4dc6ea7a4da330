/*
 * Drives an order panel with mouse gestures and setter calls, then checks the reports that reach
 * the host, the texts and pixels drawn, and what a point hits. The fixture copies each order
 * report into `sent`, which lasts for a whole test, so a loop that counts reports per case clears
 * it first. Orders are placed by row in the second area: the price on the given row, the stop 20
 * rows below, the limit 20 above. The last test leaves orders for price alarms, where a trade is a
 * close set by hand and then calculated.
 */
#include <veladraw/messages.h>
#include <veladraw/order_line.h>
#include <veladraw/velascr/alarm_window.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/trading/orders_fixture.h"

namespace vela::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_P(Orders, DraggedStopLineIsReportedByteForByte) {
    Add("1234567890123456789012345", OrderKind::Position);
    Hover(Mark(80));
    EXPECT_EQ(Shown(), Cursor::NewRow);
    Press(Mark(80));
    // Row -30 is above the price area: the drag must survive leaving it and be priced again on
    // return.
    Pull(Plot(-30));
    Pull(Plot(100));
    EXPECT_TRUE(IsCaptured());
    EXPECT_THAT(Texts(), Contains(HasSubstr("주문정정 (")));
    Release(Plot(100));
    Hover(Plot(101));
    EXPECT_FALSE(IsCaptured());

    tagOrderLinePos expected{1, 11, {}, "A001", 3, 1, PriceAt(60), PriceAt(100), PriceAt(40), "\xB0\xA1", "B"};
    // The order was added with 25 characters, of which the report carries the first 20.
    std::memcpy(expected.orderNo, "12345678901234567890", 20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].stopPrice, expected.stopPrice);
    // This compares the bytes behind each text as well, so leftovers there fail even when the
    // texts match.
    EXPECT_EQ(std::memcmp(&sent[0], &expected, sizeof expected), 0);
}

TEST_P(Orders, EachLineHasItsActionForDragAndDoubleClick) {
    using enum OrderKind;
    struct Case {
        OrderKind kind;
        int row, action;
        double tagOrderLinePos::*field;
    };
    constexpr auto price = &tagOrderLinePos::price, stop = &tagOrderLinePos::stopPrice,
                   limit = &tagOrderLinePos::limitPrice;
    for (auto [kind, row, action, field] : {Case{Pending, 60, 1, price},
                                            {Pending, 80, 4, stop},
                                            {Pending, 40, 5, limit},
                                            {Position, 60, 6, price},
                                            {Position, 40, 12, limit},
                                            {Exit, 60, -1, price}}) {
        sent.clear();
        panel.DeleteOrderInfoAll();
        Add("1", kind);
        // The double-click reports the line where it stands, the drag where it is dropped, both
        // with one action. For a pending order's stop that is action 4 with PriceAt(80), then
        // action 4 with PriceAt(100).
        Click(Mark(row));
        panel.FormDblClick();
        Drag(Mark(row), Plot(100));
        ASSERT_EQ(sent.size(), 2u) << action;
        EXPECT_EQ(sent[0].action, action);
        EXPECT_EQ(sent[0].*field, PriceAt(row));
        EXPECT_EQ(sent[1].action, action);
        EXPECT_EQ(sent[1].*field, PriceAt(100));
    }
    Add("2", Pending, 90);
    // The row stays 90, but x goes from 10 left of the plot's right edge to 20 beyond it, which
    // gives action 2 instead of 1.
    Drag(Mark(90), Mark(90) + CPoint(30, 0));
    EXPECT_EQ(sent.back().action, 2);
}

TEST_P(Orders, DoubtfulGesturesSendNothing) {
    Add("1", OrderKind::Pending);
    // The last end is the order's own stop line, 20 rows below its price.
    for (CPoint end : {Plot(-30), Plot(Area(1).height + 30), kOutside, Mark(80)})
        Drag(Mark(60), end);
    // No mouse move comes between this press and release, so there is no drag to report.
    Press(Mark(60));
    Release(Plot(100));
    Press(Mark(60));
    Pull(Plot(100));
    panel.SetCurFXAcctNo("78");
    Release(Plot(100));
    panel.SetCurFXAcctNo("77");
    panel.ordInfoList.SetShowAvgPrice(1);
    // This position shares row 60 with order 1; while the average is shown, a drag from there
    // amends neither.
    Add("2", OrderKind::Position);
    Drag(Mark(60), Plot(100));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(Orders, ReportNamesTheGrabbedOrderWhenTheListChanges) {
    Add("1", OrderKind::Exit, 40);
    Add("2", OrderKind::Exit, 60);
    Add("3", OrderKind::Exit, 80);
    // Deleting "1" moves the grabbed "2" from index 1 to 0, so a remembered index would report
    // "3". Deleting "2" itself must leave the release with nothing to send.
    for (const char* deleted : {"1", "2"}) {
        Press(Mark(60));
        Pull(Plot(100));
        panel.DelOrdInfo(deleted);
        Release(Plot(100));
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_STREQ(sent[0].orderNo, "2");
}

TEST_P(Orders, OnlyWhatIsDrawnIsHitAndDescribed) {
    const auto hit = [&] { return Area(1).ContainedOrdInfoNo(Area(1).PlotRight() - 10, 60); };
    Add("9", OrderKind::Pending, 60, "other");
    EXPECT_EQ(hit(), -1);
    Add("1", OrderKind::Pending);
    EXPECT_THAT(Texts(), Contains(HasSubstr(" [신규ST] 매수 ")));
    EXPECT_EQ(host.Pixel(InWindow(Mark(60)).x, InWindow(Mark(60)).y), RGB(0, 255, 0));
    // The heading counts both pending orders, but the first one described is "1", as "9" belongs
    // to another account.
    EXPECT_THAT(ToUtf8(Area(1).GetOrdPosToolTip(1, 0, 60)),
                testing::StartsWith(
                    "신규주문내역 (2 건)\n--------------------\n주문번호  : 1\n매매구분  : 매수\n주문수량  : 3\n"));
    panel.SetOrdPriceLineShow(0);
    // The result is an index into the whole list: "9" holds 0 although it is not drawn.
    EXPECT_EQ(hit(), 1);
    panel.SetOrdEntryPosShow(0);
    EXPECT_EQ(hit(), -1);
    // Switched on again so that the next -1 can come only from SetOrdInfoShow.
    panel.SetOrdEntryPosShow(1);
    panel.SetOrdInfoShow(0);
    EXPECT_EQ(hit(), -1);
}

TEST_P(Orders, PointsAtTheEndsOfTheRangeHitNothing) {
    Add("1", OrderKind::Pending);
    ASSERT_EQ(Area(1).ContainedOrdInfo(0, 300, 60), 1);
    // Subtracting the smallest int from a row, or adding a margin to the largest, overflows, so
    // the hit test must not rely on such sums.
    for (const int far : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(Area(1).ContainedOrdInfo(0, 300, far), 0) << far;
        EXPECT_EQ(Area(1).ContainedOrdInfo(0, far, far), 0) << far;
        EXPECT_EQ(Area(1).ContainedOrdInfoAvg(far, far, PriceAt(60)), 0) << far;
    }
}

TEST_P(Orders, NewOrderIsPricedOnlyOverAPriceChart) {
    // A release whose press the panel never saw ends nothing.
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    Release(Plot(100));
    EXPECT_EQ(panel.ordPosStart, 1);
    for (CPoint at : {Plot(-30), Plot(100)}) {
        panel.SetChartOrdPosStart(1);
        Hover(Plot(50));
        Hover(at);
        Click(at);
    }
    tagOrderLinePos expected{};
    expected.price = PriceAt(100);
    // A price at or below the last close makes a buy, one above it a sell.
    expected.buy = expected.price <= Prices().close.Last();
    std::strcpy(expected.symbolCode, "A001");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::memcmp(&sent[0], &expected, sizeof expected), 0);
}

TEST_P(Orders, DraggingALineInNewOrderModeOnlyAmendsIt) {
    Add("1", OrderKind::Pending);
    panel.SetChartOrdPosStart(1);
    Hover(Mark(60));
    Drag(Mark(60), Plot(100));
    ASSERT_EQ(sent.size(), 1u);
    // A new order carries an empty number, so "1" shows that the single report is the amendment.
    EXPECT_STREQ(sent[0].orderNo, "1");
}

TEST_P(Orders, PositionsHaveToolTipsAndAnAverageLine) {
    Add("1", OrderKind::Position, 40);
    Add("2", OrderKind::Position, 80);
    const auto tip = [&](int row) { return ToUtf8(Area(1).GetOrdPosToolTip(0, 0, row)); };
    EXPECT_THAT(tip(40),
                testing::StartsWith("포지션내역 (1 건)\n--------------------\n체결번호  : 1\n매매구분  : 매수\n"
                                    "잔고수량  : 3\n체결가격  : "));
    // Row 60 holds both the stop of "1" and the limit of "2"; the tip starts with "1".
    EXPECT_THAT(tip(60),
                testing::StartsWith("청산S/L내역\n--------------------\n체결번호  : 1\n주문수량  : 3\nLimit가격 : "));

    panel.ordInfoList.SetShowAvgPrice(1);
    panel.ordInfoList.avgLineColor = RGB(1, 2, 3);
    panel.ordInfoList.avgLineStyle = PS_SOLID;
    // Three pixels of width still cover row 60 if rounding the prices to ticks shifts the average
    // by a row.
    panel.ordInfoList.avgLineWidth = 3;
    Redraw();
    EXPECT_EQ(host.Pixel(InWindow(Plot(60)).x, InWindow(Plot(60)).y), RGB(1, 2, 3));
    Area(1).ContainedOrdInfoList(300, 60);
    ASSERT_EQ(panel.ordInfoSelection.GetSize(), 1);
    EXPECT_DOUBLE_EQ(panel.ordInfoSelection.Get(0)->price, (PriceAt(40) + PriceAt(80)) / 2);
}

TEST_P(Orders, DialogChangesThePenAndAsksToCancel) {
    Add("41", OrderKind::Pending);
    Click(Mark(60));
    // The script has to be in place before DeleteOrderInfo opens the form.
    host.GetDesktop().ScriptForm([](FormUser& user) {
        user.Set("Width", 3);
        user.Set("Ask to cancel the selected order", true);
    });
    panel.DeleteOrderInfo();
    EXPECT_EQ(panel.ordInfoList.Get(0)->lineWidth, 3);
    ASSERT_EQ(host.Messages(WM_CHART_ORDER_DIALOG).size(), 1u);
    EXPECT_EQ(host.Messages(WM_CHART_ORDER_DIALOG)[0].text, "41");
}

INSTANTIATE_TEST_SUITE_P(Panel, Orders, kPanelCorners, CornerName);

using Alarms = PanelTest;

TEST_F(Alarms, WindowShowsOnlyOnceAnAlertFires) {
    ShowBars();
    for (SRLine line : {SRLine::User1, SRLine::User2}) {
        panel.SetSRLineValue(-1, static_cast<int>(line), 100.0);
        (*Prices().srLines)[line].alarm = 1;
    }
    const auto trade = [&](double close) {
        panel.SetAlarmClose(-1, close);
        panel.CalcAlarmAlert(-1);
    };
    trade(98.0);
    EXPECT_FALSE(panel.alarmMsgWnd);
    Prices().srLines->useAlarm = 1;
    trade(99.0);
    ASSERT_TRUE(panel.alarmMsgWnd);
    EXPECT_FALSE(panel.alarmMsgWnd->IsWindowVisible());
    // Going from 99 to 101 passes both lines at 100, hence two alerts.
    trade(101.0);
    EXPECT_TRUE(panel.alarmMsgWnd->IsWindowVisible());
    EXPECT_EQ(panel.alarmMsgWnd->Alerts().size(), 2u);
    panel.CreateDestroyAlarmMsg(0);
    EXPECT_FALSE(panel.alarmMsgWnd);
}

}  // namespace
}  // namespace vela::test
