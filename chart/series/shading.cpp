// Bands over the whole height of an area, behind everything else.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <optional>

#include "chart/series/plot.h"

namespace vela {
namespace {

constexpr int kBullBearLineCount = 2;
constexpr COLORREF kWinningTradeColour = RGB(0, 255, 0);
constexpr COLORREF kLosingTradeColour = RGB(0, 255, 255);

const SIndex* FirstIndexOf(SPanel& panel, IndexKind kind) {
    // Both are filled in by the search and are used only when it succeeds.
    int area = -1;
    int n = -1;
    return panel.GetFirstIndex(static_cast<int>(kind), &area, &n) ? panel.charts[area]->IndexAt(n) : nullptr;
}

// From the first slot up to, but without, the last.
void Shade(const SChart& chart, CLmMemDC* dc, int fromSlot, int endSlot, COLORREF colour) {
    const BarScale scale = chart.XScale();
    chart.FillSolidRect(dc, scale.Start(fromSlot), 0, scale.Start(endSlot) - 1, chart.height, colour);
}

// Joins neighbouring flagged items into one band. Flags 0 1 1 0 in slots 0 to 3 give a single call
// with 1 and 3, which covers slots 1 and 2.
void ShadeRuns(const SChart& chart, CLmMemDC* dc, const SVector& dates, const SVector& flags, COLORREF colour) {
    std::optional<int> runStart;
    int lastSlot = 0;
    for (const auto [slot, item] : chart.VisibleItems(dates, flags)) {
        if (flags[item] != 0.0) {
            // Keeps the slot where the run began when it is open already.
            runStart = runStart.value_or(slot);
        } else if (runStart) {
            Shade(chart, dc, *runStart, slot, colour);
            runStart.reset();
        }
        lastSlot = slot;
    }
    // A run that reaches the last visible item meets no zero flag to close it, so it is closed
    // here, with that item's slot included.
    if (runStart)
        Shade(chart, dc, *runStart, lastSlot + 1, colour);
}

struct TradeSide {
    SignalKind entry;
    SignalKind exit;
    int gainPerPoint;
};

constexpr TradeSide kTradeSides[] = {
    {SignalKind::Buy, SignalKind::BuyClear, 1},
    {SignalKind::Sell, SignalKind::SellClear, -1},
};

// Goes from entry to exit to the next entry, for one side. The same numbers index the signal lines
// and the closes, so both must count bars alike. Entries left of the view are not looked for.
void ShadeTrades(const SChart& chart, CLmMemDC* dc, const SIndex& system, const SVector& close, TradeSide side) {
    const BarRange bars = chart.panel->VisibleBars();
    const int last = std::min(bars.last, system.values[0].GetSize() - 1);
    for (int from = std::max(bars.first, system.values[0].GetStartIndex()); from <= last;) {
        const int entry = system.values[static_cast<int>(side.entry)].FindFirstNonZeroIndex(from, last);
        if (entry < 0)
            return;
        // This search is not limited to the view, so a trade that closes beyond the right edge is
        // coloured by its real exit.
        const int found = system.values[static_cast<int>(side.exit)].FindFirstNonZeroIndex(entry + 1);
        // A trade still open is judged by the close of the last visible bar.
        const int exit = found < 0 ? last : found;
        // A sale at 50 closed at 47 gives -1 * (47 - 50) = 3, a win. Breaking even counts as one
        // too.
        const bool won = side.gainPerPoint * (close[exit] - close[entry]) >= 0.0;
        Shade(chart, dc, entry - bars.first, std::min(exit, last + 1) - bars.first,
              won ? kWinningTradeColour : kLosingTradeColour);
        // The exit lies at or after the entry, so the loop moves on each time. An entry on the
        // exit bar itself is passed over.
        from = exit + 1;
    }
}

}  // namespace

void SChart::ClearScreenBullBear(CLmMemDC* dc) {
    // In special mode there is no index to take flags from, and nothing is shaded.
    const SIndex* index = panel->specialMode ? nullptr : FirstIndexOf(*panel, IndexKind::BullBear);
    const SPriceData* data = index ? index->GetCurPriceData() : nullptr;
    if (!dc || !data)
        return;
    for (int line = 0; line < kBullBearLineCount; ++line)
        ShadeRuns(*this, dc, data->dateTime, index->values[line], index->lineColor[line]);
}

void SChart::ClearScreenEquityCurve(CLmMemDC* dc) {
    const SIndex* system = FirstIndexOf(*panel, IndexKind::System);
    const SPriceData* data = panel->priceDataList.GetCurSlectedData();
    if (!dc || !system || !data)
        return;
    // The short side comes second and paints over the long one where their trades overlap.
    for (const TradeSide side : kTradeSides)
        ShadeTrades(*this, dc, *system, data->close, side);
}

}  // namespace vela
