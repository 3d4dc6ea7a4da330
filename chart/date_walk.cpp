/*
 * Steps through the bars of a view and the elements of a dated series together, as a merge of two
 * ascending key lists. FirstItemFrom finds the starting pair of slot and item, and Search then
 * advances whichever side has the earlier key until both agree. ColumnWalk builds on the same
 * pair: it settles on a first element, lets LastItemUpTo jump to the last one in the pixel column,
 * and continues behind it.
 */
#include "chart/date_walk.h"

#include <cmath>

namespace vela {

VisibleItem FirstItemFrom(const SVector& axis, const SVector& dates, const SVector& values, int firstBar) {
    const int lastDated = dates.GetSize() - 1;
    if (lastDated < 0) {
        const int item = std::max(firstBar, values.GetStartIndex());
        return {item - firstBar, item};
    }

    // Most series end where the axis ends, so the hints are usually right.
    const int lead = axis.GetSize() - dates.GetSize();
    // Past the last date an element counts on from that date's bar: with 100 keys on both sides
    // and firstBar 90, item 102 gets slot 99 + 3 - 90 = 12.
    const auto slotOf = [&](int item) {
        const int dated = std::min(item, lastDated);
        return axis.LowerBound(dates[dated], dated + lead) + (item - dated) - firstBar;
    };

    int item = firstBar < axis.GetSize() ? dates.LowerBound(axis[firstBar], firstBar - lead) : lastDated;
    item = std::max(std::min(item, lastDated), values.GetStartIndex());
    const int slot = slotOf(item);
    // The dates end left of the view, but a line shifted forward may still reach into it. With 100
    // dates, 126 values and firstBar 110, item 99 has slot -11, so slot 0 shows item 110.
    if (slot < 0 && item >= lastDated && values.GetSize() > dates.GetSize())
        return {0, item - slot};
    return {slot, item};
}

DateWalk::DateWalk(const SVector& axis, const SVector& dates, const SVector& values, int firstBar, int lastBar)
    : axis_(&axis),
      dates_(&dates),
      firstBar_(firstBar),
      lastSlot_(lastBar - firstBar),
      endItem_(values.GetSize()),
      first_(FirstItemFrom(axis, dates, values, firstBar)) {
    // Nothing reaches the view, so the walk starts at its own end and IsOver holds at once.
    if (first_.slot < 0)
        first_ = {0, endItem_};
}

DateWalk DateWalk::WithinDates() const {
    DateWalk walk = *this;
    walk.endItem_ = std::min(endItem_, dates_->GetSize());
    return walk;
}

ColumnWalk DateWalk::Columns(const BarScale& scale) const {
    return {*this, scale};
}

VisibleItem DateWalk::Search(VisibleItem at) const {
    while (!IsOver(at) && !Matches(at)) {
        const double key = (*dates_)[at.item];
        // NaN compares false with everything; without its own test the slots would run out while
        // the item stood still.
        if (key < (*axis_)[firstBar_ + at.slot] || std::isnan(key))
            ++at.item;
        else
            ++at.slot;
    }
    return at;
}

int DateWalk::LastItemUpTo(int slot, VisibleItem from) const {
    const int lastDated = dates_->GetSize() - 1;
    // Each element takes a bar of its own, so the item cannot advance further than the slot does.
    const int most = std::min(from.item + (slot - from.slot), endItem_ - 1);
    if (from.item >= lastDated)
        return most;

    // Where no bar is skipped, one comparison settles it.
    const int mostDated = std::min(most, lastDated);
    if (Matches({from.slot + (mostDated - from.item), mostDated}))
        return most;

    const int bar = firstBar_ + slot;
    int item = bar < axis_->GetSize() ? dates_->FindPosFromLast((*axis_)[bar]) : lastDated;
    if (item == lastDated)
        item += bar - axis_->LowerBound((*dates_)[lastDated]);
    return std::clamp(item, from.item, most);
}

ColumnWalk::ColumnWalk(const DateWalk& walk, const BarScale& scale) : walk_(walk), scale_(scale) {
    Open(walk.first_);
    if (over_ || !scale.FillsEveryColumn())
        return;
    const VisibleItem first = walk.Settle(walk.first_);
    const int end = std::min(walk.endItem_, walk.dates_->GetSize());
    const int steps = std::min(walk.lastSlot_ - first.slot, end - 1 - first.item);
    const auto hasOwnBar = [&](VisibleItem at) { return (*walk.dates_)[at.item] != 0.0 && walk.Matches(at); };
    // Both ends of this diagonal match on real keys, and the axis holds every key, so nothing
    // between them can be skipped. A key of 0 matches any bar and proves nothing, hence hasOwnBar.
    // From slot 0, item 40, with lastSlot_ 199 and end 200, steps is 159 and evenEnd_ 160.
    if (hasOwnBar(first) && hasOwnBar({first.slot + steps, first.item + steps}))
        evenEnd_ = first.slot + steps + 1;
}

void ColumnWalk::Open(VisibleItem from) {
    const VisibleItem first = walk_.Settle(from);
    over_ = walk_.IsOver(first);
    if (over_)
        return;
    const int lastSlot = scale_.LastSlotOfColumn(first.slot, walk_.lastSlot_);
    column_ = {scale_.Centre(first.slot), first.item, walk_.LastItemUpTo(lastSlot, first)};
    next_ = {lastSlot + 1, column_.lastItem + 1};
}

}  // namespace vela
