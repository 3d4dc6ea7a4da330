/*
 * Checks how the keys of bars become marks on a time axis: first which unit suits a zoom level,
 * then which bars of the visible run get a tick and a label. The two key builders feed Marks,
 * which runs FindTimeMarks with a fixed character width and flattens the result into strings, so
 * that positions, labels and ranks can be worked out by hand.
 */
#include "chart/axes/time_marks.h"

#include <veladraw/velalib/date_time.h>

#include <gmock/gmock.h>

#include <string>

namespace vela {
namespace {

using testing::ElementsAre;

// Times read as HHMMSS, 90100 being 09:01:00, and all fall on one date; a 0 after 235900 therefore
// steps back in time instead of on to the next day.
SVector MinuteKeys(std::initializer_list<int> times) {
    SVector keys;
    for (const int time : times)
        keys.Add(MakeDateTime(20240102, time));
    return keys;
}

// Twenty bars a month from that month of 2023 on.
SVector DailyKeys(int firstMonth, int months) {
    SVector keys;
    // Counts months from zero at January 2023, so the division carries the year: DailyKeys(11, 4)
    // runs from 10 to 13, and 12 gives January 2024.
    for (int month = firstMonth - 1; month < firstMonth - 1 + months; ++month)
        for (int day = 1; day <= 20; ++day)
            keys.Add((2023 + month / 12) * 10000 + (month % 12 + 1) * 100 + day);
    return keys;
}

// "x:label", with an exclamation mark for a major mark; every character is five pixels wide.
std::vector<std::string> Marks(const SVector& keys, int firstBar, TimeAxisUnit unit, double spacing) {
    const auto widthOf = [](const SString& label, bool) { return label.GetLength() * 5; };
    std::vector<std::string> texts;
    for (const TimeMark& mark : FindTimeMarks(keys, firstBar, keys.GetSize() - 1, unit, {0, spacing}, widthOf))
        texts.push_back(std::to_string(mark.x) + ":" + mark.label.Std() +
                        (mark.rank == TimeMark::Rank::Major ? "!" : ""));
    return texts;
}

TEST(TimeUnit, IsTheFinestWhoseLabelsFit) {
    using enum TimeAxisUnit;
    const SVector everyMinute = MinuteKeys({90100, 90200, 90300});
    // Ten minutes span 100 pixels at a spacing of 10 but only 52 at 5.2, too few for a 30-pixel
    // label, so the half hour with its 156 is taken.
    const struct {
        ChartPeriod period;
        SVector keys;
        double spacing;
        int labelWidth;
        TimeAxisUnit expected;
    } cases[] = {
        {ChartPeriod::Day, {}, 3, 50, Month},
        {ChartPeriod::Day, {}, 2.5, 50, Year},
        {ChartPeriod::Week, {}, 13, 50, Month},
        {ChartPeriod::Week, {}, 12, 50, Year},
        {ChartPeriod::Month, {}, 99, 50, Year},
        {ChartPeriod::Tick, {}, 0.01, 30, HalfHour},
        {ChartPeriod::Minute, everyMinute, 10, 30, TenMinutes},
        {ChartPeriod::Minute, everyMinute, 5.2, 30, HalfHour},
        {ChartPeriod::Minute, everyMinute, 1, 30, Hour},
        {ChartPeriod::Minute, everyMinute, 0.1, 30, Day},
        {ChartPeriod::Minute, everyMinute, 0.01, 30, Month},
        {ChartPeriod::Minute, everyMinute, 0.001, 30, Year},
        {ChartPeriod::Minute, MinuteKeys({235900, 0, 100}), 1, 30, Hour},
        {ChartPeriod::Minute, MinuteKeys({235900, 0}), 1, 30, Day},
        {ChartPeriod::Minute, MinuteKeys({90100}), 1, 30, Minute},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UnitForZoom(each.period, each.keys, each.spacing, each.labelWidth), each.expected)
            << "case " << &each - cases;

    EXPECT_EQ(UnitForCurve(ChartPeriod::Day, {}, 60), Month);
    EXPECT_EQ(UnitForCurve(ChartPeriod::Minute, everyMinute, 60), Hour);
    EXPECT_EQ(UnitForCurve(ChartPeriod::Minute, MinuteKeys({90100, 90130}), 60), Day);
}

TEST(TimeMarks, LabelTheFirstBarThenEveryBoundary) {
    EXPECT_THAT(Marks(DailyKeys(11, 4), 0, TimeAxisUnit::Month, 3),
                ElementsAre("0:2023/11", "60:12", "120:2024/01!", "180:02"));
}

TEST(TimeMarks, LeaveOutABoundaryUnderTheLabelBefore) {
    // Five bars of March remain, so April starts at x 15, under "2023/03", whose seven characters
    // reach x 35.
    EXPECT_THAT(Marks(DailyKeys(3, 4), 15, TimeAxisUnit::Month, 3), ElementsAre("0:2023/03", "75:05", "135:06"));
}

TEST(TimeMarks, ALateDayKeepsItsTickButNotALabelThatWouldReachTheNextMonth) {
    const SVector keys{20240122, 20240122, 20240122, 20240122, 20240130, 20240130, 20240131, 20240201};
    // A ten-pixel "31" at x 48 would end at 58, beyond the major mark at 56, while "30" ends at 42
    // and stays.
    EXPECT_THAT(Marks(keys, 0, TimeAxisUnit::Day, 8), ElementsAre("0:01/22", "32:30", "48:", "56:02/01!"));
}

}  // namespace
}  // namespace vela
