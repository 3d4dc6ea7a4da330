/*
 * Makes repeatable price bars and hands them to a panel or a history file. DailyBars and
 * MinuteBars share one random walk and differ only in the function that turns a bar's number into
 * its key. BarsOfCloses takes its prices from the caller instead, and both Feed overloads end in
 * AddData, one call for each field.
 */
#include "tests/support/bars.h"

#include <veladraw/platform/text.h>
#include <veladraw/velalib/record_file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace vela::test {
namespace {

constexpr int kMinutesInDay = 360;

std::vector<Bar> RandomWalk(int count, unsigned seed, double (*keyOf)(int)) {
    std::mt19937 random(seed);
    // Takes the remainder of the raw draw because the standard fixes mt19937's output but not that
    // of its distributions, which may differ between libraries.
    const auto upTo = [&](unsigned limit) { return static_cast<double>(random() % (limit + 1)); };
    std::vector<Bar> bars;
    double close = 10000.0;
    for (int n = 0; n < count; ++n) {
        // The floor of 1000 keeps prices positive: the close can fall 120 below the open and the
        // low 60 further, to 820 at worst.
        const double open = std::max(close + upTo(40) - 20.0, 1000.0);
        close = open + upTo(240) - 120.0;
        bars.push_back({keyOf(n), open, std::max(open, close) + upTo(60), std::min(open, close) - upTo(60), close,
                        1000.0 + upTo(9000)});
    }
    return bars;
}

}  // namespace

double DayKey(int n) {
    using namespace std::chrono;
    // Counts weekdays from Monday 30 December 2019. For n = 2 this is 5, which makes one whole
    // week and no days: Monday 6 January, or 20200106.
    const int sinceMonday = n + 3;
    const year_month_day date(sys_days(2019y / December / 30) + days(sinceMonday / 5 * 7 + sinceMonday % 5));
    return static_cast<int>(date.year()) * 10000.0 + static_cast<unsigned>(date.month()) * 100.0 +
           static_cast<unsigned>(date.day());
}

double MinuteKey(int n) {
    // Bar 0 is minute 541, giving 90100 for 09:01; bar 359 is minute 900, giving 150000; bar 360
    // starts the next day.
    const int minutes = 9 * 60 + 1 + n % kMinutesInDay;
    const int time = minutes / 60 * 10000 + minutes % 60 * 100;
    return DayKey(n / kMinutesInDay) * 1e6 + time;
}

std::vector<Bar> DailyBars(int count, unsigned seed) {
    return RandomWalk(count, seed, DayKey);
}

std::vector<Bar> MinuteBars(int count, unsigned seed) {
    return RandomWalk(count, seed, MinuteKey);
}

std::vector<Bar> BarsOfCloses(const std::vector<double>& closes) {
    std::vector<Bar> bars;
    for (const double close : closes) {
        // The first bar has no close before it, so it opens at its own.
        const double open = bars.empty() ? close : bars.back().close;
        bars.push_back(
            {DayKey(static_cast<int>(bars.size())), open, std::max(open, close), std::min(open, close), close, 100.0});
    }
    return bars;
}

void Feed(SPanel& panel, const Bar& bar, int symbolID) {
    const std::pair<PriceField, double> values[] = {
        {PriceField::DateTime, bar.key},
        {PriceField::Open, bar.open},
        {PriceField::High, bar.high},
        {PriceField::Low, bar.low},
        {PriceField::Close, bar.close},
        {PriceField::Volume, bar.volume},
        {PriceField::Amount, bar.close * bar.volume},
    };
    for (const auto& [field, value] : values)
        panel.AddData(symbolID, static_cast<int>(field), value);
}

void Feed(SPanel& panel, std::span<const Bar> bars, int symbolID) {
    for (const Bar& bar : bars)
        Feed(panel, bar, symbolID);
}

std::vector<double> ValuesOf(const SVector& series) {
    return {series.Values().begin(), series.Values().end()};
}

void WriteHistory(const CString& path, const std::vector<Bar>& bars) {
    DB file(path, 0);
    for (const Bar& bar : bars) {
        file.AddNew();
        // The first pair is spelled out because the loop cannot deduce a type from the bare braces
        // after it.
        for (const auto& [name, value] : {std::pair{"date", bar.key},
                                          {"open", bar.open},
                                          {"high", bar.high},
                                          {"low", bar.low},
                                          {"Close", bar.close},
                                          {"volume", bar.volume}})
            file.SetStr(name, Formatted("%.17g", value));
    }
    EXPECT_TRUE(file.Save());
}

}  // namespace vela::test
