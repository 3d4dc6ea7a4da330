// The bars of a symbol as the special charts and the stops read them.
#pragma once

#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/base_data.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace vela {

// The five value series of an index.
using ValueSeries = std::span<SVector, kIndexLineCount>;

// Open and close lie between low and high, and all four are finite.
struct TradedBar {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;

    bool IsOrdinary() const {
        return low > 0.0 && high < kNoMinimum && low <= open && open <= high && low <= close && close <= high;
    }
};

struct Bars {
    const SVector& close;
    const SVector& open;
    const SVector& high;
    const SVector& low;
    const SVector& volume;
    const SVector& keys;

    static Bars Of(const SBaseData& data) {
        return {data.close, data.open, data.high, data.low, data.volume, data.dateTime};
    }

    int Count() const { return close.GetSize(); }

    // Nothing for a bar without a price. A halted symbol has bars of a close alone: they stand still at it.
    std::optional<TradedBar> At(int bar) const {
        const TradedBar fed{open[bar], high[bar], low[bar], close[bar]};
        return fed.IsOrdinary() && close.HasValue(bar) && low.HasValue(bar) ? fed : Mended(bar);
    }

    [[gnu::cold, gnu::noinline]] std::optional<TradedBar> Mended(int bar) const {
        const double last = close[bar];
        const bool closeAlone = high[bar] == 0.0 && low[bar] == 0.0;
        if (!close.HasValue(bar) || !std::isfinite(last) || (closeAlone && last == 0.0))
            return std::nullopt;
        if (closeAlone || !std::isfinite(high[bar]) || !std::isfinite(low[bar]) || !low.HasValue(bar))
            return TradedBar{last, last, last, last};
        const double top = std::max(high[bar], last);
        const double bottom = std::min(low[bar], last);
        return TradedBar{open[bar] >= bottom && open[bar] <= top ? open[bar] : last, top, bottom, last};
    }

    double VolumeAt(int bar) const { return std::isfinite(volume[bar]) ? std::max(volume[bar], 0.0) : 0.0; }
};

class BarsWatch {
public:
    // The lowest bar that changed in any of the series, as SeriesWatch tells it.
    int TakeChange(const Bars& bars) {
        return std::min({watches_[0].TakeChange(bars.close), watches_[1].TakeChange(bars.open),
                         watches_[2].TakeChange(bars.high), watches_[3].TakeChange(bars.low),
                         watches_[4].TakeChange(bars.volume), watches_[5].TakeChange(bars.keys)});
    }

private:
    std::array<SeriesWatch, 6> watches_;
};

}  // namespace vela
