/*
 * Checks the arithmetic between bars and columns and between values and rows. BarScale and
 * ValueScale are tested alone with plain numbers; the Coordinates tests then ask a real area,
 * where label width, margin and title shift the plot. Most tests go both ways, from slot or value
 * to pixel and back, as drawing and mouse hits have to agree.
 */
#include "chart/scales.h"

#include <cmath>

#include "tests/support/area_fixture.h"

namespace vela {
namespace {

TEST(BarScale, BodyLeavesAGapBetweenWideBars) {
    // From a spacing of 4 two columns are kept free, so 6 gives 4. A spacing of 3 is filled
    // completely, and the body is never thinner than one column.
    for (const auto& [spacing, body] : {std::pair{6.0, 4}, {4.0, 2}, {3.0, 3}, {0.5, 1}})
        EXPECT_EQ(BarScale(0, spacing).BodyWidth(0), body) << spacing;
}

TEST(BarScale, VariableWidthsShareThePlotByTheirRatios) {
    const SVector widths{1, 3, 2, 2};
    const SVector starts{0, 1, 4, 6};
    BarWidths bars{&starts, &widths, 2.0, 0, 4, 1.0, 100};
    // The widths add up to 8 and the mean of 2 is added, so 10 units share 100 pixels. The total
    // of 1.0 given above is only there until this line replaces it.
    bars.visibleTotal = VisibleTotalOf(bars, 3);
    EXPECT_EQ(bars.visibleTotal, 10.0) << "one bar of the mean width stays free";

    const BarScale scale(41, bars);
    // Each unit is 10 pixels: slot 2 starts after 1 + 3 units, at 41 + 40 = 81.
    for (const auto& [slot, start] : {std::pair{0, 41}, {1, 51}, {2, 81}, {3, 101}, {4, 121}})
        EXPECT_EQ(scale.Start(slot), start) << slot;
    EXPECT_EQ(scale.Centre(1), 66);
    EXPECT_EQ(scale.BodyWidth(1), 28);
    // Columns left of the plot go to the first slot and those far to the right to slot 4, the free
    // place after the last bar. Column 80 is still slot 1, as slot 2 starts at 81.
    for (const auto& [x, slot] : {std::pair{5, 0}, {40, 0}, {45, 0}, {80, 1}, {110, 3}, {500, 4}})
        EXPECT_EQ(scale.SlotAt(x), slot) << x;
}

TEST(BarScale, EveryColumnBetweenVariableBarsBelongsToOneOfThem) {
    SVector widths;
    SVector starts;
    for (int bar = 0; bar < 50; ++bar) {
        // The start is added before the bar's own width, so it sums the widths of the bars before
        // it.
        starts.Add(starts.Last() + widths.Last());
        widths.Add(1 + bar * 7 % 5);
    }
    // The widths run through 1 to 5 ten times, which makes 150; with the mean of 3 the total is
    // 153. Dividing 437 pixels by it gives no whole number, so the starts need rounding.
    const BarScale scale(1, BarWidths{&starts, &widths, 3.0, 0, 50, 153.0, 437});
    for (int x = 1; x < scale.Start(49); ++x) {
        EXPECT_LE(scale.Start(scale.SlotAt(x)), x);
        EXPECT_GE(scale.Start(scale.SlotAt(x) + 1), x);
    }
}

// The value of a row is that of its centre, which Y puts back on that row, whichever way the scale runs.
TEST(ValueScale, RowsAndTheirValuesInvertEachOther) {
    for (const double min : {0.5, -3.0, 20.0, 122000.0}) {
        for (const ScaleStyle style :
             {ScaleStyle{}, {.log = true}, {.inverted = true}, {.log = true, .inverted = true}}) {
            const double max = min < 1000 ? 90.0 : 131000.0;
            const ValueScale scale(min, max, 16, 117, style);
            for (int y = 16; y < 16 + 117; ++y) {
                const double value = scale.ValueAt(y);
                ASSERT_EQ(scale.Y(value), y) << min << ' ' << style.log << style.inverted;
                // The row's two edges swap order on an inverted scale, hence the min and max
                // below.
                const double top = scale.ValueAtPosition(y);
                const double bottom = scale.ValueAtPosition(y + 1);
                EXPECT_GT(value, std::min(top, bottom)) << y;
                EXPECT_LT(value, std::max(top, bottom)) << y;
                EXPECT_GE(value, min) << y;
                EXPECT_LE(value, max) << y;
            }
        }
    }
    // On a logarithmic scale 10 is halfway between 1 and 100, so it lands midway between rows 16
    // and 116.
    EXPECT_EQ(ValueScale(1, 100, 16, 101, {.log = true}).Y(10), 66);
}

TEST(ValueScale, HasARowForAnything) {
    const ValueScale flat(5, 5, 16, 100);
    // A scale without a range cannot divide by it and gives fixed answers instead.
    EXPECT_EQ(flat.Y(7), 1);
    EXPECT_EQ(flat.ValueAt(50), 1.0);
    const ValueScale scale(100, 200, 16, 100);
    // Values far outside are held at the pixel limits, with smaller values downwards, and a value
    // that is not a number gets row 0.
    EXPECT_EQ(scale.Y(-1e300), kMaxPixel);
    EXPECT_EQ(scale.Y(INFINITY), -kMaxPixel);
    EXPECT_EQ(scale.Y(NAN), 0);
}

using Coordinates = AreaTest;

TEST_F(Coordinates, BarsStartRightOfTheLabelsAndTheMargin) {
    SChart& area = Area();
    settings.barSpacing = 6;
    area.leftLabelWidth = 40;
    // The first bar starts one column after the 40 of the labels. Column 106 is 65 further on,
    // which is slot 10 at six columns each, with its centre at 104.
    EXPECT_EQ(area.GetXStart(0, 120), 41);
    EXPECT_EQ(area.GetXCenter(0, 120), 44);
    EXPECT_EQ(area.GetXStart(10, 120), 101);
    EXPECT_EQ(area.GetX2Pos(106, 120), 10);
    EXPECT_EQ(area.GetX2Pos(3, 120), 0);
    EXPECT_EQ(area.GetX2Pos2X(106, 120), 104);
    // Unlike GetX2Pos this does not stop at slot 0: column 29 is two slots to the left, and its
    // centre is 32.
    EXPECT_EQ(area.GetX2Pos2X(29, 120), 32);

    panel.leftMargin = 10;
    EXPECT_EQ(area.GetXStart(0, 120), 51);
    EXPECT_EQ(area.GetChartWidth(), kWidth - kStrip - 52);
    EXPECT_EQ(area.GetXPos(15, 10, 20), 50 + area.GetChartWidth() / 2);
}

TEST_F(Coordinates, ValuesFillThePlotBelowTheTitle) {
    SChart& area = Area();
    area.SetBounds(0, 0, kWidth, 117);
    for (const auto& [value, row] : {std::pair{200, 16}, {150, 66}, {100, 116}}) {
        area.invertScale = 0;
        EXPECT_EQ(area.GetYPos(value, 100, 200), row);
        // A row is a value wide here, and reads as its centre.
        EXPECT_DOUBLE_EQ(area.GetPos2Y(row, 100, 200), value - 0.5);
        area.invertScale = 1;
        // Inverting mirrors the plot's rows 16 to 116, so a row becomes 132 minus itself.
        EXPECT_EQ(area.GetYPos(value, 100, 200), 132 - row);
        EXPECT_DOUBLE_EQ(area.GetPos2Y(132 - row, 100, 200), value + 0.5);
    }
}

TEST_F(Coordinates, FindTheFirstElementOfADatedSeries) {
    const SVector axis{11, 12, 13, 14, 15};
    SVector shifted;
    shifted.SetSize(5 + 26);
    const auto find = [&](const SVector& dates, const SVector& values, int start) {
        // The start values of -9 are no valid positions, so an output that was not written shows
        // up.
        std::pair found{-9, -9};
        Area().GetXIndexWithDate(axis, dates, values, start, found.first, found.second);
        return found;
    };
    const SVector sparse{11, 14};
    EXPECT_EQ(find(axis, axis, 2), std::pair(2, 2));
    // Bar 1 has the date 12, and the next element of the series is that of 14, at bar 3. From bar
    // 4 no later element exists, and the last one is returned.
    EXPECT_EQ(find(sparse, sparse, 1), std::pair(3, 1));
    EXPECT_EQ(find(sparse, sparse, 4), std::pair(3, 1));
    EXPECT_EQ(find(axis, shifted, 3), std::pair(3, 3));
    EXPECT_EQ(find(axis, shifted, 4), std::pair(4, 5));
    EXPECT_EQ(find(axis, shifted, 40), std::pair(40, 31));
}

}  // namespace
}  // namespace vela
