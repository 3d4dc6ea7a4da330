// Prices and formulas into a panel. None of this calculates or draws.
#pragma once

#include <veladraw/panel.h>

#include "host/market_data.h"

namespace vela::host {

// The kinds of formula that a user adds by name.
constexpr IndexKind kFormulaKinds[] = {IndexKind::Technical, IndexKind::Search, IndexKind::BullBear, IndexKind::System};

// The market type of a fresh price data, which trades as a share.
constexpr int kUnnamedMarket = 0;

void AddBar(SPanel& panel, int symbolID, const Bar& bar);
// Replaces the symbol's name, code, settings and bars.
void FeedHistory(SPanel& panel, int symbolID, const PriceHistory& history);
// Adds the symbol to the first price chart's area, as a line.
void Overlay(SPanel& panel, const PriceHistory& history);

// Where its kind belongs. Throws InputError for a name that no formula has.
void AddFormula(SPanel& panel, const CString& name);

}  // namespace vela::host
