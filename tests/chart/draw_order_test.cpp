/*
 * Checks the picture of whole areas: what is painted with no contents or while hidden, how areas
 * are divided, where the marker line falls, and which last values appear. Most tests sample a few
 * pixels or read the texts after a redraw. The last one instead sweeps odd prices through many
 * combinations of settings, and looks mainly for labels that are not numbers.
 */
#include <cmath>

#include "tests/support/area_fixture.h"

namespace vela {
namespace {

using AreaPicture = AreaTest;

TEST_F(AreaPicture, AnEmptyAreaHasItsGroundAndAHiddenOneNothing) {
    SChart& area = Area();
    area.DeleteContents();
    panel.ShowVerticalLine(1);
    settings.backColor = kGreen;
    // A colour that the area itself does not use shows whether drawing touched the surface at all.
    area.memDC->FillSolidRect(0, 0, kWidth, kAreaHeight, kMagenta);
    area.visible = 0;
    area.Draw();
    EXPECT_EQ(area.memDC->GetPixel(100, 100), kMagenta);

    area.visible = 1;
    area.Draw();
    EXPECT_EQ(area.memDC->GetPixel(100, 100), kGreen);
    EXPECT_EQ(area.memDC->GetPixel(kWidth - kStrip - 1, 100), settings.borderColor);
    EXPECT_EQ(area.memDC->GetPixel(kWidth - kStrip, 100), settings.labelBackColor);
}

TEST_F(AreaPicture, AreasAreSetOffFromEachOtherAndOnlyTheLaterOnesCanBeClosed) {
    Feed({100, 200});
    Area(panel.AddChart()).AddIndex("RSI", IndexKind::Technical, 0);
    panel.ResizeChart();
    Redraw();
    EXPECT_EQ(host.Pixel(300, 0), settings.borderColor);
    EXPECT_EQ(host.Pixel(300, Area(1).y), settings.boundaryColor);

    const auto hasButton = [&](int chartNo) {
        return host.Pixel(kWidth - 6, Area(chartNo).y + 5) != settings.labelBackColor;
    };
    // Without the last value, its coloured box cannot be taken for the button at the sampled
    // pixel.
    settings.showLastValue = 0;
    Redraw();
    EXPECT_FALSE(hasButton(0));
    EXPECT_TRUE(hasButton(1));
}

TEST_F(AreaPicture, TheMarkerLineDividesTheWholeDateRange) {
    Feed({100, 110, 120});
    panel.ShowVerticalLine(1);
    panel.SetVerticalLineColor(kMagenta);
    panel.SetVerticalLineValue(20240101);
    Redraw();
    EXPECT_EQ(host.Pixel(1, 200), kMagenta);

    panel.SetVerticalLineValue(20240103);
    Redraw();
    // The first date falls on the left edge and the last on the right end less margin and one bar,
    // not on the centres of their bars.
    EXPECT_EQ(host.Pixel(1 + Area().GetChartWidth() - settings.marginWidth - ToPixel(settings.barSpacing), 200),
              kMagenta);
}

TEST_F(AreaPicture, TheLastValueOfAUserIndexNeedsThePricesOnTop) {
    Feed({100, 200});
    Area().AddIndex("Mine", IndexKind::User, 0);
    Area().indices[1]->values[0] = {1000, 9000, 4321.4};
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), testing::Contains("4,321"));
    settings.priceOverIndices = 0;
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), testing::Not(testing::Contains("4,321")));
}

// The sanitizers do most of the checking here.
TEST_F(AreaPicture, OddPricesOnAnyScaleAndAxisLeaveNoNonsenseInTheLabels) {
    settings.showLeftLabel = settings.showLastValueChange = 1;
    Prices().priceProperty.showLH = Prices().priceProperty.showLC = 1;
    // Turns small closes negative, so that a logarithmic scale meets values that have no
    // logarithm; closes of 5 give -45.
    AddFormula("C - 50");
    const std::vector<double> histories[] = {
        {}, {7}, {5, 5, 5}, {-9, -3, -4}, {0, 0, 53000}, {1, NAN, INFINITY}, {1e-300, 1e300, -1e300}};
    for (const auto& closes : histories) {
        panel.ClearPriceData(0);
        Feed(closes);
        // The bits select logarithm, inversion, percentages and a panel of one pixel, and the rest
        // the footer, 0 to 2. Variant 37 is 32 + 4 + 1: footer 2, percentages, logarithm, full
        // size.
        for (int variant = 0; variant < 48; ++variant) {
            Area().SetLogY(0, variant & 1);
            Area().SetInvertY(0, variant >> 1 & 1);
            settings.percentScale = variant >> 2 & 1;
            settings.footerType = static_cast<XAxisKind>(variant >> 4);
            variant & 8 ? panel.SetBounds(0, 0, 1, 1) : panel.SetBounds(0, 0, kWidth, kAreaHeight);
            panel.ResizeChart();
            Redraw();
            ASSERT_THAT(TextsIn({0, 0, kWidth, kAreaHeight}),
                        testing::Each(testing::Not(testing::ContainsRegex("nan|inf"))));
        }
    }
}

}  // namespace
}  // namespace vela
