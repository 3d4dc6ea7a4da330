// What the host tells the library about its markets, and the markets' price steps.
#pragma once

#include <veladraw/foundation/string.h>

namespace vela {

// Market types with rules of their own; every other type trades like shares.
constexpr int kSharesMarket = 1;      // whole prices, and no selling short
constexpr int kTradesOnlyMarket = 2;  // its records carry no open, high and low of the day
constexpr int kFuturesMarket = 3;
constexpr int kOptionsMarket = 4;
constexpr int kCommodityMarket = 6;

// Futures and options are counted in contracts rather than shares, and trade a quarter of an hour longer.
constexpr bool IsContractMarket(int marketType) {
    return marketType == kFuturesMarket || marketType == kOptionsMarket;
}

// The trading day as "yyyymmdd"; empty until the host sets it.
VELA_API SString getMarketDate();
VELA_API void SetMarketDate(const CString& date);

// The trading hours as "hhmm"; empty until the host sets them.
VELA_API SString getIntradayBegin(int marketType);
VELA_API SString getIntradayEnd(int marketType);
VELA_API void SetIntradayHours(int marketType, const CString& begin, const CString& end);

// The tick that applies at a price on the value axis. Shares (a tick of 1 or more) step wider as they rise; never less
// than `tick`. It knows no market: orders step by GetQuoteStep.
VELA_API double GetTickSize(double price, double tick);
// The quotable price n ticks above the price, or below it for a negative n; never less than the smallest tick.
VELA_API double GetNtickPrice(int marketType, double price, int n);
// The same for a symbol with that tick: on its market's steps, none finer than the tick nor off its multiples. One
// whose tick its market does not use moves by its own, as a spread does at 0 and below.
VELA_API double GetNtickPrice(int marketType, double price, int n, double tick);
// The step between that symbol's quotable prices at a price, the one by which GetNtickPrice moves from there. Orders
// go on it. Without a finite tick above 0, both take the market's own steps.
VELA_API double GetQuoteStep(int marketType, double price, double tick);

// The key of the bar that holds the moment `key`. A minute bar (period 1, `cycle` minutes long, counted from the
// market's opening) is keyed by its closing time. Bars of other periods are keyed by the host, so the key is returned.
VELA_API double GetCandleDateTime(int marketType, int period, double cycle, double key);

}  // namespace vela
