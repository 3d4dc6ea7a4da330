/*
 * Checks how live and replayed records turn into values and dates of a user index. A test adds an
 * index that holds one value, sends records to it and compares the whole series afterwards, so a
 * bar too many shows as well as a wrong value. Both senders go through the stored ID, which Add
 * overwrites: they reach the index added last.
 */
#include <vector>

#include "tests/panel/live/ticks_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;

class UserIndexTicks : public TicksTest {
protected:
    UserIndexTicks() {
        ShowBars(MinuteBars(3));
        DayOf(TickSource::UserLive).date = kToday;
    }

    // With one value, 5, and for a key above 0 that date of its own.
    SIndex& Add(ChartPeriod period, double key, IndexKind kind = IndexKind::User) {
        id = panel.AddUserIndex("Own", kNewArea, static_cast<int>(kind));
        SIndex& index = *panel.userIndexList.GetIndex(id);
        index.period = period;
        index.AddData(0, 5);
        if (key > 0)
            index.ownDates.Add(key);
        return index;
    }
    void Live(int time, double value) {
        const tagChartRealData record{.time = time, .price = value};
        panel.UpdateRealUserIndex(id, &record);
    }
    // The first number fills both price and day's high, the second the day's low, which is where a
    // signal's other half travels.
    void Replay(int time, double first, double second = 0) {
        const tagChartRealData record{.time = time, .price = first, .dayHigh = first, .dayLow = second};
        panel.UpdateReplayRealUserIndex(id, &record);
    }

    int id = -1;
};

TEST_F(UserIndexTicks, MinutesKeepDatesAndValuesPaired) {
    SIndex& index = Add(ChartPeriod::Minute, 20240104150000);
    index.cycle = 2;
    index.realUpdateMode = RealUpdateMode::Accumulate;
    // With two-minute bars, 9:00:30 opens the bar that ends at 9:02. A tick at exactly 9:02:00
    // still belongs to it, so 1 + 2 = 3. The tick at 9:04:01 falls in the bar to 9:06, and the
    // skipped bar to 9:04 repeats the 3.
    Live(90030, 1);
    Live(90200, 2);
    Live(90401, 7);

    EXPECT_THAT(ValuesOf(index.ownDates), ElementsAre(20240104150000, At(90200), At(90400), At(90600)));
    EXPECT_THAT(ValuesOf(index.values[0]), ElementsAre(5, 3, 3, 7));
    EXPECT_EQ(panel.lastRealTime, 0);
}

TEST_F(UserIndexTicks, AnIndexWithoutDatesGoesByItsSymbolAndGetsNone) {
    SIndex& index = Add(ChartPeriod::Day, 0);
    Settings().restampLastBar = 1;
    panel.SetChartCycle(0, 5);
    // Five-minute bars of the symbol decide here, not the index's own Day period: 1 and then 2
    // land in the bar to 9:05, and 9:05:01 opens another. The price bar fed in between must keep
    // its time although restamping is on.
    Live(90010, 1);
    Feed(panel, {At(90020), 1, 1, 1, 1, 1});
    Live(90400, 2);
    Live(90501, 3);

    EXPECT_THAT(ValuesOf(index.values[0]), ElementsAre(5, 2, 3));
    EXPECT_TRUE(index.ownDates.IsEmpty());
    EXPECT_EQ(Prices().dateTime.Last(), At(90020));
}

TEST_F(UserIndexTicks, TheFirstTickAfterACalculationMovesNoSeries) {
    SIndex& index = Add(ChartPeriod::Minute, 20240104150000);
    for (int n = 1; n < 1000; ++n) {
        index.AddData(0, n);
        index.ownDates.Add(index.ownDates.Last() + 1);
    }
    panel.Calc();
    // Equal addresses after the append prove that neither series was reallocated, so the
    // calculation must leave room for more. Add gives one value and the loop 999, which makes the
    // tick number 1001.
    const double* const values = index.values[0].Values().data();
    const double* const dates = index.ownDates.Values().data();
    Live(90030, 1);
    ASSERT_EQ(index.values[0].GetSize(), 1001);
    EXPECT_EQ(index.values[0].Values().data(), values);
    EXPECT_EQ(index.ownDates.Values().data(), dates);
}

TEST_F(UserIndexTicks, TheModeDecidesExceptForTickBars) {
    using enum RealUpdateMode;
    struct Case {
        ChartPeriod period;
        RealUpdateMode mode;
        std::vector<double> values;
    };
    // All start from 5. Accumulate gives 5 + 1 + 2 + 3 = 11. For tick bars of two, the 5 counts as
    // the first tick, so 1 completes that bar, and 2 and 3 share the next. Each keeps its last
    // value; sums would be 6 and 5.
    const Case cases[] = {{ChartPeriod::Day, Replace, {3}},
                          {ChartPeriod::Month, Accumulate, {11}},
                          {ChartPeriod::Minute, Ignore, {5}},
                          {ChartPeriod::Tick, Accumulate, {1, 3}}};
    for (const Case& c : cases) {
        SIndex& index = Add(c.period, At(90000));
        index.cycle = 2;
        index.realUpdateMode = c.mode;
        for (const double value : {1, 2, 3})
            Live(100000, value);
        EXPECT_EQ(ValuesOf(index.values[0]), c.values);
    }
}

TEST_F(UserIndexTicks, WithoutHistoryOrRecordNothingHappens) {
    SIndex& index = Add(ChartPeriod::Minute, At(90100));
    panel.UpdateRealUserIndex(id, nullptr);
    // Leaves a date without a value. The tick must not start a series from nothing, nor add a
    // second date.
    index.values[0].ClearData();
    Live(100000, 1);
    EXPECT_TRUE(index.values[0].IsEmpty());
    EXPECT_EQ(index.ownDates.GetSize(), 1);
}

TEST_F(UserIndexTicks, ARecordAtNoTradeTimeOrWithAValueThatIsNoNumberIsCountedAndChangesNothing) {
    SIndex& index = Add(ChartPeriod::Tick, At(90000));
    index.cycle = 1;
    const int refused = panel.refusedCalls;
    // Minute 60 and hour 48 are refused, as is a negative time. These four, one replayed time and
    // three calls for each of three values make the 14 refusals.
    for (const int time : {246000, 480000, 96000, -1})
        Live(time, 9);
    Replay(246000, 9);
    for (const double value : {double(NAN), double(INFINITY), -double(INFINITY)}) {
        Live(100000, value);
        Replay(100000, value);
        Replay(100000, 9, value);
    }
    EXPECT_THAT(ValuesOf(index.values[0]), ElementsAre(5));
    EXPECT_EQ(panel.refusedCalls, refused + 14);
    Live(235959, 9);
    EXPECT_THAT(ValuesOf(index.ownDates), ElementsAre(At(90000), At(235959)));
    EXPECT_EQ(panel.refusedCalls, refused + 14);
}

TEST_F(UserIndexTicks, ANightSessionTakesItsTradesPastMidnight) {
    SetIntradayHours(kFuturesMarket, "1800", "2900");
    panel.SetMarketType(kFuturesMarket, 0);
    // Replayed in the hours of the symbol with its ID, in bars of an hour.
    SIndex& replayed = Add(ChartPeriod::Minute, At(230000));
    ASSERT_EQ(id, 0);
    replayed.cycle = 60;
    // The bar to 24:00 takes 23:59:50, and the one to 25:00 takes both 24:00:10 and 25:00:00.
    // Hours past midnight go on counting under the same date.
    for (const int time : {235950, 240010, 250000})
        Replay(time, 9);
    EXPECT_THAT(ValuesOf(replayed.ownDates), ElementsAre(At(230000), At(240000), At(250000)));

    SIndex& live = Add(ChartPeriod::Tick, At(230000));
    live.cycle = 1;
    for (const int time : {235950, 240010, 250000})
        Live(time, 9);
    EXPECT_THAT(ValuesOf(live.ownDates), ElementsAre(At(230000), At(235950), At(240010), At(250000)));
}

TEST_F(UserIndexTicks, AReplayedSignalIsAPairOfWhichABarKeepsTheFirst) {
    SIndex& index = Add(ChartPeriod::Minute, At(90100), IndexKind::UserSignal);
    // The 0 in the second series counts as still free and takes the 9, while the 5 in the first
    // stays. The later pair 6 and 7 changes neither. The bar skipped before 9:03 gets the new
    // pair, not the old one.
    index.AddData(2, 0);
    Replay(90030, 8, 9);
    Replay(90040, 6, 7);
    Replay(90201, 1, 2);
    EXPECT_THAT(ValuesOf(index.values[0]), ElementsAre(5, 1, 1));
    EXPECT_THAT(ValuesOf(index.values[2]), ElementsAre(9, 2, 2));
}

TEST_F(UserIndexTicks, AReplayKeepsItsFirstDateAndTakesTheHoursOfTheSymbolWithItsID) {
    panel.SetMarketType(kFuturesMarket, 0);
    const SIndex& withSymbol = Add(ChartPeriod::Minute, 20240104150000);
    ASSERT_EQ(id, 0);
    // With the hours left blank, 23:00 is stamped with the close: 15:15 for futures, 15:00 for the
    // index without a symbol. The second replay date comes too late to change the day.
    Replay(230000, 1);
    EXPECT_EQ(withSymbol.ownDates.Last(), At(151500));

    panel.SetReplayDate("20240108");
    const SIndex& without = Add(ChartPeriod::Minute, 20240104150000);
    Replay(230000, 1);
    EXPECT_EQ(without.ownDates.Last(), At(150000));
}

}  // namespace
}  // namespace vela::test
