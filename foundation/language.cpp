/*
 * Keeps the interface language of the process and hands out label texts in the code page. A text
 * is converted from UTF-8 once and then kept, so that the returned pointer stays good.
 */
#include <veladraw/foundation/language.h>
#include <veladraw/platform/window.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vela {
namespace {

int currentLanguage = kKorean;

// Lets the map be searched with a string_view, without building a std::string for each lookup.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

const char* InCodePage(const char* utf8) {
    const std::string_view text = utf8;
    // ASCII reads the same in both encodings, so the caller's own pointer goes back and nothing is
    // stored.
    if (std::ranges::all_of(text, [](char c) { return static_cast<BYTE>(c) < 0x80; }))
        return utf8;

    // Never destroyed: a host's static objects may read labels while the process ends.
    static auto& converted = *new std::unordered_map<std::string, CString, TextHash, std::equal_to<>>;
    auto found = converted.find(text);
    if (found == converted.end())
        found = converted.emplace(text, FromUtf8(text)).first;
    return found->second.GetString();
}

}  // namespace

int GetLangType() {
    return currentLanguage;
}

void SetLangType(int language) {
    // An unknown language leaves the current one in force.
    if (language != kKorean && language != kEnglish)
        return;
    currentLanguage = language;
    SetInterfaceLanguage(language == kKorean ? InterfaceLanguage::Korean : InterfaceLanguage::English);
}

const char* LangText::operator[](int language) const {
    return InCodePage(language == kEnglish ? english_ : korean_);
}

}  // namespace vela
