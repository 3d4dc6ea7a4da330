// Research on what a panel holds: statistics, and result files for a spreadsheet. See also "Research" in panel.h.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/index.h>

#include <array>
#include <cstdio>

namespace vela {

class SPanel;

// Where the batch runs find their symbols and leave their results. It ends in a separator, and is "Research" in the
// current folder unless the host has named another; the empty text goes back to that.
VELA_API SString GetResearchFolder();
VELA_API void SetResearchFolder(const CString& folder);

// Works on the selected price data. Files go to the current folder; one that cannot be written is left out in silence.
class VELA_API SStat {
public:
    // The panel is borrowed. Without one, only the members that are given a series do anything.
    explicit SStat(SPanel* source) : panel(source) {}

    // From the series' start index to its end. An empty one gives 0.0, and kNoMinimum and kNoMaximum.
    double CalcSum(SVector& v);
    void CalcMinMax(SVector& v, double* min, double* max);
    // Of the population.
    double CalcStdev(SVector& v);
    void CalcBasicStatistics();

    // These two follow a system index, stops included, at closing prices and without costs. Without a system they
    // change nothing.

    // The panel's first system, bar by bar. "equity.csv": key, close, gain, running total.
    void CalcEquityCurve();
    // The first system in the price chart's area, closed trade by closed trade. "equityPos.csv": side, both keys, both
    // closes, gain, running total, and WriteAllIndex of the entry bar. The number is not used.
    void CalcEquityCurveByPosition(double);
    // Every line of every technical index, each followed by a comma; the comma alone where a line has no value.
    void WriteAllIndex(std::FILE* file, int bar);

    // On intraday bars: enters at 10:20 in the direction the day has taken so far. "res.csv": year, month, day, open,
    // entry, exit, high and low until the entry, profit.
    void DailyHighLowSystem();
    // Merges up to n bars of one day. "out.csv": key, close, open, high, low, volume.
    void WriteCompressData(int n);

    // Mean, sum, minimum, maximum and deviation; five of each, for close, open, high, low and volume.
    std::array<double, 25> statistics{};
    // Of the last equity run: its copy of the system, and the gains by bar or by trade.
    SIndex index;
    SVector gains;
    SVector cumulativeGains;
    SPanel* panel;
};

}  // namespace vela
