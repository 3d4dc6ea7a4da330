/*
 * Implements the string class and free helpers on text whose characters take one byte, or a lead
 * byte and a second one. Searches, case changes and cuts walk by CharacterWidth so that a pair is
 * not split, while positions and lengths stay in bytes. Positions and counts out of range are
 * clamped or give an empty result. Formatting runs in the "C" locale, whatever the host has
 * chosen.
 */
#include <veladraw/platform/text.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace vela {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// A lead byte at the very end has no partner and counts as one, so a walk by this width cannot
// step past the end. `at` must lie inside the text.
std::size_t CharacterWidth(std::string_view text, std::size_t at) {
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// The second byte of a pair may have the value of a letter, so the walk steps over it. From 'A' to
// 'a', 'C' becomes 67 - 65 + 97 = 99, which is 'c'.
void ShiftLetters(std::string& text, char from, char to) {
    for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at)) {
        if (text[at] >= from && text[at] < from + 26)
            text[at] = static_cast<char>(text[at] - from + to);
    }
}

class ScopedPlainLocale {
public:
    // uselocale switches the calling thread alone and returns what was set before, which the
    // destructor puts back.
    ScopedPlainLocale() : previous_(uselocale(Plain())) {}
    ScopedPlainLocale(const ScopedPlainLocale&) = delete;
    ScopedPlainLocale& operator=(const ScopedPlainLocale&) = delete;
    ~ScopedPlainLocale() { uselocale(previous_); }

private:
    static locale_t Plain() {
        // Made once and kept. Were newlocale to fail, the null would make uselocale a mere query
        // and the thread would keep its locale.
        static auto* const plain = newlocale(LC_ALL_MASK, "C", nullptr);
        return plain;
    }

    locale_t previous_;
};

}  // namespace

CString::CString(const char* text, int length) {
    // `length` is an upper bound: the text ends earlier at a zero byte, and it needs no zero if
    // that many bytes can be read.
    if (text && length > 0)
        text_.assign(text, strnlen(text, length));
}

CString::CString(char c, int count) : text_(std::max(count, 0), c) {}

char CString::GetAt(int position) const {
    return position >= 0 && position < GetLength() ? text_[position] : '\0';
}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first, int count) const {
    // substr throws for a start past the end, so `first` is held to the length, where the result
    // is empty. A count that is too long is cut by substr itself.
    return text_.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

// Null counts as an empty text, which matches at `from` as long as that lies before the end.
// `from` should be the start of a character, or the walk may read pairs out of step.
int CString::Find(const char* text, int from) const {
    const std::string_view wanted = text ? text : "";
    for (std::size_t at = std::max(from, 0); at < text_.size(); at += CharacterWidth(text_, at)) {
        if (View().substr(at).starts_with(wanted))
            return static_cast<int>(at);
    }
    return -1;
}

int CString::Find(char c, int from) const {
    // A zero character would make an empty pattern, which matches at once, so it is turned away
    // here.
    return c ? Find(CString(c, 1), from) : -1;
}

int CString::CompareNoCase(const char* other) const {
    return CString(*this).MakeLower().text_.compare(CString(other).MakeLower().text_);
}

CString& CString::TrimLeft() {
    text_.erase(0, text_.find_first_not_of(kBlanks));
    return *this;
}

CString& CString::TrimRight() {
    // If all is blank, the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text_.erase(text_.find_last_not_of(kBlanks) + 1);
    return *this;
}

CString& CString::MakeLower() {
    ShiftLetters(text_, 'A', 'a');
    return *this;
}

CString& CString::MakeUpper() {
    ShiftLetters(text_, 'a', 'A');
    return *this;
}

int CString::Replace(const char* old, const char* replacement) {
    const int oldLength = CString(old).GetLength();
    if (oldLength == 0)
        return 0;
    // Built apart from this string, so `old` and `replacement` may point into it until the end.
    // The search goes on behind the text just replaced: turning "a" into "aa" in "aba" gives
    // "aabaa" and a count of 2, and does not loop.
    CString result;
    int count = 0;
    int from = 0;
    for (int at = Find(old); at >= 0; at = Find(old, from)) {
        result += Mid(from, at - from) + replacement;
        from = at + oldLength;
        ++count;
    }
    *this = result + Mid(from);
    return count;
}

void CString::Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(const char* format, std::va_list arguments) {
    const ScopedPlainLocale plain;
    std::va_list again;
    // The first vsnprintf uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    char buffer[256];
    // The result is the length needed without the closing zero: 255 fits the buffer, 256 does not.
    // An error is negative and leaves an empty text.
    const int length = std::max(std::vsnprintf(buffer, sizeof buffer, format, arguments), 0);
    if (length < static_cast<int>(sizeof buffer)) {
        text_.assign(buffer, length);
    } else {
        // An argument may point into this very string.
        std::string longer(length, '\0');
        std::vsnprintf(longer.data(), longer.size() + 1, format, again);
        text_ = std::move(longer);
    }
    va_end(again);
}

CString Formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    CString text;
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string_view CutToWidth(std::string_view text, int width) {
    const std::size_t limit = std::max(width, 0);
    std::size_t end = 0;
    // A pair that would straddle the limit is left out whole: with one at bytes 2 and 3 and a
    // width of 3, 2 + 2 exceeds 3 and two bytes remain.
    while (end < text.size() && end + CharacterWidth(text, end) <= limit)
        end += CharacterWidth(text, end);
    return text.substr(0, end);
}

}  // namespace vela
