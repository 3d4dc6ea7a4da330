// Allocations that fail on purpose, to show what a call leaves when memory runs out on its way.
//
// What counts is the storage of series, which the platform takes from the system itself (its calls of malloc,
// realloc, mmap and mremap: a program that uses this harness gets stand-ins for them that fail those calls alone, and
// pass every other on), and whatever a test program asks FailsNow about, as its own operator new.
#pragma once

#include <cstdint>

namespace vela::test {

// The nth allocation from now fails, the first being 0; for good, every one after it as well. Without series, only
// those that the test program asks FailsNow about count.
void FailAllocation(std::int64_t n, bool forGood = false, bool series = true);
// Lets every allocation through again; answers whether the armed one was reached.
bool Disarm();
// For an allocation that counts: whether it is to fail.
bool FailsNow();
// Whether small series can be failed. Their storage comes from malloc and realloc, which a sanitizer keeps for itself;
// that of large ones, from mmap and mremap, can always be failed.
bool FailsSmallSeries();

}  // namespace vela::test
