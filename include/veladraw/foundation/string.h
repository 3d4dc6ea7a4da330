#pragma once

#include <veladraw/platform/arrays.h>
#include <veladraw/platform/text.h>

#include <utility>

namespace vela {

// A CString that is also made from, and assigned from, numbers.
class VELA_API SString : public CString {
public:
    using CString::CString;
    SString() = default;
    SString(const CString& text) : CString(text) {}
    SString(CString&& text) : CString(std::move(text)) {}
    SString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}
    SString(int value) { ltos(value); }
    SString(long value) { ltos(value); }
    SString(unsigned int value) { ultos(value); }
    SString(unsigned long value) { ultos(value); }
    SString(double value) { dtos(value, 0); }

    SString& ltos(long value);
    // Prints as a signed number: 2^31 to 2^32 - 1 come out negative.
    SString& ultos(unsigned long value);
    // With that many decimals, or as "%g" when `decimals` is not above 0.
    SString& dtos(double value, int decimals);

    const char* c_str() const { return GetString(); }
    int Length() const { return GetLength(); }
    // Appends the field, with the separator in front unless the text is still empty.
    void AddSubString(const CString& field, char separator);
};

class SAnsiStringList : public CArray<SString> {
public:
    using CArray::CArray;

    void Delete(int position) { RemoveAt(position); }
    void Clear() { RemoveAll(); }
};

// Whether the byte lies in the range of the common Korean characters. To walk a text, use IsLeadByte.
constexpr bool isHangul(char c) {
    return static_cast<BYTE>(c) >= 0xA1 && static_cast<BYTE>(c) <= 0xFE;
}

}  // namespace vela
