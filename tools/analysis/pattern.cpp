// The search for chart patterns along the zig-zag of the prices.
#include <veladraw/panel.h>
#include <veladraw/pattern.h>
#include <veladraw/velacalc/calc.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "panel/refusal.h"
#include "tools/analysis/bar_lines.h"
#include "tools/analysis/pattern_shapes.h"

namespace vela {

// In the order of kMatchers.
enum class SPattern::Shape { DoubleBottom, DoubleTop, ContractingTriangle, ExpandingTriangle };

namespace {

constexpr std::array kMatchers{MatchDoubleBottom, MatchDoubleTop, MatchContractingTriangle, MatchExpandingTriangle};

constexpr double kMovesPerTurn = 5.0;
constexpr int kSwingStrength = 4;
constexpr int kSwingLength = 7;
// A swing is only known some bars later; this puts it back over its own bar.
constexpr int kSwingShift = -5;
constexpr int kBarsBetweenPatterns = 2;

// False when fewer than five are left.
bool ReadTurns(const SVector& zigZag, int from, std::array<BarPoint, 5>& turns) {
    for (BarPoint& turn : turns) {
        const int bar = zigZag.FindFirstNonZeroIndex(from);
        if (bar < 0)
            return false;
        turn = {bar, zigZag[bar]};
        from = bar + 1;
    }
    return true;
}

}  // namespace

void SPattern::Calc() try {
    const SPriceData& prices = owner_->priceDataList[0];
    const int changed = std::min(
        {closeWatch_.TakeChange(prices.close), highWatch_.TakeChange(prices.high), lowWatch_.TakeChange(prices.low)});
    if (upToDate_ && changed == SeriesWatch::kUnchanged)
        return;

    // The threshold of a turn comes from all bars, so one tick can move any turning point.
    lines_.Clear();
    const LostWritesWatch lost;
    const auto refusals = owner_->refusedCalls;
    CalcBase();
    bool kept = true;
    for (Shape shape : {Shape::DoubleBottom, Shape::DoubleTop, Shape::ContractingTriangle, Shape::ExpandingTriangle})
        kept = Find(shape, nullptr) && kept;
    if (!kept || lost.Lost())
        return Refuse();
    // A step that gave up has said so already.
    upToDate_ = owner_->refusedCalls == refusals;
} catch (...) {
    Refuse();
}

void SPattern::CalcBase() try {
    const SVector& close = owner_->priceDataList[0].close;
    const int first = close.GetStartIndex();
    const int count = close.GetSize() - first;
    double moves = 0.0;
    double closes = close[first];
    for (int bar = first + 1; bar < close.GetSize(); ++bar) {
        moves += std::abs(close[bar] - close[bar - 1]);
        closes += close[bar];
    }
    meanMove_ = count > 0 ? moves / count : 1.0;
    meanClose_ = count > 0 ? closes / count : 1.0;
    CalcZigZag();
} catch (...) {
    Refuse();
}

void SPattern::CalcZigZag() try {
    const SPriceData& prices = owner_->priceDataList[0];
    const SCalc calc;
    const SVector highs = calc.CalcSwingHighLow(1, 1, prices.high, kSwingStrength, kSwingLength)(kSwingShift);
    const SVector lows = calc.CalcSwingHighLow(0, 1, prices.low, kSwingStrength, kSwingLength)(kSwingShift);
    const double threshold = meanClose_ != 0.0 ? kMovesPerTurn * meanMove_ / meanClose_ : 0.0;
    zigZag_ = calc.CalcZigZag(threshold, highs, lows, prices.high, prices.low);
} catch (...) {
    Refuse();
}

SVector SPattern::CalcDoubleBottom() {
    return FindWithRest(Shape::DoubleBottom);
}

SVector SPattern::CalcDoubleTop() {
    return FindWithRest(Shape::DoubleTop);
}

SVector SPattern::CalcTriangle() {
    return FindWithRest(Shape::ContractingTriangle);
}

SVector SPattern::CalcExpandingTriangle() {
    return FindWithRest(Shape::ExpandingTriangle);
}

SVector SPattern::FindWithRest(Shape shape) try {
    upToDate_ = false;
    SVector rest = zigZag_;
    if (!Find(shape, &rest))
        Refuse();
    return rest;
} catch (...) {
    Refuse();
    return {};
}

bool SPattern::Find(Shape shape, SVector* rest) {
    bool kept = true;
    const auto match = kMatchers[static_cast<std::size_t>(shape)];
    PatternWindow window{{}, owner_->priceDataList[0], meanMove_};
    for (int from = 0; ReadTurns(zigZag_, from, window.turns);) {
        if (const std::optional<FoundPattern> found = match(window)) {
            const int count = lines_.GetCount();
            lines_.Add(found->line);
            kept = kept && lines_.GetCount() > count;
            from = found->lastBar + kBarsBetweenPatterns;
            continue;
        }
        if (rest)
            rest->SetAt(window.turns[0].bar, 0.0);
        from = window.turns[1].bar;
    }
    return kept;
}

void SPattern::Refuse() noexcept {
    // Found again from scratch by the next Calc, although the prices may look unchanged by then.
    upToDate_ = false;
    Refused(*owner_);
}

void SPattern::Draw() try {
    BarLines painter(*owner_);
    const BarRange view = painter.BarsInView();
    for (const SPatternLine& line : lines_) {
        if (!line.IsVisible(view.first, view.last))
            continue;
        for (const PatternSegment& segment : line.Segments())
            painter.Draw({segment.StartBar, segment.StartValue}, {segment.EndBar, segment.EndValue},
                         CPen(segment.Style, segment.Width, static_cast<COLORREF>(segment.Color)));
    }
} catch (...) {
    Refused(*owner_);
}

void SPattern::ConvertDrawingTool(SDrawingTool* tool) const {
    if (tool)
        BarsToPoints(*owner_, *tool);
}

}  // namespace vela
