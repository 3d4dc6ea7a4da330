#include <veladraw/platform/memory.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace vela {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::atomic<std::int64_t> mappedCount{0};
std::atomic<std::int64_t> mappedBytes{0};

// From where rounding up to a large page wastes less than half of it.
bool IsMapped(std::size_t bytes) {
    return bytes > kLargePage / 2;
}

std::size_t MappedLength(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

void* Map(std::size_t bytes) {
    void* const block = mmap(nullptr, MappedLength(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    // Faulting small pages in one by one costs more than filling them. A refusal only leaves it at that.
    madvise(block, MappedLength(bytes), MADV_HUGEPAGE);
    ++mappedCount;
    mappedBytes += static_cast<std::int64_t>(MappedLength(bytes));
    return block;
}

void* Remap(void* block, std::size_t oldBytes, std::size_t newBytes) {
    void* const moved = mremap(block, MappedLength(oldBytes), MappedLength(newBytes), MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        return nullptr;
    // What the mapping keeps past the new size must read as zero when the block grows again. Cleared only now, as a
    // refusal leaves the old block whole.
    if (newBytes < oldBytes)
        std::memset(static_cast<char*>(moved) + newBytes, 0, std::min(oldBytes, MappedLength(newBytes)) - newBytes);
    mappedBytes +=
        static_cast<std::int64_t>(MappedLength(newBytes)) - static_cast<std::int64_t>(MappedLength(oldBytes));
    return moved;
}

void Unmap(void* block, std::size_t bytes) {
    if (munmap(block, MappedLength(bytes)) == 0) {
        --mappedCount;
        mappedBytes -= static_cast<std::int64_t>(MappedLength(bytes));
    }
}

}  // namespace

void* ResizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (!IsMapped(oldBytes) && !IsMapped(newBytes))
        return std::realloc(block, newBytes);
    if (block && IsMapped(oldBytes) && IsMapped(newBytes))
        return Remap(block, oldBytes, newBytes);
    void* const fresh = IsMapped(newBytes) ? Map(newBytes) : std::malloc(newBytes);
    if (fresh && block) {
        std::memcpy(fresh, block, std::min(oldBytes, newBytes));
        FreeBlock(block, oldBytes);
    }
    return fresh;
}

void FreeBlock(void* block, std::size_t bytes) {
    if (!block)
        return;
    if (IsMapped(bytes))
        Unmap(block, bytes);
    else
        std::free(block);
}

std::size_t BlockBytes(std::size_t bytes) {
    return IsMapped(bytes) ? MappedLength(bytes) : bytes;
}

bool GrowsWithZeros(std::size_t bytes) {
    return IsMapped(bytes);
}

void KeepSparse(void* block, std::size_t bytes) {
    // Advice only: where it is refused, a write takes a large page, as it would have.
    if (block && IsMapped(bytes))
        madvise(block, MappedLength(bytes), MADV_NOHUGEPAGE);
}

MappedBlocks MappedInUse() {
    return {mappedCount.load(), mappedBytes.load()};
}

}  // namespace vela
