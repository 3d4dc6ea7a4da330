/*
 * Feeds a chart panel a few prices and formulas and checks the lowest and highest value its area
 * then scales to. RangeOf runs the usual order: Calc, CalcMinMax, then SetMinMax for one index.
 * The result lands in the area's shared scaleMin and scaleMax, so asking for another index
 * overwrites it. Index 0 is the prices, and formulas follow in the order they are added.
 */
#include "chart/gap.h"
#include "tests/support/area_fixture.h"

namespace vela {
namespace {

// Compares to within 1e-9, because a gap is a floating-point product that need not land on the
// exact decimal.
auto Spans(double min, double max) {
    using testing::DoubleNear;
    return testing::Pair(DoubleNear(min, 1e-9), DoubleNear(max, 1e-9));
}

class ValueRanges : public AreaTest {
protected:
    std::pair<double, double> RangeOf(int n) {
        panel.Calc();
        panel.CalcMinMax();
        Area().SetMinMax(n);
        return {Area().scaleMin, Area().scaleMax};
    }
};

TEST(Gap, WidensARangeAndGivesASingleValueASpan) {
    // The gap is 5% of the span at either end, so 100 to 200 gains 5 below and above, but an edge
    // at zero stays there. A single value gets 5% of its own size, 2.5 for 50; zero gets 0.05, and
    // an empty range becomes 0 to 0.
    const std::pair<ValueRange, ValueRange> cases[] = {
        {{100, 200}, {95, 205}},  {{0, 1000}, {0, 1050}},       {{0, 0}, {-0.05, 0.05}},
        {{50, 50}, {47.5, 52.5}}, {{-50, -50}, {-52.5, -47.5}}, {{}, {0, 0}},
    };
    for (const auto& [range, expected] : cases)
        EXPECT_EQ(WithGap(range), expected) << range.min;
}

TEST_F(ValueRanges, PricesFollowTheirScaleMode) {
    Feed({10, 500});
    Feed(std::vector<double>(200, 100));
    Feed({200});
    panel.Calc();
    // At the last index the opening 10 and 500 are off screen, leaving 100 to 200; a tenth of that
    // span gives 90 to 210.
    panel.MoveToLastIndex();
    settings.gapRatio = 0.1;
    SPriceProperty& property = Prices().priceProperty;
    EXPECT_THAT(RangeOf(0), Spans(90, 210));

    property.priceScaleMode = ScaleMode::AllBars;
    // Over all bars the span is 490 and the gap 49: 10 - 49 = -39 and 500 + 49 = 549.
    EXPECT_THAT(RangeOf(0), Spans(-39, 549));

    property.priceScaleMode = ScaleMode::Fixed;
    property.priceScaleMin = 120;
    property.priceScaleMax = 130;
    Area().indices[0]->shareGroup = 0;
    AddFormula("C * 3", 0);
    EXPECT_THAT(RangeOf(1), Spans(120, 130)) << "a fixed price scale binds its whole group";
}

TEST_F(ValueRanges, TheZerosOfAHaltDoNotPullThePriceScaleDown) {
    Feed({100, 150, 150, 200});
    // The lowest traded low is 90, so a scale starting at 0 could only come from the halted bars,
    // whose closes stay at 150.
    Prices().low.SetAt(3, 90);
    for (const int halted : {1, 2})
        for (SVector* series : {&Prices().open, &Prices().high, &Prices().low})
            series->SetAt(halted, 0);
    EXPECT_THAT(RangeOf(0), Spans(90, 200));
}

TEST_F(ValueRanges, OnlyTheFirstIndexGetsAGap) {
    Feed({50, 50});
    AddFormula("C");
    AddFormula("C");
    EXPECT_THAT(RangeOf(1), Spans(47.5, 52.5));
    EXPECT_THAT(RangeOf(2), Spans(50, 50));
}

TEST_F(ValueRanges, AnIndexTakesInItsBasesAndItsBarsStandOnZero) {
    Feed({5, 10});
    AddFormula("C");
    SIndex& index = AddFormula("C");
    index.baseValue[3] = "30";
    index.baseValue[4] = "no number";
    // A base is held as text: "30" lifts the top from 10 to 30, and text that is no number is
    // passed over.
    EXPECT_THAT(RangeOf(2), Spans(5, 30));
    index.displayType[0] = IndexDisplayType::Bar;
    EXPECT_THAT(RangeOf(2), Spans(0, 30));
    index.scaleMode = ScaleMode::Symmetric;
    // The closes are mirrored to -10 to 10 before the base of 30 joins; mirroring afterwards would
    // give -30 to 30.
    EXPECT_THAT(RangeOf(2), Spans(-10, 30));
    index.scaleMode = ScaleMode::Fixed;
    index.scaleMin = -7;
    index.scaleMax = 70;
    EXPECT_THAT(RangeOf(2), Spans(-7, 70));
}

TEST_F(ValueRanges, AGroupSharesOneRangeUnlessPricesHavePriority) {
    Feed({100, 200});
    Area().indices[0]->shareGroup = 3;
    SIndex& member = AddFormula("C + 100", 3);
    // Prices of 100 to 200 and a member of 200 to 300 make 100 to 300, and 5% of that span adds 10
    // at both ends.
    EXPECT_THAT(RangeOf(0), Spans(90, 310));
    EXPECT_THAT(RangeOf(1), Spans(90, 310));
    settings.pricePriority = 1;
    EXPECT_THAT(RangeOf(1), Spans(100, 200));
    settings.pricePriority = 0;
    member.shown = 0;
    EXPECT_THAT(RangeOf(0), Spans(100, 200));
}

TEST_F(ValueRanges, SignalsGetRoomAndNoScaleOfTheirOwn) {
    Feed({100, 400});
    AddFormula("C > 0", -1, IndexKind::System);
    panel.Calc();
    panel.CalcMinMax();
    settings.barSpacing = 10;
    for (const int n : {0, 1}) {
        Area().SetMinMax(n);
        EXPECT_THAT(std::pair(Area().scaleMin, Area().scaleMax), Spans(100 - 36, 400 + 36)) << "a unit is a pixel";
    }
}

TEST_F(ValueRanges, OverlaidSymbolsShareAPercentScale) {
    Feed({100, 90, 120});
    Overlay({50, 40, 60});
    settings.percentScale = 1;
    // Measured from their first closes, the prices run from -10% to 20% and the overlay from -20%
    // to 20%. The union spans 40%, its gap is 2%, and so both get -22% to 22%: 78 to 122 around
    // 100, 39 to 61 around 50.
    EXPECT_THAT(RangeOf(0), Spans(78, 122));
    EXPECT_THAT(RangeOf(1), Spans(39, 61));
    EXPECT_THAT(std::pair(Area().percentMin, Area().percentMax), Spans(-0.22, 0.22));

    Area().SetInvertY(0, 1);
    RangeOf(1);
    EXPECT_TRUE(Area().invertScale) << "both lines must run the same way up";
}

TEST_F(ValueRanges, APlotIsLabelledOnTheRangeOfItsPoints) {
    Feed({100, 200});
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Plot));
    panel.Calc();
    panel.specialChart->SetMinMax(0);
    EXPECT_THAT(std::pair(panel.specialChart->scaleMin, panel.specialChart->scaleMax), Spans(95, 205));
}

TEST_F(ValueRanges, HitTestsGetTheRangeOnScreenUntilTheNextCalculation) {
    Feed({100, 200});
    Redraw();
    Prices().UpdateData(PriceField::High, 300);
    Area().SetMinMax(0);
    EXPECT_EQ(Area().scaleMax, 300);
    // SetMinMax sees the new high at once but leaves the range kept from Redraw alone, so it can
    // still be recalled.
    Area().RecallMinMax(0);
    EXPECT_EQ(Area().scaleMax, 200);
    panel.Calc();
    Area().RecallMinMax(0);
    EXPECT_EQ(Area().scaleMax, 300);
}

TEST_F(ValueRanges, PricesThatMultipliedFillALogScaleAndItsLabelsStayApart) {
    Feed({100, 1000, 10000, 300});
    settings.gapRatio = 0.06;
    Area().SetLogY(0, 1);
    for (const int percent : {0, 1}) {
        settings.percentScale = percent;
        Redraw();
        Area().SetMinMax(0);
        // A gap taken from the plain values would be 0.06 * 9900 = 594 and push the lower edge
        // below zero, where there is no logarithm.
        const int lowestRow = Area().GetYPos(100, Area().scaleMin, Area().scaleMax);
        EXPECT_THAT(lowestRow, testing::AllOf(testing::Gt(280), testing::Lt(310))) << percent;

        const std::vector<CRect>& labels = Area().rightLabelBoxes;
        ASSERT_GE(labels.size(), 3U);
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i].top, labels[i - 1].bottom) << percent;
    }
}

TEST_F(ValueRanges, TheLogSwitchTravelsAlongASharedAxis) {
    Feed({100, 200});
    SChart& area = Area();
    area.indices[0]->shareGroup = 0;
    AddFormula("C", 0);
    AddFormula("C").scaleMode = ScaleMode::FollowPrice;
    AddFormula("V");
    panel.Calc();
    const auto switches = [&] {
        return std::vector{area.GetLogY(0), area.GetLogY(1), area.GetLogY(2), area.GetLogY(3)};
    };

    area.SetLogY(0, 1);
    // Index 1 shares the prices' group and index 2 follows the price scale, so both switch along;
    // the volume formula keeps its own.
    EXPECT_EQ(switches(), (std::vector{1, 1, 1, 0}));
    EXPECT_TRUE(Prices().priceProperty.logScale);
    EXPECT_FALSE(area.GetInvertY(0));
    area.SetLogY(0, 0);
    area.SetLogY(3, 1);
    EXPECT_EQ(switches(), (std::vector{0, 0, 0, 1}));

    for (const int member : {1, 2}) {
        area.SetLogY(0, 0);
        area.SetLogY(member, 1);
        EXPECT_TRUE(Prices().priceProperty.logScale) << member;
    }
}

}  // namespace
}  // namespace vela
