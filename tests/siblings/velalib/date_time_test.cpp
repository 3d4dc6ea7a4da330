/*
 * Checks the functions for times kept as decimal numbers, such as 20240105093007 for a date with
 * time: splitting, formatting, comparing, stepping by minutes and finding the bar a moment belongs
 * to.
 */
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <gtest/gtest.h>

#include <cmath>

namespace vela {
namespace {

TEST(DateTimeKeys, EveryFormSplitsIntoDateAndTime) {
    struct Case {
        double key;
        int date, time;
    };
    // Eight digits are a date, up to six a time, and a fraction is dropped. Negative, huge and NaN
    // keys give 0 for all parts.
    for (auto [key, date, time] : {Case{20240131, 20240131, 0},
                                   {20240131.02, 20240131, 0},
                                   {20240131093005.01, 20240131, 93005},
                                   {93005, 0, 93005},
                                   {-1, 0, 0},
                                   {1e300, 0, 0},
                                   {NAN, 0, 0}}) {
        EXPECT_EQ(GetYear(key) * 10000 + GetMonth(key) * 100 + GetDate(key), date) << key;
        EXPECT_EQ(GetHour(key) * 10000 + GetMinute(key) * 100 + GetSecond(key), time) << key;
    }
}

TEST(DateTimeKeys, Styles) {
    const char* const texts[] = {"09:30", "09:30",   "09:30", "09:30",      "05",       "01/05",
                                 "01",    "2024/01", "2024",  "2024/01/05", "09:30:07", ""};
    for (int style = 0; style < std::ssize(texts); ++style)
        EXPECT_STREQ(GetTimeFmt(20240105093007, style), texts[style]);
    EXPECT_STREQ(GetTimeFmt(20240105093007), "2024/01/05 09:30:07");
    EXPECT_STREQ(GetTimeFmt(20240105), "2024/01/05");
}

TEST(DateTimeKeys, ComparisonKeysGrowExactlyAtTheirBoundaries) {
    const std::pair<std::int64_t (*)(double), int> units[] = {
        {GetCompMinute, 1}, {GetCompTenMin, 10}, {GetCompHalfHour, 30}, {GetCompHour, 60}, {GetCompDate, 24 * 60}};
    // Starts at midnight so that the minute count lines up with the units: a key has to grow
    // exactly when the count is a multiple of its length, at 30, 60, 90 for half hours. The two
    // days cross a year end, where a key without the year would fall.
    double key = 20231231000000;
    for (int minute = 1; minute <= 2 * 24 * 60; ++minute) {
        const double next = GetNextTime(key, 1);
        for (auto [comparisonKey, length] : units) {
            ASSERT_GE(comparisonKey(next), comparisonKey(key));
            ASSERT_EQ(comparisonKey(next) > comparisonKey(key), minute % length == 0) << minute;
        }
        key = next;
    }
    EXPECT_EQ(key, 20240102000000);
    EXPECT_EQ(GetNextTime(20240301001000, -30), 20240229234000);
}

// 9 * 3600 + 60 + 1 is 32461. Two seconds after 23:59:59 comes 24:00:01, not 00:00:01.
TEST(DateTimeKeys, SecondsRunOnPastMidnight) {
    EXPECT_EQ(TimeToSec(90101), 32461);
    EXPECT_EQ(SecToTime(TimeToSec(235959) + 2), 240001);
}

// The second argument lends just its form: 14 digits keep the time, 8 digits drop it.
TEST(DateTimeKeys, CalendarTimeTakesTheFormOfTheAxis) {
    const CTime time = DoubleDateToCTime(20240105093007);
    EXPECT_EQ(CTimeToDoubleDate(time, 20200102090100), 20240105093007);
    EXPECT_EQ(CTimeToDoubleDate(time, 20200102), 20240105);
    EXPECT_STREQ(time.Format("Old_%Y%m%d%H%M%S%"), "Old_20240105093007%");
}

// A bar is named by its end, so 09:00:01 goes to 09:30 and 09:30:00 itself stays there. With a
// session from 08:45 the half hours end at 09:15, 09:45 and so on.
TEST(DateTimeKeys, MomentFallsIntoTheMinuteBarThatClosesAfterIt) {
    constexpr int kMarket = 77;
    EXPECT_EQ(GetCandleDateTime(kMarket, 1, 30, 20240105090001), 20240105093000);
    EXPECT_EQ(GetCandleDateTime(kMarket, 1, 30, 20240105093000), 20240105093000);
    EXPECT_EQ(GetCandleDateTime(kMarket, 2, 1, 20240105), 20240105);

    SetIntradayHours(kMarket, "0845", "1545");
    EXPECT_EQ(GetCandleDateTime(kMarket, 1, 30, 20240105090001), 20240105091500);
    // The hours set for a market outlast the call, so they are set again before the test ends.
    SetIntradayHours(kMarket, "", "");
}

}  // namespace
}  // namespace vela
