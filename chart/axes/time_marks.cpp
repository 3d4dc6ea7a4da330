/*
 * Picks the calendar unit that a time axis counts in and finds the bars where a new unit begins.
 * UnitForZoom and UnitForCurve choose the unit from the chart period, the distance between the
 * first bars and the pixels a label needs. FindTimeMarks looks up that unit's row in kUnitRules
 * and hops from unit to unit with LastBarOfUnit, placing a label where there is room. The hops
 * rest on keys in ascending time order.
 */
#include "chart/axes/time_marks.h"

#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cstdint>

namespace vela {
namespace {

// `value` can repeat under another parent, as an hour does on two dates, so the search for a
// unit's end compares `serial`; `value` and `parent` decide between a minor mark, a major one and
// none.
struct UnitRule {
    int (*value)(double key);
    int (*parent)(double key);
    std::int64_t (*serial)(double key);  // grows with time; equal exactly within one unit
    TimeStyle minorStyle;
    TimeStyle majorStyle;
    bool boldMajor;  // a date among times of day
};

// By TimeAxisUnit.
constexpr UnitRule kUnitRules[] = {
    {GetYear, GetYear, GetCompYear, kYearStyle, kYearStyle, false},
    {GetMonth, GetYear, GetCompMonth, kMonthStyle, kYearMonthStyle, false},
    {GetDate, GetMonth, GetCompDate, kDayStyle, kMonthDayStyle, false},
    {GetHour, GetDate, GetCompHour, kHourStyle, kMonthDayStyle, true},
    {GetHalfHour, GetDate, GetCompHalfHour, kHalfHourStyle, kMonthDayStyle, true},
    {GetTenMin, GetDate, GetCompTenMin, kTenMinuteStyle, kMonthDayStyle, true},
    {GetMinute, GetHour, GetCompMinute, kMinuteStyle, kMinuteStyle, false},
};

// From this day or hour on, the next month or day may be less than a label away.
constexpr int kLateInParent = 15;

struct Fit {
    TimeAxisUnit unit;
    double room;  // for one label, in hours of trading
};

// Finest unit first, because the first that fits is taken. With 5-minute bars 5 pixels apart an
// hour is 60 pixels wide, so a 40-pixel label is offered 5.4, then 15, then 60 pixels, and the
// unit is Hour.
constexpr Fit kIntradayFits[] = {
    {TimeAxisUnit::TenMinutes, 0.09}, {TimeAxisUnit::HalfHour, 0.25}, {TimeAxisUnit::Hour, 1},
    {TimeAxisUnit::Day, 6},           {TimeAxisUnit::Month, 120},
};
constexpr int kWeeksPerMonth = 4;
constexpr int kTradingDaysPerMonth = 20;

const UnitRule& RuleOf(TimeAxisUnit unit) {
    return kUnitRules[static_cast<std::size_t>(unit)];
}

int SecondOfDay(double key) {
    return TimeToSec(GetLongTime(key));
}

// The shorter of the first two distances; one that crosses midnight does not count.
int SecondsPerBar(const SVector& keys) {
    const int first = SecondOfDay(keys[1]) - SecondOfDay(keys[0]);
    // A missing third bar gives -1, which is then treated like a step over midnight.
    const int second = keys.GetSize() > 2 ? SecondOfDay(keys[2]) - SecondOfDay(keys[1]) : -1;
    if (first >= 0 && second >= 0)
        return std::min(first, second);
    // Bars at 23:55, 00:00 and 00:05 give -86100 and 300, and the larger is the real distance.
    // When neither counts, 1 second becomes 0 minutes in UnitForMinuteBars and so leads to Day.
    return first < 0 && second < 0 ? 1 : std::max(first, second);
}

TimeAxisUnit UnitForMinuteBars(const SVector& keys, double spacing, int labelWidth) {
    if (keys.GetSize() < 2)
        return TimeAxisUnit::Minute;
    const int minutesPerBar = SecondsPerBar(keys) / 60;
    // Bars less than a minute apart come out as 0 and have to leave before the division.
    if (minutesPerBar == 0)
        return TimeAxisUnit::Day;
    const double pixelsPerHour = spacing * 60 / minutesPerBar;
    for (const Fit& fit : kIntradayFits)
        if (fit.room * pixelsPerHour > labelWidth)
            return fit.unit;
    return TimeAxisUnit::Year;
}

TimeAxisUnit UnitForMinuteCurve(const SVector& keys, double dates) {
    if (keys.GetSize() < 2)
        return TimeAxisUnit::Minute;
    const auto minutesAfter = [&](int bar) { return SecondOfDay(keys[bar + 1]) / 60 - SecondOfDay(keys[bar]) / 60; };
    // With just two keys the first distance is taken twice, so that keys[2] is not read.
    const int minutes = std::min(minutesAfter(0), minutesAfter(keys.GetSize() > 2 ? 1 : 0));
    if (minutes == 0)
        return TimeAxisUnit::Day;
    const double ratio = dates / minutes;
    if (ratio < 60)
        return TimeAxisUnit::Hour;
    if (ratio < 360)
        return TimeAxisUnit::Day;
    return ratio > 7200 ? TimeAxisUnit::Month : TimeAxisUnit::Year;
}

TimeAxisUnit MonthIf(bool fits) {
    return fits ? TimeAxisUnit::Month : TimeAxisUnit::Year;
}

}  // namespace

TimeAxisUnit UnitForZoom(ChartPeriod period, const SVector& keys, double spacing, int labelWidth) {
    switch (period) {
        case ChartPeriod::Tick: return TimeAxisUnit::HalfHour;
        case ChartPeriod::Minute: return UnitForMinuteBars(keys, spacing, labelWidth);
        case ChartPeriod::Day: return MonthIf(kTradingDaysPerMonth * spacing > labelWidth);
        case ChartPeriod::Week: return MonthIf(kWeeksPerMonth * spacing > labelWidth);
        case ChartPeriod::Month: return TimeAxisUnit::Year;
    }
    return TimeAxisUnit::Day;
}

TimeAxisUnit UnitForCurve(ChartPeriod period, const SVector& keys, int dateWidth) {
    const int datesPer100Pixels = 100 / std::max(dateWidth, 1);
    switch (period) {
        case ChartPeriod::Tick: return TimeAxisUnit::Hour;
        case ChartPeriod::Minute: return UnitForMinuteCurve(keys, datesPer100Pixels);
        // The count is a whole number: a date 6 pixels wide gives 16 and so Month, one of 5 pixels
        // gives 20 and so Year.
        case ChartPeriod::Day: return MonthIf(datesPer100Pixels < kTradingDaysPerMonth);
        case ChartPeriod::Week:
        case ChartPeriod::Month: return TimeAxisUnit::Year;
    }
    return TimeAxisUnit::Day;
}

// The answer stays between `bar` and `lastBar` throughout. From bar 0 with a unit that ends at
// 300, the stride of 128 lands inside, the next of 256 reaches 384 and misses, and the halving
// searches 128 to 383.
int LastBarOfUnit(const SVector& keys, int bar, int lastBar, TimeAxisUnit unit) {
    constexpr int kFirstStride = 128;
    const auto serial = RuleOf(unit).serial;
    const std::int64_t own = serial(keys[bar]);
    // The end is near, however many bars are in view: reach out in growing strides before halving.
    for (int stride = kFirstStride; stride < lastBar - bar; stride *= 2) {
        if (serial(keys[bar + stride]) == own)
            bar += stride;
        else
            lastBar = bar + stride - 1;
    }
    while (bar < lastBar) {
        // Rounded up: with 4 and 5 left, a middle of 4 would set `bar` to itself for ever.
        const int middle = lastBar - (lastBar - bar) / 2;
        if (serial(keys[middle]) == own)
            bar = middle;
        else
            lastBar = middle - 1;
    }
    return bar;
}

std::vector<TimeMark> FindTimeMarks(const SVector& keys, int firstBar, int lastBar, TimeAxisUnit unit,
                                    const BarScale& scale, const LabelWidth& widthOf) {
    const UnitRule& rule = RuleOf(unit);
    lastBar = std::min(lastBar, keys.GetSize() - 1);
    std::vector<TimeMark> marks;

    for (int bar = std::max(firstBar, keys.GetStartIndex()); bar <= lastBar;
         bar = LastBarOfUnit(keys, bar, lastBar, unit) + 1) {
        const double key = keys[bar];
        const int x = scale.Start(bar - firstBar);
        // The first mark is major without a look at the bar before it, which may not exist. It
        // also ensures that marks.back() below has something to return.
        const bool major = marks.empty() || rule.parent(key) != rule.parent(keys[bar - 1]);
        if (!major && (rule.value(key) == rule.value(keys[bar - 1]) || x < marks.back().labelEnd))
            continue;

        TimeMark mark{.x = x, .bold = major && rule.boldMajor};
        if (major)
            mark.rank = bar == firstBar ? TimeMark::Rank::FirstBar : TimeMark::Rank::Major;
        mark.label = GetTimeFmt(key, major ? rule.majorStyle : rule.minorStyle);
        mark.labelEnd = x + 1 + widthOf(mark.label, mark.bold);

        // The scale counts slots from the first visible bar, hence the shift by `firstBar`.
        const int barAtEnd = firstBar + scale.SlotAt(mark.labelEnd);
        // Units that begin under this label are skipped in one hop. Late in the parent there is no
        // hop, since it could pass over the next major mark.
        if (major || rule.value(key) < kLateInParent)
            bar = std::max(bar, barAtEnd);
        else if (rule.parent(keys[barAtEnd]) != rule.parent(key))
            mark.label.Empty();
        marks.push_back(std::move(mark));
    }
    return marks;
}

}  // namespace vela
