// Hands a day's trades to a panel, as a market connection would.
#pragma once

#include <veladraw/panel.h>

#include <cstddef>
#include <vector>

#include "host/market_data.h"

namespace vela::host {

enum class Playback { Live, Replay };

class TickPlayer {
public:
    // Opens the weekday after the last bar of the panel's first symbol; today when it has no bar.
    TickPlayer(SPanel& panel, TradingDay day, Playback playback);

    // Neither calculates nor draws.
    void Play(std::size_t count);
    std::size_t Remaining() const { return trades_.size() - next_; }

private:
    void OpenDay(double price);

    SPanel& panel_;
    std::vector<Trade> trades_;
    Playback playback_;
    std::size_t next_ = 0;
    int date_ = 0;
    tagChartRealData record_;
};

}  // namespace vela::host
