/*
 * Draws small sets of prices as each kind of price chart and checks pixels, ink boxes and written
 * texts against rows and columns worked out from the scale. A test feeds its bars, sets the
 * spacing or the style, calls a drawing method of the area and then probes the surface with At,
 * BoxOf, Written or Shows. Candles packed several to a column are compared with a plain reference
 * painter in the same file. The last test sends extreme prices through whole redraws and checks
 * that no price ink leaves the plot.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/support/painter_fixture.h"

namespace vela {
namespace {

class PriceCharts : public PainterTest {
protected:
    void Draw(PriceChartType type) {
        // The type goes first, since Style() without an argument belongs to the type in force; the
        // colours would otherwise land in the style of the type drawn before.
        property.chartType = type;
        property.Style().risingColor = kRisingColor;
        property.Style().fallingColor = kFallingColor;
        Wipe();
        area.DrawPriceChart(0);
    }

    SPriceProperty& property = Prices().priceProperty;
};

TEST_F(PriceCharts, ACandleReachesItsHighAndLowAndItsBodyFollowsTheSpacing) {
    ShowPrices({{100, 200, 50, 150}});
    for (const int inverted : {0, 1}) {
        // The second number is how far the body reaches on each side of the centre column: one
        // column up to a spacing of 4, two at 6 and three at 8.
        for (const auto& [spacing, half] : {std::pair{2.0, 1}, {3.0, 1}, {4.0, 1}, {6.0, 2}, {8.0, 3}}) {
            SCOPED_TRACE(testing::Message() << spacing << " inverted " << inverted);
            settings.barSpacing = spacing;
            area.invertScale = inverted;
            Draw(PriceChartType::Candle);
            // An inverted scale puts the low above the high, so the top and bottom rows are sorted
            // before they are compared.
            EXPECT_EQ(BoxOf(kRisingColor), Around(0, half, std::min(Y(200), Y(50)), std::max(Y(200), Y(50))));
            // Searching from one column right of the centre leaves out the wick, so only the body
            // between open and close is measured. The box's bottom is exclusive, hence the 1 taken
            // off below.
            const CRect side = BoxOf(kRisingColor, {X(0) + 1, 0, kWidth, kAreaHeight});
            EXPECT_EQ(std::pair(side.top, side.bottom - 1), (std::pair<int, int>(std::minmax({Y(100), Y(150)}))));
        }
    }
    // Just under a spacing of 2 the body goes and one column is left for the bar.
    settings.barSpacing = 1.99;
    Draw(PriceChartType::Candle);
    EXPECT_EQ(BoxOf(kRisingColor).Width(), 1);
}

TEST_F(PriceCharts, ABarGoesByItsOpenThenByTheCloseBeforeThenKeepsTheColour) {
    ShowPrices({{90, 99, 80, 90},
                {95, 99, 80, 85},
                {85, 99, 80, 85},
                {88, 99, 80, 88},
                {88, 99, 80, 88},
                {82, 99, 80, 82},
                {81, 99, 80, 82}});
    // Slot 1 falls from 95 to 85. Slot 2 opens and closes at 85, as did the close before, so it
    // keeps falling. Slot 3 is flat at 88 but above the close of 85, so it rises, and slot 4 keeps
    // that. Slot 5 is flat at 82, below 88, and falls; slot 6 goes from 81 to 82 and rises. Slot 0
    // has no bar before it and starts as rising.
    const COLORREF expected[] = {kRisingColor, kFallingColor, kFallingColor, kRisingColor,
                                 kRisingColor, kFallingColor, kRisingColor};
    for (const auto type :
         {PriceChartType::Candle, PriceChartType::OhlcBar, PriceChartType::HlcBar, PriceChartType::EquiVolume}) {
        Draw(type);
        // The value 97 is above every open and close but below every high, so the probe meets the
        // upper part of the bar and not its body.
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_EQ(At(slot, 97), expected[slot]) << "type " << static_cast<int>(type) << " slot " << slot;
    }
    // Bar 2 was falling when drawn after bar 1. As the first visible bar it has no colour to keep,
    // and the start value, rising, applies.
    Show(10, 2);
    Draw(PriceChartType::Candle);
    EXPECT_EQ(At(0, 97), kRisingColor);
}

TEST_F(PriceCharts, EachTypeHasItsFigure) {
    ShowPrices({{100, 200, 50, 150}});
    const struct {
        PriceChartType type;
        int filled;
        // Left of the open, right of the close, the middle of the body, beside the high.
        std::array<bool, 4> inked;
    } cases[] = {
        {PriceChartType::Candle, 1, {true, true, true, false}},
        {PriceChartType::Candle, 0, {true, true, false, false}},
        {PriceChartType::OhlcBar, 1, {true, true, true, false}},
        {PriceChartType::HlcBar, 1, {false, true, true, false}},
        {PriceChartType::EquiVolume, 1, {true, true, true, true}},
        {PriceChartType::EquiVolume, 0, {true, true, false, true}},
        {PriceChartType::Renko, 1, {}},
    };
    for (const auto& [type, filled, inked] : cases) {
        property.Style(type).risingFill = filled;
        Draw(type);
        // The probes lie four columns from the centre, outside the wick, so they tell open and
        // close ticks from a body. Only the equal-volume box is also wide at the high. Renko is
        // expected to leave all four blank.
        const auto ink = [&](int dx, double value) { return dc->GetPixel(X(0) + dx, Y(value)) == kRisingColor; };
        EXPECT_EQ((std::array{ink(-4, 100), ink(4, 150), ink(0, 125), ink(4, 200)}), inked) << static_cast<int>(type);
    }
}

TEST_F(PriceCharts, SingleTradesShowAsALineUnlessTheirWidthIsTheirVolume) {
    ShowPrices({{100, 100, 100, 100}, {100, 100, 100, 100}});
    Prices().period = ChartPeriod::Tick;
    // Both bars are flat at 100, so ink five columns right of the first centre can only come from
    // a line between them or from a wide bar.
    const auto joined = [&](PriceChartType type) {
        Draw(type);
        return dc->GetPixel(X(0) + 5, Y(100)) != kWhite;
    };
    EXPECT_TRUE(joined(PriceChartType::Candle));
    EXPECT_FALSE(joined(PriceChartType::CandleVolume));
    EXPECT_FALSE(joined(PriceChartType::ZigZag));
    // For the candle the period of the price data was enough; the zigzag is joined only once the
    // panel's own period is ticks too.
    panel.chartPeriod = ChartPeriod::Tick;
    EXPECT_TRUE(joined(PriceChartType::ZigZag));
    // With a cycle of 5 a bar no longer stands for a single trade, so the candles come back.
    Prices().cycle = 5;
    EXPECT_FALSE(joined(PriceChartType::Candle));
}

TEST_F(PriceCharts, AHaltedSymbolStandsAtItsCloseInPictureMarksAndFormulas) {
    // The formula is added before the prices, so its values must follow the feed.
    const SIndex& lowest = AddFormula("Lowest(L, 2)");
    ShowPrices({{100, 120, 90, 110}, {0, 0, 0, 110}, {110, 130, 80, 100}});
    for (const auto type : {PriceChartType::Candle, PriceChartType::OhlcBar, PriceChartType::Flow}) {
        Draw(type);
        // The halted bar has zeros for open, high and low. It is drawn as flat at its close of
        // 110, which equals the close before, so it keeps the rising colour. A bar taken from the
        // raw zeros would put ink at 50.
        EXPECT_EQ(At(1, 110), kRisingColor);
        EXPECT_EQ(At(1, 50), kWhite);
    }
    settings.showHighLow = 1;
    // The lowest price is the 80 of the third bar; the zeros of the halted one do not count.
    area.DrawMinMaxPrice(0);
    EXPECT_TRUE(Shows("The Lowest 80 (01/06)"));
    // The lower of 90 and 110, because the halted bar's low is read as its close.
    EXPECT_EQ(lowest.values[0][1], 90);
}

TEST_F(PriceCharts, AShorterOverlaidSymbolIsDrawnAtItsOwnDatesToItsEnd) {
    test::Feed(panel, test::DailyBars(6));
    // The second symbol trades only on days 3 and 5 of the six on the axis. Its two bars must
    // appear in those slots, not in the first two, and the value 25 lies within their range of 10
    // to 30.
    const test::Bar overlay[] = {{test::DayKey(3), 10, 30, 10, 20, 1}, {test::DayKey(5), 10, 30, 10, 20, 1}};
    AddSymbol(overlay, 0);
    Show(10);
    area.DrawOpenLowHighCloseChart(1);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(At(slot, 25) != kWhite, slot == 3 || slot == 5) << slot;
}

TEST_F(PriceCharts, AHostDrawsSingleBarsWithItsOwnPens) {
    ShowPrices({{150, 200, 50, 100}, {100, 200, 50, 100}});
    CPen rising = CPen::Solid(kGreen);
    CPen falling = CPen::Solid(kMagenta);
    CBrush risingBrush(kGreen);
    CBrush fallingBrush(kTeal);
    CPen* current = &rising;
    // The current pen is updated by the call: the bar falls from 150 to 100, so it points to the
    // falling pen afterwards, and the body is filled with the falling brush.
    area.DrawCandle(0, 0, 4, 2, &rising, &falling, &risingBrush, &fallingBrush, 0, 1, current);
    EXPECT_EQ(current, &falling);
    EXPECT_EQ(At(4, 125), kTeal);
    // Bar 1 opens and closes at 100, the same as the close before, so its colour comes from the
    // pen that the candle call left in current.
    area.DrawLowHighClose(0, 1, 5, 2, &rising, &falling, &risingBrush, &fallingBrush, 0, 1, current);
    EXPECT_EQ(At(5, 125), kMagenta);
}

// Every bar a line on the surface, and every run of one colour in one column another.
void DrawThinBarsOneByOne(SChart& area, const SPriceData& data) {
    const auto line = [&](int x, double from, double to) {
        area.Line(area.memDC, x, area.GetYPos(from, area.scaleMin, area.scaleMax), x,
                  area.GetYPos(to, area.scaleMin, area.scaleMax));
    };
    const BarRange bars = area.panel->VisibleBars();
    bool rising = true;
    int runX = -1;
    int runLength = 0;
    ValueRange run;
    // Finishes the bars gathered for one column in one colour. A run of one bar needs nothing
    // more, since its line was drawn when the run began; a longer one gets a line over the whole
    // range of its bars.
    const auto endRun = [&] {
        if (runLength > 1)
            line(runX, run.max, run.min);
        run = {};
        runLength = 0;
    };
    for (int bar = bars.first; bar <= bars.last; ++bar) {
        // The symbol may lack a bar at this date. Such a slot is skipped and leaves the run and
        // the colour as they are.
        const int item = data.dateTime.FindDatePos(area.panel->dateAxis, bar);
        if (item < 0)
            continue;
        const double close = data.close[item];
        // A bar is measured against its open, or if it closed there against the close before. The
        // first item has none before it and falls back on its open.
        const double against = close != data.open[item] || item == 0 ? data.open[item] : data.close[item - 1];
        const bool rises = close == against ? rising : close > against;
        const int x = area.GetXCenter(bar - bars.first, bars.Count());
        if (x != runX || rises != rising) {
            // The old run has to end before the colour changes, because its closing line is drawn
            // in the colour still set.
            endRun();
            area.UseColour(rises ? kRisingColor : kFallingColor);
            line(x, data.low[item], data.high[item]);
        }
        rising = rises;
        runX = x;
        run.Include({data.low[item], data.high[item]});
        ++runLength;
    }
    // The last run has no following bar to end it.
    endRun();
}

TEST_F(PriceCharts, ThinBarsDrawnByColumnEqualThoseDrawnOneByOne) {
    test::Feed(panel, test::MinuteBars(6000));
    // A second symbol with holes in its dates, and stretches of bars that did not move.
    std::vector<test::Bar> sparse = test::MinuteBars(6000, 7);
    // The first 25 of every 90 bars open and close at the previous close, so their colour is
    // carried on from bar to bar. Their highs and lows still vary, by up to 54 above and 36 below.
    for (int i = 1; i < 6000; ++i)
        if (i % 90 < 25)
            sparse[i] = {sparse[i].key,
                         sparse[i - 1].close,
                         sparse[i - 1].close + i % 7 * 9,
                         sparse[i - 1].close - i % 5 * 9,
                         sparse[i - 1].close,
                         1};
    // Dates are removed only after the loop, which relies on 6000 entries and on entry i - 1 being
    // the bar before.
    std::erase_if(sparse, [](const test::Bar& bar) { return std::fmod(bar.key, 700) == 0; });
    AddSymbol(sparse, 0);

    // All spacings are below 2, where a bar is a single line. At 0.004 about 250 bars share one
    // column.
    for (const auto& [spacing, firstBar] : {std::pair{1.7, 5700}, {0.7, 5300}, {0.09, 13}, {0.004, 0}}) {
        Show(spacing, firstBar);
        for (int variant = 0; variant < 8; ++variant) {
            // The variant packs three switches: the symbol, the inverted scale and the logarithmic
            // scale. Variant 5 is symbol 1, not inverted, logarithmic.
            const int n = variant % 2;
            area.invertScale = variant / 2 % 2;
            area.logScale = variant / 4;
            // Some of the bars leave the surface.
            const ValueRange prices = area.GetCurPriceData(n)->GetPriceRange(firstBar * 6 / 7, 6000);
            area.scaleMin = prices.min + (prices.max - prices.min) * 0.1;
            area.scaleMax = prices.max - (prices.max - prices.min) * 0.1;
            const CBitmap plain = PictureOf([&] { DrawThinBarsOneByOne(area, *area.GetCurPriceData(n)); });
            EXPECT_TRUE(PictureOf([&] { area.DrawCandleChart(n); }).LooksLike(plain)) << spacing << " " << variant;
            // Two blank pictures would also look alike, so the reference must differ from an empty
            // surface.
            EXPECT_FALSE(PictureOf([] {}).LooksLike(plain));
        }
    }
}

TEST_F(PriceCharts, TheCloseLineChangesColourAtItsBase) {
    ShowPrices({{50, 50, 50, 50}, {200, 200, 200, 200}, {150, 150, 150, 150}});
    // The mode asks for today's open, but no such value is set yet; without a base the whole line
    // takes the rising colour.
    property.closeLineCompare = CloseLineCompare::TodayOpen;
    Draw(PriceChartType::CloseLine);
    EXPECT_EQ(At(0, 50), kRisingColor);

    Prices().SetSRLineValue(SRLine::TodayOpen, 100);
    for (const auto& [mode, base] : {std::pair{CloseLineCompare::TodayOpen, 100}, {CloseLineCompare::LastClose, 150}}) {
        property.closeLineCompare = mode;
        Draw(PriceChartType::CloseLine);
        // The box bottom is exclusive, so the rising part ends in the row just above the first
        // falling one: the two colours meet without a gap or an overlap.
        EXPECT_EQ(BoxOf(kFallingColor).top, Y(base) - 1);
        EXPECT_EQ(BoxOf(kRisingColor).bottom, Y(base) - 1);
    }
    // A mode with no meaning to the painter draws no line at all.
    property.closeLineCompare = static_cast<CloseLineCompare>(6);
    Draw(PriceChartType::CloseLine);
    EXPECT_EQ(At(0, 50), kWhite);
}

TEST_F(PriceCharts, TheZigZagJoinsTurningPointsAndTheNetHasItsAverages) {
    panel.SetChartPriceType(static_cast<int>(PriceChartType::ZigZag));
    Feed({100, 150, 200, 199, 150, 100, 150, 200, 100});
    Show(40);
    area.DrawZigZag();
    const COLORREF colour = property.Style().thirdColor;
    // The line turns at bars 2 and 5. Between them it passes bar 3 at about 167, a third of the
    // way from 200 down to 100, so that bar's own close of 199 stays white.
    EXPECT_EQ(At(2, 200), colour);
    EXPECT_EQ(At(5, 100), colour);
    EXPECT_EQ(At(3, 199), kWhite);

    panel.SetChartPriceType(static_cast<int>(PriceChartType::MultiAverage));
    Show(40);
    area.DrawRainbow(0);
    const SIndex& shortest = Prices().multiAverages[0];
    EXPECT_EQ(At(7, shortest.values[0][7]), shortest.lineColor[0]);
}

TEST_F(PriceCharts, VolumeRowsAreAsLongAsTheirShareAndCarryIt) {
    panel.SetChartPriceType(static_cast<int>(PriceChartType::VolumeAtPrice));
    // Three rows split the range from 30 to 300 into steps of 90, starting at 30, 120 and 210. The
    // volumes of 3000 and 1000 fall into the first and the last.
    property.Style().options[0].value = "3";
    for (const auto& [close, volume] : {std::pair{30.0, 3000.0}, {300.0, 1000.0}})
        test::Feed(panel, {test::DayKey(Prices().GetBarCount()), close, close, close, close, volume});
    Show(10);
    area.DrawVolumeAtPrice(0);

    const auto rowAt = [&](double price) {
        return BoxOf(property.Style().thirdColor, {0, Y(price), kWidth, Y(price) + 1});
    };
    // The fullest row sets the length. The last holds a third of its volume and ends near 1 + 513
    // / 3 = 172, and the empty middle row ends at column 1 but still carries its text.
    EXPECT_EQ(rowAt(40).right, 514);
    EXPECT_EQ(rowAt(130).right, 1);
    EXPECT_NEAR(rowAt(220).right, 172, 1);
    EXPECT_EQ(Written("3,000(75.0%)").box.right, 510);
    EXPECT_TRUE(Shows("0(0.0%)"));
}

TEST_F(PriceCharts, TheExtremesAreLabelledOnTheSideThatHasRoom) {
    settings.showHighLow = 1;
    ShowPrices({{100, 200, 90, 150}, {100, 160, 90, 150}, {100, 160, 50, 150}}, 150);
    area.DrawMinMaxPrice(0);
    const DrawnText high = Written("The Highest 200 (01/02)");
    const DrawnText low = Written("The Lowest 50 (01/06)");
    EXPECT_EQ(high.colour, kRed);
    // The highest bar is the first, so its label runs to the right from the next slot; the lowest
    // is the last bar, and its label ends to the left of that bar.
    EXPECT_EQ(high.box.left, area.GetXStart(1, 3) + 14);
    EXPECT_EQ(high.box.top, ToPixel(Y(200) - 0.15 * high.box.Height()));
    EXPECT_EQ(low.colour, kBlue);
    EXPECT_EQ(low.box.right, area.GetXStart(2, 3) - 19);
    EXPECT_EQ(low.box.top, ToPixel(Y(50) - 0.65 * low.box.Height()));
}

TEST_F(PriceCharts, ACorporateActionStandsAboveItsBarOrHangsBelowNearTheTop) {
    ShowPrices({{100, 200, 90, 150}, {100, 160, 90, 150}, {280, 299, 270, 290}}, 150);
    // Kind 3 combines two events, and both names are written with one rate, rounded to 12.34.
    // There are only three bars, so the entry for bar 7 must be left out.
    Prices().eventBars = {1, 2, 7};
    Prices().eventKinds = {3, 64, 32};
    Prices().eventRates = {12.344, -50, 1};
    area.DrawPriceChart(0);
    EXPECT_EQ(Written("Ex-Rights,Ex-dividend(12.34%)").box.bottom, Y(160) - 23);
    // Bar 2 has its high of 299 close to the top, so its label goes below the low of 270, at the
    // same distance of 23 rows.
    EXPECT_EQ(Written("Reduction of Capital(-50.00%)").box.top, Y(270) + 23);
    EXPECT_EQ(dc->GetPixel(X(1), Y(160) - 3), kRed);
    EXPECT_FALSE(Shows("Merger(1.00%)"));
}

TEST_F(PriceCharts, SupportLinesNeedAValueAndTheirSwitch) {
    ShowAxis(3);
    SSRLines& lines = Prices().srLines.emplace();
    lines[SRLine::User1] = {.value = 100, .shown = 1, .color = kGreen};
    lines[SRLine::User2] = {.value = 0, .shown = 1, .color = kTeal};
    lines[SRLine::User3] = {.value = 200, .shown = 0, .color = kTeal};
    area.DrawSRLines(0);
    // The search stops at the line's own row, because the label in the same colour starts two rows
    // below it.
    EXPECT_EQ(BoxOf(kGreen, {0, 0, kWidth, Y(100) + 1}), CRect(0, Y(100), kWidth - kStrip, Y(100) + 1));
    EXPECT_EQ(Written("User specified value 1 100").box.TopLeft(), CPoint(2, Y(100) + 2));
    EXPECT_TRUE(BoxOf(kTeal).IsRectEmpty());
    // Without names the value is still written, together with the space that separated the two.
    lines.showNames = 0;
    area.DrawSRLines(0);
    EXPECT_TRUE(Shows(" 100"));
}

TEST_F(PriceCharts, SelectionSquaresThinOutAndUndoThemselves) {
    Feed(std::vector(16, 100.0));
    // From bar 0 there are 16 bars in view and every second one gets a square; from bar 1 there
    // are 15 and each gets one.
    for (const auto& [firstBar, step] : {std::pair{0, 2}, {1, 1}}) {
        Show(10, firstBar);
        area.DrawSelectClose(0);
        for (int slot = 0; slot < 15; ++slot)
            EXPECT_EQ(At(slot, 100), slot % step == 0 ? kBlack : kWhite) << slot;
        // Drawing the same squares again removes them, so calls must come in pairs with nothing
        // scrolled in between.
        area.DrawSelectClose(0);
        EXPECT_TRUE(BoxOf(kBlack).IsRectEmpty());
    }
}

TEST(OddPrices, LeaveEveryTypeAndScaleInsideItsPlot) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // No bars, one bar, no movement, values at or below zero, values that are not finite, and a
    // range too wide to subtract carelessly.
    const std::vector<double> feeds[] = {
        {}, {5}, {5, 5, 5}, {-5, -9, 0, 3}, {5, kNaN, 7, kInfinity, 6, -kInfinity}, {1e-300, 1e300, -1e300}};
    for (const std::vector<double>& closes : feeds) {
        test::PanelRig rig({0, 0, 240, 160});
        rig.ShowBars(test::BarsOfCloses(closes));
        for (const char* name : {"Ichimku_Indicator", "Trade Volume", "RSI"})
            rig.AddIndex(name, 0);
        // The strip right of the plot is searched for the price colours below, so the mark of the
        // last value is kept out of it.
        rig.Settings().showLastValue = 0;
        rig.Area(0).selectedIndex = 0;
        for (int type = 0; type < kPriceChartTypeCount; ++type) {
            if (IsSpecial(static_cast<PriceChartType>(type)))
                continue;
            rig.panel.SetChartPriceType(type);
            for (const int flag : {0, 1}) {
                rig.Area(0).SetLogY(0, flag);
                rig.Area(0).SetInvertY(0, flag);
                rig.Redraw();
                const CRect strip(rig.Area(0).PlotRight(), 0, 240, 160);
                EXPECT_EQ(rig.CountPixels(kRisingColor, strip) + rig.CountPixels(kFallingColor, strip), 0) << type;
            }
        }
        // Nothing is checked after this: a panel of one pixel only has to get through resizing and
        // drawing.
        rig.panel.SetChartPriceType(0);
        rig.panel.SetBounds(0, 0, 1, 1);
        rig.panel.ResizeChart();
        rig.Redraw();
    }
}

}  // namespace
}  // namespace vela
