/*
 * Searches a series for keys, extremes and non-zero values, beginning no earlier than start_. The
 * key searches share LowerBound, which needs rising values and takes a hint that can spare the
 * binary search.
 */
#include <veladraw/foundation/vector.h>

#include <numeric>

namespace vela {

ValueRange SVector::GetRange(int from, int to) const {
    from = std::max(from, start_);
    to = std::min(to, size_ - 1);
    return from > to ? ValueRange() : extremes_.Find(Values(), from, to + 1);
}

// Finds the first bar holding value, which must be the minimum or maximum of from .. to. Only then
// does a half whose range contains the value also hold it, so the left half can be chosen by its
// range alone.
int SVector::FindExtreme(double value, int from, int to) const {
    from = std::max(from, start_);
    to = std::min(to, size_ - 1);
    while (from < to) {
        const int middle = std::midpoint(from, to);
        if (GetRange(from, middle).Contains(value))
            to = middle;
        else
            from = middle + 1;
    }
    return from == to && data_[from] == value ? from : -1;
}

int SVector::LowerBound(double key, int hint) const {
    // The hint counts only as the first of equal keys, which is what the search would return.
    if (HasValue(hint) && data_[hint] == key && (hint == start_ || data_[hint - 1] < key))
        return hint;
    const auto keys = Values().subspan(std::min(start_, size_));
    return size_ - static_cast<int>(keys.end() - std::lower_bound(keys.begin(), keys.end(), key));
}

int SVector::FindPos(double key, int hint, int last) const {
    // Here a hint on any of several equal keys is good enough.
    const int position = HasValue(hint) && data_[hint] == key ? hint : LowerBound(key, hint);
    return position < size_ && position <= last && data_[position] == key ? position : -1;
}

int SVector::FindPosSequential(double key, int hint) const {
    // A key past the end gives the last bar, and an empty series gives 0.
    return std::max(std::min(LowerBound(key, hint), size_ - 1), 0);
}

int SVector::FindPosFromLast(double key) const {
    const int position = LowerBound(key, size_ - 1);
    if (position < size_ && data_[position] == key)
        return position;
    // With keys 10, 20 and 30, 25 gives position 1 and 5 gives -1.
    return position > start_ ? position - 1 : -1;
}

int SVector::FindNearPos(double key) const {
    if (start_ >= size_)
        return -1;
    const int after = FindPosSequential(key, 0);
    // A tie goes to the earlier bar.
    return after > start_ && key - data_[after - 1] <= data_[after] - key ? after - 1 : after;
}

int SVector::FindDatePos(const SVector& axis, int bar) const {
    // The hint assumes that both series end together: sizes 100 and 120 turn bar 119 into 99.
    return axis.Holds(bar) ? FindPos(axis[bar], size_ - axis.size_ + bar) : -1;
}

int SVector::FindFirstNonZeroIndex(int from, int last) const {
    last = std::min(last, size_ - 1);
    for (int position = std::max(from, start_); position <= last; ++position) {
        if (data_[position] != 0.0)
            return position;
    }
    return -1;
}

int SVector::FindPrevNonZeroIndex(int from) const {
    for (int position = std::min(from, size_ - 1); position >= start_; --position) {
        if (data_[position] != 0.0)
            return position;
    }
    return -1;
}

}  // namespace vela
