// The formula side of SIndex.
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

namespace vela {
namespace {

// The others hold values that someone else supplies; their expressions are mere labels.
bool HasFormulas(IndexKind kind) {
    return kind != IndexKind::Price && kind != IndexKind::Uncalculated && kind != IndexKind::ProfitGraph &&
           !IsUserIndex(kind);
}

// An index without price data calculates over no bars.
void BindSeries(SCalc& calc, const SPriceData* prices) {
    static const SBaseData none;
    const SBaseData& data = prices ? *prices : none;
    calc.SetVariable(data.close, data.open, data.high, data.low, data.volume, data.dateTime, data.series6, data.series7,
                     data.series8);
}

}  // namespace

void SIndex::SetExpression(int line, const char* text) {
    if (IsIndexLine(line))
        expression[line] = text;
}

void SIndex::Calc() {
    calc_.Reset();
    CalcLast();
}

void SIndex::CalcLast() {
    const LostWritesWatch lost;
    if (kind == IndexKind::CandlePattern) {
        CalcCandlePattern();
    } else if (HasFormulas(kind)) {
        BindSeries(calc_, GetCurPriceData());
        calc_.CalcLines(*this);
    }
    // Whoever calculates the index, the prices look unchanged to the next pass, which must still do it all.
    if (lost.Lost())
        SetCalcInit();
}

void SIndex::CalcCandlePattern() {
    BindSeries(calc_, GetCurPriceData());
    calc_.CalcPatterns(values[0]);
}

void SIndex::SetCalcInit() {
    calc_.Reset();
    specialProgress_.reset();
}

}  // namespace vela
