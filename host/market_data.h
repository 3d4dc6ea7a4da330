// What the host knows of a symbol, in place of a market connection.
#pragma once

#include <veladraw/platform/text.h>
#include <veladraw/velacalc/kinds.h>

#include <string>
#include <vector>

namespace vela::host {

struct Symbol {
    CString name;
    double tickSize = 1.0;
};

struct Bar {
    double key = 0.0;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;
};

struct BarLength {
    ChartPeriod period = ChartPeriod::Day;
    int cycle = 1;

    friend bool operator==(BarLength, BarLength) = default;
};

struct PriceHistory {
    Symbol symbol;
    BarLength length;
    std::vector<Bar> bars;
};

struct Trade {
    int time = 0;
    double price = 0.0;
    double volume = 0.0;
};

struct TradingDay {
    Symbol symbol;
    std::vector<Trade> trades;
};

// Both throw an InputError that names the file and the line.
PriceHistory ReadPriceFile(const std::string& path);
TradingDay ReadTickFile(const std::string& path);

// Dates are yyyymmdd.
int NextWeekday(int date);

}  // namespace vela::host
