/*
 * Checks the numeric helpers behind axes, labels and prices: formatting and parsing numbers,
 * rounding to ticks, choosing grid steps, the logarithmic scale, moving a price along its tick
 * ladder and hitting lines with the mouse. Most tests walk a table of inputs and expected results.
 * The last price test ties two functions together over a wide sweep: GetNtickPrice has to move by
 * what GetQuoteStep reports.
 */
#include <veladraw/velalib/hit_test.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace vela {
namespace {

TEST(NumberTexts, EachFormatShowsWhatItPromises) {
    // A value that rounds to zero loses its minus sign, and NaN shows as a dash.
    // GetValueFullFormat takes its decimals from the range given: none for 0 to 9e6, two for 0 to
    // 100. The 128 styles write two digits of 32nds and one of their tenths, cut off: 66 / 128 is
    // 16.5 / 32 and gives 165, 3 / 128 is 0.75 / 32 and gives 007. 110.999 rounds to a full 128 /
    // 128 and carries to 111'000.
    const std::pair<SString, const char*> cases[] = {
        {FormatFloat(-1234567.891, 2, 1), "-1,234,567.89"},
        {FormatFloat(-123456, -1, 0), "-123456"},
        {FormatFloat(-0.001, 2, 1), "0.00"},
        {FormatFloat(NAN, 2, 1), "-"},
        {PutComma("-123456.7891%"), "-123,456.7891%"},
        {PutComma("N/A"), "N/A"},
        {GetTickFormat(0.025), "%.3f"},
        {GetTickFullFormat(71500, 100), "71,500"},
        {GetTickFullFormat(1350.5, 0.05F), "1,350.50"},
        {GetTickFullFormat(1.08765, 0.00001), "1.08765"},
        {GetTickFullFormat(1.5, 0), "1.50"},
        {GetDblToCharAppTickSize(1350.53, 0.05), "1350.55"},
        {GetValueFullFormat(2500000, 0, 9e6), "2,500,000"},
        {GetValueFullFormat(70, 0, 100), "70.00"},
        {GetValueFullFormat(0.00125, -0.002, 0.002), "0.00125"},
        {GetValueFullFormat(5, 5, 5), "5.00"},
        {GetNumberFmt(1234.6), "1,235"},
        {GetNumberFullFmt(1200), "1,200"},
        {GetNumberFullFmt(1200.5), "1,200.50"},
        {GetNumberFullFmt(0.0012), "0.0012"},
        {GetNumberAllFmt(1000), "1,000"},
        {GetNumberAllFmt(1000.12345), "1,000.12345"},
        {GetFmt128ScalePriceStyle(110 + 66.0 / 128), "110'165"},
        {GetFmt128ScalePriceStyle(110.999), "111'000"},
        {GetFmt128ScalePriceStyle(-3.0 / 128), "-0'007"},
        {GetFmt128ScalePriceStyle(-0.001), "0'000"},
        {GetFmt128ScaleIndexStyle(1200.25), "1,200'080"},
        {GetFmt128ScaleIndexStyle(DBL_MAX), "-"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_STREQ(text, expected);
    // One sign, the 309 digits of DBL_MAX, the point and 15 decimals: the request for INT_MAX
    // decimals is cut to 15.
    EXPECT_EQ(FormatFloat(-DBL_MAX, INT_MAX, 0).GetLength(), 1 + 309 + 1 + 15);
}

// Leading zeros do not make the number octal, and the h after it is ignored. A value beyond the
// range of int gives the fallback, not the nearest int.
TEST(NumberTexts, ParsingTakesTheLeadingNumberOrTheFallback) {
    EXPECT_EQ(AnsiStringToInt(" +0900h", 7), 900);
    EXPECT_EQ(AnsiStringToFloat("-1.5e2 ", 7), -150);
    EXPECT_EQ(AnsiStringToInt("3000000000", 7), 7);
    for (const char* text : {"", " ", "x1", "+-1", "nan", "inf", "1e999"})
        EXPECT_EQ(AnsiStringToFloat(text, 7), 7) << text;
}

TEST(NumberTexts, LineFillsNoMoreValuesThanFit) {
    // The nines show which slots were written. Empty and unreadable fields become 0, and the
    // separator before the line end starts no fourth field, so the last 9 stays.
    double values[4] = {9, 9, 9, 9};
    EXPECT_EQ(SplitArrary("1.5||x|\r\n", values, '|'), 3);
    EXPECT_THAT(values, testing::ElementsAre(1.5, 0, 0, 9));
    EXPECT_EQ(SplitArrary("1,2,3,4,5,6", values, ','), 4);
}

// 3 * 0.1 is 0.30000000000000004, which a plain rounding up would take to 0.4. The expected value
// is a whole number divided once, 300 / 1000.0, and so the double closest to the decimal.
TEST(Rounding, MultiplesOfTheTickStayInEveryMode) {
    for (const int thousandths : {1, 10, 25, 50, 100}) {
        for (int n = -2000; n <= 2000; ++n) {
            const double tick = thousandths / 1000.0;
            for (const int mode : {kRoundNearest, kRoundUp, kRoundDown})
                ASSERT_EQ(RoundWithTick(n * tick, tick, mode), n * thousandths / 1000.0) << n << " x " << tick;
        }
    }
}

// 1.005 is stored slightly below its decimal value and still has to round to 1.01. Up and down
// mean towards larger and smaller numbers, not away from zero: -1.12 goes up to -1.1. A tick of 0,
// or a value far too large for its tick, leaves the value as it is.
TEST(Rounding, ModesPickTheirSide) {
    struct Case {
        double value, tick, nearest, up, down;
    };
    for (auto [value, tick, nearest, up, down] : {Case{1.005, 0.01, 1.01, 1.01, 1},
                                                  {-1.12, 0.05, -1.1, -1.1, -1.15},
                                                  {71549, 100, 71500, 71600, 71500},
                                                  {1.23, 0, 1.23, 1.23, 1.23},
                                                  {1e300, 0.01, 1e300, 1e300, 1e300}}) {
        EXPECT_EQ(RoundWithTick(value, tick, kRoundNearest), nearest);
        EXPECT_EQ(RoundWithTick(value, tick, kRoundUp), up);
        EXPECT_EQ(RoundWithTick(value, tick, kRoundDown), down);
    }
    // The result is plain 0; a negative zero would equal it but could print with a minus sign.
    EXPECT_FALSE(std::signbit(RoundWithTick(-0.01, 1)));
}

TEST(GridSteps, AreOneTwoOrFive) {
    // The step is not always the closest by difference: 300 goes to 500, not 200. Unusable raw
    // steps give 0.
    for (auto [raw, step] : {std::pair{1.4, 1.0}, {0.0017, 0.002}, {300, 500}, {0.8, 1}, {0, 0}, {-1, 0}, {NAN, 0}})
        EXPECT_EQ(GetNewTickValue(raw), step) << raw;
    // Here steps below 1 are binary fractions, a quarter for 0.2, and none is finer than 1 / 128.
    for (auto [raw, step] : {std::pair{0.2, 0.25}, {0.0001, 1.0 / 128}, {4, 5}})
        EXPECT_EQ(GetNewTickValue128(raw), step) << raw;
    // The axes round the raw step to a multiple of the result, which must not make it 4 or 0.
    for (double raw = 1e-6; raw < 1e9; raw *= 1.01)
        ASSERT_EQ(GetNearestTickValue(raw, GetNewTickValue(raw)), GetNewTickValue(raw)) << raw;
}

TEST(LogScale, IsFiniteAndInvertible) {
    EXPECT_DOUBLE_EQ(semiExp(semiLog(0.5)), 0.5);
    // One check covers three calls, because an infinity or NaN in any term would make the sum
    // non-finite.
    EXPECT_TRUE(std::isfinite(semiLog(0) + semiLog(-1) + semiLog(NAN)));
}

// Shares step by 5 below 5000 and by 10 from there, so 4995 goes to 5000 and then 5010. A price
// between ticks first moves to the neighbouring one: 71530 gives 71600 or 71500. Falling stops at
// 1, even for INT_MIN steps. Options change from 0.01 to 0.05 at 10.
TEST(PriceSteps, TicksWidenWithThePrice) {
    constexpr int kShares = 1;
    struct Case {
        int market;
        double price;
        int n;
        double expected;
    };
    for (auto [market, price, n, expected] : {Case{kShares, 4995, 2, 5010},
                                              {kShares, 5010, -2, 4995},
                                              {kShares, 71530, 1, 71600},
                                              {kShares, 71530, -1, 71500},
                                              {kShares, 2, INT_MIN, 1},
                                              {kFuturesMarket, 100, -2, 99.9},
                                              {kFuturesMarket, 350.15, 3, 350.3},
                                              {kOptionsMarket, 10.05, -3, 9.98}})
        EXPECT_EQ(GetNtickPrice(market, price, n), expected) << price << " " << n;
    EXPECT_EQ(GetTickSize(71500, 1), 100);
    EXPECT_EQ(GetTickSize(71500, 0.25), 0.25);
}

// For shares a whole tick is the least step and the ladder can widen it: with tick 10 the price
// falls from 5010 by tens even below 5000. A fractional tick such as 0.01 is used as it stands. A
// positive price stops at one tick, 0.25 here, while a negative one goes on falling. Futures with
// a tick of 0 or infinity use 0.05.
TEST(PriceSteps, SymbolWithAnUnusualTickMovesByItsOwn) {
    constexpr int kShares = 1;
    struct Case {
        int market;
        double tick;
        double price;
        int n;
        double expected;
    };
    for (auto [market, tick, price, n, expected] : {Case{kShares, 1, 71500, 1, 71600},
                                                    {kShares, 0.01, 187.42, -2, 187.4},
                                                    {kShares, 100, 3000, 1, 3100},
                                                    {kFuturesMarket, 0.25, 4500.25, 3, 4501},
                                                    {kFuturesMarket, 0.25, 0.5, -3, 0.25},
                                                    {kFuturesMarket, 0.05, -0.5, -1, -0.55},
                                                    {kFuturesMarket, 0, 100, -2, 99.9},
                                                    {kFuturesMarket, INFINITY, 100, -2, 99.9},
                                                    {kOptionsMarket, 0.01, 10, 1, 10.05},
                                                    {kShares, 10, 5010, -3, 4980},
                                                    {kShares, 5, 2010, -7, 1975}})
        EXPECT_EQ(GetNtickPrice(market, price, n, tick), expected) << price << " " << n;
}

// The same price and tick can step differently by market: 3630 with tick 1 moves by 1 in futures
// and by 5 in market 0.
TEST(PriceSteps, AQuoteStepsByTheLadderOfTheSymbolsMarket) {
    constexpr int kShares = 1;
    struct Case {
        int market;
        double tick;
        double price;
        double step;
    };
    for (auto [market, tick, price, step] : {Case{kOptionsMarket, 0.01, 10.03, 0.05},
                                             {kOptionsMarket, 0.01, 9.99, 0.01},
                                             {kOptionsMarket, 0, 10.5, 0.05},
                                             {kOptionsMarket, INFINITY, 9.5, 0.01},
                                             {kFuturesMarket, 1, 3630, 1},
                                             {kFuturesMarket, 0.05, 350, 0.05},
                                             {kFuturesMarket, 0.05, -0.5, 0.05},
                                             {kCommodityMarket, 0.01, 52000, 0.01},
                                             {kShares, 1, 71500, 100},
                                             {kShares, 10, 3000, 10},
                                             {kShares, 10, 30000, 50},
                                             {0, 1, 3630, 5},
                                             {kShares, 0.01, 187.42, 0.01}})
        EXPECT_EQ(GetQuoteStep(market, price, tick), step) << market << " " << tick << " " << price;
}

// From any quotable price, one tick up or down lands on the next quotable price: GetNtickPrice moves by the step.
TEST(PriceSteps, OneTickIsOneQuoteStep) {
    for (const int market : {0, 1, 2, kFuturesMarket, kOptionsMarket, kCommodityMarket}) {
        for (const double tick : {0.01, 0.05, 0.25, 1.0, 5.0, 10.0, 100.0, 1000.0}) {
            for (double raw = 0.3; raw < 900000; raw *= 1.013) {
                // Rounding makes the raw price quotable. It can give 0, as for 0.3 with a tick of
                // 1000, and then there is nothing to step from.
                const double price = RoundWithTick(raw, GetQuoteStep(market, raw, tick));
                if (price <= 0)
                    continue;
                const double up = GetNtickPrice(market, price, 1, tick);
                const double down = GetNtickPrice(market, price, -1, tick);
                const std::string where =
                    std::to_string(market) + " " + std::to_string(tick) + " " + std::to_string(price);
                ASSERT_NEAR(up - price, GetQuoteStep(market, price, tick), 1e-9 * price) << where;
                // At a price of one tick there is no lower price to move to. The way down is
                // measured with the step at the lower price, because a band edge may lie between:
                // shares with tick 1 go from 5000 up by 10 but down by 5.
                if (price > tick) {
                    ASSERT_NEAR(price - down, GetQuoteStep(market, down, tick), 1e-9 * price) << where;
                }
            }
        }
    }
}

// (50, 53) lies about 2.1 pixels from the diagonal and (50, 55) about 3.5. (110, 110) is on the
// line but past its end. A segment of no length is hit like a point, and the one from INT_MIN to
// INT_MAX has a width that int cannot hold. The square includes its corners.
TEST(HitTests, ReachEndsWithTheSegment) {
    EXPECT_TRUE(NearLine({50, 53}, {0, 0}, {100, 100}));
    EXPECT_FALSE(NearLine({50, 55}, {0, 0}, {100, 100}));
    EXPECT_FALSE(NearLine({110, 110}, {0, 0}, {100, 100}));
    EXPECT_TRUE(NearLine({6, 6}, {5, 5}, {5, 5}));
    EXPECT_TRUE(NearLine({0, 1}, {INT_MIN, 0}, {INT_MAX, 0}));
    EXPECT_TRUE(SquareContainsPoint({5, 5}, 2, {3, 7}));
    EXPECT_FALSE(SquareContainsPoint({5, 5}, 2, {5, 8}));
}

}  // namespace
}  // namespace vela
