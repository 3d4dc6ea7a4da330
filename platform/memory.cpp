#include <veladraw/platform/memory.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace vela {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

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
    return block;
}

}  // namespace

void* ResizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (!IsMapped(oldBytes) && !IsMapped(newBytes))
        return std::realloc(block, newBytes);
    if (IsMapped(oldBytes) && IsMapped(newBytes)) {
        void* const moved = mremap(block, MappedLength(oldBytes), MappedLength(newBytes), MREMAP_MAYMOVE);
        return moved == MAP_FAILED ? nullptr : moved;
    }
    void* const fresh = IsMapped(newBytes) ? Map(newBytes) : std::malloc(newBytes);
    if (fresh && block) {
        std::memcpy(fresh, block, std::min(oldBytes, newBytes));
        FreeBlock(block, oldBytes);
    }
    return fresh;
}

void FreeBlock(void* block, std::size_t bytes) {
    if (IsMapped(bytes))
        munmap(block, MappedLength(bytes));
    else
        std::free(block);
}

}  // namespace vela
