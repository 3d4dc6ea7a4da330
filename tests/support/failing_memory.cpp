#include "tests/support/failing_memory.h"

#include <veladraw/platform/memory.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELADRAW_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELADRAW_OWN_MALLOC 0
#endif
#endif
#ifndef VELADRAW_OWN_MALLOC
#define VELADRAW_OWN_MALLOC 1
#endif

namespace vela::test {
namespace {

// Allocations still to let through before one fails; negative while nothing is armed.
std::atomic<std::int64_t> allocationsBeforeFailure{-1};
std::atomic<bool> failed{false};
// Once one has failed, so do all others.
std::atomic<bool> failForGood{false};
std::atomic<bool> failSeries{true};

bool IsArmed() {
    return allocationsBeforeFailure.load(std::memory_order_relaxed) >= 0 || failForGood.load(std::memory_order_relaxed);
}

// Series take their storage through ResizeBlock alone, so what the system is asked while it runs is theirs.
thread_local int resizing = 0;

bool FailsSeriesStorage() {
    if (resizing == 0 || !IsArmed() || !failSeries || !FailsNow())
        return false;
    errno = ENOMEM;
    return true;
}

}  // namespace

void FailAllocation(std::int64_t n, bool forGood, bool series) {
    failed = false;
    failForGood = forGood;
    failSeries = series;
    allocationsBeforeFailure = n;
}

bool Disarm() {
    failForGood = false;
    allocationsBeforeFailure = -1;
    return failed;
}

bool FailsNow() {
    if (failed && failForGood)
        return true;
    if (allocationsBeforeFailure.load(std::memory_order_relaxed) >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
        failed = true;
        return true;
    }
    return false;
}

bool FailsSmallSeries() {
    return VELADRAW_OWN_MALLOC;
}

}  // namespace vela::test

// The stand-ins, seen by the libraries that the program loads. They pass on to the platform's and the system's own
// functions through names that nothing else replaces: the platform's by the next definition of its name, the C
// library's inner names for malloc and realloc, and the system calls themselves for the mappings.
#define VELADRAW_STAND_IN [[gnu::visibility("default")]]

namespace vela {

VELADRAW_STAND_IN void* ResizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
    using Resize = void* (*)(void*, std::size_t, std::size_t);
    static const auto platforms = reinterpret_cast<Resize>(dlsym(RTLD_NEXT, "_ZN4vela11ResizeBlockEPvmm"));
    ++test::resizing;
    void* const resized = platforms(block, oldBytes, newBytes);
    --test::resizing;
    return resized;
}

}  // namespace vela

extern "C" {

#if VELADRAW_OWN_MALLOC
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

VELADRAW_STAND_IN void* malloc(std::size_t size) noexcept {
    return vela::test::FailsSeriesStorage() ? nullptr : __libc_malloc(size);
}

VELADRAW_STAND_IN void* realloc(void* block, std::size_t size) noexcept {
    return vela::test::FailsSeriesStorage() ? nullptr : __libc_realloc(block, size);
}
#endif

VELADRAW_STAND_IN void* mmap(void* address, std::size_t length, int protection, int flags, int file,
                             off_t offset) noexcept {
    if (vela::test::FailsSeriesStorage())
        return MAP_FAILED;
    const long mapped = syscall(SYS_mmap, address, length, protection, flags, file, offset);
    return mapped == -1 ? MAP_FAILED : reinterpret_cast<void*>(mapped);
}

VELADRAW_STAND_IN void* mremap(void* block, std::size_t oldLength, std::size_t newLength, int flags, ...) noexcept {
    if (vela::test::FailsSeriesStorage())
        return MAP_FAILED;
    void* newAddress = nullptr;
    if ((flags & MREMAP_FIXED) != 0) {
        va_list more;
        va_start(more, flags);
        newAddress = va_arg(more, void*);
        va_end(more);
    }
    const long moved = syscall(SYS_mremap, block, oldLength, newLength, flags, newAddress);
    return moved == -1 ? MAP_FAILED : reinterpret_cast<void*>(moved);
}

}  // extern "C"
