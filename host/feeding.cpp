/*
 * Moves price histories and formulas into a panel. Overlay makes room for a further symbol and
 * fills it through FeedHistory, which hands over one bar at a time through AddBar. AddFormula
 * stands apart: it looks a name up among the library's formulas and throws when there is none.
 */
#include "host/feeding.h"

#include <veladraw/velacalc/formula_store.h>

#include <iterator>
#include <utility>

#include "host/error.h"
#include "host/wording.h"

namespace vela::host {
namespace {

constexpr LangText kNoFormula{"이 언어에는 \"{0}\" 수식이 없습니다", "there is no formula \"{0}\" in this language"};
constexpr COLORREF kOverlayColours[] = {RGB(32, 34, 40), RGB(0, 137, 123), RGB(141, 85, 36), RGB(106, 27, 154)};

}  // namespace

// A bar has no amount of its own, so it is worked out as close times volume: 50 and 10 give 500.
// Open interest is not known either and goes in as 0.
void AddBar(SPanel& panel, int symbolID, const Bar& bar) {
    using enum PriceField;
    const std::pair<PriceField, double> values[] = {
        {DateTime, bar.key},
        {Open, bar.open},
        {High, bar.high},
        {Low, bar.low},
        {Close, bar.close},
        {Volume, bar.volume},
        {Amount, bar.close * bar.volume},
        {OpenInterest, 0.0},
    };
    for (const auto& [field, value] : values)
        panel.AddData(symbolID, static_cast<int>(field), value);
}

void FeedHistory(SPanel& panel, int symbolID, const PriceHistory& history) {
    // The old bars go first, so that the new ones do not mix with them. The symbol's settings
    // follow, and the bars come last.
    panel.ClearPriceData(symbolID);
    panel.SetSymbolName(symbolID, history.symbol.name);
    panel.SetSymbolCode(symbolID, history.symbol.code);
    panel.SetTickSize(symbolID, history.symbol.tickSize);
    // A history that names no market still sets one, so the type of an earlier symbol does not
    // linger.
    panel.SetMarketType(history.symbol.marketType.value_or(kUnnamedMarket), symbolID);
    panel.SetChartPeriod(symbolID, static_cast<int>(history.length.period));
    panel.SetChartCycle(symbolID, history.length.cycle);
    for (const Bar& bar : history.bars)
        AddBar(panel, symbolID, bar);
}

void Overlay(SPanel& panel, const PriceHistory& history) {
    // A negative number means that there is no data set to fill, and the overlay is left out.
    const int dataNo = panel.AddDataSet(panel.GetPriceChartNo(kSelectedSymbol));
    if (dataNo < 0)
        return;
    const int symbolID = panel.priceDataList.GetSymbolIDFromNo(dataNo);
    FeedHistory(panel, symbolID, history);
    panel.GetPriceProperty(symbolID)->chartType = PriceChartType::CloseLine;
    // Data number 1 takes the first colour. With four colours, number 5 comes round to it again:
    // (5 - 1) % 4 = 0.
    panel.SetPriceLineColor(symbolID, kOverlayColours[(dataNo - 1) % std::ssize(kOverlayColours)]);
}

// Kinds are searched in the order of kFormulaKinds, and the first match wins. Case is ignored, and
// the panel gets the stored spelling, not the one that was typed. The throw is reached only when
// no kind has the name.
void AddFormula(SPanel& panel, const CString& name) {
    for (const IndexKind kind : kFormulaKinds) {
        for (const FormulaEntry& formula : ListFormulas(kind)) {
            if (formula.name.CompareNoCase(name) == 0) {
                panel.AddIndex(formula.name, kAreaByKind, kind, kSelectedSymbol);
                return;
            }
        }
    }
    throw InputError(Worded(kNoFormula, {ToUtf8(name)}));
}

}  // namespace vela::host
