#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

namespace vela {
namespace {

constexpr const char* kNoNumber = "-";
constexpr int kMaxDecimals = 15;
constexpr std::string_view kDigits = "0123456789";

// With separators and `most` decimals, of which trailing zeros are dropped down to `fewest`.
SString WithDecimalsBetween(double value, int fewest, int most) {
    std::string text = FormatFloat(value, most, 1).Std();
    for (int decimals = most; decimals > fewest && text.ends_with('0'); --decimals)
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

SString Fraction128(double value, int comma) {
    const double parts = std::round(std::abs(value) * 128);
    if (!std::isfinite(parts))
        return kNoNumber;
    const int rest = ToInt(std::fmod(parts, 128));
    return (value < 0 && parts > 0 ? "-" : "") + FormatFloat(std::floor(parts / 128), 0, comma) +
           Formatted("'%02d%c", rest / 4, "0257"[rest % 4]);
}

template <class Number>
Number LeadingNumber(std::string_view text, Number fallback) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number = 0;
    const bool found = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return found && std::isfinite(number) ? number : fallback;
}

}  // namespace

SString FormatFloat(double value, int decimals, int comma) {
    if (!std::isfinite(value))
        return kNoNumber;
    char digits[330];  // The largest double has 309 digits.
    const int places = std::clamp(decimals, 0, kMaxDecimals);
    std::string_view text(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, places).ptr);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos)
        text.remove_prefix(1);
    return comma ? PutComma(text) : SString(text);
}

SString PutComma(const CString& text) {
    std::string grouped = text.Std();
    const std::size_t first = std::min(grouped.find_first_not_of(" +-"), grouped.size());
    for (std::size_t end = std::min(grouped.find_first_not_of(kDigits, first), grouped.size()); end > first + 3;) {
        end -= 3;
        grouped.insert(end, 1, ',');
    }
    return grouped;
}

SString GetTickFormat(double tick) {
    return Formatted("%%.%df", TickDecimals(tick));
}

SString GetTickFullFormat(double value, double tick) {
    return FormatFloat(value, TickDecimals(tick), 1);
}

SString GetDblToCharAppTickSize(double value, double tick) {
    return FormatFloat(RoundWithTick(value, tick), TickDecimals(tick), 0);
}

SString GetValueFullFormat(double value, double min, double max) {
    constexpr double kWideSpan = 1000;
    constexpr int kMostDecimals = 8;
    const double span = std::abs(max - min);
    // Enough to tell a hundredth of the span.
    const int needed = span > 0 ? ToInt(std::ceil(2 - std::log10(span))) : 2;
    return FormatFloat(value, span >= kWideSpan ? 0 : std::clamp(needed, 2, kMostDecimals), 1);
}

SString GetNumberFmt(double value) {
    return FormatFloat(value, 0, 1);
}

SString GetNumberFullFmt(double value) {
    return value == std::trunc(value) ? GetNumberFmt(value)
                                      : WithDecimalsBetween(value, 2, std::abs(value) < 1 ? 4 : 2);
}

SString GetNumberAllFmt(double value) {
    return WithDecimalsBetween(value, 0, 6);
}

SString GetFmt128ScalePriceStyle(double value) {
    return Fraction128(value, 0);
}

SString GetFmt128ScaleIndexStyle(double value) {
    return Fraction128(value, 1);
}

int AnsiStringToInt(const CString& text, int fallback) {
    return LeadingNumber(text.View(), fallback);
}

double AnsiStringToFloat(const CString& text, double fallback) {
    return LeadingNumber(text.View(), fallback);
}

SString CutStringUntilKey(const CString& line, char separator) {
    return line.View().substr(0, line.View().find(separator));
}

void StrDel(CString& line, char separator) {
    line = line.Mid(CutStringUntilKey(line, separator).GetLength() + 1);
}

int SplitArrary(const CString& line, std::span<double> values, char separator) {
    std::size_t count = 0;
    for (CString rest = CString(line).TrimRight(); !rest.IsEmpty() && count < values.size(); StrDel(rest, separator))
        values[count++] = AnsiStringToFloat(CutStringUntilKey(rest, separator), 0.0);
    return static_cast<int>(count);
}

}  // namespace vela
