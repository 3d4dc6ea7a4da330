// The input is "expression;value of A;value of B;body of the function F(X)".
#include <veladraw/chart.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/targets.h"
#include "host/feeding.h"

namespace vela::fuzz {
namespace {

// Takes the next piece off the front and leaves the rest in `text`, so the order of calls is the
// order of the pieces. From "C;20;2;X" three calls give C, 20 and 2, and X stays as the body of F.
SString TakePiece(CString& text) {
    SString piece = CutStringUntilKey(text, ';');
    StrDel(text, ';');
    return piece;
}

void RequireSameAsFullPass(SIndex& index) {
    // Taken before Calc fills values[0] anew.
    const SVector stepwise = index.values[0];
    index.Calc();
    // A NaN is unequal even to itself, so each one is mapped to 0 whatever its payload. Other
    // values must agree to the last bit.
    const auto bits = [](double value) { return value == value ? std::bit_cast<std::uint64_t>(value) : 0; };
    if (!std::ranges::equal(stepwise.Values(), index.values[0].Values(), {}, bits, bits)) {
        std::fputs("The incremental calculation differs from a full pass.\n", stderr);
        std::abort();
    }
}

}  // namespace

bool RunFormulaText(Stage& stage, std::string_view input) {
    CString rest = input;
    SIndex formula;
    formula.expression[0] = TakePiece(rest);
    formula.varName = {"A", "B"};
    // Braces evaluate from left to right, so A gets its piece before B.
    formula.varValue = {TakePiece(rest), TakePiece(rest)};
    SFunctionList functions;
    functions.Add({"F", {"X"}, {"C"}, rest});

    SCalc calc;
    calc.SetFunction(functions);
    calc.SetCandle(&SPanel::CandleList);
    // Check answers true for a formula it refuses, and the panel is then not built at all.
    if (calc.Check(formula.expression[0], formula.varName, formula.varValue))
        return false;

    const auto panel = stage.PricePanel();
    SIndex& index = *panel->Area(panel->AddIndex("RSI", kNewArea, IndexKind::Technical, kSelectedSymbol))->IndexAt(0);
    index.expression = formula.expression;
    index.varName = formula.varName;
    index.varValue = formula.varValue;
    panel->Calc();
    panel->Draw();

    // The panel lends its own functions at every Calc, so F counts from here on.
    index.SetFunction(&functions);
    index.Calc();
    const double close = panel->GetData(0, static_cast<int>(PriceField::Close), 0);
    // With a close of 100 the new bar is 100, 109, 93, 102, and the update below then sends a
    // close of 95. CalcLast follows each change, so that both an added and a changed bar are
    // calculated stepwise before the comparison.
    host::AddBar(*panel, 0, {panel->dateAxis.Last() + 1, close, close + 9, close - 7, close + 2, 0});
    index.CalcLast();
    panel->UpdateData(0, static_cast<int>(PriceField::Close), close - 5, 3);
    index.CalcLast();
    RequireSameAsFullPass(index);
    return true;
}

Seeds FormulaTextSeeds(Stage&) {
    return {
        "Avg(C, A) + B * StDev(C, A);20;2",
        "Avg(H, 3, Exponential) - Avg(L, 4, Weighted) / Avg(O, 5, Geometric) * Avg(V, 6, Harmonic)",
        "CrossUp(Wilder(C, 5), A) and not CrossDown(C, O[1]) or V >= 2 * Sum(V, B);(H+L)/2;3",
        "If(Date > 20200101 && Time <> 0, Max(Highest(H, 9), Abs(-OI)), Min(Lowest(L, 9), Amount))",
        "Shift(C, 26) + Shift(F(A), -3)[2];H;;Avg(X, 4) / 1e6",
        "Avg(종가, 5, 지수) + 거래량"_kr,
    };
}

}  // namespace vela::fuzz
