/*
 * Checks two records through their public calls: support and resistance lines with their crossing
 * alerts, and the list of orders that yields average prices. For the lines, prices go in first,
 * then the derived levels are calculated, and after that a close followed by Calc decides whether
 * a message is ready. The side of a line that the price was last on is carried from one close to
 * the next, so the order of the closes in a test matters. The order tests fill a list and look
 * averages up by a text key of account, symbol and optional side.
 */
#include <veladraw/velacalc/order_info.h>
#include <veladraw/velacalc/sr_lines.h>

#include <gmock/gmock.h>

#include <cmath>

namespace vela {
namespace {

using enum SRLine;

SSRLines AfterDay(double open, double high, double low, double close) {
    SSRLines lines;
    int line = 0;
    for (double value : {open, high, low, close})
        lines.SetValue(line++, value);
    lines.CalcAlarmLine();
    return lines;
}

// With high 112, low 94 and close 106 the pivot is 312 / 3 = 104; the first resistance is 2 * 104
// - 94 = 114 and the second 104 + 18 = 122.
TEST(SRLines, PivotsComeFromThePreviousDay) {
    const SSRLines lines = AfterDay(100, 112, 94, 106);
    for (auto [line, value] : {std::pair{Pivot, 104},
                               {PivotResistance1, 114},
                               {PivotResistance2, 122},
                               {PivotSupport1, 96},
                               {PivotSupport2, 86},
                               {DemarkBase, 106},
                               {DemarkHigh, 118},
                               {DemarkLow, 100}})
        EXPECT_EQ(lines[line].value, value) << static_cast<int>(line);
    EXPECT_EQ(lines.referencePrice, 106);
    EXPECT_NE(lines, SSRLines());

    // The Demark sum counts one price twice: the low after a falling day, (112 + 2 * 94 + 106) / 2
    // - 94 = 109, and the close when open and close are equal, (112 + 94 + 2 * 106) / 2 - 94 =
    // 115.
    EXPECT_EQ(AfterDay(110, 112, 94, 106)[DemarkHigh].value, 109);
    EXPECT_EQ(AfterDay(106, 112, 94, 106)[DemarkHigh].value, 115);
    // A zero price counts as absent, so no pivot is derived from it.
    EXPECT_EQ(AfterDay(100, 112, 0, 106)[Pivot].value, 0);
}

TEST(SRLines, AnAlertFiresOncePerCrossingAndATouchKeepsTheSide) {
    SSRLines lines;
    lines.useAlarm = 1;
    lines[User1] = {.value = 100, .alarm = 1};
    lines[User2] = {.value = 100, .alarm = 0};
    const char* up = "사용자지정값1 100 상향 돌파"_kr;
    const char* down = "사용자지정값1 100 하향 돌파"_kr;
    // The first close only fixes the starting side. A close of exactly 100 leaves the side as it
    // was, and 0 and NaN are ignored, so 100.5 after them is still "above" and stays silent.
    for (auto [close, message] : {std::pair{99.0, ""},
                                  {100, ""},
                                  {99.5, ""},
                                  {100, ""},
                                  {101, up},
                                  {100, ""},
                                  {0, ""},
                                  {std::nan(""), ""},
                                  {100.5, ""},
                                  {99, down},
                                  {99, ""}}) {
        lines.SetClose(close);
        lines.Calc();
        EXPECT_STREQ(lines.GetAlertMessage(static_cast<int>(User1)), message) << close;
        EXPECT_STREQ(lines.GetAlertMessage(static_cast<int>(User2)), "");
    }
}

TEST(SRLines, ADerivedLineIsTouchedDespiteItsRounding) {
    SSRLines lines = AfterDay(0, 100.2, 99.9, 100.2);
    lines.useAlarm = 1;
    lines[Pivot].alarm = 1;
    // Guards the premise: the computed pivot must differ from 100.1 in its last bits, or the
    // closes below would not test the tolerance.
    ASSERT_NE(lines[Pivot].value, 100.1);
    for (const double close : {100.2, 100.1, 100.2, 100.1}) {
        lines.SetClose(close);
        lines.Calc();
        EXPECT_STREQ(lines.GetAlertMessage(static_cast<int>(Pivot)), "") << close;
    }
}

TEST(SRLines, TheLastLineAlertsTooButNotForMovesWhileAlarmsWereOff) {
    SSRLines lines;
    lines[User4] = {.value = 100, .alarm = 1};
    // Both closes arrive while useAlarm is off, so the move from 90 to 110 must not be reported
    // later; 110 still counts as the side from which 95 crosses down.
    lines.SetClose(90);
    lines.SetClose(110);
    lines.useAlarm = 1;
    lines.Calc();
    EXPECT_STREQ(lines.GetAlertMessage(kSRAlertCount - 1), "");

    lines.SetClose(95);
    lines.Calc();
    EXPECT_STREQ(lines.GetAlertMessage(kSRAlertCount - 1), "사용자지정값4 100 하향 돌파"_kr);
}

// The price doubles as the date, so GetDate shows which positions went into an average.
COrdInfo Position(const char* number, const char* side, int quantity, double price) {
    return {.orderNo = number,
            .symbolCode = "EUR/USD",
            .account = "77",
            .side = side,
            .kind = OrderKind::Position,
            .quantity = quantity,
            .price = price,
            .dateTime = price};
}

TEST(OrderList, AveragesWeighTheOpenPositionsOfOneAccountAndSide) {
    COrdInfoList list;
    list.Add(Position("1", "매수"_kr, 1, 100));
    list.Add(Position("2", "매수"_kr, 3, 104));
    list.Add(Position("3", "매도"_kr, 2, 120));
    list.Get(list.Add(Position("4", "매수"_kr, 9, 1)))->kind = OrderKind::Pending;
    list.Get(list.Add(Position("5", "매수"_kr, 9, 1)))->account = "78";

    // (1 * 100 + 3 * 104) / 4 = 103; the pending order and the one of account 78 would pull this
    // far down. The key matches with or without a space before the side.
    EXPECT_EQ(list.FindAverage("77EUR/USD 매수"_kr).value().GetAvgPrice(), 103);
    EXPECT_EQ(list.FindAverage("77EUR/USD매도"_kr).value().GetAvgPrice(), 120);
    EXPECT_THAT(list.FindAverage("77EUR/USD").value().GetDate(), testing::ElementsAre(100, 104));
    EXPECT_FALSE(list.FindAverage("77USD/JPY"));

    EXPECT_EQ(list.Del(list.Get(1)->orderNo), 1);
    EXPECT_EQ(list.GetSize(), 4);
    // Without a side in the key, the buy side answered while it held 4 against 2; with order 2
    // gone it holds 1 against 2, and the sell side answers.
    EXPECT_EQ(list.FindAverage("77EUR/USD").value().GetAvgPrice(), 120);
    // Four entries are left, so index 4 is just past the end, first as the target and then as the
    // source.
    EXPECT_EQ(list.Set(4, list.Get(0)), 0);
    EXPECT_EQ(list.Set(0, list.Get(4)), 0);
}

}  // namespace
}  // namespace vela
