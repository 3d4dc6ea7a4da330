#pragma once

#include <string>
#include <string_view>

namespace vela {

// The bytes of a compound file that holds one stream. A short stream is padded with zeros to 4096 bytes.
std::string CompoundFile(std::u16string_view streamName, std::string_view stream);

}  // namespace vela
