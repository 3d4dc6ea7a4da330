#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <span>

namespace vela {
namespace {

constexpr int kMinutePeriod = 1;
constexpr int kUsualOpening = 900;
constexpr int kSecondsPerDay = 24 * 60 * 60;

struct TradingHours {
    CString begin;
    CString end;
};

struct Calendar {
    CString date;
    std::map<int, TradingHours> hours;
};

// Never destroyed, and made at the first use: a host's static objects may come first and go last.
Calendar& HostCalendar() {
    static auto& calendar = *new Calendar;
    return calendar;
}

TradingHours HoursOf(int marketType) {
    const auto found = HostCalendar().hours.find(marketType);
    return found == HostCalendar().hours.end() ? TradingHours() : found->second;
}

// From this price up to the next band, quotes step by this tick.
struct PriceBand {
    double from;
    double tick;
};
using Ladder = std::span<const PriceBand>;

constexpr PriceBand kShareLadder[] = {{0, 1},       {2000, 5},     {5000, 10},    {20000, 50},
                                      {50000, 100}, {200000, 500}, {500000, 1000}};
constexpr PriceBand kFuturesLadder[] = {{0, 0.05}};
constexpr PriceBand kOptionsLadder[] = {{0, 0.01}, {10, 0.05}};
constexpr PriceBand kCommodityLadder[] = {{0, 0.01}};

Ladder LadderOf(int marketType) {
    switch (marketType) {
        case kFuturesMarket: return kFuturesLadder;
        case kOptionsMarket: return kOptionsLadder;
        case kCommodityMarket: return kCommodityLadder;
        default: return kShareLadder;
    }
}

std::size_t BandOf(Ladder ladder, double price) {
    std::size_t band = 0;
    while (band + 1 < ladder.size() && price >= ladder[band + 1].from)
        ++band;
    return band;
}

// Numbers the quotable prices 0, 1, 2, ...; a price between two of them takes the number that the mode picks.
double RungOf(Ladder ladder, double price, Rounding mode) {
    const std::size_t band = BandOf(ladder, price);
    double rung = RoundWithTick((price - ladder[band].from) / ladder[band].tick, 1, mode);
    for (std::size_t below = 0; below < band; ++below)
        rung += std::round((ladder[below + 1].from - ladder[below].from) / ladder[below].tick);
    return rung;
}

double PriceOfRung(Ladder ladder, double rung) {
    const auto startsAbove = [&](PriceBand band) { return RungOf(ladder, band.from, kRoundNearest) > rung; };
    const PriceBand band = *std::prev(std::ranges::find_if(ladder.subspan(1), startsAbove));
    return RoundWithTick(band.from + (rung - RungOf(ladder, band.from, kRoundNearest)) * band.tick, band.tick);
}

bool IsTick(double tick) {
    return tick > 0 && std::isfinite(tick);
}

// The steps of a symbol with that tick, from 0 up: those of its market, each band at least the tick and a multiple of
// it, where the tick is one that the market uses; otherwise the tick throughout.
class SymbolLadder {
public:
    SymbolLadder(int marketType, double tick) {
        const Ladder market = LadderOf(marketType);
        if (std::ranges::count(market, tick, &PriceBand::tick) == 0) {
            bands_[size_++] = {0, tick};
            return;
        }
        for (PriceBand band : market) {
            if (RoundWithTick(band.tick, tick) != band.tick)
                band.tick = tick;
            bands_[size_++] = band;
        }
    }

    operator Ladder() const { return Ladder(bands_).first(size_); }

private:
    std::array<PriceBand, std::size(kShareLadder)> bands_{};
    std::size_t size_ = 0;
};

}  // namespace

SString getMarketDate() {
    return HostCalendar().date;
}

void SetMarketDate(const CString& date) {
    HostCalendar().date = date;
}

SString getIntradayBegin(int marketType) {
    return HoursOf(marketType).begin;
}

SString getIntradayEnd(int marketType) {
    return HoursOf(marketType).end;
}

void SetIntradayHours(int marketType, const CString& begin, const CString& end) {
    HostCalendar().hours[marketType] = {begin, end};
}

double GetTickSize(double price, double tick) {
    return tick >= 1 ? std::max(tick, kShareLadder[BandOf(kShareLadder, price)].tick) : tick;
}

double GetNtickPrice(int marketType, double price, int n) {
    if (n == 0 || !std::isfinite(price))
        return price;
    const Ladder ladder = LadderOf(marketType);
    return PriceOfRung(ladder, std::max(RungOf(ladder, price, n > 0 ? kRoundDown : kRoundUp) + n, 1.0));
}

double GetNtickPrice(int marketType, double price, int n, double tick) {
    if (n == 0 || !std::isfinite(price) || !IsTick(tick))
        return GetNtickPrice(marketType, price, n);
    if (price > 0) {
        const SymbolLadder ladder(marketType, tick);
        return PriceOfRung(ladder, std::max(RungOf(ladder, price, n > 0 ? kRoundDown : kRoundUp) + n, 1.0));
    }
    // Only a spread is quoted at 0 and below, by its own tick.
    return RoundWithTick(RoundWithTick(price, tick, n > 0 ? kRoundDown : kRoundUp) + n * tick, tick);
}

double GetQuoteStep(int marketType, double price, double tick) {
    if (!IsTick(tick))
        return LadderOf(marketType)[BandOf(LadderOf(marketType), price)].tick;
    if (!(price > 0))
        return tick;
    const SymbolLadder ladder(marketType, tick);
    return static_cast<Ladder>(ladder)[BandOf(ladder, price)].tick;
}

double GetCandleDateTime(int marketType, int period, double cycle, double key) {
    if (period != kMinutePeriod || !IsIntradayKey(key))
        return key;
    const int begin = std::clamp(AnsiStringToInt(getIntradayBegin(marketType), 0), 0, 2359);
    const int opening = TimeToSec((begin ? begin : kUsualOpening) * 100);
    const int length = std::max(ToInt(cycle * 60, kSecondsPerDay), 1);
    const int closing = opening + ToInt(RoundWithTick(TimeToSec(GetLongTime(key)) - opening, length, kRoundUp));
    return MakeDateTime(GetLongDate(key), SecToTime(closing));
}

}  // namespace vela
