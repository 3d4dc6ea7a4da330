#include <veladraw/foundation/vector.h>

#include <atomic>
#include <cstring>
#include <tuple>
#include <utility>

namespace vela {
namespace {

constexpr int kCapacityStep = 1000;

std::atomic<std::uint64_t> lostWrites{0};

}  // namespace

SVector& SVector::operator=(const SVector& other) {
    if (this == &other)
        return *this;
    if (!Grow(other.size_, Growth::Values)) {
        LoseWrite();
        return *this;
    }
    ClearData();
    Append(other.Values());
    start_ = other.start_;
    drawFirst = other.drawFirst;
    drawLast = other.drawLast;
    return *this;
}

SVector& SVector::operator=(SVector&& other) noexcept {
    SVector taken(std::move(other));
    Swap(taken);
    return *this;
}

void SVector::Swap(SVector& other) noexcept {
    std::swap(drawFirst, other.drawFirst);
    std::swap(drawLast, other.drawLast);
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(start_, other.start_);
    std::swap(capacity_, other.capacity_);
    std::swap(written_, other.written_);
    std::swap(changes_, other.changes_);
    std::swap(extremes_, other.extremes_);
}

void SVector::Insert(int position, std::span<const double> values) {
    if (position < 0 || position > size_ || values.empty() || values.size() > kMaxSize)
        return;
    const int count = static_cast<int>(values.size());
    if (!Grow(size_ + count, Growth::Values))
        return LoseWrite();
    double* const at = data_.get() + position;
    std::memmove(at + count, at, (size_ - position) * sizeof(double));
    std::copy(values.begin(), values.end(), at);
    size_ += count;
    Touch(position);
}

std::span<double> SVector::Edit(int from) {
    if (!Holds(from))
        return {};
    Touch(from);
    return {data_.get() + from, data_.get() + size_};
}

void SVector::SetSize(int size) {
    size = std::max(size, 0);
    if (size < size_) {
        Touch(size);
        written_ = std::max(written_, size_);
    } else {
        if (!Grow(size, Growth::Zeros))
            return LoseWrite();
        // Where the storage reads as zero already, the zeros are not written: a tick that pads a long history without
        // open interest would otherwise take every page of them from the system.
        std::fill(data_.get() + size_, data_.get() + std::clamp(written_, size_, size), 0.0);
    }
    size_ = size;
}

void SVector::SetStartIndex(int start) {
    start = std::clamp(start, 0, kMaxSize);
    if (std::exchange(start_, start) != start)
        changes_.Note(0);
}

void SVector::InitValue(double value) {
    std::ranges::fill(Edit(0), value);
}

void SVector::ClearData() {
    SetSize(0);
    SetStartIndex(0);
    drawFirst = drawLast = 0;
}

void SVector::Alloc(int capacity) {
    capacity = std::max(capacity, 1);
    if (SetCapacity(capacity, capacity))
        ClearData();
    else
        LoseWrite();
}

void SVector::ReAlloc(int capacity) {
    capacity = std::max(capacity, 1);
    if (!SetCapacity(capacity, capacity))
        LoseWrite();
    else if (size_ > capacity)
        SetSize(capacity);
}

bool SVector::AddGrowing(double value) noexcept {
    if (!Grow(size_ + 1, Growth::Values)) {
        LoseWrite();
        return false;
    }
    data_[size_++] = value;
    return true;
}

std::uint64_t SVector::LostWrites() noexcept {
    return lostWrites.load(std::memory_order_relaxed);
}

void SVector::LoseWrite() noexcept {
    lostWrites.fetch_add(1, std::memory_order_relaxed);
}

bool SVector::Reserve(int size) noexcept {
    return Grow(size, Growth::Values);
}

bool SVector::ReservePadding(int size) noexcept {
    if (!Grow(size, Growth::Zeros))
        return false;
    // The page of the last value is taken now; the storage reads as zero there already.
    if (IsMostlyZeros(size))
        data_[size - 1] = 0.0;
    return true;
}

int SVector::Room() const noexcept {
    return data_ ? static_cast<int>(data_.get_deleter().bytes / sizeof(double)) : 0;
}

bool SVector::IsMostlyZeros(int size) const noexcept {
    return size > size_ && size - std::clamp(written_, size_, size) > size / 2;
}

bool SVector::Grow(int size, Growth growth) noexcept {
    if (size <= capacity_)
        return true;
    if (size > kMaxSize)
        return false;
    const int capacity = (size + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    const int room = Room();
    if (capacity <= room)
        return SetCapacity(capacity, room);
    // Room beyond the size is never touched, so it takes no memory until it is needed. A jump, as a padding of a
    // long history, leaves room for the values that follow it, so that the next one does not move the storage again.
    const std::size_t wanted = std::max<std::size_t>(capacity + capacity / 8, std::size_t{2} * room);
    const std::size_t given = std::min(BlockBytes(wanted * sizeof(double)) / sizeof(double), std::size_t{kMaxSize});
    if (!SetCapacity(capacity, static_cast<int>(std::max<std::size_t>(given, capacity))))
        return false;
    // New storage for what is mostly zeros: each value written into them would otherwise take a large page to clear.
    if (growth == Growth::Zeros && IsMostlyZeros(size))
        KeepSparse(data_.get(), Room() * sizeof(double));
    return true;
}

bool SVector::SetCapacity(int capacity, int room) noexcept {
    if (capacity > kMaxSize)
        return false;
    if (room != Room()) {
        // With no value to keep, new storage: copying the old one would take pages for nothing.
        if (size_ == 0 && data_) {
            data_.reset();
            written_ = 0;
        }
        const std::size_t bytes = room * sizeof(double);
        void* const moved = ResizeBlock(data_.get(), Room() * sizeof(double), bytes);
        if (!moved) {
            capacity_ = std::min(capacity_, Room());
            return false;
        }
        std::ignore = data_.release();
        data_ = {static_cast<double*>(moved), Free{bytes}};
        // Small storage may hold anything past the size; large storage grows with zeros and is cleared as it shrinks.
        written_ = GrowsWithZeros(bytes) ? std::min(written_, room) : room;
    }
    capacity_ = capacity;
    return true;
}

int SeriesWatch::TakeChange(const SVector& series) {
    const int overwritten = series.changes_.Advance(seen_);
    const int knownSize = std::exchange(size_, series.GetSize());
    return knownSize < size_ ? std::min(overwritten, knownSize) : overwritten;
}

}  // namespace vela
