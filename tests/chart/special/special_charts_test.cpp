/*
 * Runs the charts that build their own columns or axes from the prices, such as Kagi, Renko and
 * the market profile, through a whole panel. `Show` feeds bars, chooses the type and its two
 * options, calculates and redraws; the tests then read pixels and texts from the host, or the rows
 * the profile keeps. The helpers for positions use the scale of the chart as it is now, so they
 * belong after the drawing they are to measure. The last tests compare running updates with a
 * fresh calculation and try odd prices.
 */
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "tests/support/bar_feed.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr COLORREF kLetterA = RGB(255, 8, 4);

class SpecialArea : public PanelTest {
protected:
    void Show(PriceChartType type, const std::vector<Bar>& bars, const char* first = "", const char* second = "") {
        ShowBars(bars);
        // The grids go off first, so that white between two columns really means nothing was drawn
        // there.
        Settings().xGrid = Settings().yGrid = 0;
        panel.SetChartPriceType(static_cast<int>(type));
        // Both options have to be in place before Calc, which builds the columns from them.
        Style().options[0].value = first;
        Style().options[1].value = second;
        panel.Calc();
        panel.ShowAll(1);
        Redraw();
    }

    // Needs a special type to have been chosen, as the pointer is followed unchecked.
    SChart& Chart() { return *panel.specialChart; }
    PriceStyle& Style() { return Prices().priceProperty.Style(); }
    int X(int slot) { return Chart().GetXCenter(slot, panel.visibleCount); }
    int Y(double value) { return Chart().GetYPos(value, Chart().scaleMin, Chart().scaleMax); }
    COLORREF At(int slot, double value) { return host.Pixel(X(slot), Y(value)); }
    // Looks at the 3 by 3 pixels around a point, for marks whose lines may miss the exact centre.
    int CountNear(COLORREF colour, int x, int y) { return CountPixels(colour, {x - 1, y - 1, x + 2, y + 2}); }
};

// One letter a bar: the closes of a day, half an hour apart.
std::vector<Bar> HalfHours(int date, const std::vector<double>& closes, const std::vector<double>& volumes = {}) {
    // Open, high, low and close are the same, so each bar is one price and adds one block to a
    // profile. Without volumes each bar counts 1. The first bar is at 9:00 and the third, with n =
    // 2, at 10:00.
    std::vector<Bar> bars;
    for (int n = 0; n < std::ssize(closes); ++n)
        bars.push_back({GetNextTime(MakeDateTime(date, 90000), 30 * n), closes[n], closes[n], closes[n], closes[n],
                        volumes.empty() ? 1.0 : volumes[n]});
    return bars;
}

TEST_F(SpecialArea, PointAndFigureHasAMarkAtEveryBoxAndNoMore) {
    // The rise from 1.0 to 1.3 has four boxes. The fall begins one box lower and has three, at
    // 1.2, 1.1 and 1.0. Steps of 0.1 are not exact in binary, so counting by repeated adding could
    // easily lose or gain a box at the ends.
    Show(PriceChartType::PointAndFigure, BarsOfCloses({1.0, 1.3, 1.0}), "3", "0.1");
    for (const double price : {1.0, 1.1, 1.2, 1.3})
        EXPECT_GT(CountNear(kRisingColor, X(0), Y(price)), 0) << price;
    for (const double price : {1.0, 1.1, 1.2})
        EXPECT_EQ(At(1, price), kFallingColor) << price;
    EXPECT_EQ(At(1, 1.3), kWhite);
    EXPECT_EQ(CountPixels(kRisingColor, {0, 0, 800, Y(1.35) - 1}), 0);
    EXPECT_EQ(CountPixels(kFallingColor, {0, Y(0.95) + 2, 800, 600}), 0);
}

TEST_F(SpecialArea, PointAndFigureEndsAtAColumnOfTooManyBoxes) {
    // From 100 to 200 in boxes of 0.001 would be 100,000 marks. The column is broken off below
    // 105, and the falling one after it is not begun.
    Show(PriceChartType::PointAndFigure, BarsOfCloses({100, 200, 150}), "3", "0.001");
    EXPECT_GT(CountPixels(kRisingColor), 0);
    EXPECT_EQ(CountPixels(kRisingColor, {0, 0, 800, Y(105)}), 0);
    EXPECT_EQ(CountPixels(kFallingColor), 0);
}

TEST_F(SpecialArea, LinesAndBricksAreFilledOrFramed) {
    for (const PriceChartType type : {PriceChartType::ThreeLineBreak, PriceChartType::Renko}) {
        // The second pass feeds the same dates again and needs an empty panel.
        panel.ClearData();
        Show(type, BarsOfCloses({100, 110, 90}), "3", "10");
        EXPECT_EQ(At(0, 105), kRisingColor);
        EXPECT_EQ(At(1, 95), kFallingColor);
        EXPECT_EQ(At(1, 105), kWhite);
        Style().fallingFill = 0;
        Redraw();
        EXPECT_EQ(At(0, 105), kRisingColor);
        EXPECT_EQ(At(1, 95), kWhite);
        // Without filling, the edge at 100 keeps its colour while the middle at 95 turns white.
        EXPECT_EQ(At(1, 100), kFallingColor);
    }
}

TEST_F(SpecialArea, SwingStepsFromColumnToColumnWithoutAGap) {
    // The repeated 120 opens no column of its own, so the fall to 110 stands in slot 1. The level
    // stroke at 120 joins the two, and no pixel on its way may be white.
    Show(PriceChartType::Swing, BarsOfCloses({100, 120, 120, 110}), "", "5");
    EXPECT_EQ(At(0, 110), kRisingColor);
    EXPECT_EQ(At(1, 115), kFallingColor);
    EXPECT_EQ(CountPixels(kWhite, {X(0), Y(120), X(1), Y(120) + 1}), 0);
}

// The rising pen is two pixels wide and the falling one is one. Column 1 goes down from 130 to 110
// without passing the low of 100, so it stays thick. Column 3 falls through the waist at 110 and
// changes there: thick at 111, thin at 109. Column 4 climbs over the shoulder at 125 and changes
// back: thin at 124, thick at 126.
TEST_F(SpecialArea, KagiChangesItsPenWhereItBreaksTheWaistAndTheShoulder) {
    Show(PriceChartType::Kagi, BarsOfCloses({100, 130, 110, 125, 100, 140}), "", "5");
    const auto thickness = [&](COLORREF colour, int slot, double price) {
        return CountPixels(colour, {X(slot) - 3, Y(price), X(slot) + 4, Y(price) + 1});
    };
    EXPECT_EQ(thickness(kRisingColor, 1, 115), 2);
    EXPECT_EQ(thickness(kRisingColor, 3, 111), 2);
    EXPECT_EQ(thickness(kFallingColor, 3, 109), 1);
    EXPECT_EQ(thickness(kFallingColor, 4, 124), 1);
    EXPECT_EQ(thickness(kRisingColor, 4, 126), 2);
}

TEST_F(SpecialArea, ScrolledKagiDoesNotReachForTheFirstPriceOfAll) {
    // Only the first price is 500; the turns after it swing between 100 and 120. Once that price
    // is scrolled out, nothing may be drawn above 120.
    std::vector<double> closes{500};
    for (int turn = 0; turn < 40; ++turn)
        closes.push_back(100 + 20 * (turn % 2));
    Show(PriceChartType::Kagi, BarsOfCloses(closes), "", "5");
    panel.ShowAll(0);
    panel.SetDataSize(20);
    Redraw();
    // Without a scrolled view the check below would prove nothing.
    ASSERT_GT(panel.GetStartIndex(), 0);
    EXPECT_GT(CountPixels(kFallingColor), 0);
    for (const COLORREF colour : {kRisingColor, kFallingColor})
        EXPECT_EQ(CountPixels(colour, {0, 0, 800, Y(120) - 2}), 0);
}

TEST_F(SpecialArea, PointAndFigureLabelsStandOnWholeTicks) {
    Show(PriceChartType::Renko, BarsOfCloses({1000, 1100}), "", "10");
    // The boxes are 10 wide but the tick is 25, so 1,075 is a label and 1,090 is not.
    Prices().tickSize = 25;
    Chart().ClearScreen(Chart().memDC, kWhite);
    Chart().DrawPointAndFigureLabel();
    panel.Paint();
    EXPECT_THAT(Texts(), IsSupersetOf({"1,100", "1,075", "1,050", "1,025"}));
    EXPECT_THAT(Texts(), Not(Contains("1,000"))) << "it would leave the area";
    EXPECT_THAT(Texts(), Not(Contains("1,090")));

    // Cut to "100" or "1,0", a label would read as another number.
    Settings().rightLabelWidth = 30;
    panel.ResizeChart();
    Chart().ClearScreen(Chart().memDC, kWhite);
    Chart().DrawPointAndFigureLabel();
    panel.Paint();
    for (const DrawnText& text : host.DrawnTexts())
        EXPECT_EQ(text.shown, text.box) << text.text;
}

TEST_F(SpecialArea, PlotPutsEachBarAtItsVolumeAndCloseOnTheGrid) {
    Show(PriceChartType::Plot,
         {{DayKey(0), 100, 100, 100, 100, 0}, {DayKey(1), 120, 120, 110, 110, 1000}, {DayKey(2), 9, 130, 9, 130, 400}});
    // The volumes run from 0 to 1000, and the axis has a margin of 50, a twentieth of that range,
    // at either end.
    const auto x = [&](double volume) { return Chart().GetXPos(volume, -50, 1050); };
    EXPECT_EQ(host.Pixel(x(0), Y(100)), kRisingColor);
    EXPECT_EQ(host.Pixel(x(1000), Y(110)), kFallingColor);
    EXPECT_EQ(host.Pixel(x(400), Y(130)), kRisingColor);
    Settings().xGrid = 1;
    Redraw();
    // An upright grid line one pixel wide crosses the 3 by 3 square in three pixels. The other
    // grid is still off and cannot add to them.
    EXPECT_EQ(CountNear(Settings().xGridColor, x(0), Y(120)), 3);
}

TEST_F(SpecialArea, CounterClockCurveNamesItsEndsWithinThePlot) {
    std::vector<Bar> bars = DailyBars(60);
    // One huge volume at the end sends the curve to the far right, where the text naming that end
    // would leave the plot if it were not moved inwards.
    bars.back().volume = 1e9;
    Show(PriceChartType::CounterClock, bars, "2", "2");
    EXPECT_THAT(Texts(), IsSupersetOf({" Start:2020/01/03", " Exit:2020/03/25"}));
    const auto plotEdge = Chart().PlotRight();
    EXPECT_EQ(CountPixels(Settings().titleTextColor, {plotEdge - 20, 20, 800, 560}), 0);
    EXPECT_GT(CountPixels(RGB(255, 0, 216)), 0);
}

TEST_F(SpecialArea, ProfileRowsKnowTheirLettersAndVolume) {
    Show(PriceChartType::MarketProfile, HalfHours(20240102, {100, 101, 100, 102, 100}, {5, 1, 2, 7, 3}), "30");
    // Price 100 is met by bars 0, 2 and 4, which form a chain: 0 points to 2, 2 to 4, and -1 ends
    // it. Their blocks are the first, second and third of the row.
    EXPECT_THAT(ValuesOf(Chart().profileNextInRow), ElementsAre(2, -1, 4, -1, -1));
    EXPECT_THAT(ValuesOf(Chart().profileBlockPos), ElementsAre(1, 1, 2, 1, 3));
    // The last bar of a row holds its total, 5 + 2 + 3 = 10, and the earlier ones hold -2. The row
    // volume below is the same 10 at all three.
    EXPECT_THAT(ValuesOf(Chart().profileRowTotal), ElementsAre(-2, 1, -2, 7, 10));
    EXPECT_THAT(ValuesOf(Chart().profileRowVolume), ElementsAre(10, 1, 10, 7, 10));
    EXPECT_THAT(ValuesOf(Chart().profileRowTrades), ElementsAre(3, 1, 3, 1, 3));
    EXPECT_EQ(Chart().GetMaxBlockCnt(1, 0), 3);
    // The last argument picks rows by their length. The only row of three blocks ends at bar 4; of
    // the two rows with one block, bar 3 wins with volume 7 against 1.
    EXPECT_EQ(Chart().GetMaxVolPos(1, 0, 3), 4);
    EXPECT_EQ(Chart().GetMaxVolPos(1, 0, 1), 3);
    EXPECT_THAT(Texts(), IsSupersetOf({"A", "E", "→", "←", "Center", "Price Range", "Up bound", "2개"}));

    EXPECT_EQ(host.Pixel(Chart().PlotLeft() + 5, Y(100)), kLetterA);
    // On a daily chart the profile is not drawn, so its blocks have to vanish.
    panel.chartPeriod = ChartPeriod::Day;
    panel.Draw();
    EXPECT_EQ(CountPixels(kLetterA), 0);
}

TEST_F(SpecialArea, ProfileBlocksOfASmallTickAreFourHundredthsHighOrHoldTheirLetter) {
    // Prices 1 apart give blocks about 18 pixels high. At 20 apart the height stops at 14, which
    // still leaves room for the letter.
    for (const auto& [farPrice, height] : {std::pair{101.0, 18}, {120.0, 14}}) {
        panel.ClearData();
        Show(PriceChartType::MarketProfile, HalfHours(20240102, {100, farPrice}), "30");
        const int x = Chart().PlotLeft() + 5;
        EXPECT_NEAR(CountPixels(kLetterA, {x, 0, x + 1, 600}) + 1, height, 1) << farPrice;
    }
}

TEST_F(SpecialArea, ProfileOfAPeriodPartlyInViewShowsItsLastColumns) {
    std::vector<double> closes(30, 100);
    // Bars 0 to 8 stay at 100 and make one row of nine blocks; each later bar has a price to
    // itself.
    for (int bar = 9; bar < 30; ++bar)
        closes[bar] += bar;
    Show(PriceChartType::MarketProfile, HalfHours(20240102, closes), "30");
    Settings().barSpacing = 6;
    Chart().leftLabelWidth = 50;
    int firstBlock = 0;
    int width = 0;
    Chart().GetGrowCntNWidth(10, 0, firstBlock, width);
    // Seen from bar 10 the row is too long for the space, so its first four blocks are left out
    // and it begins with the fifth. From bar 0 it starts at its first block.
    EXPECT_EQ(firstBlock, 5);
    EXPECT_EQ(width, 15);
    Chart().GetGrowCntNWidth(0, 0, firstBlock, width);
    EXPECT_EQ(firstBlock, 1);
    EXPECT_EQ(width, 15);
}

TEST_F(SpecialArea, ProfileBlocksDoNotCoverTheNextRowAndNeedNoVolume) {
    std::vector<Bar> bars = HalfHours(20240102, {60000, 60050, 60100, 60100, 60150}, {0, 0, 0, 0, 0});
    // 20:30 is 23 half hours after 9:00, which makes the letter X, and there the colours have
    // begun again with that of A.
    bars.back().key = MakeDateTime(20240102, 203000);
    Show(PriceChartType::MarketProfile, bars, "30");
    const int x = Chart().PlotLeft() + 5;
    EXPECT_EQ(host.Pixel(x, Y(60020)), kLetterA);
    EXPECT_EQ(host.Pixel(x, Y(60150)), kLetterA) << "X takes the colour of A";
    // The fullest row is 60100 with two blocks. One block lies above it and two below, which are
    // the two counts written.
    EXPECT_THAT(Texts(), IsSupersetOf({"X", "1개", "2개"}));
}

TEST_F(SpecialArea, ProfileLettersKeepTheTitleColourWhereItCanBeRead) {
    Show(PriceChartType::MarketProfile, HalfHours(20240102, {100, 101, 102, 103, 104, 105, 106, 107}), "30");
    const auto colourOf = [&](const char* letter, COLORREF title) {
        Settings().titleTextColor = title;
        Redraw();
        for (const DrawnText& text : host.DrawnTexts())
            if (text.text == letter)
                return text.colour;
        // No check expects grey, so a letter that was not drawn fails instead of passing by
        // chance.
        return kGrey;
    };
    EXPECT_EQ(colourOf("A", kBlack), kBlack);
    EXPECT_EQ(colourOf("H", kBlack), kWhite) << "on dark red";
    EXPECT_EQ(colourOf("H", kSilver), kSilver);
    EXPECT_EQ(colourOf("D", kWhite), kBlack) << "on pale yellow";
}

TEST_F(SpecialArea, ProfileRangesKeepOffTheCentreAndTinyBlocksHaveNoLetter) {
    Show(PriceChartType::MarketProfile, HalfHours(20240102, {100, 101, 100, 99}), "30");
    // Prices from 99 to 101 on a scale of 0 to 200 make the blocks too low for a letter and push
    // the labels of centre and bounds close together.
    panel.SetPriceMinMax(static_cast<int>(ScaleMode::Fixed), 0, 200);
    for (const int inverted : {0, 1}) {
        Chart().SetInvertY(0, inverted);
        Redraw();
        EXPECT_THAT(Texts(), Not(Contains("A")));
        // The count is listed twice because the matcher needs a text of its own for each entry:
        // one block above the centre and one below.
        ASSERT_THAT(Texts(), IsSupersetOf({"Center", "Up bound", "Down bound", "1개", "1개"}));
        const auto texts = host.DrawnTexts();
        for (const DrawnText& centre : texts)
            for (const DrawnText& other : texts)
                if (&other != &centre && (centre.text == "Center" || centre.text == "Price Range")) {
                    EXPECT_TRUE(centre.shown.Intersected(other.shown).IsRectEmpty()) << other.text;
                }
    }
}

TEST_F(SpecialArea, ProfileRowsFollowTheFeedAsAFullPassWould) {
    Show(PriceChartType::MarketProfile, MinuteBars(10), "30");
    std::mt19937 random(5);
    const auto rows = [&](SChart& chart) {
        return std::vector{ValuesOf(chart.profileNextInRow), ValuesOf(chart.profileBlockPos),
                           ValuesOf(chart.profileRowTotal), ValuesOf(chart.profileRowVolume)};
    };
    for (int step = 0; step < 500; ++step) {
        ChangeAtRandom(Prices(), random);
        // This chart has lived through all the changes so far, while `fresh` sees only the bars as
        // they are now. Stopping at the first difference matters, as later steps build on the same
        // rows.
        Chart().Calc(0);
        SChart fresh(&panel, nullptr);
        fresh.AddIndex("Price", IndexKind::Price, 0);
        fresh.Calc(0);
        ASSERT_EQ(rows(Chart()), rows(fresh)) << step;
    }
}

TEST(SpecialAreaOnOddInput, DrawsItsGroundInEveryKindAndScale) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // No bars, a single one, no movement, negative prices, NaN and infinity among good values, and
    // numbers so far apart that their range swamps the small ones.
    const std::vector<double> histories[] = {
        {}, {100}, {100, 100, 100}, {-5, -50, 20, -3}, {100, kNaN, 0, kInfinity, 150, 90}, {1e300, -1e300, 1e-300, 7},
    };
    for (const PanelBounds bounds : {PanelBounds{0, 0, 300, 200}, {0, 0, 1, 1}}) {
        PanelRig rig(bounds);
        for (const std::vector<double>& closes : histories) {
            rig.panel.ClearData();
            rig.ShowBars(HalfHours(20240102, closes));
            for (const int type : {5, 6, 7, 8, 9, 10, 14, 17}) {
                rig.panel.SetChartPriceType(type);
                for (const int scale : {0, 1}) {
                    rig.Prices().priceProperty.logScale = rig.Prices().priceProperty.invertScale = scale;
                    rig.Redraw();
                    // Called for each type, not only for point and figure, so the labels must cope
                    // with whatever scale the odd prices left behind.
                    rig.panel.specialChart->DrawPointAndFigureLabel();
                    // An area of one pixel has no row 50 to look at; there the test only asks that
                    // drawing comes to an end.
                    if (bounds.width > 1) {
                        EXPECT_EQ(rig.host.Pixel(0, 50), rig.Settings().borderColor) << type;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vela::test
