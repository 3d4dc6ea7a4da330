/*
 * Converts between typed text and packed values: numbers, hhmmss times, and date keys with or
 * without a time. The readers return nothing for text they cannot read in full, and
 * NumbersBetween() does the splitting for both dates and times. SplitPairs() and JoinPairs()
 * translate between a packed value and its three parts.
 */
#include "platform/form/typed_text.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vela {
namespace {

constexpr int kTimeScale = 1000000;
constexpr double kKeyLimit = 1e14;

// The unsigned numbers between the separators; none when there is anything else.
std::vector<int> NumbersBetween(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    for (const char *at = text.data(), *end = at + text.size();; ++at) {
        int number = 0;
        const auto [stop, error] = std::from_chars(at, end, number);
        // from_chars accepts a minus sign, so negatives are turned away here; 2024--1 fails
        // although the first minus is a separator. Empty parts and numbers too large for int fail
        // through the error code.
        if (error != std::errc() || *at == '-')
            return {};
        numbers.push_back(number);
        at = stop;
        if (at == end)
            return numbers;
        if (separators.find(*at) == std::string_view::npos)
            return {};
    }
}

// Turns 20240131 into 2024, 1, 31 and 93000 into 9, 30, 0.
std::vector<int> SplitPairs(int packed) {
    return {packed / 10000, packed / 100 % 100, packed % 100};
}

int JoinPairs(const std::vector<int>& parts) {
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

bool IsDay(const std::vector<int>& parts) {
    using namespace std::chrono;
    // The bounds come before the calendar types, which hold month and day in a narrow type where a
    // large number could wrap into a valid one. ok() then rejects month 0 or 2023/02/29.
    return parts.size() == 3 && parts[0] >= 1000 && parts[0] <= 9999 && parts[1] <= 12 && parts[2] <= 31 &&
           (year(parts[0]) / parts[1] / parts[2]).ok();
}

}  // namespace

std::optional<double> ReadNumber(CString text) {
    std::string_view digits = text.Trim().View();
    // from_chars knows no plus sign, so one is removed. Without the second test +-5 would read as
    // -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Reaching the end rules out 12px, and the finite test rules out inf and nan, which from_chars
    // reads.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

CString NumberText(double value) {
    // Fifteen digits hide the noise of binary fractions: 0.382 * 100 shows as 38.2.
    return Formatted("%.15g", value);
}

std::optional<int> ReadTime(CString text) {
    auto parts = NumbersBetween(text.Trim().View(), ":");
    if (parts.size() == 2)
        parts.push_back(0);
    if (parts.size() != 3 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    // The last bar of a night session closes at 24:00.
    const bool isTime = parts[0] < 24 || parts == std::vector{24, 0, 0};
    return isTime ? std::optional(JoinPairs(parts)) : std::nullopt;
}

CString TimeText(int hhmmss) {
    const auto parts = SplitPairs(hhmmss);
    return Formatted("%02d:%02d:%02d", parts[0], parts[1], parts[2]);
}

std::optional<double> ReadDate(CString text, bool withTime) {
    const int blank = text.Trim().Find(' ');
    auto day = NumbersBetween(text.View().substr(0, blank < 0 ? std::string_view::npos : blank), "/-.");
    if (day.size() == 1)
        day = SplitPairs(day[0]);
    // Without a blank the time is midnight. ReadTime() trims, so several blanks may separate the
    // two.
    const auto time = blank < 0 ? std::optional(0) : ReadTime(text.Mid(blank));
    if (!IsDay(day) || !time || (blank >= 0 && !withTime))
        return std::nullopt;
    const double date = JoinPairs(day);
    // Multiplied as double, since the product exceeds int: 20240131 and 93000 give 20240131093000.
    return withTime ? date * kTimeScale + *time : date;
}

std::optional<CString> DateText(double key) {
    // Turns away NaN as well, and keeps both casts to int below in range.
    if (!(key > 0 && key < kKeyLimit))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(key);
    const bool withTime = key >= kFirstTimedKey;
    const auto day = SplitPairs(static_cast<int>(withTime ? whole / kTimeScale : whole));
    if (!IsDay(day))
        return std::nullopt;
    const CString date = Formatted("%04d/%02d/%02d", day[0], day[1], day[2]);
    return withTime ? date + ' ' + TimeText(static_cast<int>(whole % kTimeScale)) : date;
}

}  // namespace vela
