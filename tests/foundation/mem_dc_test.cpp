/*
 * Draws into memory bitmaps without a window and reads back sizes, single pixels and the current
 * font. The tests pin down state that CLmMemDC carries from call to call: the bitmap it keeps for
 * reuse, the position of the last move, the pen in use and the font picked at construction.
 */
#include <veladraw/foundation/language.h>
#include <veladraw/foundation/mem_dc.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/scoped_language.h"

namespace vela {
namespace {

TEST(MemDC, ReplacesItsBitmapOnlyWhenASideDoesNotFit) {
    struct Case {
        CSize asked;
        int result;
        CSize allocated;
    };
    // A new bitmap has its sides rounded up to multiples of 20: 201 by 150 becomes 220 by 160. It
    // replaces the old one outright, so 300 by 40 loses height. A refused size returns 0 and keeps
    // the bitmap, yet GetBitmapSize still reports what was asked.
    for (const auto& [asked, result, allocated] : {Case{{150, 100}, 1, {200, 150}},
                                                   {{201, 150}, 1, {220, 160}},
                                                   {{300, 40}, 1, {300, 40}},
                                                   {{0, 100}, 0, {200, 150}},
                                                   {{INT_MAX, 1}, 0, {200, 150}}}) {
        CLmMemDC dc(nullptr);
        EXPECT_EQ(dc.GetBitmapSize(), CSize(200, 150));
        EXPECT_EQ(dc.SetBitmapSize(asked.cx, asked.cy), result) << asked.cx;
        EXPECT_EQ(dc.GetBitmapSize(), asked);
        EXPECT_EQ(dc.GetClipBox().Size(), allocated) << asked.cx;
    }
}

TEST(MemDC, DottedLinesFanOutFromTheLastMoveWhileSolidOnesJoin) {
    CLmMemDC dc(nullptr);
    const auto draw = [&](int style, COLORREF colour) {
        dc.SetPen(style, 1, colour);
        dc.MoveTo(0, 0);
        dc.LineTo(10, 0);
        dc.LineTo(10, 10);
    };
    draw(kDottedPenStyle, kRed);
    for (int i = 0; i <= 10; ++i) {
        // Dots fall on even steps and the end point is left out, so pixel 10 stays black on both
        // lines.
        const COLORREF expected = i % 2 == 0 && i < 10 ? kRed : kBlack;
        EXPECT_EQ(dc.GetPixel(i, 0), expected) << i;
        EXPECT_EQ(dc.GetPixel(i, i), expected) << i;
    }
    draw(PS_SOLID, kBlue);
    EXPECT_EQ(dc.GetPixel(5, 0), kBlue);
    EXPECT_EQ(dc.GetPixel(10, 5), kBlue);
    // The solid pen went from (10, 0) down to (10, 10), so the dotted diagonal is not painted
    // over.
    EXPECT_EQ(dc.GetPixel(4, 4), kRed);
}

TEST(MemDC, BorrowedPenDrawsUntilItIsReleased) {
    CLmMemDC dc(nullptr);
    const CPen borrowed = CPen::Solid(kBlue);
    dc.SetPen(kDottedPenStyle, 1, kRed);
    dc.SelectPen(&borrowed);
    dc.Line({0, 0}, {4, 0});
    dc.ReleasePen();
    dc.Line({3, 3}, {3, 3});
    // An odd pixel tells the pens apart: the dotted one would have skipped it.
    EXPECT_EQ(dc.GetPixel(1, 0), kBlue);
    EXPECT_EQ(dc.GetPixel(3, 3), kRed);
}

TEST(MemDC, FontFollowsTheLanguageAndCutsLongNames) {
    {
        const ScopedLanguage english(kEnglish);
        EXPECT_EQ(CLmMemDC(nullptr).GetCurrentFont(), CFont("Arial", 12));
    }
    CLmMemDC dc(nullptr);
    EXPECT_EQ(dc.GetCurrentFont(), CFont("굴림"_kr, 12));

    dc.SetFont(std::string(40, 'x').c_str(), 9, FW_BOLD);
    // A LOGFONT face holds 32 characters including the terminator, which leaves 31. Nine points at
    // 96 dots per inch are 12 pixels, and the minus sign marks a character height.
    EXPECT_EQ(dc.GetCurrentFont().GetLogFont().Face(), std::string(31, 'x'));
    EXPECT_EQ(dc.GetCurrentFont().GetLogFont().lfHeight, -12);
}

}  // namespace
}  // namespace vela
