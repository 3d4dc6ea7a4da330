// The language switch, and texts that follow it.
#pragma once

#include <veladraw/platform/text.h>

namespace vela {

constexpr int kKorean = 0;
constexpr int kEnglish = 1;

// kKorean, which is the default, or kEnglish.
VELA_API int GetLangType();
// Takes effect at the next drawing. Any other value is ignored.
VELA_API void SetLangType(int language);

// A text in both languages, written as two UTF-8 literals and read in the code page:
//     constexpr LangText kBuy{"매수", "Buy"};
// What it hands out lives as long as the process.
class VELA_API LangText {
public:
    constexpr LangText() = default;
    constexpr LangText(const char* korean, const char* english) : korean_(korean), english_(english) {}

    const char* operator[](int language) const;
    // In the current language.
    const char* c_str() const { return (*this)[GetLangType()]; }
    operator const char*() const { return c_str(); }

    // Whether the text is this one in either language.
    bool Matches(const CString& text) const { return text == (*this)[kKorean] || text == (*this)[kEnglish]; }

private:
    const char* korean_ = "";
    const char* english_ = "";
};

// Texts looked up by a code; a code outside the table reads as the empty text.
template <int kSize>
struct LangTable {
    LangText entries[kSize];

    constexpr LangText operator[](int code) const { return code >= 0 && code < kSize ? entries[code] : LangText(); }
    // The code whose text this is in either language, or -1.
    int Find(const CString& text) const {
        for (int code = 0; code < kSize && !text.IsEmpty(); ++code)
            if (entries[code].Matches(text))
                return code;
        return -1;
    }
    constexpr const LangText* begin() const { return entries; }
    constexpr const LangText* end() const { return entries + kSize; }
};

}  // namespace vela
