#pragma once

#include <cstdint>

namespace vela::test {

// The bytes that the process has allocated and not freed, by malloc or by new.
std::int64_t HeapInUse();

}  // namespace vela::test
