#include "tools/analysis/swing_points.h"

#include <algorithm>

namespace vela {
namespace {

constexpr int kExtension = 10;

// The sign is 1 for highs and -1 for lows. Only the very next bar may draw level.
bool StandsOut(const SVector& series, double sign, int bar, int from, int to) {
    const double peak = sign * series[bar];
    for (int distance = 1; bar + distance <= to || bar - distance >= from; ++distance) {
        const double after = sign * series[bar + distance];
        if (bar + distance <= to && !(distance == 1 ? peak >= after : peak > after))
            return false;
        if (bar - distance >= from && !(peak > sign * series[bar - distance]))
            return false;
    }
    return true;
}

std::optional<SwingLine> LineThrough(SwingPoint earlier, SwingPoint later) {
    const double rise = later.at.value - earlier.at.value;
    if (!(later.IsHigh() ? rise < 0.0 : rise > 0.0))
        return std::nullopt;
    const double run = later.at.bar - earlier.at.bar;
    return SwingLine{earlier.at, {ToInt(later.at.bar + kExtension * run), later.at.value + kExtension * rise}};
}

}  // namespace

void SwingPoints::Update(const SVector& high, const SVector& low) {
    const int changed = std::min(highWatch_.TakeChange(high), lowWatch_.TakeChange(low));
    const int first = high.GetStartIndex();
    if (right_ < 0 || left_ < 0 || high.GetSize() - 1 - right_ <= first)
        return Rewind(0);

    Rewind(std::max(changed - right_, 0));
    for (nextBar_ = std::max(nextBar_, first); nextBar_ < high.GetSize() - right_; ++nextBar_) {
        const int bar = nextBar_;
        const bool atEdge = bar - first < left_;
        const int from = atEdge ? first : bar - left_;
        const bool isHigh = StandsOut(high, 1.0, bar, from, bar + right_);
        // A bar that is both is neither.
        if (isHigh == StandsOut(low, -1.0, bar, from, bar + right_))
            continue;
        if (isHigh)
            Take({{bar, high[bar]}, atEdge ? SwingMark::EdgeHigh : SwingMark::High}, high, low);
        else
            Take({{bar, low[bar]}, atEdge ? SwingMark::EdgeLow : SwingMark::Low}, high, low);
    }
}

void SwingPoints::Rewind(int bar) {
    nextBar_ = std::min(nextBar_, bar);
    while (!entries_.empty() && (entries_.back().point.at.bar >= bar || entries_.back().origin == Origin::Between))
        entries_.pop_back();
}

void SwingPoints::Take(SwingPoint found, const SVector& high, const SVector& low) {
    if (!entries_.empty() && entries_.back().point.IsHigh() == found.IsHigh()) {
        const int from = entries_.back().point.at.bar + 1;
        const int to = found.at.bar - 1;
        if (from > to)
            return Append(found, Origin::Repeated);
        const int bar = found.IsHigh() ? low.GetMinIndex(from, to) : high.GetMaxIndex(from, to);
        if (bar >= 0 && found.IsHigh())
            Append({{bar, low[bar]}, SwingMark::Low}, Origin::Between);
        else if (bar >= 0)
            Append({{bar, high[bar]}, SwingMark::High}, Origin::Between);
    }
    Append(found, Origin::Found);
}

void SwingPoints::Append(SwingPoint point, Origin origin) {
    Entry added{point, origin, std::nullopt, entries_.empty() ? -1 : entries_.back().reach};
    if (added.CarriesLines()) {
        const auto earlier = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
            return entry.CarriesLines() && entry.point.IsHigh() == point.IsHigh();
        });
        if (earlier != entries_.rend())
            added.line = LineThrough(earlier->point, point);
    }
    if (added.line)
        added.reach = std::max(added.reach, added.line->to.bar);
    entries_.push_back(added);
}

std::vector<SwingPoint> SwingPoints::Points() const {
    std::vector<SwingPoint> points;
    for (const Entry& entry : entries_) {
        if (entry.origin != Origin::Repeated)
            points.push_back(entry.point);
    }
    return points;
}

std::vector<SwingLine> SwingPoints::LinesOver(BarRange bars) const {
    std::vector<SwingLine> lines;
    // Once a high and a low lie beyond the bars, every further line starts there too.
    bool highBeyond = false;
    bool lowBeyond = false;
    auto entry = std::ranges::lower_bound(entries_, bars.first, {}, &Entry::reach);
    for (; entry != entries_.end() && !(highBeyond && lowBeyond); ++entry) {
        if (entry->line && entry->line->from.bar <= bars.last && entry->line->to.bar >= bars.first)
            lines.push_back(*entry->line);
        if (entry->CarriesLines() && entry->point.at.bar > bars.last)
            (entry->point.IsHigh() ? highBeyond : lowBeyond) = true;
    }
    return lines;
}

}  // namespace vela
