#include <veladraw/foundation/vector.h>

#include <cstring>
#include <tuple>
#include <utility>

namespace vela {
namespace {

constexpr int kCapacityStep = 1000;

}  // namespace

SVector& SVector::operator=(const SVector& other) {
    if (this != &other && Reserve(other.size_)) {
        ClearData();
        Append(other.Values());
        start_ = other.start_;
        drawFirst = other.drawFirst;
        drawLast = other.drawLast;
    }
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
    std::swap(room_, other.room_);
    std::swap(changes_, other.changes_);
    std::swap(extremes_, other.extremes_);
}

void SVector::Insert(int position, std::span<const double> values) {
    if (position < 0 || position > size_ || values.empty() || values.size() > kMaxSize)
        return;
    const int count = static_cast<int>(values.size());
    if (!Reserve(size_ + count))
        return;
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
    } else {
        const int room = room_;
        if (!Reserve(size))
            return;
        // The room that a large block gained holds zeros already; a tick that pads a long history without open
        // interest would otherwise write them all.
        const int unwritten = room_ != room && GrowsWithZeros(room_ * sizeof(double)) ? std::max(room, size_) : size;
        std::fill(data_.get() + size_, data_.get() + std::min(size, unwritten), 0.0);
        // Mostly padding: the next values written here would each take a large page to clear.
        if (unwritten < size && size - unwritten > size / 2)
            KeepSparse(data_.get(), room_ * sizeof(double));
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
}

void SVector::ReAlloc(int capacity) {
    capacity = std::max(capacity, 1);
    if (SetCapacity(capacity, capacity) && size_ > capacity)
        SetSize(capacity);
}

bool SVector::AddGrowing(double value) noexcept {
    if (!Reserve(size_ + 1))
        return false;
    data_[size_++] = value;
    return true;
}

bool SVector::Reserve(int size) noexcept {
    if (size <= capacity_)
        return true;
    if (size > kMaxSize)
        return false;
    const int capacity = (size + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    // Room beyond the size is never touched, so it takes no memory until it is needed.
    return SetCapacity(capacity, capacity <= room_ ? room_ : std::max(capacity, 2 * room_));
}

bool SVector::SetCapacity(int capacity, int room) noexcept {
    if (capacity > kMaxSize)
        return false;
    if (room != room_) {
        const std::size_t bytes = room * sizeof(double);
        void* const moved = ResizeBlock(data_.get(), room_ * sizeof(double), bytes);
        if (!moved)
            return false;
        std::ignore = data_.release();
        data_ = {static_cast<double*>(moved), Free{bytes}};
    }
    capacity_ = capacity;
    room_ = room;
    return true;
}

int SeriesWatch::TakeChange(const SVector& series) {
    const int overwritten = series.changes_.Advance(seen_);
    const int knownSize = std::exchange(size_, series.GetSize());
    return knownSize < size_ ? std::min(overwritten, knownSize) : overwritten;
}

}  // namespace vela
