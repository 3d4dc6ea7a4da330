#include "tools/analysis/pattern_shapes.h"

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

constexpr COLORREF kDoubleTopColour = kRed;
constexpr COLORREF kDoubleBottomColour = kGreen;
constexpr COLORREF kContractingColour = kBlue;
constexpr COLORREF kExpandingColour = RGB(128, 0, 128);
constexpr int kOutlineWidth = 3;

constexpr double kLeastDepth = 5.0;     // from the peaks to the neckline, in mean moves
constexpr int kLeastTriangleBars = 31;  // from the first turn to the last
constexpr double kMostSwing = 0.2;      // the second swing of a contracting triangle, as a share of the price
constexpr double kMostLastSwing = 0.5;  // its last swing, as a share of the second

std::array<double, 5> ValuesOf(const PatternWindow& window, double sign = 1.0) {
    std::array<double, 5> values{};
    std::ranges::transform(window.turns, values.begin(), [sign](BarPoint turn) { return sign * turn.value; });
    return values;
}

SPatternLine EmptyLine(int pattern, int subPattern) {
    SPatternLine line;
    line.SetPattern(pattern);
    line.SetSubPattern(subPattern);
    return line;
}

void AddSegment(SPatternLine& line, BarPoint from, BarPoint to, COLORREF colour) {
    line.AddValue(from.bar, from.value, to.bar, to.value, kOutlineWidth, PS_SOLID, 0, colour);
}

// A bottom is a top with its prices negated: `sign` is -1 for it, and `feet` are then the highs.
std::optional<FoundPattern> MatchDouble(const PatternWindow& window, double sign, const SVector& feet,
                                        COLORREF colour) {
    const auto [before, firstPeak, neck, secondPeak, after] = ValuesOf(window, sign);
    const bool shaped = firstPeak > neck && secondPeak > neck && neck > before && neck > after;
    if (!(shaped && std::abs(firstPeak - secondPeak) <= window.meanMove &&
          std::max(firstPeak, secondPeak) - neck >= kLeastDepth * window.meanMove))
        return std::nullopt;

    const BarPoint middle = window.turns[2];
    const auto necklineCrossing = [&](int step, BarPoint otherwise) {
        for (int bar = middle.bar + step; bar >= 0 && bar < feet.GetSize(); bar += step) {
            // A halted bar has no low.
            if (feet[bar] != 0.0 && sign * feet[bar] < sign * middle.value)
                return BarPoint{bar, feet[bar]};
        }
        return otherwise;
    };
    std::array outline = window.turns;
    outline.front() = necklineCrossing(-1, outline.front());
    outline.back() = necklineCrossing(1, outline.back());

    FoundPattern found{EmptyLine(kDoublePattern, kDoublePattern), outline.back().bar};
    for (std::size_t n = 1; n < outline.size(); ++n)
        AddSegment(found.line, outline[n - 1], outline[n], colour);
    return found;
}

struct Boundary {
    BarPoint through;
    double slope = 0.0;  // per bar

    double At(double bar) const { return through.value + slope * (bar - through.bar); }
};

struct Triangle {
    Boundary lower;
    Boundary upper;
};

double SlopeBetween(BarPoint a, BarPoint b) {
    return (b.value - a.value) / (b.bar - a.bar);
}

// The line from the first turn leaves both later turns of its side inside.
Triangle TriangleAround(const PatternWindow& window) {
    const auto& turns = window.turns;
    const double toMiddle = SlopeBetween(turns[0], turns[2]);
    const double toLast = SlopeBetween(turns[0], turns[4]);
    const Boundary opposite{turns[1], SlopeBetween(turns[1], turns[3])};
    if (turns[1].value > turns[0].value)
        return {{turns[0], std::min(toMiddle, toLast)}, opposite};
    return {opposite, {turns[0], std::max(toMiddle, toLast)}};
}

bool IsLongEnough(const PatternWindow& window) {
    const int first = window.turns[0].bar;
    const int second = window.turns[1].bar;
    const int last = window.turns[4].bar;
    return last - first >= kLeastTriangleBars && second - first < last - second;
}

FoundPattern Outline(const PatternWindow& window, const Triangle& triangle, BarPoint lowerEnd, BarPoint upperEnd,
                     COLORREF colour) {
    const int first = window.turns.front().bar;
    FoundPattern found{EmptyLine(kTrianglePattern, kTriangleSubPattern), window.turns.back().bar};
    AddSegment(found.line, {first, triangle.lower.At(first)}, lowerEnd, colour);
    AddSegment(found.line, {first, triangle.upper.At(first)}, upperEnd, colour);
    return found;
}

}  // namespace

std::optional<FoundPattern> MatchDoubleBottom(const PatternWindow& window) {
    return MatchDouble(window, -1.0, window.prices.high, kDoubleBottomColour);
}

std::optional<FoundPattern> MatchDoubleTop(const PatternWindow& window) {
    return MatchDouble(window, 1.0, window.prices.low, kDoubleTopColour);
}

std::optional<FoundPattern> MatchContractingTriangle(const PatternWindow& window) {
    const auto z = ValuesOf(window);
    const bool fromLow = z[1] >= z[0] && z[2] >= z[0] && z[4] >= z[2] && z[1] >= z[3] && z[3] >= z[4];
    const bool fromHigh = z[0] > z[1] && z[0] > z[2] && z[2] > z[4] && z[3] > z[1] && z[4] > z[3];
    const double swing = z[1] - z[2];
    const bool narrows =
        swing != 0.0 && std::abs(swing / z[1]) <= kMostSwing && std::abs((z[4] - z[3]) / swing) <= kMostLastSwing;
    if (!(fromLow || fromHigh) || !narrows || !IsLongEnough(window))
        return std::nullopt;

    const Triangle triangle = TriangleAround(window);
    const double closing = triangle.lower.slope - triangle.upper.slope;
    if (closing == 0.0)
        return std::nullopt;
    // From where the lines cross bar 0; measured from the last turn instead, rounding puts some apexes a bar off.
    const double meeting = (triangle.upper.At(0) - triangle.lower.At(0)) / closing;
    if (!(meeting >= window.turns.back().bar))
        return std::nullopt;
    const BarPoint apex{ToInt(meeting, SVector::kMaxSize), triangle.lower.At(meeting)};
    return Outline(window, triangle, apex, apex, kContractingColour);
}

std::optional<FoundPattern> MatchExpandingTriangle(const PatternWindow& window) {
    const auto z = ValuesOf(window);
    const bool fromLow = z[1] >= z[0] && z[0] >= z[2] && z[2] >= z[4] && z[3] >= z[1];
    const bool fromHigh = z[0] > z[1] && z[2] > z[0] && z[4] > z[2] && z[1] > z[3];
    const int breakout = 2 * window.turns.back().bar - window.turns.front().bar;
    // Both read 0.0 beyond the data and at a halted bar, which is no breakout.
    const double high = window.prices.high[breakout];
    const double low = window.prices.low[breakout];
    if (!(fromLow || fromHigh) || !IsLongEnough(window) || high == 0.0 || low == 0.0)
        return std::nullopt;

    const Triangle triangle = TriangleAround(window);
    const double lower = triangle.lower.At(breakout);
    const double upper = triangle.upper.At(breakout);
    if (!(high > std::max(lower, upper) || low < std::min(lower, upper)))
        return std::nullopt;
    return Outline(window, triangle, {breakout, lower}, {breakout, upper}, kExpandingColour);
}

}  // namespace vela
