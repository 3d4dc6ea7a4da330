// What a system's signals would have earned, and how prices went on after its exits.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/stat.h>

#include <algorithm>
#include <optional>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "trading/research/results.h"

namespace vela {
namespace {

// Turns a system's entry and exit signals into gains and writes them out, in three ways.
// CalcEquityCurve books a gain for each bar, CalcEquityCurveByPosition one for each closed
// position; both begin with BeginEquityRun and fill the same two lists, so each run replaces the
// one before. WriteSystemResults looks only at the long side, and shows how prices moved after an
// exit and up to the next entry. Signals are valued at the close of their bar.
constexpr int kForwardBars[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90};
// Must stay the largest of kForwardBars: ForwardLines checks this one close before ForwardLine
// reads them all.
constexpr int kFarthestForward = 90;

// One side of a system, followed bar by bar.
struct Side {
    const char* name;
    SignalKind entry;
    SignalKind exit;
    std::optional<int> enteredAt = std::nullopt;

    double Gain(double from, double to) const { return entry == SignalKind::Buy ? to - from : from - to; }
};
using Sides = std::array<Side, 2>;
constexpr Sides kFlat = {
    {{"Buy", SignalKind::Buy, SignalKind::BuyClear}, {"Sell", SignalKind::Sell, SignalKind::SellClear}}};

const SIndex* SystemIn(const SChart* area) {
    return area ? area->IndexAt(area->FindIndex(IndexKind::System)) : nullptr;
}

// Answers the first bar that can hold an entry.
int BeginEquityRun(SStat& stat, const SIndex& system) {
    // ProcessStop works on stat.index, so the callers must read the signals from there and not
    // from the system they passed in.
    stat.index = system;
    stat.panel->simulation->ProcessStop(&stat.index);
    stat.gains.ClearData();
    stat.cumulativeGains.ClearData();
    // The earlier of the two sides: with buys from bar 20 and sells from bar 35, the run starts at
    // 20.
    return std::min(SignalsOf(stat.index, SignalKind::Buy).GetStartIndex(),
                    SignalsOf(stat.index, SignalKind::Sell).GetStartIndex());
}

// A run that ran out of memory leaves no gains, rather than two lists that disagree.
void ForgetEquityRun(SStat& stat) noexcept {
    stat.gains.ClearData();
    stat.cumulativeGains.ClearData();
    Refused(stat);
}

void AddGain(SStat& stat, double gain) {
    stat.gains.Add(gain);
    stat.cumulativeGains.Add(stat.cumulativeGains.Last() + gain);
}

CString IndexValuesAt(const SPanel& panel, int bar) {
    CString text;
    ForEachIndex(panel, [&](const SIndex& index) {
        if (index.kind != IndexKind::Technical)
            return;
        // A line in use without a value at this bar still gets its comma, so the columns stay in
        // step from row to row.
        for (int line = 0; line < kIndexLineCount; ++line)
            if (!index.expression[line].IsEmpty())
                text += index.values[line].HasValue(bar) ? Formatted("%.4lf,", index.values[line][bar]) : CString(",");
    });
    return text;
}

CString ForwardLine(const SPriceData& prices, int exit, int nextEntry) {
    const SVector& close = prices.close;
    // A share of the exit's close: from 100 to 110 is 0.1. A close of 0 gives 0 rather than a
    // division by zero.
    const auto change = [base = close[exit]](double price) { return base == 0.0 ? 0.0 : price / base - 1; };
    const ValueRange between = close.GetRange(exit, nextEntry);
    CString line = Formatted("%s,%d,%.0lf,%.0lf,%.0lf,%.0lf,%.4lf,%.4lf,%.4lf,", prices.symbolName.c_str(),
                             nextEntry - exit, prices.dateTime[exit], close[exit], prices.dateTime[nextEntry],
                             close[nextEntry], change(between.min), change(between.max), change(close[nextEntry]));
    for (const int bars : kForwardBars)
        line += Formatted("%.4lf,", change(close[exit + bars]));
    return line + "\n";
}

CString ForwardLines(const SIndex& system, const SPriceData& prices) {
    const int end = SignalsOf(system, SignalKind::BuyClear).GetSize();
    CString text;
    for (int exit = 0; exit < end; ++exit) {
        // Written as a negation so that NaN is turned away along with 0.
        if (!HasSignal(system, SignalKind::BuyClear, exit) || !(prices.close[exit + kFarthestForward] > 0.0))
            continue;
        int nextEntry = exit + 1;
        while (nextEntry < end && !HasSignal(system, SignalKind::Buy, nextEntry))
            ++nextEntry;
        // With no Buy left before the end, no later exit could find one either.
        if (nextEntry == end)
            break;
        text += ForwardLine(prices, exit, nextEntry);
        exit = nextEntry + 1;
    }
    return text;
}

}  // namespace

// Without a system it returns before anything is cleared, so the lists of an earlier run stay.
void SStat::CalcEquityCurve() try {
    const SIndex* system = panel ? FirstOfKind(*panel, IndexKind::System).index : nullptr;
    if (!system)
        return;
    const int start = BeginEquityRun(*this, *system);
    // Fills the places before the first bar, so that a position in either list is the number of
    // its bar, as the output loop needs.
    gains.SetSize(start);
    cumulativeGains.SetSize(start);

    const SPriceData& prices = *panel->GetBasePriceData();
    Sides sides = kFlat;
    for (int bar = start; bar < SignalsOf(index, SignalKind::Buy).GetSize(); ++bar) {
        double gain = 0.0;
        for (Side& side : sides) {
            // While both sides are open, only the short one counts.
            if (side.enteredAt)
                gain = side.Gain(prices.close[bar - 1], prices.close[bar]);
            if (HasSignal(index, side.entry, bar))
                side.enteredAt = bar;
            if (HasSignal(index, side.exit, bar))
                side.enteredAt.reset();
        }
        AddGain(*this, gain);
    }

    CString text;
    for (int bar = 0; bar < prices.close.GetSize(); ++bar)
        text += Formatted("%.0lf,%.0lf,%.2lf,%.2lf\n", prices.dateTime[bar], prices.close[bar], gains[bar],
                          cumulativeGains[bar]);
    WriteResults("equity.csv", text);
} catch (...) {
    ForgetEquityRun(*this);
}

void SStat::CalcEquityCurveByPosition(double) try {
    const SIndex* system = panel ? SystemIn(panel->Area(panel->GetPriceChartNo(kSelectedSymbol))) : nullptr;
    if (!system)
        return;
    const SPriceData& prices = *panel->GetBasePriceData();
    Sides sides = kFlat;
    CString text;
    // The lists are not padded here: they hold one value per closed position, not per bar. A
    // position still open at the end gives neither gain nor line.
    for (int bar = BeginEquityRun(*this, *system); bar < prices.close.GetSize(); ++bar) {
        for (Side& side : sides) {
            // The exit comes before the entry, so a bar with both closes the old position and
            // opens a new one. CalcEquityCurve takes them the other way round and ends such a bar
            // flat.
            if (side.enteredAt && HasSignal(index, side.exit, bar)) {
                const int entry = *side.enteredAt;
                AddGain(*this, side.Gain(prices.close[entry], prices.close[bar]));
                text += Formatted("%s, %.0lf,%.0lf,%.2lf,%.2lf,%.2lf,%.2lf,", side.name, prices.dateTime[entry],
                                  prices.dateTime[bar], prices.close[entry], prices.close[bar], gains.Last(),
                                  cumulativeGains.Last());
                text += IndexValuesAt(*panel, entry) + "\n";
                side.enteredAt.reset();
            }
            if (HasSignal(index, side.entry, bar))
                side.enteredAt = bar;
        }
    }
    WriteResults("equityPos.csv", text);
} catch (...) {
    ForgetEquityRun(*this);
}

// Adds no line end and leaves the file open; both are up to the caller.
void SStat::WriteAllIndex(std::FILE* file, int bar) try {
    if (panel && file)
        std::fputs(IndexValuesAt(*panel, bar), file);
} catch (...) {
    Refused(*this);
}

void SPanel::WriteSystemResults() try {
    CString text;
    for (const auto& area : Areas())
        if (const SIndex* system = SystemIn(area.get()))
            text += ForwardLines(*system, *GetBasePriceData());
    // Appended once all areas are done, so a failure while gathering adds nothing to the file.
    AppendResults("Sum.csv", text);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
