/*
 * Checks the series a panel derives from its bars: the key axis, bar widths and positions, view
 * ranges and box sizes. The axis merger and the width tracker, which keep their results between
 * updates, go through long random runs and are compared after each step with a result computed
 * from nothing. The panel tests feed bars first and then run Calc, Draw or Redraw, since the
 * derived state is brought up to date there. Seeds are fixed, so the step number printed by a
 * failure can be reached again.
 */
#include <cmath>
#include <limits>
#include <random>

#include "panel/calc/bar_widths.h"
#include "panel/calc/date_axis.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using enum HostWindow;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Calculation = PanelTest;

bool SameKeys(const SVector& a, const SVector& b) {
    // NaN is unequal to itself, so without the second test two axes holding the same NaN key would
    // never match.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return std::ranges::equal(a.Values(), b.Values(), same);
}

// Mostly what a feed does, and now and then what it should not.
void Disturb(SVector& series, std::mt19937& random) {
    // An empty series gives a limit of 0, and a remainder by 0 is undefined, hence the minimum of
    // 1.
    const auto below = [&](int limit) { return static_cast<int>(random() % std::max(limit, 1)); };
    const double odd[] = {kNaN, kInfinity, 0.0, series.Last(), series.Last() - 50};
    // Seven of the 200 outcomes do something unusual; the other 193 append, so the series have
    // time to grow in between.
    switch (below(200)) {
        case 0: return series.ClearData();
        case 1: return series.SetStartIndex(below(5));
        case 2: return series.Insert(0, series[0] - 1);
        case 3: return series.SetSize(below(series.GetSize()));
        case 4: return series.SetAt(below(series.GetSize()), odd[below(5)]);
        case 5: return static_cast<void>(series.Add(odd[below(5)]));
        case 6: return series.Update(series.Last() + 1, 0);
        default:
            // Appends 0 to 7 keys tied to their position: at size 3 the key is 6 or 7, at size 4
            // it is 8 or 9. Such keys rise strictly, and two series share some of them and differ
            // in others.
            for (int added = below(8); added > 0; --added)
                series.Add(series.GetSize() * 2 + below(2));
    }
}

TEST(DateAxis, MergeHoldsEachKeyOnce) {
    EXPECT_THAT(ValuesOf(MergedKeys({1, 2, 4}, {2, 3})), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(ValuesOf(MergedKeys({}, {2, 3})), ElementsAre(2, 3));
    // NaN keys are not joined with each other: 3 keys and 2 keys stay 5.
    EXPECT_EQ(MergedKeys({1, kNaN, 3}, {kNaN, 2}).GetSize(), 5);

    // Keys before the start index are left out, so 1 and 2 vanish and only 5 joins the 3.
    SVector late{1, 2, 5};
    late.SetStartIndex(2);
    EXPECT_THAT(ValuesOf(MergedKeys(late, {3})), ElementsAre(3, 5));
}

TEST(DateAxis, KeptUpToDateItEqualsAFullMerge) {
    std::mt19937 random(5);
    std::array<SVector, 4> series;
    const std::array<const SVector*, 4> all{&series[0], &series[1], &series[2], &series[3]};
    DateAxisMerger merger;
    SVector axis;
    std::size_t used = 1;
    for (int step = 0; step < 3000; ++step) {
        Disturb(series[random() % 4], random);
        // The number of merged series changes too, so the merger has to notice a series joining or
        // leaving, not just one that was edited.
        if (random() % 60 == 0)
            used = 1 + random() % 4;
        // Spoils the merger's own output from outside. The next Update must repair it instead of
        // building on what it wrote before.
        if (random() % 200 == 0)
            axis.SetAt(0, -1);
        merger.Update(axis, std::span(all).first(used));

        SVector full = series[0];
        for (std::size_t k = 1; k < used; ++k)
            full = MergedKeys(full, series[k]);
        ASSERT_TRUE(SameKeys(axis, full)) << step;
        ASSERT_EQ(axis.GetStartIndex(), full.GetStartIndex()) << step;
    }
}

TEST_F(Calculation, TickRewritesOnlyTheEndOfWhatIsDerived) {
    const std::vector<Bar> bars = DailyBars(3001);
    ShowBars(std::span(bars).first(3000));
    const SIndex& macd = AddIndex("MACD");
    AddSymbol(DailyBars(2990, 2));
    panel.SetChartPriceType(static_cast<int>(PriceChartType::EquiVolume));

    const SVector* derived[] = {&panel.dateAxis, &panel.barWidths, &panel.barPositions, &macd.values[0]};
    for (const SVector* series : derived) {
        // The first TakeChange sets the mark, the second tells where the change begins. The panel
        // holds 3000 to 3003 bars before each tick, so a start between 2901 and 3009 allows some
        // recalculation near the end but fails a rewrite from the front.
        SeriesWatch watch;
        watch.TakeChange(*series);
        Bar next = bars.back();
        // A key past the last one makes each pass append a bar instead of changing the bar of the
        // pass before.
        next.key = Prices().dateTime.Last() + 1;
        Feed(panel, next);
        Redraw();
        EXPECT_THAT(watch.TakeChange(*series), testing::AllOf(testing::Gt(2900), testing::Lt(3010)));
    }
}

TEST(BarWidths, AreMeasuredInTheSmallestVolume) {
    SVector widths;
    SVector positions;
    // The return value is the mean width: (1e-6 + 1e-6 + 1e-5) / 3 = 4e-6. A volume of 0 still
    // gets 1e-6, and each position is the sum of the widths before it.
    EXPECT_DOUBLE_EQ(BarWidthTracker().Update({0, 0, 10}, widths, positions), 4e-6);
    EXPECT_THAT(ValuesOf(widths), ElementsAre(1e-6, 1e-6, DoubleEq(1e-5)));
    EXPECT_THAT(ValuesOf(positions), ElementsAre(0, 1e-6, 2e-6));

    // 10 is twice the smallest volume, 5, and gets twice its width. 1e30 is held at 50000, and NaN
    // is as narrow as the smallest.
    BarWidthTracker().Update({5, 1e30, kNaN, 10}, widths, positions);
    EXPECT_THAT(ValuesOf(widths), ElementsAre(1e-6, 50000, 1e-6, 2e-6));
    EXPECT_EQ(BarWidthTracker().Update({}, widths, positions), 1.0);
}

TEST(BarWidths, GrowingLastBarOfALongHistoryKeepsItsShareAndLeavesTheOthersAlone) {
    constexpr int kLast = 10000;
    SVector volume;
    for (int bar = 0; bar < kLast; ++bar)
        volume.Add(500 + bar % 7);
    BarWidthTracker tracker;
    SVector widths;
    SVector positions;
    SeriesWatch watch;
    tracker.Update(volume, widths, positions);
    watch.TakeChange(widths);

    volume.Add(0);
    // Bar 0 has volume 500, the smallest of the history, so a last bar of 20 must be 20 / 500 =
    // 0.04 times as wide. 1, 20 and 499 fall below that smallest volume and still must not rescale
    // the earlier bars: the change begins at index 10000.
    for (const double traded : {1, 20, 499, 800}) {
        volume.Update(traded, 0);
        tracker.Update(volume, widths, positions);
        EXPECT_EQ(watch.TakeChange(widths), kLast) << traded;
        EXPECT_DOUBLE_EQ(widths[kLast] / widths[0], traded / 500);
    }
}

TEST(BarWidths, KeptUpToDateTheyEqualAFullPass) {
    std::mt19937 random(9);
    BarWidthTracker tracker;
    SVector volume;
    SVector widths;
    SVector positions;
    for (int step = 0; step < 1000; ++step) {
        Disturb(volume, random);
        SVector fullWidths;
        SVector fullPositions;
        // Compared exactly, not within a tolerance, so the kept sums must round just as a full
        // pass does.
        ASSERT_EQ(tracker.Update(volume, widths, positions),
                  BarWidthTracker().Update(volume, fullWidths, fullPositions));
        ASSERT_EQ(ValuesOf(widths), ValuesOf(fullWidths)) << step;
        ASSERT_EQ(ValuesOf(positions), ValuesOf(fullPositions)) << step;
    }
}

TEST_F(Calculation, FewVolumeBarsAreAllInViewFromTheFirstCalc) {
    panel.InitChart(2);
    panel.SetChartPriceType(static_cast<int>(PriceChartType::CandleVolume));
    Feed(panel, DailyBars(50));
    panel.Calc();
    EXPECT_EQ(panel.visibleCount, 50);
    EXPECT_EQ(panel.VisibleBars(), (BarRange{0, 49}));
}

TEST_F(Calculation, UserIndexExtendsTheAxisAndMayShortenThePeriod) {
    ShowBars(3);
    const int id = panel.AddUserIndex("Forecast", -1, 10);
    panel.SetUserIndexPeriod(id, static_cast<int>(ChartPeriod::Minute));
    panel.Calc();
    // A user index without dates has no say in the period yet, although its own is already set.
    EXPECT_EQ(panel.chartPeriod, ChartPeriod::Day);

    panel.AddUserIndexDate(id, DayKey(2));
    panel.AddUserIndexDate(id, DayKey(5));
    panel.Calc();
    EXPECT_THAT(ValuesOf(panel.dateAxis), ElementsAre(DayKey(0), DayKey(1), DayKey(2), DayKey(5)));
    EXPECT_EQ(panel.chartPeriod, ChartPeriod::Minute);
    EXPECT_EQ(panel.GetIndexFromDate(DayKey(2)), 2);
    // The key is on the axis, but no price bar has it, so the lookup answers -1.
    EXPECT_EQ(panel.GetIndexFromDate(DayKey(5)), -1);
    EXPECT_EQ(panel.GetStartDate(), DayKey(0));
}

TEST_F(Calculation, SeriesOfOtherLengthsFindTheViewByKey) {
    const std::vector<Bar> bars = DailyBars(300);
    ShowBars(bars);
    // The second symbol lacks the first 100 bars, so its positions are the axis positions less
    // 100: 150 to 269 becomes 50 to 169.
    const SPriceData& late = *panel.GetPriceData(AddSymbol(std::span(bars).subspan(100)));
    panel.SetScrollPos(150);
    panel.Draw();
    EXPECT_EQ((BarRange{panel.dateAxis.drawFirst, panel.dateAxis.drawLast}), (BarRange{150, 269}));
    EXPECT_EQ((BarRange{late.close.drawFirst, late.close.drawLast}), (BarRange{50, 169}));

    // Lines shifted forward carry the view past the last key.
    AddIndex("Ichimku_Indicator", 0);
    panel.MoveToLastIndex();
    panel.Draw();
    ASSERT_GT(panel.totalCount, 300);
    EXPECT_EQ(late.close.drawFirst, panel.GetStartIndex() - 100);
    EXPECT_GE(late.close.drawLast, 199);
}

TEST_F(Calculation, ShowAllBeginsWhenTheBarsFillTheViewExactly) {
    const std::vector<Bar> bars = DailyBars(120);
    ShowBars(std::span(bars).first(119));
    EXPECT_EQ(panel.IsShowAll(), 0);

    Feed(panel, bars.back());
    panel.Calc();
    // A second Calc without new data must not post the notices again.
    panel.Calc();
    EXPECT_THAT(TakeNotices(),
                ElementsAre(Posted(Parent, WM_CHART_SHOWALL_CHANGED, 1), Posted(Frame, WM_CHART_SHOWALL_CHANGED, 1)));
}

TEST_F(Calculation, BoxSizesWaitForTheFirstBars) {
    const auto brick = [&] { return Prices().priceProperty.Style(PriceChartType::Renko).options[1].value; };
    panel.Calc();
    EXPECT_EQ(panel.frozen, 1);
    const SString withoutBars = brick();

    // Closes that span no range give no size either, and a special chart of them still draws.
    Feed(panel, BarsOfCloses({2.0, 2.0}));
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Renko));
    Redraw();
    EXPECT_EQ(panel.frozen, 1);
    EXPECT_EQ(brick(), withoutBars);
    EXPECT_EQ(panel.dirty, 0);

    Feed(panel, Bar{DayKey(2), 2.0, 2.5, 2.0, 2.5, 100});
    panel.Calc();
    EXPECT_EQ(panel.frozen, 0);
    EXPECT_NE(brick(), withoutBars);
}

TEST_F(Calculation, FixedScaleGoesToIndicesOfExactlyThatName) {
    ShowBars(50);
    const SIndex& rsi = AddIndex("RSI");
    EXPECT_EQ(panel.SetIndexMinMax("rsi", 2, 0, 100), 0);
    EXPECT_EQ(panel.SetIndexMinMax("RSI", 2, 10, 90), 1);
    EXPECT_EQ(std::tuple(rsi.scaleMode, rsi.scaleMin, rsi.scaleMax), std::tuple(ScaleMode::Fixed, 10.0, 90.0));

    AddSymbol(DailyBars(50));
    // Unlike "rsi" above, the lower-case name "price" is accepted, and with two symbols present
    // the first one gets the scale.
    EXPECT_EQ(panel.SetIndexMinMax("price", 2, 1, 2), 1);
    EXPECT_EQ(Prices().priceProperty.priceScaleMax, 2.0);
}

TEST_F(Calculation, HostileKeysAndValuesStillCalculateAndDrawInEveryType) {
    ShowBars(30);
    AddIndex("MACD");
    const int second = AddSymbol(DailyBars(7, 3), 0);
    for (const double odd : {kNaN, kInfinity, -kInfinity, -1.0, 0.0, 1e300}) {
        Feed(panel, {odd, odd, odd, odd, odd, odd});
        panel.AddData(second, static_cast<int>(PriceField::DateTime), odd);
        panel.AddData(second, 77, odd);
    }
    for (int type = 0; type < kPriceChartTypeCount; ++type) {
        panel.SetChartPriceType(type);
        Redraw();
        EXPECT_EQ(panel.dirty, 0) << type;
        // The 30 bars and the 6 odd ones must all be counted, whatever their keys.
        EXPECT_GE(panel.totalCount, 36) << type;
    }
}

}  // namespace
}  // namespace vela::test
