#pragma once

#include <string_view>

namespace vela {

// The bytes of a file that was compiled in, named by its path below resources/; empty when there is none.
std::string_view Resource(std::string_view name);

}  // namespace vela
