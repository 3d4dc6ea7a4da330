// What the host knows of a symbol, in place of a market connection.
#pragma once

#include <veladraw/platform/text.h>
#include <veladraw/velacalc/kinds.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vela::host {

struct Symbol {
    CString name;
    double tickSize = 1.0;
    // None where nobody named one; the panel then trades it as a share.
    std::optional<int> marketType;
    // What its orders carry.
    CString code;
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

// "shares", "futures", "options", "commodity", or the library's number of a market type; none for any other text.
std::optional<int> MarketTypeNamed(std::string_view text);

// Both throw an InputError that names the file and the line. The symbol's code is the file's name.
PriceHistory ReadPriceFile(const std::string& path);
TradingDay ReadTickFile(const std::string& path);

// Dates are yyyymmdd.
int NextWeekday(int date);

}  // namespace vela::host
