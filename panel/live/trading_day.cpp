/*
 * Keeps the date and opening hours of each tick source and turns times of day into numbered minute
 * bars. A price record first calls FollowDate; HoursOf then supplies the session from which
 * MinuteSlots derives slots and bar keys. The days live in one static array for the whole process,
 * so panels with the same source share date and openings.
 */
#include "panel/live/trading_day.h"

#include <veladraw/panel.h>
#include <veladraw/platform/clock.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace vela {
namespace {

constexpr int kLateEnd = 151500;
constexpr int kLatestDate = 99991231;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// 0 for a text that holds no number from 1 to the limit.
int NumberIn(const CString& text, int limit) {
    const int number = AnsiStringToInt(text, 0);
    return number > 0 && number <= limit ? number : 0;
}

int TimeIn(const CString& hhmm) {
    // A text of 1530 gives 153000. Midnight, 0000, reads as 0 and thus as not given.
    return NumberIn(hhmm, kLatestTime / 100) * 100;
}

}  // namespace

// lastSlot_ calls SlotAt, so it must stay declared after the other two members. From 90001 to
// 150000 with one-minute bars, it is 21599 / 60 = 359.
MinuteSlots::MinuteSlots(SessionHours hours, double minutesPerBar)
    : startSecond_(TimeToSec(hours.start)),
      seconds_(std::max(ToInt(minutesPerBar * 60.0, kSecondsPerDay), 1)),
      lastSlot_(SlotAt(hours.end)) {}

int MinuteSlots::SlotAt(int time) const {
    return (TimeToSec(time) - startSecond_) / seconds_;
}

int MinuteSlots::SlotOfTrade(int time) const {
    return std::min(std::max(SlotAt(time), 0), lastSlot_);
}

double MinuteSlots::KeyOf(int date, int slot) const {
    // With a start of 90001 and one-minute bars, slot 0 ends at 90100, and a trade at 90101 falls
    // into slot 1.
    return MakeDateTime(date, SecToTime(startSecond_ + (slot + 1) * seconds_ - 1));
}

void SourceDay::FollowDate(const CString& yyyymmdd) {
    if (const int given = NumberIn(yyyymmdd, kLatestDate))
        TakeDate(given);
    else if (date == 0)
        FixDate(CTime::GetCurrentTime().Format("%Y%m%d"));
}

void SourceDay::FixDate(const CString& yyyymmdd) {
    if (date == 0)
        TakeDate(NumberIn(yyyymmdd, kLatestDate));
}

void SourceDay::TakeDate(int given) {
    // A new date drops the kept openings, so HoursOf asks for them again.
    if (given != date)
        starts_.clear();
    date = given;
}

SessionHours SourceDay::HoursOf(int marketType, int usualEnd) {
    auto [kept, isNew] = starts_.try_emplace(marketType, kUsualStart);
    if (isNew) {
        if (const int opening = TimeIn(getIntradayBegin(marketType)))
            kept->second = opening + 1;
    }
    // Unlike the opening, the close is read anew at each call.
    const int end = TimeIn(getIntradayEnd(marketType));
    return {kept->second, end ? end : usualEnd};
}

SourceDay& DayOf(TickSource source) {
    // Sized by the last enumerator, so a source added after UserReplay needs a larger array.
    static std::array<SourceDay, static_cast<std::size_t>(TickSource::UserReplay) + 1> days;
    return days[static_cast<std::size_t>(source)];
}

int UsualEnd(TickSource source, int marketType) {
    const bool closesLate =
        IsContractMarket(marketType) || (marketType == kCommodityMarket && source == TickSource::Live);
    return closesLate ? kLateEnd : kUsualEnd;
}

CString GivenMarketDate(const SPanel& panel, TickSource source) {
    return source == TickSource::Live ? CString(getMarketDate()) : panel.marketDate;
}

int MarketDateOf(const SPanel& panel, const SPriceData& data) {
    // Any stored value other than these two sources counts as live.
    auto source = static_cast<TickSource>(data.realSource);
    if (source != TickSource::Replay && source != TickSource::Foreign)
        source = TickSource::Live;
    const int given = NumberIn(GivenMarketDate(panel, source), kLatestDate);
    return given ? given : DayOf(source).date;
}

}  // namespace vela
