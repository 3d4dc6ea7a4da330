#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vela {
namespace {

constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr int kMaxTickDecimals = static_cast<int>(std::size(kPowersOfTen)) - 1;

bool IsPositiveNumber(double value) {
    return value > 0 && std::isfinite(value);
}

// Loose enough for a tick that was once a float.
bool IsWhole(double value) {
    return std::abs(value - std::round(value)) <= value * 1e-7;
}

// The double nearest to the decimal product: 3 ticks of 0.1 are 0.3, not 0.30000000000000004.
double TimesTick(double count, double tick) {
    const double scale = kPowersOfTen[TickDecimals(tick)];
    const double units = std::round(tick * scale);
    return units / scale == tick ? count * units / scale : count * tick;
}

}  // namespace

int TickDecimals(double tick) {
    if (!IsPositiveNumber(tick))
        return 2;
    int decimals = 0;
    while (decimals < kMaxTickDecimals && !IsWhole(tick * kPowersOfTen[decimals]))
        ++decimals;
    return decimals;
}

double RoundWithTick(double value, double tick, int mode) {
    if (!IsPositiveNumber(tick))
        return value;
    const double ticks = value / tick;
    // Here a double has no room left for fractions of a tick. NaN leaves here too.
    constexpr double kMaxTicks = 1e14;
    if (!(std::abs(ticks) < kMaxTicks))
        return value;

    const double noise = std::max(1e-9, std::abs(ticks) * 4 * std::numeric_limits<double>::epsilon());
    const double count = mode == kRoundUp     ? std::ceil(ticks - noise)
                         : mode == kRoundDown ? std::floor(ticks + noise)
                                              : std::round(ticks + std::copysign(noise, ticks));
    return count == 0 ? 0.0 : TimesTick(count, tick);
}

double GetNewTickValue(double rawStep) {
    if (!std::isnormal(rawStep) || rawStep < 0)
        return 0.0;
    // Each limit is low enough that the raw step, rounded to a multiple of the result, is the result.
    const double exponent = std::floor(std::log10(rawStep));
    const double leading = rawStep / std::pow(10.0, exponent);
    const double digit = leading < 1.45 ? 1 : leading < 2.95 ? 2 : leading < 7.25 ? 5 : 10;
    return exponent < 0 ? digit / std::pow(10.0, -exponent) : digit * std::pow(10.0, exponent);
}

double GetNewTickValue128(double rawStep) {
    if (!IsPositiveNumber(rawStep) || rawStep >= 1)
        return GetNewTickValue(rawStep);
    return std::max(std::exp2(std::round(std::log2(rawStep))), 1.0 / 128);
}

double semiLog(double value) {
    constexpr double kSmallest = std::numeric_limits<double>::min();
    return std::log(value > kSmallest ? value : kSmallest);
}

double semiExp(double logarithm) {
    return std::exp(logarithm);
}

}  // namespace vela
