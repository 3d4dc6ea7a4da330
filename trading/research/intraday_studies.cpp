// Entering at a fixed time in the direction that the day has taken since its open. Only closes count. The first and the
// last day of the data may be incomplete, and are left out.
#include <veladraw/panel.h>
#include <veladraw/stat.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cmath>

#include "panel/refusal.h"
#include "trading/research/results.h"

namespace vela {
namespace {

// Replays the price series day by day, entering at the close of a set time: long if that close is
// at or above the day's first close, short if below. Both routines feed the bars in order to
// StudyDay::Take, which starts afresh after each day's end. DailyHighLowSystem tests one time,
// with a stop and costs, and writes a line for a day that had moved far enough. CalcStat tries a
// grid of times, holds to the day's end and sums the gains before costs.
struct EntryTime {
    int hour = 0;
    int minute = 0;

    friend bool operator==(EntryTime, EntryTime) = default;
};

constexpr const char* kDaysFile = "res.csv";
constexpr EntryTime kBreakoutTime{10, 20};
constexpr double kStopDistance = 2.0;
constexpr double kLeastMove = 1.0;
constexpr double kCostShare = 0.0005;

constexpr EntryTime kFirstStudyTime{9, 0};
constexpr EntryTime kLastStudyTime{13, 50};
constexpr int kStudyStepMinutes = 5;

// A day ends where the hour falls, as from 15 to 9; the date is not looked at. Since this reads
// bar + 1, the loops stop one short of the last bar.
bool DayEndsAt(const SPriceData& prices, int bar) {
    return GetHour(prices.dateTime[bar]) > GetHour(prices.dateTime[bar + 1]);
}

// A price is 0.0 until it is known.
struct StudyDay {
    int dayOfMonth = 0;
    double open = 0.0;
    double high = 0.0;  // these two until the entry
    double low = 0.0;
    double entry = 0.0;
    double exit = 0.0;

    void Take(const SPriceData& prices, int bar, EntryTime entryTime) {
        const double key = prices.dateTime[bar];
        const double close = prices.close[bar];
        // Needs a bar before this one, so the loops begin at 1. The reset also puts entry and exit
        // back to 0.0. Before the first reset open is 0.0, which keeps HasEntered() false for the
        // first day.
        if (DayEndsAt(prices, bar - 1))
            *this = {GetDate(key), close, close, close};
        // Comes before the entry is set, so the close of the entry bar still counts in the high
        // and low.
        if (open > 0.0 && entry == 0.0) {
            high = std::max(high, close);
            low = std::min(low, close);
        }
        if (EntryTime{GetHour(key), GetMinute(key)} == entryTime)
            entry = close;
    }
    bool HasEntered() const { return open != 0.0 && entry != 0.0; }
    bool IsLong() const { return entry >= open; }
    double GainAt(double price) const { return IsLong() ? price - entry : entry - price; }
};

// Costs are taken on both prices. Long from 200 to 202, the gain is 2 and the cost 402 * 0.0005 =
// 0.201, leaving 1.799.
CString BreakoutLine(const StudyDay& day, double key) {
    const double profit = day.GainAt(day.exit) - (day.exit + day.entry) * kCostShare;
    return Formatted("%4d, %2d, %2d, %lf, %lf, %lf, %lf, %lf, %lf\n", GetYear(key), GetMonth(key), GetDate(key),
                     day.open, day.entry, day.exit, day.high, day.low, profit);
}

// Holds each day's position to its end.
struct EntryStudy {
    int days = 0;
    double gain = 0.0;
    CString dayLines;  // for kBreakoutTime only
};

EntryStudy StudyEntriesAt(const SPriceData& prices, EntryTime time) {
    EntryStudy study;
    StudyDay day;
    for (int bar = 1; bar < prices.close.GetSize() - 1; ++bar) {
        day.Take(prices, bar, time);
        if (!DayEndsAt(prices, bar) || !day.HasEntered())
            continue;
        const double close = prices.close[bar];
        ++study.days;
        study.gain += day.GainAt(close);
        if (time == kBreakoutTime)
            study.dayLines += Formatted("%lf, %lf, %lf, %lf, %lf\n", day.open, day.entry, close, day.high, day.low);
    }
    return study;
}

}  // namespace

void SStat::DailyHighLowSystem() try {
    if (!panel)
        return;
    const SPriceData& prices = *panel->GetBasePriceData();
    CString text;
    StudyDay day;
    bool stopsBelow = true;  // goes by the side of the day before
    for (int bar = 1; bar < prices.close.GetSize() - 1; ++bar) {
        day.Take(prices, bar, kBreakoutTime);
        if (!day.HasEntered())
            continue;
        const double close = prices.close[bar];
        const bool stopped = (stopsBelow ? day.entry - close : close - day.entry) >= kStopDistance;
        const bool ends = DayEndsAt(prices, bar);
        // An exit of 0.0 means still in the market, so the first stop or the day's last close is
        // kept. A stop is filled at the bar's close, which can lie beyond kStopDistance.
        if (day.exit == 0.0 && (stopped || ends))
            day.exit = close;
        if (!ends)
            continue;
        stopsBelow = day.IsLong();
        // If the hour did not fall between two dates, the day would span both; its last bar then
        // has another date and no line is written.
        if (GetDate(prices.dateTime[bar]) == day.dayOfMonth && std::abs(day.entry - day.open) >= kLeastMove)
            text += BreakoutLine(day, prices.dateTime[bar]);
    }
    WriteResults(kDaysFile, text);
} catch (...) {
    Refused(*this);
}

void SPanel::CalcStat() try {
    CString text;
    for (int hour = kFirstStudyTime.hour; hour <= kLastStudyTime.hour; ++hour) {
        for (int minute = kFirstStudyTime.minute; minute <= kLastStudyTime.minute; minute += kStudyStepMinutes) {
            const EntryStudy study = StudyEntriesAt(*GetBasePriceData(), {hour, minute});
            text +=
                Formatted("%d:%d, %d, %lf, %lf\n", hour, minute, study.days, study.gain, Ratio(study.gain, study.days));
            // Filled in the 10:20 pass alone, and only if some day had an entry.
            if (!study.dayLines.IsEmpty())
                AppendResults(kDaysFile, study.dayLines);
        }
    }
    AppendResults("out.txt", text);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
