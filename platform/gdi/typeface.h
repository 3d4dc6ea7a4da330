// A font at one size, with the glyphs that have been asked of it.
#pragma once

#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/text.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font_files.h"

namespace vela {

struct Glyph {
    int advance = 0;
    CRect box;                           // from the pen position on the baseline
    std::vector<std::uint8_t> coverage;  // row by row, 255 for a full pixel
};

// Typefaces and their glyphs are shared by all threads. Files name fonts and texts, so only so many of
// either are kept.
class Typeface {
public:
    static std::shared_ptr<Typeface> For(const LOGFONT& font);

    // `height` as in a font record.
    Typeface(std::vector<FontFile> files, int height, bool bold, bool italic);

    const TEXTMETRIC& Metrics() const { return metrics_; }
    int Width(std::string_view text);

    template <class Visit>
    void ForEachGlyph(std::string_view text, Visit visit) {
        Glyph spare;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<BYTE>(text[i]);
            if (byte < ascii_.size()) {
                const Glyph* const known = ascii_[byte].load(std::memory_order_acquire);
                visit(known ? *known : GlyphOf(byte, spare));
            } else if (IsLeadByte(text[i]) && i + 1 < text.size()) {
                visit(GlyphOf(DecodePair(text[i], text[i + 1]), spare));
                ++i;
            } else {
                visit(GlyphOf('?', spare));
            }
        }
    }

private:
    // A glyph for which there is no room any more is left in `spare`.
    const Glyph& GlyphOf(char32_t character, Glyph& spare);
    Glyph Render(char32_t character) const;

    std::vector<FontFile> files_;
    bool bold_;
    bool italic_;
    int size_ = 0;  // pixels to the em
    TEXTMETRIC metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::size_t glyphBytes_ = 0;
    std::array<std::atomic<const Glyph*>, 128> ascii_{};  // into glyphs_; read without the lock
};

}  // namespace vela
