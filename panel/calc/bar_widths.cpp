#include "panel/calc/bar_widths.h"

#include <algorithm>
#include <utility>

namespace vela {
namespace {

constexpr double kNarrowest = 1e-6;
constexpr double kWidest = 50000.0;

double WidthOf(double volume, double smallestVolume) {
    const double width = volume / smallestVolume * kNarrowest;
    return width > kNarrowest ? std::min(width, kWidest) : kNarrowest;
}

}  // namespace

double BarWidthTracker::Update(const SVector& volume, SVector& widths, SVector& positions) {
    const int count = volume.GetSize();
    const double smallest = std::max(volume.GetRange().min, 1.0);
    int kept = std::min({volume_.TakeChange(volume), count, widths.GetSize(), positions.GetSize()});
    if (std::exchange(smallestVolume_, smallest) != smallest)
        kept = 0;

    widths.SetSize(kept);
    positions.SetSize(kept);
    for (int bar = kept; bar < count; ++bar) {
        positions.Add(positions.Last() + widths.Last());
        widths.Add(volume.HasValue(bar) ? WidthOf(volume[bar], smallest) : kNarrowest);
    }
    return count > 0 ? (positions.Last() + widths.Last()) / count : 1.0;
}

}  // namespace vela
