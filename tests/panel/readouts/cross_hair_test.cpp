/*
 * Drives the cross hair over a panel of three bars that sits away from its window's corner. The
 * lines are inverted into the window and inverted again to take them off, so the tests compare
 * pictures to find traces left behind. Trace moves the desktop's mouse along with the call,
 * because with that mouse outside the window the panel shows no lines.
 */
#include <veladraw/velalib/number_format.h>

#include <random>

#include "tests/panel/readouts/readout_fixture.h"

namespace vela::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class CrossHair : public ReadoutTest {
protected:
    CrossHair() {
        panel.SetShowLeftLabel(1);
        panel.ResizeChart();
        Redraw();
        Settings().crossHairAlways = 1;
    }

    void Trace(CPoint at) {
        host.GetDesktop().MoveMouse(host.Window()->ClientToScreen(at));
        panel.DrawMouseTrace(at.x, at.y);
    }
    bool Differs(const CBitmap& picture, int x, int y) { return host.Pixel(x, y) != picture.GetPixel(x, y); }
};

TEST_F(CrossHair, InvertsTwoLinesThatLeaveNoTrace) {
    const CBitmap clean = Picture();
    Trace({400, 300});
    // The same point twice: a second inversion alone would erase the lines.
    Trace({400, 300});
    Trace({420, 300});
    EXPECT_TRUE(Differs(clean, 420, 200) && Differs(clean, 300, 300));
    // At the crossing both lines invert the pixel, so it shows its first colour again.
    EXPECT_FALSE(Differs(clean, 400, 200) || Differs(clean, 420, 300));

    // Whatever the way there, the picture is that of a single move.
    const CBitmap direct = Picture();
    std::mt19937 random(1);
    for (int move = 0; move < 300; ++move)
        Trace({static_cast<int>(random() % 840), static_cast<int>(random() % 630)});
    Trace({420, 300});
    EXPECT_TRUE(Picture().LooksLike(direct));

    panel.DrawMouseTrace(-1, -1);
    EXPECT_FALSE(Differs(clean, 420, 200) || Differs(clean, 300, 300));
    panel.Paint();
    EXPECT_TRUE(Picture().LooksLike(clean));
}

TEST_F(CrossHair, ComesBackAfterARedrawAndStaysAwayWhenOff) {
    const CBitmap clean = Picture();
    Trace({400, 300});
    const CBitmap traced = Picture();
    panel.Draw();
    EXPECT_TRUE(Picture().LooksLike(traced));

    host.GetDesktop().MoveMouse({-50, -50});
    panel.Draw();
    panel.DrawMouseTrace(400, 300);
    EXPECT_TRUE(Picture().LooksLike(clean));

    Settings().crossHairAlways = 0;
    Trace({410, 310});
    EXPECT_TRUE(Picture().LooksLike(clean));
    EXPECT_EQ(panel.crossHairPoint, panel.ToPanel({410, 310}));
}

TEST_F(CrossHair, LabelsShowTheDateAndThePriceWhateverWasHitTestedLast) {
    AddFormula("Tiny", "Line", "C/1000");
    const CPoint at = OverSlot(1);
    // Worked out before the hit test below, so that a scale left behind by it cannot alter the
    // expected text.
    const std::string price =
        GetNumberFmt(Area(0).GetPos2Y(panel.ToPanel(at).y, Area(0).scaleMin, Area(0).scaleMax)).Std();
    panel.GetToolTipText(600, at.y, kToolTipOnLine);
    Trace(at);
    const Lines texts = Texts();
    EXPECT_EQ(Lines(texts.end() - 3, texts.end()), (Lines{price, price, "2020/01/03"}));

    Trace(OverSlot(2));
    EXPECT_THAT(Texts(), AllOf(Contains("2020/01/06"), Not(Contains("2020/01/03"))));

    ShowType(PriceChartType::Plot);
    Trace(panel.ToWindow({panel.specialChart->PlotLeft() + panel.specialChart->GetChartWidth() / 2, 200}));
    // The middle of the plot lies halfway between the volumes 1500 and 3000, at 2250. The text has
    // a comma at index 1, which would stop stod after the 2.
    EXPECT_NEAR(std::stod(Texts().back().erase(1, 1)), 2250, 3);
}

}  // namespace
}  // namespace vela::test
