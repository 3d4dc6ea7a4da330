/*
 * Makes up price bars and a day of trades from a seeded random walk. SampleHistory draws bars from
 * one walk while a clock runs through the trading hours of successive weekdays, and SampleDayAfter
 * starts a finer walk at the last close. The results repeat because the generator is seeded from
 * the arguments, so adding, dropping or reordering a draw changes every value after it.
 */
#include "host/sample.h"

#include <veladraw/foundation/language.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vela::host {
namespace {

constexpr LangText kSampleName{"가상 샘플", "Generated sample"};
constexpr const char* kSampleCode = "SAMPLE";
constexpr int kFirstDate = 20210104;
constexpr int kOpening = TimeToSec(90000);
constexpr int kClosing = TimeToSec(150000);
constexpr double kFirstPrice = 18000.0;
constexpr double kTickSize = 10.0;
constexpr int kStepsPerBar = 8;

// The largest step, as a share of the price.
constexpr double kDayStep = 0.009;
constexpr double kIntradayStep = 0.0004;

// Wanders in trends that come and go, and never strays far from where it began.
class RandomWalk {
public:
    RandomWalk(double price, double tickSize, double step, unsigned seed)
        : home_(price), tickSize_(tickSize), step_(step), random_(seed) {}

    // The offset is a share of the starting price: 0.01 above 18000 gives 18180. Rounding touches
    // the result alone, so steps smaller than a tick still add up in offset_.
    double Price() const { return RoundWithTick(home_ + offset_ * std::abs(home_), tickSize_); }
    double Step() {
        // The factors below 1 let the trend fade and pull the offset back towards home. The floor
        // of -0.9 keeps a price that began at 18000 from falling below 1800, so NextBar can divide
        // by the open.
        trend_ = 0.99 * trend_ + 0.015 * Signed();
        offset_ = 0.9995 * offset_ + step_ * (Signed() + trend_);
        offset_ = std::max(offset_, -0.9);
        return Price();
    }
    // From 0 to 1. The standard distributions differ from one library to the next.
    double Chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

private:
    double Signed() { return 2.0 * Chance() - 1.0; }

    double home_;
    double tickSize_;
    double step_;
    double trend_ = 0.0;
    double offset_ = 0.0;
    std::mt19937 random_;
};

Bar NextBar(RandomWalk& walk, double key, double usualVolume) {
    const double open = walk.Step();
    // Starting flat at the open keeps low <= open, close <= high through all the steps.
    Bar bar{key, open, open, open, open};
    for (int step = 0; step < kStepsPerBar; ++step) {
        bar.close = walk.Step();
        bar.high = std::max(bar.high, bar.close);
        bar.low = std::min(bar.low, bar.close);
    }
    // A bar that moves 1% gets an excitement of 0.6, and so 1.6 times the volume of one that
    // closes where it opened.
    const double excitement = 60.0 * std::abs(bar.close - open) / open;
    bar.volume = std::round(usualVolume * (0.4 + walk.Chance()) * (1.0 + excitement));
    return bar;
}

int SecondsPerBar(BarLength length) {
    constexpr int kSecondsPerTrade = 3;
    // Tick bars count trades, taken as three seconds apart: a cycle of 20 lasts 60 seconds.
    return length.cycle * (length.period == ChartPeriod::Minute ? 60 : kSecondsPerTrade);
}

}  // namespace

PriceHistory SampleHistory(BarLength length, int barCount, unsigned seed) {
    const CString name = seed == 1 ? CString(kSampleName.c_str()) : Formatted("%s %u", kSampleName.c_str(), seed);
    const CString code = seed == 1 ? CString(kSampleCode) : Formatted("%s%u", kSampleCode, seed);
    PriceHistory history{{name, kTickSize, std::nullopt, code}, length};
    const bool intraday = IsIntraday(length.period);
    RandomWalk walk(kFirstPrice, kTickSize, intraday ? kIntradayStep : kDayStep, seed);

    int date = kFirstDate;
    int second = kOpening;
    for (int n = 0; n < barCount; ++n) {
        // The clock moves before the bar is made, so a key is the bar's end: one-minute bars run
        // from 09:01 to 15:00, 360 a day. A daily bar uses up the whole session and so changes the
        // date every time.
        second += intraday ? SecondsPerBar(length) : kClosing - kOpening;
        if (intraday)
            history.bars.push_back(NextBar(walk, MakeDateTime(date, SecToTime(second)), 17.0 * SecondsPerBar(length)));
        else
            history.bars.push_back(NextBar(walk, date, 300'000.0));
        if (second >= kClosing) {
            date = NextWeekday(date);
            second = kOpening;
        }
    }
    return history;
}

TradingDay SampleDayAfter(const SPriceData& prices) {
    const double lastClose = prices.close.IsEmpty() ? kFirstPrice : prices.close.Last();
    // The bar count is the seed, so the same history gets the same day.
    RandomWalk walk(lastClose, prices.tickSize, kIntradayStep / 2, static_cast<unsigned>(prices.GetBarCount()));
    TradingDay day{{prices.symbolName, prices.tickSize}};
    // The pause is 0 to 7 seconds, so trades may share a second but do not go back in time. Braces
    // evaluate left to right, which fixes that the price is drawn before the volume.
    for (int second = kOpening; second <= kClosing; second += ToInt(7.0 * walk.Chance()))
        day.trades.push_back({SecToTime(second), walk.Step(), std::ceil(100.0 * walk.Chance())});
    return day;
}

}  // namespace vela::host
