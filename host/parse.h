#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vela::host {

// Nothing unless the whole text is a number from low to high.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number low, Number high) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !(number >= low && number <= high))
        return std::nullopt;
    return number;
}

}  // namespace vela::host
