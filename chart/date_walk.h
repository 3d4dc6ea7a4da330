// The one way along the time axis for a series that has dates of its own:
//
//     for (auto [slot, item] : chart.VisibleItems(dates, close))
//         DrawDot(xScale.Centre(slot), yScale.Y(close[item]));
//
// An element belongs to the bar that has its key, and a bar without one is passed over. Elements beyond the last
// date (a line shifted forward) follow it bar by bar, as do those whose key is 0.
#pragma once

#include <veladraw/foundation/vector.h>

#include <iterator>

#include "chart/scales.h"

namespace vela {

struct VisibleItem {
    int slot = 0;  // bars from the first visible one
    int item = 0;  // position in the series

    friend bool operator==(VisibleItem, VisibleItem) = default;
};

// The elements, first to last, whose bars have their centres in one pixel column.
struct VisibleColumn {
    int x = 0;
    int firstItem = 0;
    int lastItem = 0;

    int Count() const { return lastItem - firstItem + 1; }
    friend bool operator==(VisibleColumn, VisibleColumn) = default;
};

// The first element with a value at or after bar `firstBar`, and its slot. When the series ends before that bar, it
// is the last dated element, with a negative slot.
VisibleItem FirstItemFrom(const SVector& axis, const SVector& dates, const SVector& values, int firstBar);

class ColumnWalk;

// Refers to the three series, which must outlive it. Making one costs the same however long they are.
class DateWalk {
public:
    class Iterator;

    DateWalk(const SVector& axis, const SVector& dates, const SVector& values, int firstBar, int lastBar);

    // The same walk without the elements beyond the last date.
    [[nodiscard]] DateWalk WithinDates() const;
    // The same elements a pixel column at a time, found without visiting those in between: with many bars to a
    // pixel, reduce each column (SVector::GetMin, GetMax) rather than place every bar. It relies on the axis holding
    // every key of the series, as it does after a Calc.
    [[nodiscard]] ColumnWalk Columns(const BarScale& scale) const;

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    friend class ColumnWalk;

    bool IsOver(VisibleItem at) const { return at.slot > lastSlot_ || at.item >= endItem_; }
    bool Matches(VisibleItem at) const {
        const double key = (*dates_)[at.item];
        return key == (*axis_)[firstBar_ + at.slot] || key == 0.0;
    }
    // The first element at or after `at` that has a bar.
    VisibleItem Settle(VisibleItem at) const { return Matches(at) ? at : Search(at); }
    VisibleItem Search(VisibleItem at) const;
    // The last element whose bar is no later than `slot`, given an earlier one.
    int LastItemUpTo(int slot, VisibleItem from) const;

    const SVector* axis_;
    const SVector* dates_;
    int firstBar_;
    int lastSlot_;
    int endItem_;
    VisibleItem first_;
};

class DateWalk::Iterator {
public:
    using value_type = VisibleItem;
    using difference_type = int;

    Iterator(const DateWalk& walk, VisibleItem from) : walk_(walk), at_(walk.Settle(from)) {}

    VisibleItem operator*() const { return at_; }
    Iterator& operator++() {
        at_ = walk_.Settle({at_.slot + 1, at_.item + 1});
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return walk_.IsOver(at_); }

private:
    DateWalk walk_;
    VisibleItem at_;
};

inline DateWalk::Iterator DateWalk::begin() const {
    return {*this, first_};
}

// Its own iterator.
class ColumnWalk {
public:
    using value_type = VisibleColumn;
    using difference_type = int;

    ColumnWalk(const DateWalk& walk, const BarScale& scale);

    ColumnWalk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    VisibleColumn operator*() const { return column_; }
    ColumnWalk& operator++() {
        if (next_.slot < evenEnd_)
            OpenNeighbour();
        else
            Open(next_);
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return over_; }

private:
    void Open(VisibleItem from);
    void OpenNeighbour() {
        const int x = column_.x + 1;
        const int end = scale_.FirstSlotAt(x + 1);
        if (end > evenEnd_)
            return Open(next_);
        column_ = {x, next_.item, next_.item + (end - next_.slot) - 1};
        next_ = {end, column_.lastItem + 1};
    }

    DateWalk walk_;
    BarScale scale_;
    VisibleColumn column_;
    VisibleItem next_;
    int evenEnd_ = 0;  // before this slot every column has bars and every bar an element, so no date needs a look
    bool over_ = false;
};

}  // namespace vela
