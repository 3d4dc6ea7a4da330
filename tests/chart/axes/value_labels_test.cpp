/*
 * Checks the texts, ticks and colours in the strips beside the plot: the labels of the value axis
 * first, then the box of the last value. The tests feed closes into a panel, change settings,
 * redraw, and then read back the recorded texts with their boxes, or single pixels. ValueLabels
 * switches the last value off and LastValue switches the axis labels off, so that each sees its
 * own texts alone unless a test turns the other on. Expected texts stand in the order in which
 * they were drawn.
 */
#include "chart/axes/value_axis.h"
#include "tests/support/area_fixture.h"

namespace vela {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

TEST(ValueSteps, AreRoundAndAtMostForty) {
    // Five intervals of 0 to 1,000 give 200; a range that is too narrow, or no intervals at all,
    // gives no step and not a step of zero.
    EXPECT_EQ(LabelStep({0, 1000}, 5), 200);
    EXPECT_EQ(LabelStep({1, 1.00009}, 5), std::nullopt);
    EXPECT_EQ(LabelStep({0, 1000}, 0), std::nullopt);
    EXPECT_EQ(StepInTicks(120, 50, 1), 100);
    EXPECT_EQ(StepInTicks(20, 50, 5), 5);
    // The comparison is exact: in doubles 3 * 0.1 is 0.30000000000000004, which does not equal the
    // 0.3 expected here.
    EXPECT_THAT(MultiplesDown(0.31, 0, 0.1), ElementsAre(0.3, 0.2, 0.1, 0));
    // Steps of 1 from 0 to 1,000 would make 1,001 values; the list ends at forty.
    EXPECT_EQ(MultiplesUp(0, 1000, 1).size(), 40U);
}

// Three intervals, on which a unit of 1,000 .. 1,300 is a pixel.
class ValueLabels : public AreaTest {
protected:
    ValueLabels() {
        settings.maxYGridCount = 3;
        settings.showLastValue = 0;
    }
    // Gives the middle row of the first label with this text, or -1 if there is none, which
    // matches no row of the area.
    int RowOf(const std::string& label) {
        for (const DrawnText& text : DrawnIn(kRightStrip))
            if (text.text == label)
                return text.box.top + text.box.Height() / 2;
        return -1;
    }
};

TEST_F(ValueLabels, StandBesideTheirTickAndGridLine) {
    Feed({1000, 1300});
    settings.showLeftLabel = 1;
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("1,300", "1,200", "1,100")) << "1,000 would leave the area";
    EXPECT_EQ(TextsIn(kLeftStrip), TextsIn(kRightStrip));
    EXPECT_EQ(DrawnIn(kLeftStrip)[0].box.right, kStrip - 7);
    // The high of 1,300 lies on row 16, so 1,200 lies 100 pixels lower.
    EXPECT_EQ(RowOf("1,200"), 116);
    EXPECT_EQ(host.Pixel(300, 116), settings.yGridColor);

    const auto tickLength = [&](int y) {
        int length = 0;
        // Counts axis-coloured pixels from the inner edge of the right strip outwards. A labelled
        // tick has 7, as many as the left strip keeps free beside its labels, and the small tick
        // 20 units below has 3.
        while (host.Pixel(kWidth - kStrip + length, y) == settings.axisColor)
            ++length;
        return length;
    };
    EXPECT_EQ(tickLength(116), 7);
    EXPECT_EQ(tickLength(136), 3);
    EXPECT_EQ(tickLength(137), 0);
}

TEST_F(ValueLabels, PricesAreLabelledOnWholeTicks) {
    Feed({100.4, 101.6});
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("101"));
    // The range of 1.2 covers 300 pixels from row 16 down, and 101 lies 0.6 below the high: 16 +
    // 150 = 166.
    EXPECT_NEAR(RowOf("101"), 166, 1);
}

TEST_F(ValueLabels, AreShortenedRatherThanCut) {
    Feed({10e9, 11.5e9});
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), Contains("10,500M"));
}

TEST_F(ValueLabels, GiveWayToTheLastValue) {
    Feed({1000, 1300, 1207});
    settings.showLastValue = 1;
    Redraw();
    // 1,207 lies on row 109 and 1,200 on row 116, too close for both texts, so the axis label is
    // the one left out.
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("1,300", "1,100", "1,207"));
}

TEST_F(ValueLabels, FollowTheNotationOfTheirIndex) {
    Feed({110, 111.5});
    Prices().priceProperty.fraction128 = 1;
    Redraw();
    // Three intervals of 110 to 111.5 make steps of a half, which this notation writes as '160.
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("111'160", "111'000", "110'160"));

    Area().AddIndex("Mine", IndexKind::User, 0);
    SIndex& mine = *Area().indices[1];
    mine.values[0] = {1000, 4000};
    mine.valueDecimals = 3;
    mine.valueComma = 0;
    Area().rightLabelIndex = 1;
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), Contains("2000.000"));
}

TEST_F(ValueLabels, APercentageLiesWhereItsPriceDoes) {
    Feed({100, 50, 400});
    settings.percentScale = 1;
    for (const int log : {0, 1}) {
        Area().SetLogY(0, log);
        Redraw();
        // The scale limits stay prices under percentScale, so a price converts directly. The base
        // is the first close, 100, which puts 100% on the row of 200.
        const auto rowOfPrice = [&](double price) { return Area().GetYPos(price, Area().scaleMin, Area().scaleMax); };
        EXPECT_EQ(RowOf("100%"), rowOfPrice(200)) << log;
        EXPECT_EQ(host.Pixel(300, rowOfPrice(100)), kRed) << log;
    }
}

TEST_F(ValueLabels, FallBackToAnIndexThatShows) {
    Feed({1000, 1300});
    AddFormula("C * 2");
    SIndex& last = AddFormula("C * 3");
    Area().rightLabelIndex = 5;
    Redraw();
    // Drawing writes the corrected number back: 5 is beyond the three indices, so the last one
    // takes over, and after that the one index still shown.
    EXPECT_EQ(Area().rightLabelIndex, 2);

    last.shown = Area().indices[0]->shown = 0;
    Redraw();
    EXPECT_EQ(Area().rightLabelIndex, 1);
    Area().indices[1]->shown = 0;
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), IsEmpty());
}

TEST_F(ValueLabels, KeepClearOfTheCaption) {
    Feed({1000, 1300});
    Area().showCaption = 1;
    Area().indices[0]->caption = "won";
    Redraw();
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("won", "1,200", "1,100"));
}

TEST_F(ValueLabels, VolumeAtPriceLabelsItsRowsOnTheLeft) {
    Feed({1000, 1300});
    settings.showLeftLabel = 1;
    Prices().priceProperty.chartType = PriceChartType::VolumeAtPrice;
    Redraw();
    Prices().priceProperty.Style().options[0].value = "4";
    Redraw();
    // Four rows divide 300 into steps of 75, each labelled with its upper price; the low of 1,000
    // gets no label.
    EXPECT_THAT(TextsIn(kLeftStrip), ElementsAre("1,300.00", "1,225.00", "1,150.00", "1,075.00"));
}

TEST_F(ValueLabels, AHostCanLabelASeriesOfItsOwn) {
    Feed({1, 2000});
    Redraw();
    // Both methods get a range of their own, 300 to 600. The area's data runs from 1 to 2,000, so
    // a label taken from its scale would fail the pattern. Each also accepts an empty list, hence
    // the check on the count.
    for (const auto draw : {&SChart::DrawLabelMinMax, &SChart::DrawHorizontalGridMinMax}) {
        Area().DrawGround();
        (Area().*draw)({300, 600});
        panel.Paint();
        EXPECT_THAT(TextsIn(kRightStrip), Each(MatchesRegex("[3-6]00(\\.0+)?")));
        // The lowest label of the series' own range would reach below the area.
        EXPECT_GE(TextsIn(kRightStrip).size(), 3U);
        for (const DrawnText& text : DrawnIn(kRightStrip))
            EXPECT_TRUE(text.shown == text.box && text.box.bottom <= kAreaHeight) << text.text;
    }
}

// The value that a label reads as: "1,014K" is 1,014,000, and "12.5%" an eighth above the base price.
double ReadAs(std::string text, double basePrice) {
    // Commas have to go first, because std::stod stops at the first character that is not part of
    // a number and would read "1,014" as 1.
    std::erase(text, ',');
    double factor = 1;
    for (const auto& [suffix, size] : {std::pair{'K', 1e3}, {'M', 1e6}, {'B', 1e9}})
        if (text.ends_with(suffix)) {
            factor = size;
            text.pop_back();
        }
    if (text.ends_with('%')) {
        text.pop_back();
        // With a base price of 200, "-25%" reads as 0.75 * 200 = 150.
        return (std::stod(text) / 100 + 1) * basePrice;
    }
    return std::stod(text) * factor;
}

// OfAFormula and Shared label the strips by a second index instead of the prices: the first by the
// negated closes on a scale of their own, the second by closes times 1.01 in one share group with
// the prices.
enum class Axis { Plain, Log, Inverted, Percent, OfAFormula, Shared };

TEST_F(ValueLabels, AreDrawnWholeAndReadAsTheValueOfTheirRowOrNotAtAll) {
    // Wide enough for "1,030K" from seven digits on, for "-1,500K" from eight.
    const struct {
        int digits;
        std::vector<double> closes;
        Axis axis;
        // An empty list means that no label may appear. For 1,030,000 a short "1M" would fit five
        // digits, but it reads 30,000 too low on an axis that spans 40,000.
        std::vector<std::string> right;
    } cases[] = {
        {5, {990'000, 1'030'000}, Axis::Plain, {}},
        {7, {990'000, 1'030'000}, Axis::Plain, {"1,030K", "1,020K", "1,010K", "1,000K"}},
        {5, {990'000, 1'030'000}, Axis::Log, {}},
        {5, {990'000, 1'030'000}, Axis::Inverted, {}},
        {5, {990'000, 1'030'000}, Axis::Shared, {}},
        {4, {100, 2'000}, Axis::Percent, {"0%"}},
        {3, {1'500'000, 1'700'000}, Axis::OfAFormula, {}},
        {8, {1'500'000, 1'700'000}, Axis::OfAFormula, {"-1,500K", "-1,600K", "-1,700K"}},
        {8, {125'000'000'000, 125'400'000'000}, Axis::Plain, {}},
        {11, {1'000, 1'300}, Axis::Plain, {"1,300", "1,200", "1,100"}},
        {2, {1'000, 1'300}, Axis::Plain, {}},
    };
    settings.showLeftLabel = 1;
    for (const auto& [digits, closes, axis, right] : cases) {
        const std::string name = std::to_string(digits) + " digits, " + std::to_string(closes[0]) + ", axis " +
                                 std::to_string(static_cast<int>(axis));
        panel.ClearPriceData(0);
        Feed(closes);
        settings.leftLabelDigits = settings.rightLabelDigits = digits;
        settings.percentScale = axis == Axis::Percent;
        Area().SetLogY(0, axis == Axis::Log);
        Area().SetInvertY(0, axis == Axis::Inverted);
        if (axis == Axis::OfAFormula || axis == Axis::Shared) {
            SIndex& formula = AddFormula(axis == Axis::Shared ? "C * 1.01" : "C * -1", 0);
            Area().indices[0]->shareGroup = axis == Axis::Shared ? 0 : -1;
            formula.shareGroup = axis == Axis::Shared ? 0 : -1;
            Area().leftLabelIndex = Area().rightLabelIndex = 1;
        }
        // The strip width follows from the digits set above and the plot from the strip width, so
        // both are renewed, in this order, before drawing.
        panel.SetLabelWidth();
        panel.ResizeChart();
        Redraw();

        SChart& area = Area();
        const CRect strips[] = {{0, 0, area.PlotLeft(), kAreaHeight}, {area.PlotRight(), 0, kWidth, kAreaHeight}};
        const double base = panel.GetPriceBaseData(&Prices());
        // Read after the redraw, which may have replaced a number that cannot be labelled.
        const int labelled = area.rightLabelIndex;
        // The scale limits belong to the index set last, so the labelled one is set again before
        // rows are computed from them.
        area.SetMinMax(labelled);
        for (const CRect& strip : strips)
            for (const DrawnText& text : DrawnIn({strip.left, -20, strip.right, kAreaHeight})) {
                EXPECT_EQ(text.shown, text.box) << name << ": " << text.text;
                EXPECT_EQ(text.box.Intersected(strip), text.box) << name << ": " << text.text;
                const double value = ReadAs(text.text, base);
                const int row = area.GetYPos(value, area.scaleMin, area.scaleMax);
                EXPECT_NEAR(text.box.top + text.box.Height() / 2, row, 2) << name << ": " << text.text;
            }
        for (const DrawnText& text : DrawnIn({0, kAreaHeight, kWidth, kAreaHeight + kFooterHeight})) {
            EXPECT_EQ(text.shown, text.box) << name << ": " << text.text;
            EXPECT_GE(text.box.left, 0) << name << ": " << text.text;
            EXPECT_LE(text.box.right, kWidth) << name << ": " << text.text;
        }
        EXPECT_EQ(TextsIn({area.PlotRight(), -20, kWidth, kAreaHeight}), right) << name;
        // The panel is shared by all cases, so the formula and the label numbers must not reach
        // the next one.
        if (area.indexCount > 1)
            area.DeleteIndex(1);
        area.leftLabelIndex = area.rightLabelIndex = 0;
    }
}

class LastValue : public AreaTest {
protected:
    LastValue() {
        settings.maxYGridCount = 0;
        settings.gapRatio = 0.2;
    }
    // Samples the ground of the first text in the strip, near the right edge and just below the
    // top of its box; at() throws if nothing was drawn.
    COLORREF BoxColour() { return host.Pixel(kWidth - 5, DrawnIn(kRightStrip).at(0).box.top + 2); }
};

TEST_F(LastValue, TakesTheColourOfTheLastMove) {
    const auto repeated = [](std::vector<double> closes) {
        // Pads to 100 bars with the last close, so the last move lies far back: 100, 200, 150, 150
        // and so on still counts as falling. Needs at least one close.
        closes.resize(100, closes.back());
        return closes;
    };
    const std::pair<std::vector<double>, COLORREF> cases[] = {
        {{100, 200}, kRisingColor},
        {{100, 200, 150}, kFallingColor},
        {repeated({100, 200, 150}), kFallingColor},
        {repeated({200, 100, 150}), kRisingColor},
        {{150, 150}, kRisingColor},
    };
    for (const auto& [closes, colour] : cases) {
        panel.ClearPriceData(0);
        Feed(closes);
        Redraw();
        EXPECT_EQ(BoxColour(), colour) << closes.size();
    }
}

TEST_F(LastValue, CanGoByTheReferencePrice) {
    Feed({100, 150});
    Prices().SetSRLineValue(SRLine::PreviousClose, 200);
    Prices().srLines->enabled = 0;
    settings.compareWithReference = settings.showLastValueChange = 1;
    Redraw();
    // The last move was upwards, but against the reference of 200 the close of 150 is down by 50 /
    // 200, or 25 percent.
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("150", "-25.0       "));
    EXPECT_EQ(BoxColour(), kFallingColor);
}

TEST_F(LastValue, IsThatOfTheViewOrOfTheDataAndNeverLeavesTheArea) {
    Feed({100});
    Feed(std::vector<double>(300, 200));
    Feed({150});
    panel.Calc();
    panel.SetScrollPos(0);
    panel.Draw();
    // Scrolled to the start, the view ends on one of the 300 bars at 200; the last of the 302
    // bars, at 150, lies outside it.
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("200"));
    settings.lastValueOfLastBar = 1;
    panel.Draw();
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("150"));

    Area().SetBounds(0, 150, kWidth, 150);
    // The updated bar is out of view, where closes run from 100 to 200, so 300 has no row in the
    // area. The area now starts at row 150, which leaves room above it where a stray label would
    // show.
    Prices().UpdateData(PriceField::Close, 300);
    panel.ClearScreen();
    panel.Draw();
    EXPECT_THAT(TextsIn(kRightStrip), Not(Contains("300")));
}

TEST_F(LastValue, IsShortenedRatherThanCutAndNeverShownAsAnother) {
    const struct {
        int strip;
        double close;
        double tick;
        std::vector<std::string> texts;
    } cases[] = {
        {kStrip, 123'456'789'012.0, 1, {"123B"}},
        {kStrip + 20, 123'456'789'012.0, 1, {"123,457M"}},
        {kStrip + 40, 123'456'789'012.0, 1, {"123,456,789K"}},
        {kStrip, 1e308, 1, {}},
        // In a unit that fits, these round to nothing or lose their leading digit.
        {kStrip - 30, 98'765.0, 1, {}},
        {kStrip - 30, -1'234'567.0, 1, {}},
        {kStrip - 30, 7.5, 0.01, {}},
        {kStrip - 20, 123.45, 0.01, {}},
        {kStrip - 20, 1'600'000.0, 1, {}},
    };
    for (const auto& [strip, close, tick, texts] : cases) {
        settings.rightLabelWidth = strip;
        panel.ResizeChart();
        panel.ClearPriceData(0);
        // The tick size stays with the panel, so each case sets its own.
        panel.SetTickSize(0, tick);
        Feed({close, close});
        Redraw();
        const CRect shownStrip(kWidth - strip, -20, kWidth, kAreaHeight);
        EXPECT_EQ(TextsIn(shownStrip), texts) << strip << " " << close;
        for (const DrawnText& text : DrawnIn(shownStrip))
            EXPECT_EQ(text.shown, text.box) << text.text;
    }
}

TEST_F(LastValue, RangeLinesCompareLowHighAndClose) {
    Feed({100, 200, 150});
    SPriceProperty& property = Prices().priceProperty;
    property.showLH = property.showLC = property.showHC = 1;
    Redraw();
    // Each change is a percentage of the first value named: low 100 to high 200 is 100, low 100 to
    // close 150 is 50, and high 200 to close 150 is -25.
    EXPECT_THAT(TextsIn(kRightStrip), ElementsAre("LH:100.00", "LC:50.00", "HC:-25.00", "150"));

    // Cut, "LH:100.00" would read as "LH:100"; the change's trailing blanks may go.
    settings.showLastValueChange = 1;
    settings.rightLabelWidth = 45;
    panel.ResizeChart();
    Redraw();
    EXPECT_THAT(TextsIn({kWidth - 45, -20, kWidth, kAreaHeight}), ElementsAre("150", "0.0       "));
}

}  // namespace
}  // namespace vela
