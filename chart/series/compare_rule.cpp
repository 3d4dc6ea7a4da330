#include "chart/series/compare_rule.h"

#include "chart/price/direction.h"

namespace vela {
namespace {

bool HoldsOrRises(const SVector& series, int item) {
    return series.HasValue(item) && series[item] >= series[item - 1];
}

double AveragePrice(const SBaseData& prices, int bar) {
    return prices.volume[bar] == 0.0 ? 0.0 : prices.series7[bar] / prices.volume[bar];
}

// Whether none of the bars moved, from its open or from the close before it. A halted symbol has no opens.
bool StandStill(const Bars& bars, int first, int last) {
    const ValueRange closes = bars.close.GetRange(first - 1, last);
    const ValueRange opens = bars.open.GetRange(first, last);
    return closes.min == closes.max && (opens == closes || opens == ValueRange{0.0, 0.0} || opens.IsEmpty());
}

// A bar that did not move has the colour of the last one that did, which may lie any distance back.
bool IsRisingCandle(const Bars& bars, int bar) {
    for (int stride = 1; bar >= 0;) {
        if (const auto traded = bars.At(bar))
            if (const auto rises = Rises(bars, bar, *traded))
                return *rises;
        stride = StandStill(bars, bar - 2 * stride + 1, bar) ? 2 * stride : 1;
        bar -= stride;
    }
    return true;
}

}  // namespace

bool CompareRule::IsUp(int item) const {
    const bool hasPrices = prices.close.HasValue(item);
    switch (mode) {
        case CompareMode::Base: return values[item] >= base;
        case CompareMode::PreviousValue: return HoldsOrRises(values, item);
        case CompareMode::PreviousClose: return HoldsOrRises(prices.close, item);
        case CompareMode::PreviousHigh: return HoldsOrRises(prices.high, item);
        case CompareMode::Open: return hasPrices && prices.close[item] >= prices.open[item];
        case CompareMode::AveragePrice:
            return prices.series7.HasValue(item) && AveragePrice(prices, item) >= AveragePrice(prices, item - 1);
        case CompareMode::Candle: return hasPrices && IsRisingCandle(Bars::Of(prices), item);
        case CompareMode::BarNumber: return item >= base;
        case CompareMode::None: break;
    }
    return false;
}

}  // namespace vela
