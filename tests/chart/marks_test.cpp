/*
 * Draws single marks, arrows and shapes into an area that does not start at the surface's origin,
 * and checks which pixels they touch. InkOf wipes the surface, runs one drawing call and returns
 * the box around its ink in the area's coordinates; At reads one pixel afterwards. Both work on
 * the same memory surface, so At sees what the last InkOf call left there.
 */
#include <veladraw/velacalc/simulation.h>

#include <functional>

#include "tests/support/area_fixture.h"

namespace vela {
namespace {

class Shapes : public AreaTest {
protected:
    // Both offsets differ from zero and from each other, so a shape that forgets the area's
    // position or swaps x and y misses its expected box.
    static constexpr CPoint kOrigin{100, 50};

    Shapes() { area.SetBounds(kOrigin.x, kOrigin.y, 100, 100); }

    // The box around all that the drawing touched, in the area's coordinates.
    CRect InkOf(const std::function<void()>& draw) {
        dc->FillSolidRect(0, 0, kWidth, kAreaHeight, kWhite);
        area.UseColour(kBlack);
        draw();
        CRect ink;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 170; ++x)
                if (dc->GetPixel(x, y) != kWhite)
                    ink = ink.United({x, y, x + 1, y + 1});
        // An empty box is returned unmoved, so that it still equals CRect() when nothing was
        // drawn.
        return ink.IsRectEmpty() ? ink : ink.Moved(CPoint() - kOrigin);
    }
    COLORREF At(int x, int y) { return dc->GetPixel(kOrigin + CPoint(x, y)); }

    SChart& area = Area();
    CLmMemDC* dc = area.memDC;
};

TEST_F(Shapes, CoverTheirBoxWhereverTheAreaLies) {
    // The right and bottom edges are exclusive: a line from (3, 4) to itself inks one pixel and
    // gives {3, 4, 4, 5}. DrawNews is called with surface coordinates, so 120, 70 is the point 20,
    // 20 of the area.
    const std::pair<std::function<void()>, CRect> cases[] = {
        {[&] { area.FillRect(dc, 10, 10, 5, 5); }, {5, 5, 11, 11}},
        {[&] { area.FrameRect(dc, 7, 7, 7, 7); }, {7, 7, 8, 8}},
        {[&] { area.Line(dc, 3, 4, 3, 4); }, {3, 4, 4, 5}},
        {[&] { area.Ellipse(dc, 5, 9, 5, 5); }, {5, 5, 6, 9}},
        {[&] { area.DrawBuy(20, 20, 5); }, {15, 20, 26, 31}},
        {[&] { area.DrawSell(20, 20, 5); }, {15, 10, 26, 21}},
        {[&] { area.DrawBuyFake(20, 20, 5); }, {15, 20, 26, 33}},
        {[&] { area.DrawSellFake(20, 20, 5); }, {15, 8, 26, 21}},
        {[&] { area.DrawBuyStop(20, 20, 4, 0); }, {13, 27, 27, 41}},
        {[&] { area.DrawBuyStopFake(20, 20, 4, 0); }, {13, 20, 27, 34}},
        {[&] { area.DrawSellStop(20, 20, 9, 0); }, {11, 2, 29, 20}},
        {[&] { area.DrawLeftArrow(20, 20, 3); }, {20, 17, 32, 24}},
        {[&] { area.DrawRightArrow(20, 20, 3); }, {8, 17, 21, 24}},
        {[&] { area.DrawTopArrow(20, 20, 3); }, {17, 20, 24, 33}},
        {[&] { area.DrawDoubleBotArrow(20, 20, 3); }, {15, 14, 26, 21}},
        {[&] { area.DrawDoubleLeftArrow(20, 20, 3); }, {20, 15, 27, 26}},
        {[&] { area.DrawSquare(20, 20, 3); }, {17, 17, 23, 23}},
        {[&] { area.DrawUpTriangle(20, 20, 0); }, {20, 20, 21, 21}},
        {[&] { area.DrawDownTriangle(20, 20, 4); }, {16, 16, 25, 21}},
        {[&] { area.DrawNews(120, 70, 4); }, {16, 20, 25, 31}},
    };
    // The loop variable has to be a reference, since its address minus the start of the array
    // gives the case number.
    for (const auto& each : cases)
        EXPECT_EQ(InkOf(each.first), each.second) << "case " << &each - cases;
}

TEST_F(Shapes, EveryPointShapeFillsItsBoxAndNoOtherNumberDraws) {
    // Shapes 0 and 8 leave a remainder of 0 and must draw nothing; 1 to 7 fill columns and rows 10
    // to 14.
    for (int shape = 0; shape <= 8; ++shape)
        EXPECT_EQ(InkOf([&] { area.DrawShape(10, 10, 4, shape); }), shape % 8 ? CRect(10, 10, 15, 15) : CRect())
            << shape;
}

TEST_F(Shapes, AStopIsADiscInTheColourOfItsKindWithACrossCutOut) {
    // Kind 3 takes entry 2, as the kinds count from 1, and the added 100 does not change that. Row
    // 9 lies in the disc and row 14 in the cross, where the background shows.
    InkOf([&] { area.DrawBuyStop(20, 0, 7, 3 * kStopKindUnit + 100); });
    EXPECT_EQ(At(20, 9), panel.simulation->setting.stopColor[2]);
    EXPECT_EQ(At(20, 14), settings.backColor);
}

TEST_F(Shapes, ATransparentCopyLeavesOutOneColour) {
    CLmMemDC source(dc);
    source.FillSolidRect(0, 0, 200, 150, kMagenta);
    source.SetPixel({3, 3}, kBlue);
    source.SetPixel({120, 3}, kBlue);
    // Moving by kOrigin turns the box back into surface coordinates. The blue pixel at (3, 3)
    // arrives there, while the magenta and the pixel at column 120 do not.
    EXPECT_EQ(InkOf([&] { area.DrawTransparent(dc, &source, 9, 9, kMagenta); }).Moved(kOrigin), CRect(3, 3, 4, 4));
}

}  // namespace
}  // namespace vela
