#include "platform/gdi/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

namespace vela {
namespace {

// What stands in for a missing face, and supplies Hangul and symbols to one without them.
constexpr const char* kStandIns[] = {"Arial", "Liberation Sans", "NanumGothic", "Noto Sans CJK KR", "sans-serif"};

template <auto Destroy, class Object>
auto Owned(Object* object) {
    // The pointer calls its destroy function only if it is not null, so a failed call can be
    // wrapped first and tested later.
    return std::unique_ptr<Object, decltype(Destroy)>(object, Destroy);
}

void AddFamily(FcPattern* pattern, const char* family) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

}  // namespace

std::vector<FontFile> FindFontFiles(const std::string& family, bool bold, bool italic) {
    // A configuration of our own: the process-wide one belongs to the host's toolkit.
    const auto config = Owned<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    const auto pattern = Owned<FcPatternDestroy>(FcPatternCreate());
    if (!config || !pattern)
        return {};
    if (!family.empty())
        AddFamily(pattern.get(), family.c_str());
    for (const char* standIn : kStandIns)
        AddFamily(pattern.get(), standIn);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before the sort, which expects a completed pattern.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    // FcTrue leaves out fonts that add no characters to those before them.
    const auto fonts = Owned<FcFontSetDestroy>(FcFontSort(config.get(), pattern.get(), FcTrue, nullptr, &result));
    if (!fonts)
        return {};
    std::vector<FontFile> files;
    for (const FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont))) {
        FcChar8* path = nullptr;
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The path belongs to the font set and is copied before that is freed. A font without a
        // path is skipped.
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch)
            files.push_back({reinterpret_cast<const char*>(path), index});
    }
    return files;
}

}  // namespace vela
