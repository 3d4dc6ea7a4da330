// Studies over all the symbols of the research folder.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/files/history_file.h"
#include "panel/refusal.h"
#include "trading/research/results.h"

namespace vela {
namespace {

// Runs studies over the symbols listed in the research folder and writes the results there.
// RunStudy passes each symbol's prices to one study object that adds them up, while CalcSummary
// puts a search index on the panel, recalculates it for each symbol and measures how prices went
// on after its hits. Both load the symbols in turn into the panel's own base price data, so a run
// replaces the panel's charts and does not put them back.
constexpr const char* kSymbolListFile = "00000.lst";
constexpr const char* kSummaryFile = "sum1.csv";
constexpr std::size_t kMaxCodeLength = 64;

// A class is 1 / 200 = 0.005 wide. A low of 1000 and a high of 1031 give 0.031, times 200 is 6.2,
// which is counted in class 6 and written on the row 0.0300. A range of 50 times the low would
// give 10000 and is clamped into the last class, 9999.
constexpr int kRangeClasses = 10000;
constexpr double kClassesPerUnit = 200.0;
constexpr int kAveragePeriod = 20;
constexpr int kHorizons = 16;
// No returns are taken from the last bars, this many.
constexpr int kTailBars = kHorizons + 1;

// Each name is both the index to add and a part of the names of its two result files.
constexpr const char* kSearches[] = {"Dead60200",  "Dead120200",     "Hammer",
                                     "HangingMan", "InvertedHammer", "ShootingStar"};

// One folder for all panels. While it is empty, GetResearchFolder uses its default.
CString& ChosenFolder() {
    static CString folder;
    return folder;
}

// The name is appended without a separator, so GetResearchFolder has to end its answer with one.
CString InResearchFolder(const CString& name) {
    return GetResearchFolder() + name;
}

// A code names a file, so one that could lead out of the folder is left out.
std::vector<CString> ReadSymbolList() {
    // A list that cannot be read counts as empty, so a study then runs over no symbols and still
    // writes its file. Codes are split at white space, and one listed twice is studied twice.
    std::istringstream list(ReadWholeFile(InResearchFolder(kSymbolListFile)).value_or(""));
    std::vector<CString> codes;
    for (std::string code; list >> code;)
        if (code.size() <= kMaxCodeLength && IsPlainFileName(code))
            codes.emplace_back(code);
    return codes;
}

void ShowPricesOnly(SPanel& panel) {
    panel.DeleteAllChart();
    panel.AddIndex(kPriceChartName, kNewArea, IndexKind::Price, kSelectedSymbol);
}

void LoadSymbol(SPanel& panel, const CString& code) {
    panel.ClearData();
    FeedHistoryFile(panel, panel.GetBasePriceDataID(), InResearchFolder(code + ".vdb"));
}

// How prices went on from a number of bars, 1 to kHorizons bars later.
struct ForwardReturns {
    int count = 0;
    std::array<double, kHorizons> sums{};
    std::array<int, kHorizons> losses{};

    // The caller must leave kHorizons bars after this one, as close is read up to bar + 16. Each
    // return is measured from the close of the same bar, not from the bar before: closes of 100,
    // 98 and 103 give -0.02 and then 0.03. A return of exactly 0 is no loss.
    std::array<double, kHorizons> Take(const SVector& close, int bar) {
        std::array<double, kHorizons> returns{};
        for (int h = 0; h < kHorizons; ++h) {
            returns[h] = Ratio(close[bar + h + 1] - close[bar], close[bar]);
            sums[h] += returns[h];
            losses[h] += returns[h] < 0.0;
        }
        // Once for each starting bar, so the one count is the divisor for all horizons.
        ++count;
        return returns;
    }
};

// Above 0 where the close is at or above its average of 20 bars, so a close equal to the average
// belongs to the upper side. Fewer than 20 closes give an empty result.
SVector AtOrAboveAverage(const SVector& close) {
    // The comparison would take a lone close for a constant.
    if (close.GetSize() < kAveragePeriod)
        return {};
    SVector average;
    average.CalcAvg(close, kAveragePeriod);
    return close >= average;
}

// A study takes the symbols one by one, counting their bars, and then gives the text of the summary file.

// The bars' ranges as shares of their lows.
struct RangeStudy {
    int bars = 0;
    double sum = 0.0;
    std::vector<int> histogram = std::vector<int>(kRangeClasses);

    void Take(const SPriceData& prices) {
        bars += prices.GetBarCount();
        // The last bar is left out, and so is a bar whose low is 0, which the range would be
        // divided by.
        for (int bar = 0; bar < prices.GetBarCount() - 1; ++bar) {
            if (prices.low[bar] == 0.0)
                continue;
            const double range = (prices.high[bar] - prices.low[bar]) / prices.low[bar];
            sum += range;
            ++histogram[std::clamp(ToInt(range * kClassesPerUnit), 0, kRangeClasses - 1)];
        }
    }
    CString Text() const {
        CString text;
        for (int n = 0; n < kRangeClasses; ++n)
            text += Formatted("%.4lf, %d\n", n / kClassesPerUnit, histogram[n]);
        return text + Formatted("%lf\n", Ratio(sum, bars));
    }
};

// Rising, falling and flat candles on either side of the average.
struct CandleStudy {
    struct Candles {
        int up = 0;
        int down = 0;
        int flat = 0;
    };
    int bars = 0;
    Candles above;
    Candles below;

    void Take(const SPriceData& prices) {
        const SVector isAbove = AtOrAboveAverage(prices.close);
        bars += ValueCount(isAbove);
        // Starts at the first bar that the comparison has a value for, not at bar 0.
        for (int bar = isAbove.GetStartIndex(); bar < isAbove.GetSize(); ++bar) {
            Candles& side = isAbove[bar] > 0.0 ? above : below;
            const double body = prices.close[bar] - prices.open[bar];
            ++(body > 0.0 ? side.up : body < 0.0 ? side.down : side.flat);
        }
    }
    CString Text() const {
        return Formatted("%d,%d,%d,%d,%d,%d,%d\n", above.up, above.down, above.flat, below.up, below.down, below.flat,
                         bars);
    }
};

// Returns after a close on either side of the average.
struct TrendStudy {
    int bars = 0;
    ForwardReturns above;
    ForwardReturns below;

    void Take(const SPriceData& prices) {
        const SVector isAbove = AtOrAboveAverage(prices.close);
        bars += ValueCount(isAbove);
        // With 100 bars the last start is bar 82, whose furthest return reads close 98; the final
        // close is never used.
        for (int bar = isAbove.GetStartIndex(); bar < isAbove.GetSize() - kTailBars; ++bar)
            (isAbove[bar] > 0.0 ? above : below).Take(prices.close, bar);
    }
    CString Text() const {
        CString text;
        // The sums are written undivided, each after the count it belongs to, so a reader can form
        // the mean.
        for (int h = 0; h < kHorizons; ++h)
            text += Formatted("%d, %d,%lf,%d,%lf\n", h + 1, above.count, above.sums[h], below.count, below.sums[h]);
        return text;
    }
};

// Study needs bars, Take and Text. One object gathers all symbols and the file is written after
// the last, so an exception while loading or counting leaves the summary unwritten. All three
// studies write to the same file name.
template <class Study>
void RunStudy(SPanel& panel) try {
    ShowPricesOnly(panel);
    const std::vector<CString> codes = ReadSymbolList();
    Study study;
    for (const CString& code : codes) {
        LoadSymbol(panel, code);
        study.Take(*panel.GetBasePriceData());
    }
    WriteResults(InResearchFolder(kSummaryFile), study.Text());
    panel.ShowAfxMessageBox(SString(codes.size()));
    panel.ShowAfxMessageBox(SString(study.bars));
} catch (...) {
    Refused(panel);
}

bool ShowSearchOnly(SPanel& panel, const char* name) {
    ShowPricesOnly(panel);
    SChart* area = panel.Area(0);
    if (area && area->indexCount >= kMaxIndices)
        panel.Alert(AreaFullText(), MB_OK | MB_ICONEXCLAMATION);
    else if (area && area->AddIndex(name, static_cast<int>(IndexKind::Search), panel.GetBasePriceDataID()))
        panel.selectedChart = 0;
    // The answer comes from looking for a search index on the panel, which covers a full area, a
    // missing area and a refused AddIndex alike.
    return static_cast<bool>(FirstOfKind(panel, IndexKind::Search));
}

// Does two things for each hit: adds it to the returns shared by all symbols and writes a row of
// the code and its 16 returns. A hit in the last 17 bars gets neither.
CString TakeHits(const SVector& hits, const SVector& close, const CString& code, ForwardReturns& returns) {
    CString lines;
    for (int bar = hits.GetStartIndex(); bar < hits.GetSize() - kTailBars; ++bar) {
        if (!(hits[bar] > 0.0))
            continue;
        lines += code + ",";
        for (const double value : returns.Take(close, bar))
            lines += Formatted("%lf, ", value);
        lines += "\n";
    }
    return lines;
}

void StudySearch(SPanel& panel, const CString& name, const std::vector<CString>& codes) {
    ForwardReturns returns;
    CString hitLines;
    for (const CString& code : codes) {
        LoadSymbol(panel, code);
        // The search values must be worked out again from the prices just loaded before TakeHits
        // reads them.
        panel.Calc();
        // Calc may have reached the host, so the index is looked up anew.
        if (const SIndex* search = FirstOfKind(panel, IndexKind::Search).index)
            hitLines += TakeHits(search->values[0], panel.GetBasePriceData()->close, code, returns);
    }
    CString summary;
    // One row for each horizon: hits, losses, share of losses, mean return. Four hits returning
    // 0.02, -0.01, 0.03 and 0 one bar later give 1, 4, 1, 0.250000, 0.010000.
    for (int h = 0; h < kHorizons; ++h)
        summary += Formatted("%d, %d, %d, %lf, %lf\n", h + 1, returns.count, returns.losses[h],
                             Ratio(returns.losses[h], returns.count), Ratio(returns.sums[h], returns.count));
    WriteResults(InResearchFolder("Res" + name + ".csv"), hitLines);
    WriteResults(InResearchFolder("1" + name + ".csv"), summary);
}

}  // namespace

SString GetResearchFolder() {
    const CString folder = ChosenFolder().IsEmpty() ? CString("Research") : NativePath(ChosenFolder());
    std::error_code failed;
    // A relative folder is resolved against the current directory at every call. If that fails,
    // the error code keeps it from throwing and the folder is used as given.
    const std::filesystem::path whole = std::filesystem::absolute(folder.Std(), failed);
    return AsFolder(failed ? folder : CString(whole.string()));
}

void SetResearchFolder(const CString& folder) {
    ChosenFolder() = folder;
}

void SPanel::CalcSummary1() {
    RunStudy<RangeStudy>(*this);
}

void SPanel::CalcSummary2() {
    RunStudy<CandleStudy>(*this);
}

void SPanel::CalcSummary3() {
    RunStudy<TrendStudy>(*this);
}

void SPanel::CalcSummary() try {
    SetChartCycle(priceDataList[0].GetID(), 1.0);
    std::vector<CString> codes;
    for (const char* name : kSearches) {
        if (!ShowSearchOnly(*this, name)) {
            ShowAfxMessageBox("NoSearch");
            continue;
        }
        // Read again for each search, so the count shown at the end is that of the last list read,
        // or 0 when no search could be shown.
        codes = ReadSymbolList();
        StudySearch(*this, name, codes);
    }
    ShowAfxMessageBox(SString(codes.size()));
} catch (...) {
    Refused(*this);
}

}  // namespace vela
