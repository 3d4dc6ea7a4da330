// Price bars for tests, and the way into a panel.
#pragma once

#include <veladraw/panel.h>

#include <span>
#include <vector>

namespace vela::test {

struct Bar {
    double key = 0.0;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;
};

// The key of the nth weekday from Thursday 2 January 2020, as yyyymmdd.
double DayKey(int n);
// The key of the nth one-minute bar of those days; each has 360, from 09:01 to 15:00.
double MinuteKey(int n);

// A random walk in whole numbers from about 10,000. A seed gives the same bars on every machine, and a
// longer run begins with the shorter one.
std::vector<Bar> DailyBars(int count, unsigned seed = 1);
std::vector<Bar> MinuteBars(int count, unsigned seed = 1);
// Daily bars with these closes: each opens at the close before, has no wicks and a volume of 100.
std::vector<Bar> BarsOfCloses(const std::vector<double>& closes);

// Through AddData; the amount is close times volume. Nothing is calculated.
void Feed(SPanel& panel, const Bar& bar, int symbolID = 0);
void Feed(SPanel& panel, std::span<const Bar> bars, int symbolID = 0);

std::vector<double> ValuesOf(const SVector& series);

// A price history file of these bars, as the research runs read them.
void WriteHistory(const CString& path, const std::vector<Bar>& bars);

}  // namespace vela::test
