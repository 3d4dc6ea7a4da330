// The periods and price rows of a market profile.
#pragma once

#include <veladraw/panel.h>

namespace vela {

class SChart;

// In SChart::profileNextInRow.
constexpr double kEndOfRow = -1.0;

// The bars of the period that holds the given one; none for an index without prices.
BarRange ProfilePeriodOf(const SIndex& profile, int bar);

// The whole periods whose letters are in view.
BarRange ProfileBarsInView(const SChart& chart, int n);

// How far above and below its price a letter's block reaches, on the scale in force: about half a tick, and no more
// than half the way to the next row. Index n must have its prices.
double ProfileHalfRow(const SChart& chart, int n, double price);

}  // namespace vela
