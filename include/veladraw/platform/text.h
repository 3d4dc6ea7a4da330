// Text is code page 949 in every const char* and CString, so widths count bytes.
#pragma once

#include <veladraw/platform/types.h>

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace vela {

// A byte string. A null pointer reads as empty, and positions outside the text are brought into range.
class VELA_API CString {
public:
    CString() = default;
    CString(const char* text) : text_(text ? text : "") {}
    CString(std::string text) : text_(std::move(text)) {}
    CString(std::string_view text) : text_(text) {}
    CString(const char* text, int length);
    CString(char c, int count);
    explicit CString(const wchar_t* text);

    operator const char*() const { return text_.c_str(); }
    const char* GetString() const { return text_.c_str(); }
    std::string_view View() const { return text_; }
    const std::string& Std() const { return text_; }

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    // 0 outside the text.
    char GetAt(int position) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString Mid(int first, int count = INT32_MAX) const;

    // -1 when absent. Searching and case never take half of a two-byte character for a letter.
    int Find(const char* text, int from = 0) const;
    int Find(char c, int from = 0) const;
    int CompareNoCase(const char* other) const;

    void Empty() { text_.clear(); }
    CString& Trim() { return TrimLeft().TrimRight(); }
    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeLower();
    CString& MakeUpper();
    // Answers the number of replacements.
    int Replace(const char* old, const char* replacement);

    // As printf, whatever the process locale. Pass a CString as GetString().
    [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] void FormatV(const char* format, std::va_list arguments);

    CString& operator+=(const CString& text) { return Append(text.View()); }
    CString& operator+=(const char* text) { return Append(text ? text : ""); }
    CString& operator+=(char c) { return Append({&c, 1}); }

    friend CString operator+(const CString& a, const CString& b) { return a.text_ + b.text_; }
    friend CString operator+(const CString& a, const char* b) { return a.text_ + (b ? b : ""); }
    friend CString operator+(const char* a, const CString& b) { return (a ? a : "") + b.text_; }
    friend CString operator+(const CString& a, char b) { return a.text_ + b; }
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }
    // Without it, the std::ranges::less of g++ 12 would order the texts by their addresses.
    friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

private:
    CString& Append(std::string_view text) {
        text_ += text;
        return *this;
    }

    std::string text_;
};

// As printf, whatever the process locale.
[[gnu::format(printf, 1, 2)]] VELA_API CString Formatted(const char* format, ...);

// Whether the byte opens a two-byte character.
constexpr bool IsLeadByte(char c) {
    return static_cast<BYTE>(c) >= 0x81 && static_cast<BYTE>(c) <= 0xFE;
}

// The longest beginning of the text that fits the width in bytes without splitting a character.
VELA_API std::string_view CutToWidth(std::string_view text, int width);

// What cannot be converted becomes '?'.
VELA_API CString FromUtf8(std::string_view utf8);
VELA_API std::string ToUtf8(const char* text);
VELA_API std::string ToUtf8(const char* text, int length);
// The Unicode value of a two-byte character; 0xFFFD for a pair that is none.
VELA_API char32_t DecodePair(char lead, char trail);

template <std::size_t N>
struct Utf8Literal {
    char bytes[N] = {};

    consteval Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, bytes); }
};

// "매수"_kr is that text in the code page. It is converted once and lives as long as the process.
template <Utf8Literal kText>
const char* operator""_kr() {
    static const auto* const converted = new CString(FromUtf8(kText.bytes));
    return converted->GetString();
}

}  // namespace vela
