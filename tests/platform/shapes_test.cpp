/*
 * Draws on small bitmaps and compares them pixel by pixel. The first tests mostly turn the picture
 * into text rows and spell out the expected pixels. The random ones check rules that need no
 * expected picture: drawing twice with not-xor undoes itself, a clipped drawing equals the same
 * part of a full one, and the reported changed area holds every changed pixel.
 */
#include <veladraw/platform/gdi.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vela {
namespace {

// The rows of a small picture, joined by '/': '.' white, '#' black, 'o' anything else.
std::string Sketch(CSize size, const std::function<void(CDC&)>& draw) {
    CBitmap bitmap(size.cx, size.cy, kWhite);
    CDC dc(bitmap);
    dc.SelectObject(CBrush(kRed));
    draw(dc);
    std::string rows;
    for (int y = 0; y < size.cy; ++y) {
        rows += y > 0 ? "/" : "";
        for (int x = 0; x < size.cx; ++x)
            rows += bitmap.GetPixel(x, y) == kWhite ? '.' : bitmap.GetPixel(x, y) == kBlack ? '#' : 'o';
    }
    return rows;
}

std::string SketchLine(CSize size, CPoint from, CPoint to, const CPen& pen = {}) {
    return Sketch(size, [&](CDC& dc) {
        dc.SelectObject(pen);
        dc.MoveTo(from);
        dc.LineTo(to);
    });
}

TEST(Lines, LeaveOutTheirLastPixel) {
    EXPECT_EQ(SketchLine({5, 1}, {0, 0}, {4, 0}), "####.");
    EXPECT_EQ(SketchLine({5, 1}, {4, 0}, {0, 0}), ".####");
    EXPECT_EQ(SketchLine({1, 3}, {0, 2}, {0, 0}), "./#/#");
    // The middle pixels are the same in both directions. At x = 1 the line is at y = 0.5 and takes
    // row 0, whichever end it starts from; just the end that is left out differs.
    EXPECT_EQ(SketchLine({5, 3}, {0, 0}, {4, 2}), "##.../..##./.....");
    EXPECT_EQ(SketchLine({5, 3}, {4, 2}, {0, 0}), ".#.../..##./....#");
    EXPECT_EQ(SketchLine({3, 1}, {1, 0}, {1, 0}), "...");
}

TEST(Lines, HaveTheDashesOfTheirStyle) {
    // For the dashed styles, 27 pixels hold whole periods and 3 pixels more, so the pattern is
    // seen to start again: a dash is 18 on and 6 off, a dash-dot is 9 on, 6 off, 3 on and 6 off.
    // Style 7 draws as solid.
    const std::pair<int, const char*> cases[] = {
        {PS_DASH, "##################......###"},    {PS_DOT, "###...###...###...###...###"},
        {PS_DASHDOT, "#########......###......###"}, {PS_DASHDOTDOT, "#########...###...###...###"},
        {PS_NULL, "..........................."},    {7, "###########################"},
    };
    for (const auto& [style, row] : cases)
        EXPECT_EQ(SketchLine({27, 1}, {0, 0}, {27, 0}, {style, 1, kBlack}), row) << style;
}

TEST(Lines, CarryTheirDashesAcrossJoints) {
    // Six pieces of 2 pixels each run on from the origin. If the pattern began anew with each
    // piece, every pixel would fall in its first 3 and the row would be solid.
    const auto draw = [](CDC& dc) {
        dc.SelectObject(CPen(PS_DOT, 1, kBlack));
        for (int x = 2; x <= 12; x += 2)
            dc.LineTo(x, 0);
    };
    EXPECT_EQ(Sketch({12, 1}, draw), "###...###...");
}

TEST(Lines, AreAsWideAsTheirPen) {
    // An even width has no middle row, and the extra one goes above: width 2 at y = 2 covers rows
    // 1 and 2. The ends lie outside the picture, so their form does not matter here.
    EXPECT_EQ(SketchLine({3, 5}, {-9, 2}, {9, 2}, CPen::Solid(kBlack, 2)), ".../###/###/.../...");
    EXPECT_EQ(SketchLine({5, 2}, {2, -9}, {2, 9}, CPen::Solid(kBlack, 3)), ".###./.###.");
    EXPECT_EQ(SketchLine({6, 2}, {0, 1}, {9, 1}, {PS_DOT, 2, kBlack}), "###.../###...");
}

TEST(Lines, KeepTheirCourseToAPointFarAway) {
    constexpr int kFar = 1'000'000'000;
    EXPECT_EQ(SketchLine({3, 3}, {-kFar, -kFar}, {kFar, kFar}), "#../.#./..#");
    EXPECT_EQ(SketchLine({6, 3}, {0, 0}, {kFar, kFar / 2}), "##..../..##../....##");
}

TEST(Shapes, CoverThePixelsThatTheirBoxesName) {
    // Right and bottom edges are left out, and swapped corners are put in order: (4, 3) to (0, 0)
    // covers 4 by 3 pixels.
    EXPECT_EQ(Sketch({5, 4}, [](CDC& dc) { dc.Rectangle(4, 3, 0, 0); }), "####./#oo#./####./.....");
    EXPECT_EQ(Sketch({2, 2}, [](CDC& dc) { dc.Rectangle(0, 0, 1, 1); }), "#./..");
    EXPECT_EQ(Sketch({6, 6}, [](CDC& dc) { dc.Ellipse(0, 0, 5, 5); }), ".###../#ooo#./#ooo#./#ooo#./.###../......");
    EXPECT_EQ(Sketch({2, 4}, [](CDC& dc) { dc.Ellipse(0, 0, 1, 4); }), "#./#./#./#.");
    EXPECT_EQ(Sketch({3, 3}, [](CDC& dc) { dc.FrameRect({0, 0, 3, 3}, CBrush(kBlack)); }), "###/#.#/###");
    EXPECT_EQ(Sketch({3, 3}, [](CDC& dc) { dc.Draw3dRect({0, 0, 3, 3}, kBlack, kRed); }), "##o/#.o/ooo");
    const std::vector<CPoint> triangle = {{3, 0}, {6, 3}, {0, 3}};
    EXPECT_EQ(Sketch({7, 4}, [&](CDC& dc) { dc.Polygon(triangle); }), "...#.../..#o#../.#ooo#./#######");
}

TEST(Shapes, ArcsRunCounterClockwise) {
    // The points give directions from the centre at (2, 2). From right to left the arc passes over
    // the top, and equal points give the whole ellipse.
    const auto arc = [](CPoint start, CPoint end) {
        return Sketch({4, 4}, [&](CDC& dc) { dc.Arc({0, 0, 4, 4}, start, end); });
    };
    EXPECT_EQ(arc({4, 2}, {0, 2}), ".##./#..#/..../....");
    EXPECT_EQ(arc({0, 2}, {4, 2}), "..../..../#..#/.##.");
    EXPECT_EQ(arc({2, 0}, {4, 2}), ".#../#.../#..#/.##.");
    EXPECT_EQ(arc({0, 0}, {0, 0}), ".##./#..#/#..#/.##.");
}

TEST(Shapes, MixWithWhatIsThereByTheRasterOperation) {
    // On the bytes 0F 0F 0F, the pen 00 FF 33 gives 0F F0 3C by xor, and not-xor is the inverse of
    // that, F0 0F C3. R2_NOT leaves the pen's colour out.
    const std::pair<int, COLORREF> cases[] = {
        {R2_COPYPEN, 0x00FF33}, {R2_XORPEN, 0x0FF03C}, {R2_NOTXORPEN, 0xF00FC3}, {R2_NOT, 0xF0F0F0}};
    for (const auto& [rop, result] : cases) {
        CBitmap bitmap(1, 1, 0x0F0F0F);
        CDC dc(bitmap);
        dc.SetROP2(rop);
        dc.SelectObject(CPen::Solid(0x00FF33));
        dc.LineTo(1, 0);
        EXPECT_EQ(bitmap.Row(0)[0], PixelOf(result)) << rop;
    }
}

TEST(Shapes, CloseButtonShowsACrossAndLooksPushed) {
    const auto button = [](UINT state) {
        return Sketch({12, 12}, [&](CDC& dc) { dc.DrawFrameControl({0, 0, 12, 12}, DFC_CAPTION, state); });
    };
    EXPECT_NE(button(DFCS_FLAT).find("ooo##oo##ooo"), std::string::npos);
    EXPECT_NE(button(DFCS_FLAT), button(DFCS_FLAT | DFCS_PUSHED));
}

TEST(Viewport, OriginAndClipCombine) {
    const auto draw = [](CDC& dc) {
        // Confine() moves the origin to (1, 0) and leaves 5 by 2 pixels. The inner clip is given
        // in the moved coordinates, so its right edge of 99 is cut to 5, and x = 1 lands in column
        // 2.
        dc.Confine({1, 0, 6, 2});
        {
            const ScopedClip clip(dc, {1, 0, 99, 1});
            EXPECT_EQ(dc.GetClipBox(), CRect(1, 0, 5, 1));
            dc.FillSolidRect({-9, -9, 9, 9}, kBlack);
        }
        dc.FillSolidRect({-9, 1, 9, 9}, kRed);
    };
    EXPECT_EQ(Sketch({7, 3}, draw), "..####./.ooooo./.......");
}

// Seeded shapes of every kind, with every pen, partly off the surface.
class RandomShapes : public testing::Test {
protected:
    using Shape = std::function<void(CDC&)>;
    static constexpr int kSide = 48;
    static constexpr int kRounds = 3000;

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    CPoint NextPoint() {
        static constexpr int kWild[] = {INT_MIN, -1'000'000'000, -5000, 5000, kMaxPixel, INT_MAX};
        // About one coordinate in 20 is an extreme value, to reach arithmetic that could overflow;
        // the others lie on the surface or up to 20 pixels past it.
        const auto next = [this] { return Between(0, 19) == 0 ? kWild[Between(0, 5)] : Between(-20, kSide + 20); };
        return {next(), next()};
    }

    Shape NextShape() {
        const std::vector<CPoint> points = {NextPoint(), NextPoint(), NextPoint(), NextPoint(), NextPoint()};
        const CRect box(points[0], points[1]);
        const Shape kinds[] = {
            [=](CDC& dc) { dc.MoveTo(points[0]), dc.LineTo(points[1]); },
            [=](CDC& dc) { dc.DottedLine(points[0], points[1], kBlue, 2); },
            [=](CDC& dc) { dc.Polyline(points); },
            [=](CDC& dc) { dc.Polygon(points); },
            [=](CDC& dc) { dc.Rectangle(box); },
            [=](CDC& dc) { dc.Ellipse(box); },
            [=](CDC& dc) { dc.Arc(box, points[2], points[3]); },
        };
        const CPen pen(Between(PS_SOLID, PS_NULL), Between(0, 1) == 0 ? 1 : Between(0, 9), kBlue);
        const CBrush brush = Between(0, 3) == 0 ? CBrush::Null() : CBrush(kRed);
        // The random choices are made here, not when the shape is drawn, so calling it again
        // repeats the same drawing.
        return [pen, brush, draw = kinds[Between(0, static_cast<int>(std::size(kinds)) - 1)]](CDC& dc) {
            const ScopedPen scopedPen(dc, pen);
            const ScopedBrush scopedBrush(dc, brush);
            draw(dc);
        };
    }

    const CBitmap blank_{kSide, kSide, kWhite};
    // The fixed seed lets the round number of a failure lead to the same shape when the test is
    // run again.
    std::mt19937 random_{7};
};

// On white, not-xor gives the pen's own colour, unless a pixel is touched twice.
TEST_F(RandomShapes, TouchNoPixelTwiceAndUndoThemselves) {
    for (int round = 0; round < kRounds; ++round) {
        const Shape shape = NextShape();
        CBitmap copied = blank_;
        CBitmap mixed = blank_;
        CDC copying(copied);
        CDC mixing(mixed);
        mixing.SetROP2(R2_NOTXORPEN);
        shape(copying);
        shape(mixing);
        ASSERT_TRUE(mixed.LooksLike(copied)) << round;
        shape(mixing);
        ASSERT_TRUE(mixed.LooksLike(blank_)) << round;
    }
}

TEST_F(RandomShapes, LookTheSameClippedAndReportWhatTheyChange) {
    for (int round = 0; round < kRounds; ++round) {
        const Shape shape = NextShape();
        const CRect clip = CRect({Between(0, kSide), Between(0, kSide)}, CSize(Between(1, 30), Between(1, 30)));
        CBitmap whole = blank_;
        CBitmap clipped = blank_;
        // Forgets earlier changes, so that Changed() covers the shape alone.
        clipped.TakeChanged();
        CDC wholeDc(whole);
        CDC clippedDc(clipped);
        clippedDc.IntersectClipRect(clip);
        shape(wholeDc);
        shape(clippedDc);

        const CRect changed = clipped.Changed();
        ASSERT_EQ(changed.Intersected(clip), changed) << round;
        CBitmap expected = blank_;
        CDC(expected).BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &wholeDc, clip.left, clip.top, SRCCOPY);
        ASSERT_TRUE(clipped.LooksLike(expected)) << round;
        // Whitening just the reported area must restore the blank picture; a changed pixel outside
        // it would remain.
        clippedDc.FillSolidRect(changed, kWhite);
        ASSERT_TRUE(clipped.LooksLike(blank_)) << round;
    }
}

TEST_F(RandomShapes, FocusRectangleUndoesItself) {
    CBitmap bitmap = blank_;
    CDC dc(bitmap);
    // The box is one pixel wide, so its left and right sides fall together; were both inverted,
    // the pixel would stay white.
    dc.DrawFocusRect({2, 2, 3, 9});
    EXPECT_EQ(bitmap.GetPixel(2, 4), kBlack);
    dc.DrawFocusRect({2, 2, 3, 9});
    for (int round = 0; round < 100; ++round) {
        const CRect box(NextPoint(), NextPoint());
        dc.DrawFocusRect(box);
        dc.DrawFocusRect(box);
    }
    EXPECT_TRUE(bitmap.LooksLike(blank_));
}

}  // namespace
}  // namespace vela
