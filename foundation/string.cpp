/*
 * Writes numbers and separated fields as text.
 */
#include <veladraw/foundation/string.h>

#include <cstdint>
#include <string>

namespace vela {

SString& SString::ltos(long value) {
    return *this = std::to_string(value);
}

SString& SString::ultos(unsigned long value) {
    // A value that fits 32 bits is read as signed, so 4294967295 becomes -1 even where long has 64
    // bits.
    return ltos(value <= UINT32_MAX ? static_cast<std::int32_t>(value) : static_cast<long>(value));
}

SString& SString::dtos(double value, int decimals) {
    constexpr int kMaxDecimals = 1074;  // No double has more.
    // Without decimals, %g keeps six significant digits: 1234567 becomes 1.23457e+06.
    if (decimals > 0)
        Format("%.*f", std::min(decimals, kMaxDecimals), value);
    else
        Format("%g", value);
    return *this;
}

void SString::AddSubString(const CString& field, char separator) {
    *this += IsEmpty() ? field : CString(separator, 1) + field;
}

}  // namespace vela
