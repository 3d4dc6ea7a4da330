#include <veladraw/velacalc/calc.h>
#include <veladraw/velacalc/index.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "siblings/velacalc/formula/compiler.h"

namespace vela {
namespace {

using formula::Bars;
using formula::Extent;
using formula::Libraries;
using formula::NodePtr;

// Short enough for the values in flight to stay in the cache.
constexpr int kBarsPerStretch = 2048;
constexpr int kNothingToWrite = std::numeric_limits<int>::max();

constexpr double kNoPattern = -1;
constexpr double kPatternZero = 0.5;

// The bars are those that have a close.
Bars BarsOf(const std::array<const SVector*, 9>& series, const std::array<int, 9>& changed) {
    const SVector* close = series.front();
    if (!close)
        return {};
    return {series, {close->GetStartIndex(), close->GetSize(), std::min(changed.front(), close->GetSize())}, changed};
}

// A NaN keeps a trace of the road it took, in its sign and payload, and a tick can take another road than a full pass:
// other stretches, other pairs in a sum. What is not a number leaves as the one NaN, so the two agree to the bit.
formula::Values OneNaN(formula::Values values) {
    for (double& value : values) {
        if (std::isnan(value))
            value = std::numeric_limits<double>::quiet_NaN();
    }
    return values;
}

// A compiled formula and the series that it keeps up to date. Begin finds what is to be written and WriteUpTo writes
// it stretch by stretch, so that several outputs can take turns over the same prices.
class Output {
public:
    Output() = default;
    explicit Output(NodePtr root) : root_(std::move(root)) {}

    void Update(const Bars& bars, SVector& result) {
        Begin(bars, result);
        WriteUpTo(kNothingToWrite, result);
    }

    void Begin(const Bars& bars, SVector& result) {
        const Extent extent = root_ ? root_->Update(bars) : Extent();
        next_ = end_ = 0;
        // Stop exits go into lines without values too, and before a line's start; they stay from tick to tick.
        if (extent.IsEmpty()) {
            if (written_ != 0)
                result.ClearData();
            written_ = 0;
            return;
        }
        // A series of another size than we left it has been cleared or replaced.
        const int kept = result.GetSize() == written_ ? std::min({extent.changed, extent.end, written_}) : 0;
        next_ = std::max(kept, extent.first);
        end_ = extent.end;
        result.SetSize(kept);
        result.SetSize(next_);
        if (kept <= extent.first)
            result.SetStartIndex(extent.first);
        // With a stretch as long as the reach, no window makes a bar be read more than a few times.
        stretch_ = std::max(kBarsPerStretch, extent.reach);
        WriteUpTo(next_, result);
    }

    // The stretches that begin before `until`.
    void WriteUpTo(int until, SVector& result) {
        for (; next_ < std::min(until, end_); next_ += stretch_)
            result.Append(OneNaN(root_->Compute(next_, std::min(next_ + stretch_, end_))));
        written_ = IsWritten() ? result.GetSize() : -1;
        // The bar that the next tick may open then finds its room.
        if (IsWritten())
            result.Reserve(written_ + 1);
    }

    bool IsWritten() const { return next_ >= end_; }
    int Next() const { return next_; }

private:
    NodePtr root_;
    int written_ = -1;  // the size of the result when it was last complete
    int next_ = 0;      // the first bar still to be written
    int end_ = 0;
    int stretch_ = kBarsPerStretch;
};

// The lowest bar that some output has still to write.
int FirstToWrite(const PerLine<Output>& outputs) {
    int first = kNothingToWrite;
    for (const Output& output : outputs) {
        if (!output.IsWritten())
            first = std::min(first, output.Next());
    }
    return first;
}

double TradePrice(double condition, double close) {
    return formula::IsTrue(condition) && std::isfinite(close) ? close : 0;
}

double Flag(double condition, double /*close*/) {
    return formula::IsTrue(condition) ? 1 : 0;
}

// The expressions of systems, searches and bull/bear indices are conditions, which exist at real bars only.
NodePtr AsResultOf(IndexKind kind, NodePtr root) {
    const bool isCondition = kind == IndexKind::System || kind == IndexKind::Search || kind == IndexKind::BullBear;
    if (!root || !isCondition)
        return root;
    return MakeBinary(kind == IndexKind::System ? TradePrice : Flag, std::move(root),
                      MakeSeries(formula::Series::Close));
}

// A pattern that is refused never matches.
NodePtr CompilePatterns(Libraries libraries) {
    std::vector<formula::Case> patterns;
    for (int number = 0; libraries.candles && number < libraries.candles->GetSize(); ++number) {
        if (NodePtr matches = Compile((*libraries.candles)[number], libraries).root)
            patterns.push_back({std::move(matches), number == 0 ? kPatternZero : number});
    }
    return formula::MakeFirstMatch(std::move(patterns), kNoPattern);
}

std::uint64_t RevisionOf(const SFunctionList* list) {
    return list ? list->Revision() : 0;
}

}  // namespace

// What was compiled from which texts, and how much of the prices it has seen.
struct SCalc::Progress {
    IndexKind kind = IndexKind::CandlePattern;
    std::uint64_t functionRevision = 0;
    std::uint64_t candleRevision = 0;
    VariableTexts varName = {};
    VariableTexts varValue = {};
    PerLine<SString> expression = {};

    PerLine<Output> outputs = {};
    std::array<SeriesWatch, 9> watches = {};

    bool IsFor(IndexKind wanted, Libraries libraries) const {
        return kind == wanted && functionRevision == RevisionOf(libraries.functions) &&
               candleRevision == RevisionOf(libraries.candles);
    }

    bool HasTextsOf(const SIndexProp& index) const {
        return varName == index.varName && varValue == index.varValue && expression == index.expression;
    }

    Bars TakeChanges(const std::array<const SVector*, 9>& series) {
        std::array<int, 9> changed;
        for (std::size_t i = 0; i < series.size(); ++i)
            changed[i] = series[i] ? watches[i].TakeChange(*series[i]) : SeriesWatch::kUnchanged;
        return BarsOf(series, changed);
    }
};

SCalc::SCalc() = default;
SCalc::~SCalc() = default;

SCalc::SCalc(const SCalc& other) : series_(other.series_), functions_(other.functions_), candles_(other.candles_) {}

SCalc& SCalc::operator=(const SCalc& other) {
    if (this != &other) {
        series_ = other.series_;
        functions_ = other.functions_;
        candles_ = other.candles_;
        Reset();
    }
    return *this;
}

void SCalc::SetVariable(const SVector& close, const SVector& open, const SVector& high, const SVector& low,
                        const SVector& volume, const SVector& dateTime, const SVector& openInterest,
                        const SVector& amount, const SVector& series8) {
    series_ = {&close, &open, &high, &low, &volume, &dateTime, &openInterest, &amount, &series8};
}

std::optional<FormulaError> SCalc::Check(const char* formula, const VariableTexts& names,
                                         const VariableTexts& values) const {
    return formula::Compile({{}, names, values, formula}, {functions_, candles_}).error;
}

SVector SCalc::Evaluate(const char* formula, const VariableTexts& names, const VariableTexts& values) const {
    SVector result;
    Output output(formula::Compile({{}, names, values, formula}, {functions_, candles_}).root);
    output.Update(BarsOf(series_, {}), result);
    return result;
}

void SCalc::CalcLines(SIndexProp& index) {
    const Libraries libraries{functions_, candles_};
    // Dialogs and hosts write to the texts directly, so only a comparison tells that they changed.
    if (!progress_ || !progress_->IsFor(index.kind, libraries) || !progress_->HasTextsOf(index)) {
        progress_ = std::make_unique<Progress>(Progress{index.kind, RevisionOf(functions_), RevisionOf(candles_),
                                                        index.varName, index.varValue, index.expression});
        for (int line = 0; line < kIndexLineCount; ++line) {
            if (index.expression[line].IsEmpty())
                continue;
            NodePtr root = Compile({{}, index.varName, index.varValue, index.expression[line]}, libraries).root;
            progress_->outputs[line] = Output(AsResultOf(index.kind, std::move(root)));
        }
    }
    const Bars bars = progress_->TakeChanges(series_);
    PerLine<Output>& outputs = progress_->outputs;
    for (int line = 0; line < kIndexLineCount; ++line)
        outputs[line].Begin(bars, index.values[line]);
    // The lines take turns, so that the prices of a stretch come from memory once rather than once a line.
    for (int next = FirstToWrite(outputs); next < kNothingToWrite; next = FirstToWrite(outputs)) {
        for (int line = 0; line < kIndexLineCount; ++line)
            outputs[line].WriteUpTo(next + kBarsPerStretch, index.values[line]);
    }
}

void SCalc::CalcPatterns(SVector& result) {
    const Libraries libraries{functions_, candles_};
    if (!progress_ || !progress_->IsFor(IndexKind::CandlePattern, libraries)) {
        progress_ = std::make_unique<Progress>(
            Progress{IndexKind::CandlePattern, RevisionOf(functions_), RevisionOf(candles_)});
        progress_->outputs[0] = Output(CompilePatterns(libraries));
    }
    progress_->outputs[0].Update(progress_->TakeChanges(series_), result);
}

void SCalc::Reset() {
    progress_.reset();
}

}  // namespace vela
