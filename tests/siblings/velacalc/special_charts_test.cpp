#include <veladraw/velacalc/calc.h>
#include <veladraw/velacalc/price_data.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "siblings/velacalc/special/columns.h"
#include "tests/support/bar_feed.h"

namespace vela {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Calculation = void (SIndex::*)(int);

class SpecialChart : public testing::Test {
protected:
    SpecialChart() { index.SetData(list, data.symbolID); }

    // The 0 lets a calculation go on from what an earlier call left in the index; the resuming
    // test below passes 1 to get a full pass.
    void Run(Calculation calculation, const char* first, const char* second) {
        index.varValue[0] = first;
        index.varValue[1] = second;
        (index.*calculation)(0);
    }

    std::vector<double> Line(int line) const { return ValuesOf(index.values[line]); }

    std::vector<std::pair<double, double>> StartsAndEnds() const {
        std::vector<std::pair<double, double>> columns;
        for (int column = 0; column < index.values[0].GetSize(); ++column)
            columns.emplace_back(index.values[2][column], index.values[3][column]);
        return columns;
    }

    SPriceDataList list;
    // Members are built in this order: the list has to exist before a symbol is added to it, and
    // the constructor body then hands both to the finished index.
    SPriceData& data = list[list.Add()];
    SIndex index{"Price", 0};
};

TEST_F(SpecialChart, PointAndFigureTurnsAfterThreeBoxesAndStartsOneBoxBeside) {
    // A column is drawn half a box beyond its outer prices, so boxes 10 to 13 give the pair 9.5
    // and 13.5.
    AppendCloses(data, {10, 10.9, 13.4, 11, 10.1, 10, 8.5, 11.9, 12});
    Run(&SIndex::CalcPnF, "3", "1");
    // X at 10 to 13, O at 12 to 9, X at 10 to 12.
    EXPECT_THAT(StartsAndEnds(), ElementsAre(Pair(9.5, 13.5), Pair(12.5, 8.5), Pair(9.5, 12.5)));
    EXPECT_THAT(Line(1), ElementsAre(2, 5, 8));
    EXPECT_THAT(Line(0), ElementsAre(data.dateTime[2], data.dateTime[5], data.dateTime[8]));
}

// In doubles 0.3 - 0.1 is 0.19999999999999998, just under two bricks of 0.1 and under a turn of
// 0.2. A plain division or comparison would lose the second brick and the Kagi column.
TEST_F(SpecialChart, DecimalSizesAreReachedExactly) {
    AppendCloses(data, {0.1, 0.3});
    Run(&SIndex::CalcRenko, "", "0.1");
    EXPECT_EQ(StartsAndEnds().size(), 2u);
    Run(&SIndex::CalcKagi, "", "0.2");
    EXPECT_EQ(StartsAndEnds().size(), 1u);
}

// The falling line needs a close below 11, the bottom of the last three rising lines, so 12 and 11
// draw nothing and 10.5 does. The single falling line is then broken by passing its own start at
// 13: 13.5 is enough, although the rise before it had reached 14.
TEST_F(SpecialChart, ThreeLineBreakTurnsBeyondTheLastThreeLines) {
    AppendCloses(data, {10, 11, 12, 13, 14, 12, 11, 10.5, 13, 13.5});
    Run(&SIndex::CalcThreeLineBreak, "3", "");
    EXPECT_THAT(StartsAndEnds(),
                ElementsAre(Pair(10, 11), Pair(11, 12), Pair(12, 13), Pair(13, 14), Pair(13, 10.5), Pair(13, 13.5)));
    data.tickSize = 0.5;
    Run(&SIndex::CalcThreeLineBreak, "3", "");
    // Run cleared this parameter, so the text comes from the calculation: 13 is the start of the
    // last line, shown with the one decimal of the tick 0.5.
    EXPECT_EQ(index.varValue[1], "13.0");
}

// With a size of 5, Kagi turns down at the close of 104, bar 4, because 110 - 5 is 105. Swing
// already turns at bar 3, whose low of 106 is 5 below the high of 111.
TEST_F(SpecialChart, KagiFollowsClosesAndSwingFollowsHighsAndLows) {
    for (const double close : {100, 104, 110, 107, 104, 102, 106, 109})
        AppendBar(data, {close, close + 1, close - 1, close});
    Run(&SIndex::CalcKagi, "", "5");
    EXPECT_THAT(StartsAndEnds(), ElementsAre(Pair(100, 110), Pair(110, 102), Pair(102, 109)));
    EXPECT_THAT(Line(1), ElementsAre(2, 4, 7));
    Run(&SIndex::CalcSwing, "", "5");
    EXPECT_THAT(StartsAndEnds(), ElementsAre(Pair(99, 111), Pair(111, 101), Pair(101, 110)));
    EXPECT_THAT(Line(1), ElementsAre(1, 3, 6));
}

TEST_F(SpecialChart, RenkoNeedsTwoBricksToTurn) {
    AppendCloses(data, {100, 109, 131, 111, 110, 95, 121});
    Run(&SIndex::CalcRenko, "", "10");
    EXPECT_THAT(StartsAndEnds(), ElementsAre(Pair(100, 110), Pair(110, 120), Pair(120, 130), Pair(120, 110),
                                             Pair(110, 100), Pair(110, 120)));
    EXPECT_THAT(Line(1), ElementsAre(2, 2, 2, 4, 5, 6));
}

// Each move of 1 would take 10,000 bricks of 0.0001, about ten million over the 1000 bars. The
// limit checked is kSpareBricks plus the number of bars, and the final brick still has to end at
// the last close, 50001. A size of 1e-300 gives no bricks.
TEST_F(SpecialChart, TinyBricksStayBoundedAndStillReachTheLastPrice) {
    for (int bar = 0; bar < 1000; ++bar)
        AppendCloses(data, {bar % 2 ? 50001.0 : 50000.0});
    Run(&SIndex::CalcRenko, "", "0.0001");
    EXPECT_LE(index.values[0].GetSize(), Renko::kSpareBricks + 1000);
    EXPECT_NEAR(index.values[3].Last(), 50001, 1e-6);
    Run(&SIndex::CalcRenko, "", "1e-300");
    EXPECT_THAT(StartsAndEnds(), IsEmpty());
}

// The price window is 2 and the volume window 3, so values start at bar 2: (20 + 30) / 2 is 25 and
// (100 + 200 + 300) / 3 is 200. What lies before the start index is left unchecked.
TEST_F(SpecialChart, CounterClockAveragesPriceAndVolumeFromTheLongerWindowOn) {
    for (const double step : {1, 2, 3, 4})
        AppendBar(data, {0, 0, 0, 10 * step, 100 * step});
    Run(&SIndex::CalcCounterClock, "2", "3");
    EXPECT_EQ(index.values[2].GetStartIndex(), 2);
    EXPECT_THAT(Line(2), ElementsAre(testing::_, testing::_, 25, 35));
    EXPECT_THAT(Line(3), ElementsAre(testing::_, testing::_, 200, 300));
}

TEST_F(SpecialChart, MarketProfileHasOneLetterForEachPriceOfAHalfHour) {
    for (const auto& [key, close] : {std::pair{20240102090100.0, 100.0},
                                     {20240102091000, 101},
                                     {20240102093000, 100},
                                     {20240102093100, 100},
                                     {20240102223000, 102},
                                     {20240103100000, 102},
                                     {20240103103000, 102}})
        AppendBar(data, {close, close, close, close, 5, key});
    Run(&SIndex::CalcMarketProfile, "30", "");
    EXPECT_THAT(Line(1), ElementsAre('A', 'A', 0, 'B', 'a', 'A', 'B'));
    EXPECT_THAT(Line(2), ElementsAre(1, 0, 0, 0, 0, 1, 0));
    EXPECT_THAT(Line(3), ElementsAre(10, 5, 0, 5, 5, 5, 5));
    EXPECT_THAT(Line(4), ElementsAre(2, 1, 0, 1, 1, 1, 1));
}

TEST_F(SpecialChart, VolumeAtPriceSharesOutTheBarsAskedFor) {
    for (const auto& [close, volume] : {std::pair{500.0, 99.0}, {10, 1}, {40, 4}, {0, 7}, {19, 2}, {31, 1}, {500, 99}})
        AppendBar(data, {close, close, close, close, volume});
    index.varValue[0] = "3";
    index.CalcVolumeAtPrice(0, 1, 5);
    EXPECT_THAT(Line(0), ElementsAre(10, 20, 30));
    EXPECT_THAT(Line(1), ElementsAre(20, 30, 40));
    EXPECT_THAT(Line(2), ElementsAre(3, 0, 5));
    EXPECT_THAT(Line(3), ElementsAre(DoubleEq(0.6), 0, 1));
    EXPECT_THAT(Line(4), ElementsAre(0.375, 0, 0.625));
    // The end is cut to the last bar. A single price has no range to divide, so it gives one row
    // despite the 3 asked for; a range wholly behind the data gives none.
    index.CalcVolumeAtPrice(0, 6, 100);
    EXPECT_THAT(Line(2), ElementsAre(99));
    index.CalcVolumeAtPrice(0, 50, 100);
    EXPECT_THAT(Line(0), IsEmpty());
}

// A fall of 10 percent from 120 is complete at 108, which confirms the high; 111 does the same for
// the low of 100. The last entry is the running end of the line, so the later close of 115 moves
// it from bar 7 to bar 8.
TEST_F(SpecialChart, ZigZagMarksTurnsAndOutlastsTheVolumeRowsBehindIt) {
    data.priceProperty.chartType = PriceChartType::ZigZag;
    AppendCloses(data, {100, 105, 120, 110, 108, 100, 109, 111});
    Run(&SIndex::CalcZigZagLine, "10", "");
    EXPECT_THAT(Line(1), ElementsAre(100, 0, 120, 0, 0, 100, 0, 111));

    // For this chart type the volume rows go behind the eight zigzag entries in the same lines.
    // The resumed calculation has to drop them, leaving nine entries for nine bars.
    index.CalcVolumeAtPrice(0, 0, 7);
    EXPECT_EQ(index.values[0].GetSize(), 15);
    AppendCloses(data, {115});
    index.CalcZigZagLine(0);
    EXPECT_THAT(Line(1), ElementsAre(100, 0, 120, 0, 0, 100, 0, 0, 115));
    EXPECT_EQ(index.values[0].GetSize(), 9);
}

// The three bars between are one with a close but no other prices, one of zeros and one of NaN.
// Taking a zero for a price would turn the columns down to 0 and back.
TEST_F(SpecialChart, HaltsAndMissingPricesLeaveNoSpike) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    AppendCloses(data, {100, 110, 120});
    for (const TestBar& bar : {TestBar{0, 0, 0, 120, 0}, {0, 0, 0, 0, 0}, {kNaN, kNaN, kNaN, kNaN, kNaN}})
        AppendBar(data, bar);
    AppendCloses(data, {130});
    for (const Calculation columns : {&SIndex::CalcSwing, &SIndex::CalcKagi}) {
        Run(columns, "", "5");
        EXPECT_THAT(StartsAndEnds(), ElementsAre(Pair(100, 130)));
    }
    Run(&SIndex::CalcZigZagLine, "5", "");
    EXPECT_THAT(Line(1), ElementsAre(100, 0, 0, 0, 0, 0, 130));
    Run(&SIndex::CalcCounterClock, "2", "2");
    // An average counts the usable closes of its window. Bar 4 averages 120 alone, bar 5 has none
    // and keeps 120, and bar 6 has just its own 130.
    EXPECT_THAT(Line(2), ElementsAre(testing::_, 105, 115, 120, 120, 120, 130));
}

struct Chart {
    Calculation calculation;
    const char* first;
    const char* second;
};

// Both tests below walk this table, so an added row is checked for resuming and for how much a
// tick rewrites.
constexpr Chart kCharts[] = {
    {&SIndex::CalcPnF, "3", "4"},         {&SIndex::CalcThreeLineBreak, "3", ""},
    {&SIndex::CalcSwing, "", "25"},       {&SIndex::CalcKagi, "", "15"},
    {&SIndex::CalcRenko, "", "3"},        {&SIndex::CalcCounterClock, "7", "20"},
    {&SIndex::CalcZigZagLine, "2.5", ""}, {&SIndex::CalcMarketProfile, "30", ""},
};

TEST_F(SpecialChart, ResumingGivesWhatAFullPassGives) {
    for (const Chart& chart : kCharts) {
        // The index keeps the results of the previous chart while the data is emptied, so resuming
        // also has to cope with data that shrank.
        data.ClearData();
        std::mt19937 random(7);
        for (int step = 0; step < 1000; ++step) {
            ChangeAtRandom(data, random);
            if (step % 3 == 0)
                ChangeAtRandom(data, random);
            Run(chart.calculation, chart.first, chart.second);
            // The full pass runs on a copy; on the index itself it would repair a wrong resumed
            // state before the next step.
            SIndex full = index;
            (full.*chart.calculation)(1);
            for (int line = 0; line < kIndexLineCount; ++line)
                ASSERT_EQ(Line(line), ValuesOf(full.values[line])) << &chart - kCharts << " step " << step;
        }
        // Guards against a pass that compares nothing but nearly empty lines.
        EXPECT_GT(index.values[0].GetSize(), 20);
    }
}

TEST_F(SpecialChart, ATickRewritesOnlyTheEnd) {
    std::mt19937 random(11);
    while (data.close.GetSize() < 3000)
        ChangeAtRandom(data, random);
    for (const Chart& chart : kCharts) {
        Run(chart.calculation, chart.first, chart.second);
        SeriesWatch watch;
        // The first call takes the state to compare with; the second has to report a first change
        // within the last 200 entries.
        watch.TakeChange(index.values[0]);
        data.close.Update(data.close.Last() + 1, 0);
        Run(chart.calculation, chart.first, chart.second);
        EXPECT_GT(watch.TakeChange(index.values[0]), index.values[0].GetSize() - 200) << &chart - kCharts;
    }
}

// A swing of strength 2 is known two bars later: the 7 at bar 8 appears at bar 10. Of the equal
// highs at bars 2 and 3 the first counts, and it leaves the window of 4 after bar 5. In the last
// call the 0 at bar 5 counts as no price, so the low is the 2 at bar 6.
TEST(Swings, AreKnownOnceTheBarsAfterThemHaveClosed) {
    const SCalc calc;
    const SVector series{1, 2, 5, 5, 3, 0, 2, 4, 7, 6, 4, 3};
    EXPECT_THAT(ValuesOf(calc.CalcSwingHighLow(1, 1, series, 2, 4)), ElementsAre(0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 7, 7));
    EXPECT_THAT(ValuesOf(calc.CalcSwingHighLow(1, 2, series, 2, 9)), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0));
    EXPECT_THAT(ValuesOf(calc.CalcSwingHighLow(0, 1, series, 2, 3)), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0));
}

// The turns lie ten bars apart. The dip from 150 to 145 is about 3 percent, less than the 10 asked
// for, so 150 gives way to 160 at bar 40.
TEST(Swings, ZigZagKeepsThoseThatTurnFarEnough) {
    SVector prices{110};
    for (const double turn : {100, 150, 145, 160, 120, 140, 130}) {
        const double from = prices.Last();
        for (int step = 1; step <= 10; ++step)
            prices.Add(from + (turn - from) * step / 10);
    }
    const SCalc calc;
    const SVector pivots = calc.CalcZigZag(0.1, calc.CalcSwingHighLow(1, 1, prices, 4, 7)(-5),
                                           calc.CalcSwingHighLow(0, 1, prices, 4, 7)(-5), prices, prices);
    std::vector<std::pair<int, double>> turns;
    for (int bar = pivots.FindFirstNonZeroIndex(0); bar >= 0; bar = pivots.FindFirstNonZeroIndex(bar + 1))
        turns.emplace_back(bar, pivots[bar]);
    EXPECT_THAT(turns, ElementsAre(Pair(10, 100), Pair(40, 160), Pair(50, 120), Pair(60, 140)));
}

}  // namespace
}  // namespace vela
