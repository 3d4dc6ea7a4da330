#include <veladraw/foundation/extremes.h>

namespace vela {
namespace {

constexpr int kBlock = 32;
constexpr int kLevels = 4;
// Up to here a plain scan is as quick as the table, and spares a long series from building it.
constexpr int kShortRange = 16 * kBlock;

template <typename Items>
ValueRange ScanEach(const Items& items, int first, int end) {
    ValueRange range;
    for (int i = first; i < end; ++i)
        range.Include(items[i]);
    return range;
}

ValueRange Scan(const std::vector<ValueRange>& blocks, int first, int end) {
    return ScanEach(blocks, first, end);
}

// NaN loses every comparison by itself, so only an infinity calls for a look at each value. Working inward from
// both ends lets the processor overlap the two halves.
ValueRange Scan(std::span<const double> values, int first, int end) {
    ValueRange front;
    ValueRange back;
    for (int i = first, j = end - 1; i <= j; ++i, --j) {
        front.Include({values[i], values[i]});
        back.Include({values[j], values[j]});
    }
    front.Include(back);
    return std::isfinite(front.max - front.min) ? front : ScanEach(values, first, end);
}

int ScanForLastOutside(std::span<const double> values, int first, int end, ValueRange range) {
    for (int i = end - 1; i >= first; --i)
        if (!range.Contains(values[i]) && std::isfinite(values[i]))
            return i;
    return -1;
}

// Scans the items that fill no whole block and narrows first .. end to the block numbers that remain.
template <typename Items>
void ScanEdges(const Items& items, int& first, int& end, ValueRange& range) {
    const int firstBlock = (first + kBlock - 1) / kBlock;
    const int endBlock = std::max(end / kBlock, firstBlock);
    range.Include(Scan(items, first, std::min(firstBlock * kBlock, end)));
    range.Include(Scan(items, endBlock * kBlock, end));
    first = firstBlock;
    end = endBlock;
}

template <typename Items>
void Summarise(const Items& items, int validBlocks, std::vector<ValueRange>& blocks) {
    const int count = static_cast<int>(items.size()) / kBlock;
    blocks.resize(count);
    for (int block = validBlocks; block < count; ++block)
        blocks[block] = Scan(items, block * kBlock, (block + 1) * kBlock);
}

}  // namespace

ValueRange ExtremesTable::Find(std::span<const double> values, int first, int end) {
    if (end - first <= (levels_.empty() ? kShortRange : kBlock))
        return Scan(values, first, end);
    CatchUp(values);
    ValueRange range;
    ScanEdges(values, first, end, range);
    for (int level = 0; level < kLevels - 1; ++level)
        ScanEdges(levels_[level], first, end, range);
    range.Include(Scan(levels_.back(), first, end));
    return range;
}

int ExtremesTable::FindLastOutside(std::span<const double> values, int first, int end, ValueRange range) {
    if (end - first <= 2 * kBlock)
        return ScanForLastOutside(values, first, end, range);
    CatchUp(values);
    const std::vector<ValueRange>& blocks = levels_[0];
    for (int block = (end - 1) / kBlock; block >= first / kBlock; --block) {
        if (block < std::ssize(blocks) && blocks[block].min >= range.min && blocks[block].max <= range.max)
            continue;
        const int start = block * kBlock;
        const int found = ScanForLastOutside(values, std::max(start, first), std::min(start + kBlock, end), range);
        if (found >= 0)
            return found;
    }
    return -1;
}

void ExtremesTable::CatchUp(std::span<const double> values) {
    if (validSize_ == std::ssize(values))
        return;
    levels_.resize(kLevels);
    int validBlocks = validSize_ / kBlock;
    Summarise(values, validBlocks, levels_[0]);
    for (int level = 1; level < kLevels; ++level) {
        validBlocks /= kBlock;
        Summarise(levels_[level - 1], validBlocks, levels_[level]);
    }
    validSize_ = static_cast<int>(values.size());
}

}  // namespace vela
