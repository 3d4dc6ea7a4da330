#include "tests/support/heap.h"

#include <cstddef>
#include <malloc.h>

// Defined only when a sanitizer has taken the place of malloc.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace vela::test {

std::int64_t HeapInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace vela::test
