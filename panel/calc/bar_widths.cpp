#include "panel/calc/bar_widths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vela {
namespace {

constexpr double kNarrowest = 1e-6;
constexpr double kWidest = 50000.0;
// So many widths can be redone at every tick.
constexpr int kShortHistory = 4096;

// A live bar is the smallest for a while and grows with every tick, so a long history does not measure by it.
double UnitOf(const SVector& volume) {
    const int count = volume.GetSize();
    return std::max(volume.GetMin(0, count > kShortHistory ? count - 2 : count - 1), 1.0);
}

double WidthOf(double volume, double unit) {
    return std::isnan(volume) ? kNarrowest : std::min(std::max(volume, 1.0) / unit * kNarrowest, kWidest);
}

}  // namespace

double BarWidthTracker::Update(const SVector& volume, SVector& widths, SVector& positions) {
    const int count = volume.GetSize();
    const double unit = UnitOf(volume);
    int kept = std::min({volume_.TakeChange(volume), count, widths.GetSize(), positions.GetSize()});
    if (std::exchange(unit_, unit) != unit)
        kept = 0;

    widths.SetSize(kept);
    positions.SetSize(kept);
    for (int bar = kept; bar < count; ++bar) {
        positions.Add(positions.Last() + widths.Last());
        widths.Add(volume.HasValue(bar) ? WidthOf(volume[bar], unit) : kNarrowest);
    }
    return count > 0 ? (positions.Last() + widths.Last()) / count : 1.0;
}

}  // namespace vela
