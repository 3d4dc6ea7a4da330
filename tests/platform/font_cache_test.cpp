/*
 * Measures text in many fonts and watches the heap, to show that the memory kept for fonts stays
 * bounded while sizes and letters change.
 */
#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/dc.h>
#include <veladraw/platform/text.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/heap.h"

namespace vela::test {
namespace {

constexpr int kMegabyte = 1 << 20;

CFont FontOfHeight(int pixels) {
    LOGFONT record;
    record.lfHeight = -pixels;
    return CFont(record);
}

TEST(FontCache, DoesNotGrowWithEverySizeAndLeavesAFontInUseAlone) {
    CDC user, other;
    const CSize extent = user.GetTextExtent("W");
    // Taken after user has measured, so its font is in the baseline and the 512 further heights
    // are what may add up.
    const std::int64_t before = HeapInUse();
    for (int pixels = 512; pixels > 0; --pixels) {
        other.SelectObject(FontOfHeight(pixels));
        other.GetTextExtent("W");
    }
    EXPECT_LT(HeapInUse() - before, 4 * kMegabyte);
    EXPECT_EQ(user.GetTextExtent("W"), extent);
}

TEST(FontCache, MeasuresMoreHugeGlyphsThanItKeeps) {
    CDC dc;
    dc.SelectObject(FontOfHeight(500));
    const int syllableWidth = dc.GetTextExtent("가"_kr).cx;
    std::string syllables;
    // 94 trail bytes give 188 bytes of text, so 188 / 2 syllables of equal width are expected.
    for (int trail = 0xA1; trail <= 0xFE; ++trail)
        syllables += {'\xB0', static_cast<char>(trail)};

    const std::int64_t before = HeapInUse();
    EXPECT_EQ(dc.GetTextExtent(syllables.c_str()).cx, syllableWidth * std::ssize(syllables) / 2);
    EXPECT_LT(HeapInUse() - before, 6 * kMegabyte);
}

}  // namespace
}  // namespace vela::test
