// The date and the hours by which ticks are sorted into bars.
#pragma once

#include <veladraw/platform/text.h>

#include <map>

namespace vela {

class SPanel;
class SPriceData;

constexpr int kUsualStart = 90001;
constexpr int kUsualEnd = 150000;

// Both hhmmss. The start is one second past the opening, so that a trade on the minute closes its bar.
struct SessionHours {
    int start = kUsualStart;
    int end = kUsualEnd;
};

// The minute bars of a day, numbered from 0.
class MinuteSlots {
public:
    MinuteSlots(SessionHours hours, double minutesPerBar);

    int SlotAt(int time) const;
    // What comes before the opening or after the close belongs to the first or the last bar.
    int SlotOfTrade(int time) const;
    int Count() const { return lastSlot_ + 1; }
    // The slot's last second.
    double KeyOf(int date, int slot) const;

private:
    int startSecond_;
    int seconds_;
    int lastSlot_;
};

enum class TickSource { Live, Replay, Foreign, UserLive, UserReplay };

// What one source knows of its day. All panels of the process share it; 0 stands for not yet known.
struct SourceDay {
    int date = 0;

    // Takes every date that the text gives; today's while it has never given one.
    void FollowDate(const CString& yyyymmdd);
    // Takes the first date that a text gives, and no other.
    void FixDate(const CString& yyyymmdd);
    // A market's opening is read at its first trade of the date and kept for the rest of it, so that its bars keep
    // their slots; hours that the host sets for a later date apply from that date on.
    SessionHours HoursOf(int marketType, int usualEnd);

private:
    void TakeDate(int given);

    std::map<int, int> starts_;  // by market type
};

SourceDay& DayOf(TickSource source);

// The close of a market whose hours the host has not given.
int UsualEnd(TickSource source, int marketType);

// The text that a price source takes its date from: SetMarketDate's for live ticks, the panel's for the others.
CString GivenMarketDate(const SPanel& panel, TickSource source);
// The date whose trades the bars take now, by the source of the last record they took, or by SetMarketDate before
// the first; 0 while it is not known.
int MarketDateOf(const SPanel& panel, const SPriceData& data);

// The hours of a market may run past midnight, and its trades after it keep the date that the session opened on.
constexpr int kLatestTime = 475959;

// hhmmss from 000000 to 475959, with minutes and seconds up to 59.
constexpr bool IsTradeTime(int time) {
    return time >= 0 && time <= kLatestTime && time / 100 % 100 <= 59 && time % 100 <= 59;
}

}  // namespace vela
