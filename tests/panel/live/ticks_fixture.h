/*
 * Gives tick tests a fixed market day, 5 January 2024, and wipes the days, market date and
 * intraday hours that outlive a panel. The constructor wipes before it sets its own dates, because
 * ForgetDays also blanks the market date.
 */
#pragma once

#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include "panel/live/trading_day.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {

constexpr int kToday = 20240105;

constexpr double At(int time) {
    return MakeDateTime(kToday, time);
}

// Starts, and leaves, the process as one that has not yet seen a tick.
class TicksTest : public PanelTest {
protected:
    TicksTest() {
        ForgetDays();
        SetMarketDate(SString(kToday));
        panel.SetReplayDate(SString(kToday));
    }
    ~TicksTest() override { ForgetDays(); }

    // Clears the prices first, so that bars of the old period do not stay under the new one.
    void UseBars(ChartPeriod period, double cycle = 1.0) {
        panel.ClearPriceData(0);
        panel.SetChartPeriod(0, static_cast<int>(period));
        panel.SetChartCycle(0, cycle);
    }

private:
    static void ForgetDays() {
        using enum TickSource;
        for (const TickSource source : {Live, Replay, Foreign, UserLive, UserReplay})
            DayOf(source) = {};
        SetMarketDate("");
        for (int marketType = 0; marketType <= kCommodityMarket; ++marketType)
            SetIntradayHours(marketType, "", "");
    }
};

}  // namespace vela::test
