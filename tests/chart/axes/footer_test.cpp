/*
 * Tests the labels, ticks and grid lines of the horizontal axis by drawing a chart and reading
 * back its texts and pixels. A test feeds bars, replaces their keys where the default dates do not
 * serve, sets the axis options and redraws, often at a known spacing. A bar's column can then be
 * worked out by hand as bar * spacing + 1, the sum behind positions such as 91, 101 and 531.
 */
#include <veladraw/velalib/number_format.h>

#include <functional>
#include <set>

#include "chart/scales.h"
#include "tests/support/area_fixture.h"

namespace vela {
namespace {

using testing::ElementsAre;

class Footer : public AreaTest {
protected:
    // Feed comes first, as it makes the bars whose keys are then replaced. The flat price of 100
    // leaves the keys as the only thing that varies.
    void FeedKeys(int count, const std::function<double(int)>& keyOf) {
        Feed(std::vector<double>(count, 100));
        for (int bar = 0; bar < count; ++bar)
            Prices().dateTime.SetAt(bar, keyOf(bar));
    }
    void RedrawAtSpacing(double spacing) {
        panel.Calc();
        settings.barSpacing = spacing;
        panel.SetDataResize();
        panel.SetScrollPos(0);
        panel.Draw();
    }
};

TEST_F(Footer, ADailyAxisHasATickAndAGridLineAtEveryMonth) {
    Feed(std::vector<double>(50, 100));
    RedrawAtSpacing(5);
    EXPECT_THAT(TextsIn(kFooter), ElementsAre("2024/01", "02", "03", "03/10"));
    // Bar 20 starts February, at 20 * 5 + 1 = 101. The first bar has a label but no grid line,
    // hence the background colour at 1.
    EXPECT_EQ(host.Pixel(101, kAreaHeight + 2), settings.borderColor);
    EXPECT_EQ(host.Pixel(101, 250), settings.xGridColor);
    EXPECT_EQ(host.Pixel(1, 250), settings.backColor);
}

TEST_F(Footer, AnIntradayAxisHasBoldDatesAndEndsWithTheLastTick) {
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
    // Two days of 120 one-minute bars from 9:00. Bar 60 is 10:00, at 60 * 1.5 + 1 = 91, and bar
    // 120 starts the second day at 181.
    FeedKeys(240, [](int bar) { return MakeDateTime(20240102 + bar / 120, SecToTime(9 * 3600 + bar % 120 * 60)); });
    panel.lastRealTime = 105912;
    RedrawAtSpacing(1.5);
    EXPECT_THAT(TextsIn(kFooter), ElementsAre("01/02", "10:00", "01/03", "10:00", "10:59:12"));
    EXPECT_EQ(DrawnIn(kFooter)[2].font.lfWeight, FW_BOLD);
    EXPECT_EQ(DrawnIn(kFooter)[3].font.lfWeight, FW_NORMAL);
    EXPECT_EQ(host.Pixel(181, 250), settings.dayGridColor);
    EXPECT_EQ(host.Pixel(91, 250), settings.xGridColor);
}

TEST_F(Footer, ADenseDayGridMarksEveryColumnWhereADayBegins) {
    SChart& area = Area();
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
    // Days of 7 bars come first, then longer ones of 130. Months are given 28 days so that each
    // key is a real date: day 223 becomes 20240828.
    const auto dayOf = [](int bar) { return bar < 1000 ? bar / 7 : bar / 130 + 200; };
    FeedKeys(3000, [&](int bar) {
        return MakeDateTime(20240101 + dayOf(bar) / 28 * 100 + dayOf(bar) % 28, SecToTime(9 * 3600 + bar));
    });
    settings.dayGridStyle = PS_SOLID;
    settings.dayGridColor = kGreen;
    RedrawAtSpacing(0.05);
    panel.startIndex = 0;
    panel.visibleCount = 3000;
    for (const double spacing : {0.15, 0.05, 0.004}) {
        settings.barSpacing = spacing;
        // A set, because several days can begin in one column: 7 bars at a spacing of 0.05 take
        // only 0.35 pixels.
        std::set<int> expected;
        for (int bar = 1; bar < 3000; ++bar)
            if (dayOf(bar) != dayOf(bar - 1))
                expected.insert(area.XScale().Start(bar));
        area.memDC->FillSolidRect(0, 0, kWidth, kAreaHeight, kWhite);
        area.DrawVerticalGridDay();
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(area.memDC->GetPixel(x, 100) == kGreen, expected.contains(x)) << spacing << " " << x;
    }
}

TEST_F(Footer, LeavesOutALabelThatThePlotWouldCut) {
    Feed(std::vector<double>(42, 100));
    settings.marginWidth = settings.leftLabelWidth = 0;
    RedrawAtSpacing(13.25);
    EXPECT_THAT(TextsIn(kFooter), ElementsAre("2024/01", "02", "03/01"));
    // The tick of March remains at 40 * 13.25 + 1 = 531, though its label is missing.
    EXPECT_EQ(host.Pixel(531, kAreaHeight + 2), settings.borderColor);
}

TEST_F(Footer, ANumericAxisMarksRoundNumbers) {
    // Keys run from 950 to 3400, so 1000, 2000 and 3000 fall on bars 1, 21 and 41.
    FeedKeys(50, [](int bar) { return 950 + 50 * bar; });
    settings.footerType = XAxisKind::Number;
    settings.useNumberAxisStep = 1;
    settings.numberAxisStep = 1000;
    RedrawAtSpacing(10);
    EXPECT_THAT(TextsIn(kFooter), ElementsAre("1,000", "2,000", "3,000"));
    EXPECT_EQ(host.Pixel(212, 250), settings.xGridColor);

    settings.numberAxisStep = 0;
    panel.Draw();
    EXPECT_THAT(TextsIn(kFooter), testing::IsEmpty());
}

TEST_F(Footer, AValueAxisSpreadsRoundVolumesOverThePlot) {
    Feed(std::vector<double>(101, 100));
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Plot));
    Redraw();
    const std::vector<DrawnText> labels = DrawnIn(kFooter);
    ASSERT_GE(labels.size(), 3U);
    // Reads each label back as a number to find its column. std::stod would stop at a comma, which
    // numbers between -4 and 106 do not have.
    for (const DrawnText& label : labels)
        EXPECT_EQ(label.box.left, Area().GetXPos(std::stod(label.text), -4, 106) + 1) << label.text;
}

TEST_F(Footer, ATextAxisLeavesOutATextThatItsEdgeWouldCut) {
    settings.footerType = XAxisKind::Text;
    for (int n = 1; n <= 40; ++n)
        panel.AddFooterString(GetNumberFmt(n * 100'000.0));
    panel.ResizeChart();
    for (const double spacing : {47.0, 53.0, 61.0}) {
        RedrawAtSpacing(spacing);
        const std::vector<DrawnText> texts = DrawnIn({0, Area().height, kWidth, 2 * kAreaHeight});
        EXPECT_GE(texts.size(), 8U) << spacing;
        for (const DrawnText& text : texts)
            EXPECT_TRUE(text.shown == text.box && text.box.left >= 0 && text.box.right <= kWidth) << text.text;
    }
}

TEST_F(Footer, ATextAxisGrowsWithItsLongestVerticalText) {
    settings.footerType = XAxisKind::Text;
    panel.AddFooterString("A (B)");
    panel.AddFooterString("삼"_kr);
    const auto layOut = [&] {
        panel.ResizeChart();
        RedrawAtSpacing(60);
        return CRect(0, Area().height, kWidth, 2 * kAreaHeight);
    };
    EXPECT_THAT(TextsIn(layOut()), ElementsAre("A (B)", "삼"));
    const int lineHeight = host.DrawnTexts().back().box.Height();
    // One and a half lines, rounded up: 20 for a line height of 13. Vertically, A and B stack up
    // to two lines, which makes 33.
    EXPECT_EQ(panel.footerHeight, (3 * lineHeight + 1) / 2);

    settings.footerTextVertical = 1;
    EXPECT_THAT(TextsIn(layOut()), ElementsAre("A", "B", "삼"));
    EXPECT_EQ(panel.footerHeight, 2 * lineHeight + (lineHeight + 1) / 2);
}

}  // namespace
}  // namespace vela
