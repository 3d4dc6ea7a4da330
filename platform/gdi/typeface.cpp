/*
 * Finds fonts, renders their characters through FreeType into coverage bytes and keeps the
 * results. Typeface::For shares typefaces by face, height, weight and slant; a Typeface renders a
 * character when GlyphOf first asks for it. FreeType's faces are shared by all typefaces through
 * FontStore, so its methods, the constructor of Typeface and Render run with the store's lock
 * already held. They must not take it again, as the mutex is not recursive.
 */
#include "platform/gdi/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftdriver.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftsynth.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

namespace vela {
namespace {

constexpr int kDefaultSize = 12;
constexpr int kMaxSize = 512;
constexpr int kLightestBold = 600;
constexpr int kUnitsPerPixel = 64;
constexpr std::size_t kMaxTypefaces = 64;
// Room for every Hangul syllable at the usual sizes.
constexpr std::size_t kMaxGlyphBytes = std::size_t{2} << 20;

constexpr char kNoFont[] = "VelaDraw found no usable font; install fonts-nanum and fonts-liberation.";

// All that is shared, behind one lock. Never destroyed, so a host may still draw while the process winds down.
struct FontStore {
    std::mutex lock;
    FT_Library library = nullptr;
    std::map<std::tuple<std::string, bool, bool>, std::vector<FontFile>> families;
    std::map<FontFile, FT_Face> faces;
    std::map<std::tuple<std::string, int, bool, bool>, std::shared_ptr<Typeface>> typefaces;
    bool reportedNoFont = false;

    static FontStore& Get() {
        static auto* const store = new FontStore;
        return *store;
    }

    FontStore() {
        // This interpreter snaps stems to whole pixels in both directions, which keeps small digits sharp.
        const FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
        if (FT_Init_FreeType(&library) == 0)
            FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
    }

    // An empty result is kept as well, so a family without files is not searched for each time.
    // The reference lasts until `families` is cleared.
    const std::vector<FontFile>& Family(const std::string& face, bool bold, bool italic) {
        const auto [entry, isNew] = families.try_emplace({face, bold, italic});
        if (isNew)
            entry->second = FindFontFiles(ToUtf8(face.c_str()), bold, italic);
        return entry->second;
    }

    // Null for a file that is no scalable font.
    FT_Face Open(const FontFile& file) {
        // A file that fails to open stays in the map as null and is not tried again.
        const auto [entry, isNew] = faces.try_emplace(file, nullptr);
        if (isNew && library && FT_New_Face(library, file.path.c_str(), file.index, &entry->second) != 0)
            entry->second = nullptr;
        return entry->second && FT_IS_SCALABLE(entry->second) ? entry->second : nullptr;
    }

    FT_Face FirstWith(char32_t character, const std::vector<FontFile>& files) {
        for (const FontFile& file : files) {
            FT_Face face = Open(file);
            if (face && FT_Get_Char_Index(face, character) != 0)
                return face;
        }
        return nullptr;
    }
};

// FreeType counts in 64ths of a pixel. Adding half a pixel first rounds to the nearest: 100 units
// become 2.
int Pixels(FT_Pos units) {
    return static_cast<int>((units + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

// A negative height is the em size itself, a positive one the height of a line. The descender is
// negative, so 900 and -300 make a line of 1200 units; at 1000 units per em, height 24 gives size
// 20.
int EmSize(int height, FT_Face face) {
    height = std::clamp(height, -kMaxSize, kMaxSize);
    if (height <= 0)
        return height == 0 ? kDefaultSize : -height;
    const int line = face ? face->ascender - face->descender : 0;
    return std::clamp(line > 0 ? MulDiv(height, face->units_per_EM, line) : height, 1, kMaxSize);
}

std::optional<Glyph> RenderWith(FT_Face face, char32_t character, int size, bool bold, bool italic) {
    // A face serves typefaces of several sizes, so its size is set anew for each glyph.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP) != 0)
        return std::nullopt;
    FT_GlyphSlot slot = face->glyph;
    // Weight and slant are imitated only where the face lacks them, and before rendering, because
    // they reshape the outline.
    if (bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0)
        FT_GlyphSlot_Embolden(slot);
    if (italic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0)
        FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;

    const FT_Bitmap& bitmap = slot->bitmap;
    const CSize extent(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // FreeType counts bitmap_top upwards from the baseline, while the box counts down, hence the
    // minus.
    Glyph glyph{Pixels(slot->advance.x), CRect({slot->bitmap_left, -slot->bitmap_top}, extent), {}};
    for (std::ptrdiff_t y = 0; y < extent.cy; ++y) {
        // Rows may be padded, so each is found by the pitch. They are copied because the next
        // character loaded reuses the slot.
        const unsigned char* const row = bitmap.buffer + y * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + extent.cx);
    }
    return glyph;
}

// Shows that there is a character which no installed font has.
Glyph HollowBox(int size) {
    // Size 12 gives a box 6 wide and 9 high that stands on the baseline, with a free pixel on
    // either side and so an advance of 8.
    const CSize extent(std::max(size / 2, 1), std::max(size * 3 / 4, 1));
    Glyph glyph{extent.cx + 2, CRect({1, -extent.cy}, extent), {}};
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 0; x < extent.cx; ++x)
            glyph.coverage.push_back(x == 0 || y == 0 || x == extent.cx - 1 || y == extent.cy - 1 ? 255 : 0);
    }
    return glyph;
}

}  // namespace

std::string FontError() {
    FontStore& store = FontStore::Get();
    const std::lock_guard guard(store.lock);
    return store.FirstWith('0', store.Family("", false, false)) ? "" : kNoFont;
}

std::shared_ptr<Typeface> Typeface::For(const LOGFONT& font) {
    const std::string face(font.Face());
    // Clamped before the key is made, so that all heights past the limit share one entry.
    const int height = std::clamp(font.lfHeight, -kMaxSize, kMaxSize);
    const bool bold = font.lfWeight >= kLightestBold;
    const bool italic = font.lfItalic != 0;
    FontStore& store = FontStore::Get();
    const std::lock_guard guard(store.lock);
    const std::tuple key(face, height, bold, italic);
    if (const auto known = store.typefaces.find(key); known != store.typefaces.end())
        return known->second;
    // Typefaces still in use outlive this through their shared_ptr, and each holds its own list of
    // files, so clearing the families does not touch them either.
    if (store.typefaces.size() >= kMaxTypefaces)
        store.typefaces.clear();
    if (store.families.size() >= kMaxTypefaces)
        store.families.clear();
    // The right side is evaluated first, so a constructor that throws leaves no null entry behind.
    return store.typefaces[key] = std::make_shared<Typeface>(store.Family(face, bold, italic), height, bold, italic);
}

Typeface::Typeface(std::vector<FontFile> files, int height, bool bold, bool italic)
    : files_(std::move(files)), bold_(bold), italic_(italic) {
    FontStore& store = FontStore::Get();
    // The first face with a digit 0 sets the metrics, even if other characters come from other
    // files.
    FT_Face face = store.FirstWith('0', files_);
    if (!face && !std::exchange(store.reportedNoFont, true))
        std::fprintf(stderr, "%s\n", kNoFont);

    // Must come before Render below, which uses size_. Without a usable face, size 12 gives ascent
    // 12 and descent 3.
    size_ = EmSize(height, face);
    const bool sized = face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size_)) == 0;
    metrics_.tmAscent = sized ? Pixels(face->size->metrics.ascender) : size_;
    metrics_.tmDescent = sized ? Pixels(-face->size->metrics.descender) : size_ / 4;
    metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
    metrics_.tmAveCharWidth = std::max(Render('x').advance, 1);
}

int Typeface::Width(std::string_view text) {
    // Summed in 64 bits and then capped, so that a very long text cannot overflow the int.
    std::int64_t width = 0;
    ForEachGlyph(text, [&](const Glyph& glyph) { width += glyph.advance; });
    return static_cast<int>(std::min<std::int64_t>(width, kMaxPixel));
}

const Glyph& Typeface::GlyphOf(char32_t character, Glyph& spare) {
    const std::lock_guard guard(FontStore::Get().lock);
    auto entry = glyphs_.find(character);
    if (entry == glyphs_.end()) {
        spare = Render(character);
        // A glyph that would push the cache past its limit stays in the caller's `spare`. The
        // reference then lasts only as long as `spare` keeps it, and the character is rendered
        // again next time.
        if (glyphBytes_ + spare.coverage.size() > kMaxGlyphBytes)
            return spare;
        glyphBytes_ += spare.coverage.size();
        entry = glyphs_.emplace(character, std::exchange(spare, {})).first;
    }
    // Release order makes the glyph complete for a thread that reads this pointer with acquire
    // order and without the lock. Entries of glyphs_ must therefore keep their address.
    if (character < ascii_.size())
        ascii_[character].store(&entry->second, std::memory_order_release);
    return entry->second;
}

Glyph Typeface::Render(char32_t character) const {
    if (character == '\t')
        character = ' ';
    // Other control characters give an empty glyph, not a hollow box.
    if (character < ' ')
        return {};
    FT_Face face = FontStore::Get().FirstWith(character, files_);
    std::optional<Glyph> glyph = RenderWith(face, character, size_, bold_, italic_);
    // The box stands for a character that no file has and also for one that fails to render.
    return glyph ? std::move(*glyph) : HollowBox(size_);
}

}  // namespace vela
