#pragma once

#include <veladraw/foundation/change_log.h>
#include <veladraw/foundation/extremes.h>
#include <veladraw/platform/memory.h>
#include <veladraw/platform/types.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <span>

namespace vela {

// A series of doubles by bar number. The values that mean something run from the start index to
// size - 1. A read outside 0 .. size - 1 gives 0.0 and a write there does nothing. When the series
// cannot grow, it stays as it was.
class VELA_API SVector {
public:
    static constexpr int kMaxSize = 200'000'000;

    SVector() = default;
    // Empty, with room for that many values.
    explicit SVector(int capacity) { Alloc(capacity); }
    SVector(std::initializer_list<double> values) { Append(values); }
    SVector(const SVector& other) { *this = other; }
    SVector(SVector&& other) noexcept { Swap(other); }
    SVector& operator=(const SVector& other);
    SVector& operator=(SVector&& other) noexcept;
    ~SVector() = default;

    int GetSize() const { return size_; }
    int GetStartIndex() const { return start_; }
    int GetCapacity() const { return capacity_; }
    bool IsEmpty() const { return size_ == 0; }
    // Whether the position lies between the start index and the end.
    bool HasValue(int position) const { return position >= start_ && position < size_; }

    double operator[](int position) const { return Holds(position) ? data_[position] : 0.0; }
    double Last() const { return (*this)[size_ - 1]; }
    // Positions 0 .. size - 1; valid until the series grows.
    std::span<const double> Values() const { return {data_.get(), static_cast<std::size_t>(size_)}; }

    void SetAt(int position, double value) {
        if (Holds(position)) {
            data_[position] = value;
            Touch(position);
        }
    }
    // False when the series cannot grow, and the value is lost.
    bool Add(double value) {
        if (size_ >= capacity_)
            return AddGrowing(value);
        data_[size_++] = value;
        return true;
    }
    // Writes `back` positions before the last one.
    void Update(double value, int back) {
        if (back >= 0)
            SetAt(size_ - 1 - back, value);
    }
    // The values must not be this series' own.
    void Append(std::span<const double> values) { Insert(size_, values); }
    void Insert(int position, std::span<const double> values);
    void Insert(int position, double value) { Insert(position, {&value, 1}); }
    // Positions from .. size - 1 to write in bulk. They count as changed now, so write before anyone reads.
    std::span<double> Edit(int from);

    // New positions hold 0.0.
    void SetSize(int size);
    void SetStartIndex(int start);
    void InitValue(double value);
    // No values, start index 0; the storage stays.
    void ClearData();
    // Both make the capacity max(capacity, 1). Alloc empties the series; ReAlloc keeps what fits.
    void Alloc(int capacity);
    void ReAlloc(int capacity);
    // Room for that many values, so that growing to them takes no memory from the system then; false when there is
    // none now. The size stays.
    bool Reserve(int size) noexcept;
    // As Reserve, for growing by SetSize. Where its zeros would be most of the series, as when a tick pads a long
    // history, the storage is also readied for the few values that follow them.
    bool ReservePadding(int size) noexcept;
    // How many writes, in every series so far, were lost because a series could not grow (Reserve and ReservePadding
    // lose nothing, so they do not count). A calculation that sees this rise while it runs has not finished, however
    // its steps went on: what it leaves must be done again, as after memory that ran out.
    static std::uint64_t LostWrites() noexcept;

    // Extremes of the finite values at from .. to, both included, not before the start index. The cost
    // hardly grows with the range. With no such value the minimum is kNoMinimum and the maximum kNoMaximum.
    ValueRange GetRange(int from, int to) const;
    ValueRange GetRange() const { return GetRange(0, size_ - 1); }
    double GetMin(int from, int to, int /*flag*/ = 0) const { return GetRange(from, to).min; }
    double GetMax(int from, int to, int /*flag*/ = 0) const { return GetRange(from, to).max; }
    double GetMinTemp(int from, int to) const { return GetMin(from, to); }
    double GetMaxTemp(int from, int to) const { return GetMax(from, to); }
    // The first position of the extreme, in the draw range unless one is given; -1 without one.
    int GetMinIndex() const { return GetMinIndex(drawFirst, drawLast); }
    int GetMaxIndex() const { return GetMaxIndex(drawFirst, drawLast); }
    int GetMinIndex(int from, int to) const { return FindExtreme(GetMin(from, to), from, to); }
    int GetMaxIndex(int from, int to) const { return FindExtreme(GetMax(from, to), from, to); }
    // The last position at from .. to whose value is finite and outside the range; -1 without one. The start index
    // plays no part. Long stretches within the range are passed over unread.
    int FindLastOutside(ValueRange range, int from, int to) const {
        const int end = std::min(to, size_ - 1) + 1;
        return extremes_.FindLastOutside(Values(), std::max(from, 0), end, range);
    }

    // Searches in rising keys. All are binary; a right hint answers at once and a wrong one does no harm.
    // The key's position, not beyond `last`; -1 when absent.
    int FindPos(double key, int hint = 0, int last = kMaxSize) const;
    // The first position whose key is not below the given one; size when there is none.
    int LowerBound(double key, int hint = 0) const;
    // As LowerBound, but the last position when every key is below; 0 for an empty series.
    int FindPosSequential(double key, int hint) const;
    // The last position whose key is not above the given one; -1 when there is none.
    int FindPosFromLast(double key) const;
    // The position of the nearest key, the earlier of two; -1 for an empty series.
    int FindNearPos(double key) const;
    // The position here of the key that the axis holds at `bar`; -1 when absent.
    int FindDatePos(const SVector& axis, int bar) const;

    // The nearest position with a value other than 0, starting at `from` itself; -1 when there is none.
    int FindFirstNonZeroIndex(int from, int last = kMaxSize) const;
    int FindPrevNonZeroIndex(int from) const;

    // Element by element, from the later start index to the shorter size. A series of one value stands
    // for that value at every position. A comparison gives 1 or 0, a division by zero 0.
    SVector operator>=(const SVector& other) const;
    SVector operator/(const SVector& other) const;
    // The series as it was `back` bars earlier (later, when negative), at the same size; 0.0 where unknown.
    SVector operator()(int back) const;
    // Becomes the simple moving average of the source, starting at its first full window.
    void CalcAvg(const SVector& source, int period);
    // Becomes the source's GetStdev over each full window. For one window, ask GetStdev itself.
    void CalcStdev(const SVector& source, int period);
    // The population standard deviation of the valid elements from..to; 0.0 when there is none.
    double GetStdev(int from, int to) const;

    // The range being drawn, both ends included.
    int drawFirst = 0;
    int drawLast = 0;

private:
    friend class SeriesWatch;

    struct Free {
        std::size_t bytes;

        void operator()(double* block) const { FreeBlock(block, bytes); }
    };

    bool Holds(int position) const { return static_cast<unsigned>(position) < static_cast<unsigned>(size_); }
    void Touch(int position) {
        changes_.Note(position);
        extremes_.Invalidate(position);
    }
    // Apart from Add, which feeds call millions of times, so that its common case stays short.
    bool AddGrowing(double value) noexcept;
    static void LoseWrite() noexcept;
    // What the growth brings: values that are written at once, or zeros that the storage may already read as.
    enum class Growth { Values, Zeros };
    bool Grow(int size, Growth growth) noexcept;
    bool SetCapacity(int capacity, int room) noexcept;
    // As allocated.
    int Room() const noexcept;
    // Whether growing to `size` would be mostly zeros that the storage reads as already.
    bool IsMostlyZeros(int size) const noexcept;
    void Swap(SVector& other) noexcept;
    int FindExtreme(double value, int from, int to) const;

    std::unique_ptr<double[], Free> data_;
    int size_ = 0;
    int start_ = 0;
    int capacity_ = 0;  // as callers see it, in steps of 1000
    int written_ = 0;   // the storage reads as zero from the larger of this and the size on
    mutable ChangeLog changes_;
    mutable ExtremesTable extremes_;
};

// Lets one reader of a series redo only what changed. Any number of readers may watch the same series.
class VELA_API SeriesWatch {
public:
    // Above every position, so that the answers for several series combine with std::min.
    static constexpr int kUnchanged = ChangeLog::kNone;

    // The lowest position written, added or cut off since the last call; 0 at the first call, after
    // Reset, after a new start index and for a series other than last time.
    int TakeChange(const SVector& series);
    void Reset() { seen_ = {}; }

private:
    ChangeLog::Mark seen_;
    int size_ = 0;
};

// A series that cannot grow refuses the write and throws nothing, so a step that runs on past it would pass for done
// with a stretch missing. A calculation watches the writes lost while it runs, and one that lost any is refused as if
// memory had run out in it: the next one is done in full.
class LostWritesWatch {
public:
    bool Lost() const noexcept { return SVector::LostWrites() != before_; }

private:
    std::uint64_t before_ = SVector::LostWrites();
};

}  // namespace vela
