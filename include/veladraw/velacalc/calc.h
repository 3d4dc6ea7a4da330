// The formula evaluator. docs/formulas.md describes the language.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/function.h>

#include <array>
#include <memory>
#include <optional>

namespace vela {

class SIndexProp;

struct FormulaError {
    int position = 0;  // bytes from the start of the formula
    SString reason;    // in the current language
};

// Evaluates formulas over the series of one symbol. It borrows the series and the function lists, and so does a copy;
// a copy starts with a full pass of its own.
class VELA_API SCalc {
public:
    SCalc();
    SCalc(const SCalc& other);
    SCalc& operator=(const SCalc& other);
    ~SCalc();

    SCalc& operator*() { return *this; }

    void SetVariable(const SVector& close, const SVector& open, const SVector& high, const SVector& low,
                     const SVector& volume, const SVector& dateTime, const SVector& openInterest, const SVector& amount,
                     const SVector& series8);
    void SetFunction(const SFunctionList* functions) { functions_ = functions; }
    void SetFunction(const SFunctionList& functions) { functions_ = &functions; }
    // Without a list, formulas call the candle patterns of the formula store.
    void SetCandle(const SFunctionList* candles) { candles_ = candles; }

    // Why the formula is refused; nothing when it is sound. Needs no series.
    std::optional<FormulaError> Check(const char* formula, const VariableTexts& names = {},
                                      const VariableTexts& values = {}) const;
    // The formula over all bars, starting at its first meaningful one; empty when it is refused.
    SVector Evaluate(const char* formula, const VariableTexts& names = {}, const VariableTexts& values = {}) const;

    // Brings the value series of the index up to date, from the lowest bar that changed since the last call. A line
    // whose formula is empty or refused has no values.
    void CalcLines(SIndexProp& index);
    // Likewise for the number of the first candle pattern that matches at each bar, -1 where none does. Readers cut
    // the value to an integer; pattern 0 is written as 0.5, since 0 draws no mark.
    void CalcPatterns(SVector& result);
    // Makes the next calculation a full pass.
    void Reset();

    // At each bar the value of the latest swing high (or low, for high = 0) of the series, or of an earlier one for an
    // occurrence above 1. A swing has `strength` bars on each side that do not pass it, and lies within `length` bars.
    SVector CalcSwingHighLow(int high, int occurrence, const SVector& series, int strength, int length) const;
    // The prices of the turning points, 0 elsewhere. A turn is a move by at least `threshold`, a share of the price.
    SVector CalcZigZag(double threshold, const SVector& swingHighs, const SVector& swingLows, const SVector& high,
                       const SVector& low) const;

private:
    struct Progress;

    std::array<const SVector*, 9> series_{};
    const SFunctionList* functions_ = nullptr;
    const SFunctionList* candles_ = nullptr;
    std::unique_ptr<Progress> progress_;
};

}  // namespace vela
