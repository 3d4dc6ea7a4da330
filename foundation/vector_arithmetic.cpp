/*
 * Computes new series from existing ones, bar by bar. The operators and the moving calculations go
 * through Generate, which fills a zeroed series from the first bar that has a value and records
 * that bar as the start. The result is complete before it is assigned, so a series may be its own
 * source.
 */
#include <veladraw/foundation/vector.h>

#include <cmath>
#include <numeric>
#include <utility>

namespace vela {
namespace {

template <typename ValueAt>
SVector Generate(int start, int size, ValueAt valueAt) {
    SVector result;
    result.SetSize(size);
    // A start past the end is cut to the size, which leaves zeros and no valid bar.
    result.SetStartIndex(std::min(start, size));
    for (int i = start; i < size; ++i)
        result.SetAt(i, valueAt(i));
    return result;
}

template <typename Operation>
SVector Combine(const SVector& a, const SVector& b, Operation operation) {
    // A series of one value acts as a constant for every bar.
    const auto at = [](const SVector& series, int i) { return series[series.GetSize() == 1 ? 0 : i]; };
    // Sizes 1 and 300 give 300, sizes 200 and 300 give 200, and an empty series gives an empty
    // result.
    int size = std::min(a.GetSize(), b.GetSize());
    if (size == 1)
        size = std::max(a.GetSize(), b.GetSize());
    return Generate(std::max(a.GetStartIndex(), b.GetStartIndex()), size,
                    [&](int i) { return operation(at(a, i), at(b, i)); });
}

}  // namespace

SVector SVector::operator>=(const SVector& other) const {
    return Combine(*this, other, [](double a, double b) { return a >= b ? 1.0 : 0.0; });
}

SVector SVector::operator/(const SVector& other) const {
    // A zero divisor gives 0 instead of an infinity or NaN.
    return Combine(*this, other, [](double a, double b) { return b == 0.0 ? 0.0 : a / b; });
}

SVector SVector::operator()(int back) const {
    back = std::clamp(back, -kMaxSize, kMaxSize);
    return Generate(std::max(start_ + back, 0), size_, [&](int i) { return (*this)[i - back]; });
}

void SVector::CalcAvg(const SVector& source, int period) {
    period = std::clamp(period, 1, kMaxSize);
    *this = Generate(source.start_ + period - 1, source.size_, [&](int i) {
        // Start 5 and period 3 give the first average at bar 7, over bars 5 to 7.
        const auto window = source.Values().subspan(i - period + 1, period);
        return std::accumulate(window.begin(), window.end(), 0.0) / period;
    });
}

void SVector::CalcStdev(const SVector& source, int period) {
    period = std::clamp(period, 1, kMaxSize);
    *this =
        Generate(source.start_ + period - 1, source.size_, [&](int i) { return source.GetStdev(i - period + 1, i); });
}

double SVector::GetStdev(int from, int to) const {
    from = std::max(from, start_);
    to = std::min(to, size_ - 1);
    if (from > to)
        return 0.0;
    // Both ends count, and the divisor is the full count: 2, 4 and 6 give the root of 8 / 3, about
    // 1.63.
    const int count = to - from + 1;
    const auto window = Values().subspan(from, count);
    const double mean = std::accumulate(window.begin(), window.end(), 0.0) / count;
    double squares = 0.0;
    for (const double value : window)
        squares += (value - mean) * (value - mean);
    return std::sqrt(squares / count);
}

}  // namespace vela
