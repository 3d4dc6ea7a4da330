/*
 * Feeds a day's trades into the panel's first price series, each call continuing where the last
 * one stopped. The first trade also opens the day, which sets the market date, the session hours
 * and the reference lines. One record lives through all calls, so that amount, high and low build
 * up over the day.
 */
#include "host/tick_player.h"

#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <utility>

#include "host/feeding.h"

namespace vela::host {
namespace {

int DateAfter(const SPriceData& data) {
    return data.GetBarCount() > 0 ? NextWeekday(GetLongDate(data.dateTime.Last()))
                                  : GetLongDate(CTimeToDoubleDate(CTime::GetCurrentTime(), 0.0));
}

// Whole half hours around the trades. An opening of 0000 would read as none given.
void AnnounceHours(int marketType, const std::vector<Trade>& trades) {
    constexpr int kHalfHour = 30 * 60;
    const auto [first, last] = std::ranges::minmax(trades, {}, &Trade::time);
    // Down to the half hour for the opening and up for the closing: trades from 09:10 to 15:20
    // give 0900 and 1530. The list must not be empty.
    const int opening = std::max(TimeToSec(first.time) / kHalfHour * kHalfHour, 60);
    const int closing = std::max((TimeToSec(last.time) + kHalfHour - 1) / kHalfHour * kHalfHour, opening);
    SetIntradayHours(marketType, Formatted("%04d", SecToTime(opening) / 100),
                     Formatted("%04d", SecToTime(closing) / 100));
}

}  // namespace

TickPlayer::TickPlayer(SPanel& panel, TradingDay day, Playback playback)
    : panel_(panel), trades_(std::move(day.trades)), playback_(playback), date_(DateAfter(panel.priceDataList[0])) {}

void TickPlayer::OpenDay(double price) {
    SPriceData& data = panel_.priceDataList[0];
    const SString date(date_);
    SetMarketDate(date);
    panel_.SetReplayDate(date);
    AnnounceHours(data.marketType, trades_);

    record_.dayOpen = record_.dayHigh = record_.dayLow = price;
    // Read before a bar of the new day is added, whose close is already the opening price.
    data.SetSRLineValue(SRLine::PreviousClose, data.close.Last());
    data.SetSRLineValue(SRLine::TodayOpen, price);
    if (data.period == ChartPeriod::Day) {
        // The new key takes the form of the keys already there, with a time part or as a bare
        // date.
        const double key = IsIntradayKey(data.dateTime.Last()) ? MakeDateTime(date_, 0) : date_;
        AddBar(panel_, data.symbolID, {key, price, price, price, price});
    }
}

void TickPlayer::Play(std::size_t count) {
    const auto update = playback_ == Playback::Live ? &SPanel::UpdateRealPriceData : &SPanel::UpdateReplayRealPriceData;
    // Asking for more than is left plays the rest.
    for (count = std::min(count, Remaining()); count > 0; --count, ++next_) {
        const Trade& trade = trades_[next_];
        if (next_ == 0)
            OpenDay(trade.price);
        record_.time = trade.time;
        record_.price = trade.price;
        record_.volume = trade.volume;
        record_.amount += trade.price * trade.volume;
        record_.dayHigh = std::max(record_.dayHigh, trade.price);
        record_.dayLow = std::min(record_.dayLow, trade.price);
        (panel_.*update)(panel_.priceDataList[0].symbolID, &record_, 0);
    }
}

}  // namespace vela::host
