/*
 * Shortens a number to whole thousands, millions or billions, and can refuse a unit that would
 * change how the value reads, by comparing the digits of the short text with those of the full
 * one.
 */
#include "chart/axes/number_units.h"

#include <veladraw/velalib/number_format.h>

#include <cctype>
#include <cmath>
#include <string>

namespace vela {
namespace {

// The digits of a number's text, without its sign and separators.
std::string DigitsOf(const CString& text) {
    std::string digits;
    for (const char c : text.Std())
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits;
}

}  // namespace

SString InUnit(double value, const NumberUnit& unit) {
    return GetNumberFmt(value / unit.size) + unit.suffix;
}

std::optional<SString> InUnitKeepingLead(double value, const NumberUnit& unit) {
    const std::string whole = DigitsOf(GetNumberFmt(value));
    const std::string inUnit = DigitsOf(GetNumberFmt(value / unit.size));
    const auto unitDigits = static_cast<std::size_t>(std::lround(std::log10(unit.size)));
    // 98,765 in thousands is 99: 5 digits are 2 + 3 and both start with 9, so it passes. 1,600,000
    // in millions is 2: 7 digits are 1 + 6, but 1 and 2 differ. 999,600 in thousands is 1,000, and
    // 6 is not 4 + 3.
    if (inUnit.empty() || inUnit == "0" || whole.size() != inUnit.size() + unitDigits || whole[0] != inUnit[0])
        return std::nullopt;
    return InUnit(value, unit);
}

}  // namespace vela
