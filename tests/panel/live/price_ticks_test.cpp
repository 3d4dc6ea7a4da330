/*
 * Sends single trade records into a panel and checks the bars that grow from them: their keys,
 * prices, quantities, and the indexes calculated on top. Records go through the fixture's
 * `update`, which points to the live, replay or foreign entry, for the symbol in `symbol`; tests
 * switch both to repeat the same steps. UseBars comes first, as it sets the period and begins a
 * new history. A bar's key is its date and time in one number, and keys must keep rising. The last
 * tests compare tick-by-tick updates with a full calculation and watch for moved memory.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "tests/panel/live/ticks_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using Update = void (SPanel::*)(int, const tagChartRealData*, int);

// The three entries share one signature, so a test can loop over them and expect the same bars
// from each, apart from what belongs to one source, such as its date.
constexpr Update kLive = &SPanel::UpdateRealPriceData;
constexpr Update kReplay = &SPanel::UpdateReplayRealPriceData;
constexpr Update kForeign = &SPanel::UpdateForeignPriceData;

class PriceTicks : public TicksTest {
protected:
    void Send(const tagChartRealData& record, int priceOnly = 0) { (panel.*update)(symbol, &record, priceOnly); }
    // Leaves the other fields at their defaults. The expected bars show the amount then being
    // worked out as price times volume.
    void Trade(int time, double price = 100, double volume = 1) {
        Send({.time = time, .price = price, .volume = volume});
    }
    void SendKind(RealDataKind kind, int time, double price, double volume) {
        Send({.kind = static_cast<int>(kind), .time = time, .price = price, .volume = volume});
    }

    std::vector<double> Keys() { return ValuesOf(Prices().dateTime); }
    // Open, high, low, close, volume, amount and open interest.
    std::vector<double> BarBack(int back = 0) {
        using enum PriceField;
        std::vector<double> values;
        for (const PriceField field : {Open, High, Low, Close, Volume, Amount, OpenInterest})
            values.push_back(Prices().GetData(field, back));
        return values;
    }
    // Falls back to default lines when the history has none yet, so a test can compare them
    // without checking first.
    std::vector<double> TodayLines() {
        const SSRLines lines = Prices().srLines.value_or(SSRLines());
        using enum SRLine;
        return {lines[TodayOpen].value, lines[TodayHigh].value, lines[TodayLow].value, lines[TodayMean].value};
    }

    Update update = kLive;
    int symbol = 0;
};

// A live market date is the host's, a replayed or foreign one the panel's.
void SetDateOf(SPanel& panel, Update entry, int date) {
    if (entry == kLive)
        SetMarketDate(SString(date));
    else
        panel.SetReplayDate(SString(date));
}

std::vector<double> EveryMinute(int date, int from, int to) {
    std::vector<double> keys;
    // Steps in seconds because times are written as HHMMSS: 85900 + 100 would be 86000, not 90000.
    // Both ends are included, and hours past 24 work too.
    for (int second = TimeToSec(from); second <= TimeToSec(to); second += 60)
        keys.push_back(MakeDateTime(date, SecToTime(second)));
    return keys;
}

TEST_F(PriceTicks, ATradeFallsIntoTheMinuteThatClosesAfterIt) {
    struct Case {
        int time, key;
    };
    // A trade on the full minute still belongs to the bar that closes there, so 90100 stays and
    // 90101 moves to 90200. Trades before the opening join the first bar, and those after the
    // close the last, 150000.
    for (const auto [time, key] :
         {Case{85900, 90100}, {90000, 90100}, {90100, 90100}, {90101, 90200}, {160000, 150000}}) {
        UseBars(ChartPeriod::Minute);
        Trade(time);
        EXPECT_THAT(Keys(), ElementsAre(At(key))) << time;
    }
}

TEST_F(PriceTicks, AHistoryWithoutAmountsKeepsTheNewAmountOnItsOwnBar) {
    UseBars(ChartPeriod::Minute);
    Trade(90100);
    // Leaves the amounts empty beside a bar that exists. The next amount, 10 * 3 = 30, must not
    // slip onto that first bar, so a 0 is put in front of it.
    Prices().Series(PriceField::Amount)->ClearData();
    Trade(90200, 10, 3);
    EXPECT_THAT(ValuesOf(Prices().Amount()), ElementsAre(0, 30));
}

TEST_F(PriceTicks, QuietSlotsAreFilledAndALateTradeJoinsTheLastBar) {
    UseBars(ChartPeriod::Minute, 3);
    // With 3-minute bars, 90700 falls into the bar closing at 90900 and 91600 into 91800; the
    // slots 91200 and 91500 between them are filled with the last close, no volume and the last
    // open interest.
    Send({.time = 90700, .price = 10, .volume = 2, .openInterest = 7});
    Send({.time = 91600, .price = 12, .volume = 3, .openInterest = 8});
    Send({.time = 90100, .price = 9, .volume = 1, .openInterest = 6});

    EXPECT_THAT(Keys(), ElementsAre(At(90900), At(91200), At(91500), At(91800)));
    EXPECT_THAT(BarBack(1), ElementsAre(10, 10, 10, 10, 0, 0, 7));
    // The late trade at 9 lowers the low and becomes the close of the current bar: volume 3 + 1 =
    // 4, amount 12 * 3 + 9 * 1 = 45. Its own slot, long past, is not reopened, but lastRealTime
    // does go back to 90100.
    EXPECT_THAT(BarBack(), ElementsAre(12, 12, 9, 9, 4, 45, 6));
    EXPECT_EQ(panel.lastRealTime, 90100);
}

TEST_F(PriceTicks, OnlyABarOfTheSameDayIsRestampedOrFollowedByFillers) {
    UseBars(ChartPeriod::Minute);
    Settings().restampLastBar = 1;
    // This loaded bar carries an odd time. The trade of the same day moves it to its slot end,
    // 90100, and opens the next bar.
    Feed(panel, {At(90030), 1, 1, 1, 1, 1});
    Trade(90101);
    // Gives the second bar an odd time as well, but now the date changes. It keeps 90145, and the
    // new day starts at 90500 with no fillers from its opening on.
    Prices().UpdateData(PriceField::DateTime, At(90145));
    SetMarketDate("20240108");
    Trade(90500);
    EXPECT_THAT(Keys(), ElementsAre(At(90100), At(90145), MakeDateTime(20240108, 90500)));
}

TEST_F(PriceTicks, EveryNthTradeAndEveryNewDayOpensATickBar) {
    UseBars(ChartPeriod::Tick, 5);
    for (int n = 1; n <= 11; ++n)
        Trade(90000 + n);
    SetMarketDate("20240108");
    Trade(90000);
    // The 5th and the 10th trade each open a bar, so the first holds only 4, the next 5, and the
    // last of that day 2. A bar is keyed by the trade that opened it.
    EXPECT_THAT(ValuesOf(Prices().volume), ElementsAre(4, 5, 2, 1));
    EXPECT_THAT(Keys(), ElementsAre(At(90001), At(90005), At(90010), MakeDateTime(20240108, 90000)));

    UseBars(ChartPeriod::Tick, 0);
    for (int n = 0; n < 3; ++n)
        Trade(90000);
    const double key = MakeDateTime(20240108, 90000);
    // A cycle of 0 acts like 1, a bar for each trade. Trades of the same second are told apart by
    // adding hundredths to the key.
    EXPECT_THAT(Keys(), ElementsAre(key, key + 0.01, key + 0.02));
}

TEST_F(PriceTicks, ASecondHoldsNinetyNineTradesBeforeItsKeysReachTheNext) {
    UseBars(ChartPeriod::Tick, 1);
    // The first trade takes the bare second and the other 99 take .01 to .99, so the trade of the
    // next second still finds a higher key.
    for (int n = 0; n < 100; ++n)
        Trade(90000);
    Trade(90001);
    const std::vector<double> keys = Keys();
    ASSERT_EQ(keys.size(), 101u);
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(keys[n], At(90000) + n / 100.0) << n;
    EXPECT_EQ(keys[100], At(90001));

    // The 101st of a second is keyed at its 60th.
    UseBars(ChartPeriod::Tick, 1);
    for (int n = 0; n < 101; ++n)
        Trade(93059);
    EXPECT_EQ(Keys()[99], At(93059) + 0.99);
    EXPECT_EQ(Keys()[100], At(93060));
}

TEST_F(PriceTicks, EachMarketOpensAtItsOwnHoursOfTheDate) {
    constexpr int kNextDay = 20240108;
    SetIntradayHours(kSharesMarket, "0900", "1530");
    panel.SetMarketType(kSharesMarket, 0);
    const int futures = AddSymbol({});
    panel.SetChartPeriod(futures, static_cast<int>(ChartPeriod::Minute));
    panel.SetChartCycle(futures, 1);
    panel.SetMarketType(kFuturesMarket, futures);
    const auto futuresKeys = [&] { return ValuesOf(panel.GetPriceData(futures)->dateTime); };

    for (const Update entry : {kLive, kReplay, kForeign}) {
        update = entry;
        // The pass before ended with other hours and on the next date, so both are set back before
        // new bars are made.
        SetIntradayHours(kFuturesMarket, "0845", "1545");
        SetDateOf(panel, entry, kToday);
        UseBars(ChartPeriod::Minute);
        panel.ClearPriceData(futures);

        symbol = 0;
        Trade(90030);
        symbol = futures;
        for (const int time : {84500, 84530, 84601, 84700, 85001, 85959, 90001})
            Trade(time);
        // The seven trades fall into six slots, and fillers complete every minute from 84600 to
        // 90100, sixteen keys. The shares opened at 9:00 and show one bar, so the symbols do not
        // borrow each other's hours.
        EXPECT_THAT(futuresKeys(), testing::ElementsAreArray(EveryMinute(kToday, 84600, 90100)));
        EXPECT_THAT(Keys(), ElementsAre(At(90100)));

        // Today's bars keep their slots; the new hours wait for the next date.
        SetIntradayHours(kFuturesMarket, "0930", "1600");
        Trade(90030);
        EXPECT_EQ(futuresKeys().size(), 16u);
        SetDateOf(panel, entry, kNextDay);
        // On the new date the opening at 9:30 applies, so a trade at 9:10 joins that day's first
        // bar, which closes at 93100.
        Trade(91000);
        EXPECT_EQ(futuresKeys().back(), MakeDateTime(kNextDay, 93100));
        symbol = 0;
    }
}

// A night session keys its trades after midnight on the date it opened.
TEST_F(PriceTicks, ANightSessionTakesItsTradesPastMidnight) {
    // Hours run on past 24, so 2900 is five in the morning and a trade at 240010 is ten seconds
    // past midnight. As these numbers still rise, the keys stay in order without a change of date.
    SetIntradayHours(kFuturesMarket, "1800", "2900");
    panel.SetMarketType(kFuturesMarket, 0);
    const std::pair<ChartPeriod, std::vector<double>> cases[] = {
        {ChartPeriod::Minute, EveryMinute(kToday, 240000, 250000)},
        {ChartPeriod::Tick, {At(235950), At(240010), At(250000)}},
    };
    for (const Update entry : {kLive, kReplay, kForeign}) {
        update = entry;
        for (const auto& [period, keys] : cases) {
            // In minutes the trades close at 240000, 240100 and 250000, with fillers for the quiet
            // slots. The final trade has a bar to itself, hence a last volume of 1.
            UseBars(period);
            for (const int time : {235950, 240010, 250000})
                Trade(time);
            EXPECT_EQ(Keys(), keys) << static_cast<int>(period);
            EXPECT_EQ(Prices().volume.Last(), 1) << static_cast<int>(period);
            EXPECT_EQ(panel.lastRealTime, 250000) << static_cast<int>(period);
        }
    }
}

TEST_F(PriceTicks, ARecordThatCannotBeTakenWholeIsCountedAndChangesNothing) {
    struct Case {
        const char* what;
        tagChartRealData record;
        // Futures by default, since they may trade at 0 or below. Only the share rows are refused
        // for their price, and the others fail for the reason they name.
        int marketType = kFuturesMarket;
    };
    constexpr double kNaN = NAN;
    // The bad value may sit in a field that the period in use would not read, and the record is
    // refused all the same. A price of 20 times a volume of 1e308 exceeds what a double holds
    // although both factors are finite. Hours go up to 47, so 480000 is the first full hour out of
    // range.
    const Case cases[] = {
        {"volume NaN", {.time = 90020, .price = 20, .volume = kNaN}},
        {"volume infinite", {.time = 90020, .price = 20, .volume = INFINITY}},
        {"volume alone NaN", {.kind = static_cast<int>(RealDataKind::Volume), .time = 90020, .volume = kNaN}},
        {"held volume NaN", {.kind = static_cast<int>(RealDataKind::HeldVolume), .time = 90020, .volume = kNaN}},
        {"amount NaN", {.time = 90020, .price = 20, .volume = 1, .amount = kNaN}},
        {"price times volume infinite", {.time = 90020, .price = 20, .volume = 1e308}},
        {"open interest NaN", {.time = 90020, .price = 20, .volume = 1, .openInterest = kNaN}},
        {"day open NaN", {.time = 90020, .price = 20, .dayOpen = kNaN, .dayHigh = 20, .dayLow = 20, .volume = 1}},
        {"day high infinite", {.time = 90020, .price = 20, .dayOpen = 20, .dayHigh = INFINITY, .dayLow = 20}},
        {"day low NaN", {.time = 90020, .price = 20, .dayOpen = 20, .dayHigh = 20, .dayLow = kNaN, .volume = 1}},
        {"share at 0", {.time = 90020, .price = 0, .volume = 1}, kSharesMarket},
        {"share below 0", {.time = 90020, .price = -5, .volume = 1}, kSharesMarket},
        {"48:00:00", {.time = 480000, .price = 20, .volume = 1}},
        {"24:60:00", {.time = 246000, .price = 20, .volume = 1}},
        {"47:59:60", {.time = 475960, .price = 20, .volume = 1}},
        {"minute 60", {.time = 96000, .price = 20, .volume = 1}},
        {"second 60", {.time = 90060, .price = 20, .volume = 1}},
        {"-1", {.time = -1, .price = 20, .volume = 1}},
        {"INT_MAX", {.time = INT_MAX, .price = 20, .volume = 1}},
        {"INT_MIN", {.time = INT_MIN, .price = 20, .volume = 1}},
    };
    for (const Update entry : {kLive, kReplay, kForeign}) {
        update = entry;
        for (const ChartPeriod period : {ChartPeriod::Tick, ChartPeriod::Minute, ChartPeriod::Day}) {
            for (const Case& c : cases) {
                panel.SetMarketType(c.marketType, 0);
                UseBars(period);
                Feed(panel, {20240104, 10, 10, 10, 10, 1});
                // A valid trade first, so that there is a bar, an open interest and a last time
                // which a half-applied record would visibly change.
                Send({.time = 90010, .price = 10, .volume = 1, .amount = 10, .openInterest = 3});
                const std::vector<double> bar = BarBack();
                const std::vector<double> keys = Keys();
                const int refused = panel.refusedCalls;
                Send(c.record);
                EXPECT_EQ(panel.refusedCalls, refused + 1) << c.what << " " << static_cast<int>(period);
                EXPECT_EQ(BarBack(), bar) << c.what << " " << static_cast<int>(period);
                EXPECT_EQ(Keys(), keys) << c.what << " " << static_cast<int>(period);
                EXPECT_EQ(panel.lastRealTime, 90010) << c.what << " " << static_cast<int>(period);
                // A valid trade after the refused one shows that nothing was left behind, such as
                // a NaN held back for later; the refusal count must not move again.
                Send({.time = 90030, .price = 30, .volume = 1});
                EXPECT_EQ(Prices().close.Last(), 30) << c.what << " " << static_cast<int>(period);
                EXPECT_EQ(panel.refusedCalls, refused + 1) << c.what << " " << static_cast<int>(period);
            }
        }
    }
}

TEST_F(PriceTicks, ASpreadTradesAtZeroAndBelowAndMidnightIsATime) {
    for (const int marketType : {kFuturesMarket, kOptionsMarket, kCommodityMarket, kTradesOnlyMarket}) {
        panel.SetMarketType(marketType, 0);
        UseBars(ChartPeriod::Tick);
        // Time 0 is midnight, not a missing time, and 0 is a price. Tick bars take both times as
        // they are, without pulling them into trading hours as minute bars do.
        Trade(0, 0);
        Trade(235959, -5);
        EXPECT_THAT(Keys(), ElementsAre(At(0), At(235959))) << marketType;
        EXPECT_THAT(ValuesOf(Prices().close), ElementsAre(0, -5)) << marketType;
    }
}

TEST_F(PriceTicks, HeldVolumeJoinsTheReleasingTradeAtTheCloseBeforeIt) {
    using enum RealDataKind;
    UseBars(ChartPeriod::Minute);
    SendKind(Trade, 90010, 10, 1);
    // Held volume changes nothing on arrival, and its price of 99 is never used. The releasing
    // trade then brings 1 + 5 + 2 = 8 in volume, and the 5 held count at the close before it: 10 +
    // 5 * 10 + 2 * 20 = 100.
    SendKind(HeldVolume, 90011, 99, 4);
    SendKind(HeldVolume, 90012, 99, 1);
    EXPECT_THAT(BarBack(), ElementsAre(10, 10, 10, 10, 1, 10, 0));
    SendKind(ReleasingTrade, 90013, 20, 2);
    EXPECT_THAT(BarBack(), ElementsAre(10, 20, 10, 20, 8, 100, 0));

    // Held in one minute and released in the next, the volume goes to the new bar: 3 + 1 = 4,
    // amount 3 * 20 + 30 = 90. The old close of 20 prices it but does not enter the new bar's
    // range.
    SendKind(HeldVolume, 90059, 99, 3);
    SendKind(ReleasingTrade, 90101, 30, 1);
    EXPECT_THAT(BarBack(), ElementsAre(30, 30, 30, 30, 4, 90, 0));

    // Nothing is released once another record has come between.
    SendKind(HeldVolume, 90102, 99, 50);
    // This record drops the 50 held. Its own 6 count as volume but bring no amount, so the bar
    // ends with 4 + 6 + 1 = 11 and 90 + 30 = 120.
    SendKind(Volume, 90103, 99, 6);
    SendKind(ReleasingTrade, 90104, 30, 1);
    EXPECT_THAT(BarBack(), ElementsAre(30, 30, 30, 30, 11, 120, 0));
}

TEST_F(PriceTicks, PriceOnlyLeavesTheQuantitiesToTheHost) {
    UseBars(ChartPeriod::Minute);
    Trade(90010, 10, 2);
    Send({.time = 90020, .price = 11, .volume = 5, .openInterest = 5}, 1);
    EXPECT_THAT(BarBack(), ElementsAre(10, 11, 10, 11, 2, 20, 0));
    // Two bars on from the first. The filler gets a volume of 0, but the new bar gets none at all,
    // so the volumes are one entry shorter than the closes until the host supplies it.
    Send({.time = 90201, .price = 12, .volume = 5}, 1);
    EXPECT_THAT(ValuesOf(Prices().close), ElementsAre(11, 11, 12));
    EXPECT_THAT(ValuesOf(Prices().volume), ElementsAre(2, 0));
}

TEST_F(PriceTicks, DaysTakeTheRecordsValuesAndLongerBarsOnlyWiden) {
    for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Week, ChartPeriod::Month}) {
        UseBars(period);
        Feed(panel, {20231101, 10, 30, 9, 10, 5});
        Prices().AddData(PriceField::OpenInterest, 1);
        Prices().SetSRLineValue(SRLine::TodayOpen, 12);
        // By position: kind 0, time, price 8, the day's open 12, high 14 and low 7, then volume 2,
        // amount 500 and open interest 3 at the end.
        Send({0, 100000, 8, 12, 14, 7, 0, 2, 500, 3});
        SendKind(RealDataKind::HeldVolume, 100001, 99, 1);

        // A day bar takes the day's open, high and low from the record. Week and month keep their
        // open of 10 and high of 30, and their low only goes down to the price of 8. The volume is
        // 5 + 2 + 1 = 8 for all three, so held volume counts at once here.
        if (period == ChartPeriod::Day)
            EXPECT_THAT(BarBack(), ElementsAre(12, 14, 7, 8, 8, 500, 3));
        else
            EXPECT_THAT(BarBack(), ElementsAre(10, 30, 8, 8, 8, 500, 3));
        EXPECT_THAT(Keys(), ElementsAre(20231101));
        // The mean is that of the day's open, high and low: (12 + 14 + 7) / 3 = 11.
        EXPECT_THAT(TodayLines(), ElementsAre(12, 14, 7, 11));
    }
}

TEST_F(PriceTicks, MarketTypeTwoGathersItsDayFromTheTrades) {
    panel.SetMarketType(2, 0);
    for (const Update entry : {kLive, kReplay, kForeign}) {
        update = entry;
        UseBars(ChartPeriod::Day);
        Feed(panel, {20240104, 1, 1, 1, 1, 1});
        // The day values of 99 must be ignored, and open, high, low and close come from the four
        // prices in turn. Volume is summed to 4 * 2 = 8 despite the price-only flag, while the
        // amount stays at the 500 of a single record.
        for (const double price : {10, 17, 6, 8})
            Send({0, 100000, price, 99, 99, 99, 0, 2, 500, 3}, 1);

        EXPECT_THAT(Keys(), ElementsAre(20240104, At(90000)));
        EXPECT_THAT(BarBack(), ElementsAre(10, 17, 6, 8, 8, 500, 0));
        // Only the live entry sets today's lines, with a mean of (10 + 17 + 6) / 3 = 11; after the
        // other two they are still zero.
        EXPECT_EQ(TodayLines(), (entry == kLive ? std::vector<double>{10, 17, 6, 11} : std::vector<double>(4)));
    }
}

TEST_F(PriceTicks, EachSourceKeepsItsOwnDateAndFirstOpening) {
    // A trade at 230000 lands in the last bar of the day and one at 0 in the first, so the key
    // reveals which hours and which date the entry is using.
    const auto keyOf = [&](Update entry, int time) {
        update = entry;
        UseBars(ChartPeriod::Minute);
        Trade(time);
        return Prices().dateTime.Last();
    };
    panel.SetReplayDate("20200102");
    panel.SetReplayDate("");
    panel.SetMarketType(kCommodityMarket, 0);
    EXPECT_EQ(keyOf(kLive, 230000), At(151500));
    SetIntradayHours(kCommodityMarket, "0930", "");
    EXPECT_EQ(keyOf(kReplay, 230000), MakeDateTime(20200102, 150000));
    SetIntradayHours(kCommodityMarket, "1000", "1600");
    EXPECT_EQ(keyOf(kForeign, 230000), MakeDateTime(20200102, 160000));

    SetMarketDate("");
    // The hours have been changed twice by now, but each entry keeps those it met with its first
    // trade: live still opens at 9:00, replay at 9:30 and foreign at 10:00.
    EXPECT_EQ(keyOf(kLive, 0), At(90100));
    EXPECT_EQ(keyOf(kReplay, 0), MakeDateTime(20200102, 93100));
    EXPECT_EQ(keyOf(kForeign, 0), MakeDateTime(20200102, 100100));
}

// One bar, or bars of one close, span no range; the box sizes wait for the first that span one, as they would take
// them from a loaded history, and a size that the user chose stays.
TEST_F(PriceTicks, BoxSizesComeFromTheFirstClosesThatSpanARange) {
    using enum PriceChartType;
    struct Case {
        PriceChartType type;
        const char* title;
        const char* chosen = "";
    };
    const auto sizeOf = [&](PriceChartType type) -> SString& {
        return Prices().priceProperty.Style(type).options[1].value;
    };
    // The sizes expected for a range of 600, that of the first closes which differ, 50000 and
    // 50600. The later drop to 49000 must not change them.
    SPriceProperty spanningFirst;
    spanningFirst.SetDefaultOptionValue(600);
    for (const auto [type, title, chosen] :
         {Case{PointAndFigure, "Box size:"}, {Renko, "Brick size:"}, {Kagi, "Reversal amount:"}, {Kagi, "", "300"}}) {
        panel.ClearData();
        panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
        panel.InitChart(static_cast<int>(ChartPeriod::Minute));
        if (*chosen)
            sizeOf(type) = chosen;
        for (const auto& [time, price] :
             {std::pair{90010, 50000.0}, {90020, 50000}, {90110, 50000}, {90210, 50600}, {90310, 49000}}) {
            Trade(time, price);
            // Calculating after each trade gives the panel the chance to settle on a size too
            // early, while the closes are still equal.
            panel.Calc();
        }
        panel.SetChartPriceType(static_cast<int>(type));
        Redraw();

        const SString expected = *chosen ? SString(chosen) : spanningFirst.Style(type).options[1].value;
        EXPECT_EQ(sizeOf(type), expected) << title;
        EXPECT_EQ(panel.frozen, 0) << title;
        EXPECT_EQ(panel.dirty, 0) << title;
        if (!*chosen) {
            EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr(title + expected.Std()))) << title;
        }
    }
}

TEST_F(PriceTicks, WhatIsNoTradeOfOursChangesNothing) {
    UseBars(ChartPeriod::Minute);
    const tagChartRealData record{.time = 90000, .price = 1};
    // An unknown symbol and a null record are passed over without being counted, whereas the NaN
    // price below counts as a refused call.
    panel.UpdateRealPriceData(7, &record, 0);
    panel.UpdateRealPriceData(0, nullptr, 0);
    EXPECT_EQ(panel.refusedCalls, 0);
    Trade(90000, NAN);
    EXPECT_EQ(panel.lastRealTime, 0);
    EXPECT_EQ(panel.refusedCalls, 1);

    // A period the panel does not know: the trade makes no bar.
    UseBars(static_cast<ChartPeriod>(9));
    Trade(90000);
    EXPECT_THAT(Keys(), ElementsAre());
}

TEST_F(PriceTicks, FarTimesAndAbsurdCyclesKeepKeysRisingWithinTheDay) {
    constexpr int kSecondsOfTrading = 6 * 60 * 60;
    for (const ChartPeriod period : {ChartPeriod::Tick, ChartPeriod::Minute}) {
        for (const double cycle : {double(NAN), -1.0, 1e-9, 1.0, 1e300}) {
            UseBars(period, cycle);
            // Starts the counter so near the top of int that adding one for each of the four
            // trades would overflow it.
            Prices().realTickCount = INT_MAX - 1;
            Feed(panel, {At(0), 1, 1, 1, 1, 1});
            for (const int time : {235959, 0, 120000, 0})
                Trade(time, 1e150, 1e150);

            const std::vector<double> keys = Keys();
            // Six hours hold 360 minutes or 21600 seconds, so fillers cannot grow without limit
            // even for a cycle of 1e-9. NaN fails the comparison with 1 and gets the wider bound.
            EXPECT_LE(keys.size(), (cycle >= 1 ? 360 : kSecondsOfTrading) + 2) << cycle;
            // Finds the first key that is not below its successor, so reaching the end means that
            // the keys rise strictly.
            EXPECT_EQ(std::ranges::adjacent_find(keys, std::greater_equal()), keys.end()) << cycle;
            EXPECT_EQ(GetLongDate(keys.back()), kToday) << cycle;
        }
    }
}

TEST_F(PriceTicks, TheFirstTickAfterALoadRedoesOnlyTheBarsThatItChanged) {
    // The history brings no open interest, which the tick then fills with zeros.
    ShowBars(MinuteBars(500));
    std::vector<std::pair<const SVector*, SeriesWatch>> lines;
    for (const char* name : {"RSI", "MACD", "Trade Volume"})
        lines.emplace_back(&AddIndex(name).values[0], SeriesWatch());
    // Takes the changes of the load itself off the record, so that the check below sees only those
    // of the tick.
    for (auto& [line, watch] : lines)
        watch.TakeChange(*line);

    Trade(90010);
    panel.Calc();
    // Bars count from 0, so 499 is the last loaded one. A lower result would mean that older bars
    // were calculated again.
    for (auto& [line, watch] : lines)
        EXPECT_GE(watch.TakeChange(*line), 499);
}

// A history that fills the storage of its series to the step, and a long one whose storage comes from the system and
// that brings no open interest for the tick to pad: the first tick and calculation after the load move no series and
// map nothing.
TEST_F(PriceTicks, TheFirstTickAfterACalculatedLoadTakesNoMemory) {
    for (const auto& [entry, count] : {std::pair{kLive, 1000}, {kLive, 200'000}, {kReplay, 1000}, {kForeign, 1000}}) {
        update = entry;
        panel.ClearPriceData(0);
        ShowBars(MinuteBars(count));
        AddIndex("RSI");
        AddIndex("MACD", 0);
        std::vector<const SVector*> series = {&panel.dateAxis};
        for (int field = 0; field <= static_cast<int>(PriceField::OpenInterest); ++field)
            series.push_back(Prices().Series(static_cast<PriceField>(field)));
        for (int chartNo = 0; chartNo < panel.GetChartCount(); ++chartNo) {
            for (int n = 0; n < panel.GetIndexCount(chartNo); ++n) {
                for (const SVector& line : panel.GetIndexProp(chartNo, n)->values)
                    series.push_back(&line);
            }
        }
        std::vector<const double*> blocks;
        // Notes where each series keeps its values. A series that had to grow would move them, and
        // the addresses compared at the end would differ.
        for (const SVector* values : series)
            blocks.push_back(values->Values().data());
        const MappedBlocks mapped = MappedInUse();

        Trade(90010);
        panel.Calc();
        // The tick has to add a bar; without one, nothing would need room and the checks below
        // would prove nothing.
        ASSERT_EQ(Prices().GetBarCount(), count + 1);
        EXPECT_EQ(MappedInUse().count, mapped.count) << count;
        EXPECT_EQ(MappedInUse().bytes, mapped.bytes) << count;
        for (std::size_t n = 0; n < series.size(); ++n)
            EXPECT_EQ(series[n]->Values().data(), blocks[n]) << count << " bars, series " << n;
    }
}

TEST_F(PriceTicks, CalculatingBetweenTicksEndsAsFeedingTheFinishedBars) {
    const auto layOut = [](PanelRig& rig) {
        rig.ShowBars(MinuteBars(150));
        rig.AddIndex("Bollinger", kAreaByKind);
        rig.AddIndex("MACD");
        rig.AddIndex("Stochastic");
    };
    layOut(*this);
    update = kReplay;
    std::mt19937 random(6);
    // Mostly steps of 0 to 19 seconds, so that many trades share a bar, and one time in ten a jump
    // of 200, which leaves empty slots to fill.
    for (int second = TimeToSec(90000), n = 0; n < 300; ++n, second += random() % 10 ? random() % 20 : 200) {
        Trade(SecToTime(second), 9900.0 + random() % 200, 1.0 + random() % 50);
        // Calculates after about a third of the trades, so a calculation finds now one changed
        // bar, now several, and has to pick up from the right one.
        if (random() % 3 == 0)
            panel.Calc();
        if (n % 50 == 0)
            panel.Draw();
    }
    // The other rig never receives a tick, and the pictures of both are compared below.
    panel.lastRealTime = 0;
    Redraw();

    PanelRig atOnce;
    layOut(atOnce);
    const SPriceData& bars = Prices();
    ASSERT_GT(bars.GetBarCount(), 250);
    // Both rigs loaded the same first 150 bars, so only the later ones are passed on. They are
    // read back from this panel, which makes the comparison independent of the random numbers
    // drawn.
    for (int n = 150; n < bars.GetBarCount(); ++n)
        Feed(atOnce.panel, {bars.dateTime[n], bars.open[n], bars.high[n], bars.low[n], bars.close[n], bars.volume[n]});
    // Makes the second rig calculate from the first bar, so that its lines owe nothing to earlier
    // partial results.
    atOnce.panel.SetCalcInit();
    atOnce.Redraw();

    for (int chartNo = 0; chartNo < panel.GetChartCount(); ++chartNo) {
        const int last = panel.GetIndexCount(chartNo) - 1;
        for (int line = 0; line < kIndexLineCount; ++line)
            EXPECT_EQ(ValuesOf(panel.GetIndexProp(chartNo, last)->values[line]),
                      ValuesOf(atOnce.panel.GetIndexProp(chartNo, last)->values[line]));
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
    EXPECT_TRUE(Picture().ToPng() == atOnce.Picture().ToPng());
}

}  // namespace
}  // namespace vela::test
