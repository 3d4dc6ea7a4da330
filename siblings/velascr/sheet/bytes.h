#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vela {

// Lays out little-endian binary fields one after another.
class Bytes {
public:
    Bytes& U8(std::uint64_t value) { return Integer(value, 1); }
    Bytes& U16(std::uint64_t value) { return Integer(value, 2); }
    Bytes& U32(std::uint64_t value) { return Integer(value, 4); }
    Bytes& Double(double value) { return Integer(std::bit_cast<std::uint64_t>(value), 8); }
    Bytes& Utf16(std::u16string_view text) {
        for (const char16_t unit : text)
            U16(unit);
        return *this;
    }
    Bytes& Raw(std::string_view bytes) {
        bytes_ += bytes;
        return *this;
    }
    // Fills up to the next multiple of the block size.
    Bytes& Align(std::size_t block, char fill = '\0') {
        bytes_.append((block - bytes_.size() % block) % block, fill);
        return *this;
    }

    std::size_t Size() const { return bytes_.size(); }
    std::string_view View() const { return bytes_; }
    std::string Take() { return std::exchange(bytes_, {}); }

private:
    Bytes& Integer(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_ += static_cast<char>(value >> (8 * i));
        return *this;
    }

    std::string bytes_;
};

}  // namespace vela
