// Storage for arrays that may grow to millions of values.
#pragma once

#include <veladraw/platform/types.h>

#include <cstddef>
#include <cstdint>

namespace vela {

// As realloc, given the size that the block has now (0 for null). A large block grows without being copied and is
// backed by large pages where the system has them. Null, with the old block intact, when there is no memory.
VELA_API void* ResizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes);
VELA_API void FreeBlock(void* block, std::size_t bytes);
// What a block asked of ResizeBlock with this size spans in truth, at least the size: its owner may use all of it.
VELA_API std::size_t BlockBytes(std::size_t bytes);
// Whether a block that ResizeBlock gives this size reads as zero past its old size. Its caller then need not write
// the zeros, which would take every page of them from the system at once.
VELA_API bool GrowsWithZeros(std::size_t bytes);
// A large block whose caller leaves most of it to read as zero, and writes a value here and there: it takes small
// pages from now on, so that such a write does not clear a large one. The block stays one mapping, to grow as before.
VELA_API void KeepSparse(void* block, std::size_t bytes);

// The large blocks, which are mapped from the system and so appear in no heap figure: how many are held now, and
// the bytes of address space they span.
struct MappedBlocks {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
};
VELA_API MappedBlocks MappedInUse();

}  // namespace vela
