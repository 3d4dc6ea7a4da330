/*
 * Checks text drawing on a bitmap through its pixels and through the list of drawn texts that it
 * keeps once TrackTexts is called. Glyphs and font switches are judged by comparing pictures,
 * placement and line breaks by the boxes and texts in the list. Later fills and copies must change
 * the list along with the pixels, which one test compares with a simple model of its own. The last
 * test runs in a child process, because it replaces the font configuration.
 */
#include <veladraw/platform/files.h>
#include <veladraw/platform/gdi.h>
#include <veladraw/platform/text.h>

#include <gmock/gmock.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace vela {
namespace {

using testing::ElementsAre;

// Text, place and size of the picture are fixed, so two results differ only through the text or
// the font.
CBitmap Picture(const char* text, const LOGFONT& font) {
    CBitmap bitmap(80, 24, kWhite);
    CDC dc(bitmap);
    dc.SelectObject(CFont(font));
    dc.TextOut(2, 2, text);
    return bitmap;
}

std::vector<std::string> TextsOf(const CBitmap& bitmap) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : bitmap.Texts())
        texts.push_back(drawn.text);
    return texts;
}

class TextDrawing : public testing::Test {
protected:
    TextDrawing() { bitmap_.TrackTexts(); }

    // Declared before dc_, which draws into it: members are built in this order and destroyed in
    // the reverse one.
    CBitmap bitmap_{200, 100, kWhite};
    CDC dc_{bitmap_};
};

TEST_F(TextDrawing, HangulAndSymbolsHaveGlyphsOfTheirOwnInBothFaces) {
    // Without a font every character would be drawn as a box, and the comparisons would say
    // nothing about glyphs.
    ASSERT_EQ(FontError(), "");
    for (const char* face : {"굴림"_kr, "Arial"}) {
        std::vector<CBitmap> seen;
        // The empty text exposes a glyph that comes out blank, and the question mark one that was
        // replaced. Comparing each picture with those before it covers all 36 pairs of a face.
        for (const char* text : {"", "?", "가"_kr, "힣"_kr, "▲"_kr, "▼"_kr, "→"_kr, "←"_kr, "˚"_kr}) {
            const CBitmap picture = Picture(text, CFont(face, 9).GetLogFont());
            for (const CBitmap& other : seen)
                EXPECT_FALSE(picture.LooksLike(other)) << ToUtf8(text);
            seen.push_back(picture);
        }
    }
}

TEST_F(TextDrawing, EverySwitchOfTheFontShows) {
    // Each entry differs from the default font in a single field, so a difference in the picture
    // can be put down to that field.
    const LOGFONT fonts[] = {
        {.lfHeight = -16}, {.lfWeight = FW_BOLD}, {.lfItalic = 1}, {.lfUnderline = 1}, {.lfStrikeOut = 1}};
    for (const LOGFONT& font : fonts) {
        for (const char* text : {"Buy", "매수"_kr})
            EXPECT_FALSE(Picture(text, font).LooksLike(Picture(text, {})));
    }
}

TEST_F(TextDrawing, ExtentFollowsTheSelectedFont) {
    dc_.SelectObject(CFont("Arial", 9));
    const CSize digit = dc_.GetTextExtent("0");
    // Only the first four characters count, and the digits of this font share one width.
    EXPECT_EQ(dc_.GetTextExtent("71500", 4), CSize(4 * digit.cx, dc_.GetTextMetrics().tmHeight));
    EXPECT_EQ(dc_.GetTextExtent(nullptr), CSize(0, digit.cy));
    {
        // A positive height asks for the whole line, hence about 40 pixels. The former font comes
        // back at the end of the block, which the last check relies on.
        const ScopedFont tall(dc_, CFont(LOGFONT{.lfHeight = 40}));
        EXPECT_NEAR(dc_.GetTextExtent("0").cy, 40, 2);
    }
    EXPECT_EQ(dc_.GetTextExtent("0"), digit);
}

TEST_F(TextDrawing, OnlyAnOpaqueBackgroundIsFilled) {
    dc_.SetBkColor(kRed);
    // A blank draws no ink, so only the background can change the pixel.
    dc_.TextOut(0, 0, " ");
    dc_.SetBkMode(TRANSPARENT);
    dc_.TextOut(50, 0, " ");
    EXPECT_EQ(bitmap_.GetPixel(0, 0), kRed);
    EXPECT_EQ(bitmap_.GetPixel(50, 0), kWhite);
}

TEST_F(TextDrawing, IsPlacedInItsBoxByTheFlags) {
    const CSize size = dc_.GetTextExtent("12");
    // DT_VCENTER has no effect without DT_SINGLELINE, so the first text stays at the top of its
    // box. The other two are placed in the 100 by 60 pixels of the box.
    const std::pair<UINT, CPoint> cases[] = {
        {DT_LEFT | DT_VCENTER, {10, 20}},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {110 - size.cx, 80 - size.cy}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {10 + (100 - size.cx) / 2, 20 + (60 - size.cy) / 2}},
    };
    for (const auto& [format, corner] : cases) {
        dc_.DrawText("12", {10, 20, 110, 80}, format);
        EXPECT_EQ(bitmap_.Texts().back().box, CRect(corner, size)) << format;
    }
}

TEST_F(TextDrawing, IsCutAtTheEdgeOfItsBox) {
    const CRect box(10, 10, 30, 18);
    dc_.DrawText("WWWWWW", box, DT_CENTER);
    // Painting the box white removes what was drawn inside it; any ink that remains has spilled
    // over its edge.
    dc_.FillSolidRect(box, kWhite);
    EXPECT_TRUE(bitmap_.LooksLike(CBitmap(200, 100, kWhite)));
}

TEST_F(TextDrawing, BreaksIntoLinesAndMindsAmpersands) {
    const int lineHeight = dc_.GetTextMetrics().tmHeight;
    // The blank line adds height but no entry to the list. A single ampersand is a prefix mark and
    // is dropped, while a double one draws one ampersand.
    EXPECT_EQ(dc_.DrawText("S&P\r\n\r\nA&&B", {0, 0, 200, 50}, 0), 3 * lineHeight);
    // The box is exactly as wide as two of the words, so the third goes to a line of its own.
    dc_.DrawText("R&D R&D R&D", {0, 60, dc_.GetTextExtent("R&D R&D").cx, 100}, DT_NOPREFIX | DT_WORDBREAK);
    EXPECT_THAT(TextsOf(bitmap_), ElementsAre("SP", "A&B", "R&D R&D", "R&D"));

    CRect box(5, 5, 5, 5);
    // This measures without drawing: the box keeps its corner and grows to the widest line and the
    // height of two.
    dc_.DrawText("1\n123", -1, &box, DT_CALCRECT);
    EXPECT_EQ(box, CRect({5, 5}, CSize(dc_.GetTextExtent("123").cx, 2 * lineHeight)));
}

TEST_F(TextDrawing, SurvivesBrokenBytesAndWildNumbers) {
    for (const int wild : {INT_MIN, INT_MAX}) {
        dc_.SelectObject(CFont(LOGFONT{.lfHeight = wild}));
        // The bytes form no complete characters, and the extreme coordinates must not wrap round
        // into the picture, which has to stay blank.
        dc_.TextOut(wild, wild, "\xFF\x80\xB0");
        dc_.DrawText("&\xB0", {INT_MIN, wild, INT_MAX, wild}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    }
    EXPECT_TRUE(bitmap_.LooksLike(CBitmap(200, 100, kWhite)));
}

TEST_F(TextDrawing, ListFollowsWhatThePictureShows) {
    CBitmap page;
    // TrackTexts is not called on the page, yet its texts reach the list of bitmap_ by copying, so
    // tracking comes from the bitmap of the DC it is made for.
    page.CreateCompatibleBitmap(&dc_, 100, 50);
    CDC pageDc(page);
    pageDc.TextOut(0, 0, "old");
    dc_.BitBlt(20, 30, 100, 50, &pageDc, 0, 0, SRCCOPY);
    // Covers the old text on the page. The second copy then covers it in the target too, so it
    // leaves both lists.
    pageDc.Rectangle(page.Bounds());
    pageDc.SetTextColor(kRed);
    pageDc.TextOut(1, 2, "new");
    // Lies outside the 100 pixels of the page and must not be listed.
    pageDc.TextOut(500, 2, "unseen");
    dc_.BitBlt(20, 30, 100, 50, &pageDc, 0, 0, SRCCOPY);

    // The copy shifts the box by its target corner: (1, 2) becomes (21, 32).
    ASSERT_THAT(TextsOf(bitmap_), ElementsAre("new"));
    EXPECT_EQ(bitmap_.Texts()[0].box.TopLeft(), CPoint(21, 32));
    EXPECT_EQ(bitmap_.Texts()[0].colour, kRed);
}

// Against the plain rule: a fill removes every text whose shown part it covers, and a text drawn again in its box
// takes the place of the old one.
TEST_F(TextDrawing, AFillRemovesTheTextsThatItCoversAndNoOther) {
    // An opaque background would itself cover other texts, which the model does not count as a
    // fill.
    dc_.SetBkMode(TRANSPARENT);
    std::vector<DrawnText> expected;
    const auto write = [&](int n) {
        // Every place comes twice in a round, and some are cut by the right and bottom edges.
        const int place = n % 150;
        const std::string text = "t" + std::to_string(place % 50);
        // Spreads the 150 places over the picture, with each corner inside its 200 by 100 pixels
        // so that some part of every text can show.
        dc_.TextOut(place * 37 % 195, place * 23 % 95, text.c_str());
        // The old entry goes and the new one is added at the end, since the lists are compared in
        // order.
        std::erase_if(expected,
                      [&](const DrawnText& old) { return old.box == bitmap_.Texts().back().box && old.text == text; });
        expected.push_back(bitmap_.Texts().back());
    };
    const auto fill = [&](const CRect& box) {
        dc_.FillSolidRect(box, kWhite);
        const CRect area = box.Intersected(bitmap_.Bounds());
        // A text goes only if the fill, cut to the picture, covers the whole of its shown part;
        // one touched in part stays listed.
        std::erase_if(expected, [&](const DrawnText& text) { return text.shown.Intersected(area) == text.shown; });
    };
    const CRect fills[] = {{3, 3, 9, 9},       {30, 10, 70, 40},   {0, 0, 200, 12},  {95, 31, 160, 64},
                           {-50, 60, 60, 200}, {150, 0, 400, 100}, {64, 64, 65, 65}, {-100, -100, 1000, 1000}};
    int n = 0;
    for (const CRect& box : fills) {
        // Two full rounds of places before each fill, so the texts removed by the fill before are
        // there again.
        for (const int end = n + 300; n < end; ++n)
            write(n);
        fill(box);
        ASSERT_EQ(bitmap_.Texts(), expected) << box.left << " " << box.top;
    }
    EXPECT_TRUE(bitmap_.Texts().empty());
}

TEST(TextWithoutFonts, IsReportedAndDrawnAsBoxes) {
    // This style starts the test program anew for the child, so no font loaded by an earlier test
    // is present.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto draw = [] {
        const std::string config = testing::TempDir() + "veladraw-no-fonts.conf";
        if (!WriteWholeFile(config, "<fontconfig><cachedir>/dev/null</cachedir></fontconfig>"))
            std::_Exit(2);
        // Must be set before the first text is drawn, because fontconfig reads it when it starts
        // up.
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        const bool shows = !Picture("1", {}).LooksLike(Picture("", {})) && !FontError().empty();
        std::remove(config.c_str());
        // Ends the child without destructors. The code is 0 when boxes are drawn and the error is
        // reported, 1 when not, and 2 when the configuration could not be written.
        std::_Exit(shows ? 0 : 1);
    };
    EXPECT_EXIT(draw(), testing::ExitedWithCode(0), "no usable font");
}

}  // namespace
}  // namespace vela
