/*
 * Checks the painters of lines, fills, clouds and bars in two ways. The first tests draw a handful
 * of values and compare with boxes worked out by hand, and two more ask CompareRule directly which
 * items count as up. The dense tests feed thousands of minute bars, so that many values share a
 * pixel column, and compare each painter with a slow reference drawing written in the test.
 * `DensePainters` holds the data and the comparison, and `DenseFills` adds two more lines and gaps
 * in them. The random data has a fixed seed, so a failure repeats.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "chart/series/compare_rule.h"
#include "tests/support/painter_fixture.h"

namespace vela {
namespace {

using Painters = PainterTest;

// Slot 1 has no date in `own` and slot 3 has NaN; the line runs straight over both. Its box ends
// at X(4) exclusive, because a GDI line leaves out its end point.
TEST_F(Painters, ALineBridgesMissingDatesAndValuesAndCarriesItsShapes) {
    ShowAxis(6);
    const SVector own{dates[0], dates[2], dates[3], dates[4]};
    const SVector values{100, 100, std::numeric_limits<double>::quiet_NaN(), 100};
    area.DrawLineChart(own, values, 0);
    EXPECT_EQ(BoxOf(kBlack), CRect(X(0), Y(100), X(4), Y(100) + 1));

    area.DrawLineChart(own, values, static_cast<int>(PointShape::Square));
    // The pixel is two off the line in both directions, so only a square can blacken it. Slots 0,
    // 2 and 4 have one; 1 and 3 have no value and 5 lies past the last date.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(dc->GetPixel(X(slot) + 2, Y(100) + 2) == kBlack, slot % 2 == 0) << slot;
}

TEST_F(Painters, AComparedLineKeepsTheCallersClipAndItsColoursWhenInverted) {
    ShowAxis(4);
    // The clip ends inside the line, so magenta has to stop at its right edge. The painter must
    // also leave the same clip behind, or whatever the caller draws next would be cut differently.
    const CRect clip(0, 0, X(2) + 1, kAreaHeight);
    const ScopedClip scope(*dc, clip);
    for (const int inverted : {0, 1}) {
        area.invertScale = inverted;
        area.DrawLineChartWithCompare(dates, {200, 50, 50, 50}, 100, kGreen, kMagenta);
        // Colour follows the value and not the place on the screen: 200 is above the level of 100
        // and stays green when the scale is inverted.
        EXPECT_EQ(At(0, 200), kGreen);
        EXPECT_EQ(At(1, 50), kMagenta);
        EXPECT_EQ(BoxOf(kMagenta).right, clip.right);
        EXPECT_EQ(dc->GetClipBox(), clip);
    }
}

TEST_F(Painters, AFillCoversOnlyTheColumnsBeyondItsLevel) {
    ShowAxis(3);
    const SVector values{150, 250, 50};
    area.DrawLineChartWithFill(dates, values, 205, 95, kGreen, kMagenta, 1, 0, 0);
    // Slots are 10 pixels apart. From 150 to 250 the line passes 205 after 5.5 pixels, so column 6
    // is the first filled; falling to 50 it passes again after 2.25, so column 2 is the last. The
    // row of the level itself is left out.
    EXPECT_EQ(BoxOf(kGreen), CRect(X(0) + 6, Y(250), X(1) + 3, Y(205)));
    EXPECT_TRUE(BoxOf(kMagenta).IsRectEmpty());
    area.DrawLineChartWithFill(dates, values, 205, 95, kGreen, kMagenta, 0, 1, 0);
    // On the way from 250 to 50 the line passes 95 after 7.75 pixels, so the lower fill starts at
    // column 8.
    EXPECT_EQ(BoxOf(kMagenta), CRect(X(1) + 8, Y(95) + 1, X(2) + 1, Y(50) + 1));
}

TEST_F(Painters, ACloudHasTheColourOfTheGreaterLineAndRunsPastTheLastDate) {
    ShowAxis(3);
    // Two slots more than there are dates, which the last two values of each line fill.
    panel.totalCount = panel.visibleCount = 5;
    const SVector a{200, 200, 200, 100, 100};
    SVector b{0, 100, 100, 200, 200};
    // `b` has no value at slot 0, so the cloud cannot begin before slot 1, although the element
    // there holds a number.
    b.SetStartIndex(1);
    for (const int inverted : {0, 1}) {
        area.invertScale = inverted;
        Wipe();
        area.DrawBandChart(dates, a, b, kGreen, kMagenta, 0);
        // The lines swap places between slots 2 and 3 and meet after 5 of the 10 pixels. In that
        // column both have the same height and nothing is drawn, so green ends before it and
        // magenta begins after it.
        EXPECT_EQ(std::pair(BoxOf(kGreen).left, BoxOf(kGreen).right), std::pair(X(1), X(2) + 5));
        EXPECT_EQ(std::pair(BoxOf(kMagenta).left, BoxOf(kMagenta).right), std::pair(X(2) + 6, X(4) + 1));

        Wipe();
        area.DrawVerticalLineChart(dates, a, b, kGreen, kMagenta);
        EXPECT_EQ((std::array{At(0, 200), At(1, 200), At(4, 100)}), (std::array{kWhite, kGreen, kMagenta}));
        // These are separate lines at the dates, not a filled cloud, so the next column stays
        // white.
        EXPECT_EQ(dc->GetPixel(X(1) + 1, Y(200)), kWhite);
    }
}

TEST_F(Painters, BarsStandOnZeroAndAZeroHasNone) {
    ShowAxis(3);
    // Puts zero inside the scale, so that bars can go down from it as well as up.
    area.scaleMin = -100;
    const SVector values{100, 0, -50};
    area.DrawBarChart(dates, values);
    // The search is one step wider than the box expected, so a bar that is too wide shows up.
    EXPECT_EQ(BoxOf(kBlack, Around(0, 5, 0, 400)), Around(0, 4, Y(100), Y(0)));
    EXPECT_EQ(At(1, 0), kWhite);
    EXPECT_EQ(BoxOf(kBlack, Around(2, 5, 0, 400)), Around(2, 4, Y(0), Y(-50)));

    for (const int filled : {0, 1}) {
        settings.fillIndexBars = filled;
        Wipe();
        area.DrawBarChartCompare(0, dates, values, static_cast<int>(CompareMode::Base), kGreen, kMagenta, 0);
        EXPECT_EQ(BoxOf(kGreen), Around(0, 4, Y(100), Y(0)));
        EXPECT_EQ(BoxOf(kMagenta), Around(2, 4, Y(0), Y(-50)));
        // Filled or not, a bar has the same outline; only its inside tells the two apart.
        EXPECT_EQ(At(0, 50), filled ? kGreen : kWhite);
    }
}

// There are six values and five bars, so the last letter shows what an item without a bar gets:
// down in the modes that read prices. Equal counts as up, as 3 against the base of 3. The base
// serves two modes: for Base it is a value, for BarNumber the first item that is up. A mode
// outside the list answers down throughout.
TEST(CompareRule, EachModeHasItsOwnIdeaOfUp) {
    SBaseData prices;
    prices.open = {10, 12, 9, 11, 11};
    prices.high = {13, 12, 12, 14, 11};
    prices.low = {8, 8, 8, 8, 8};
    prices.close = {10, 9, 9, 11, 11};
    prices.volume = {1, 2, 1, 0, 1};
    // The average is this series divided by the volume: 18 / 2 = 9 against 10 before it is down,
    // then 9 against 9 is up. Bar 3 has no volume and counts as down.
    prices.series7 = {10, 18, 9, 0, 11};
    const SVector values{5, 3, 3, 1, 4, 9};
    const std::pair<CompareMode, std::string> cases[] = {
        {CompareMode::Base, "UUUdUU"},           {CompareMode::PreviousValue, "UdUdUU"},
        {CompareMode::PreviousClose, "UdUUUd"},  {CompareMode::PreviousHigh, "UdUUdd"},
        {CompareMode::Open, "UdUUUd"},           {CompareMode::AveragePrice, "UdUdUd"},
        {CompareMode::Candle, "UddUUd"},         {CompareMode::BarNumber, "dddUUU"},
        {static_cast<CompareMode>(9), "dddddd"},
    };
    for (const auto& [mode, expected] : cases) {
        std::string flags;
        for (int item = 0; item < values.GetSize(); ++item)
            flags += CompareRule{mode, values, prices, 3}.IsUp(item) ? 'U' : 'd';
        EXPECT_EQ(flags, expected) << static_cast<int>(mode);
    }
}

// Bars 37 and 1501 fall, bar 700 rises and the rest stand still, so each answer may depend on a
// bar hundreds back. Before the first move the answer is up.
TEST(CompareRule, StillBarsKeepTheColourOfTheLastThatMovedHoweverFarBack) {
    SBaseData prices;
    for (int bar = 0; bar < 3000; ++bar) {
        // Halted bars have zero for open, high and low but still a close of 10. Read plainly they
        // would rise from 0 to 10; they have to count as still and keep the down of bar 1501.
        const bool halted = bar > 2000;
        prices.open.Add(halted ? 0 : bar == 37 || bar == 1501 ? 11 : bar == 700 ? 9 : 10);
        prices.high.Add(halted ? 0 : 11);
        prices.low.Add(halted ? 0 : 9);
        prices.close.Add(10);
    }
    const CompareRule rule{CompareMode::Candle, prices.close, prices, 0};
    // Steps of 7 leave gaps between the questions, so an answer cannot lean on the bar before
    // having been asked for.
    for (int bar = 0; bar < 3000; bar += 7)
        ASSERT_EQ(rule.IsUp(bar), bar < 37 || (bar >= 700 && bar < 1501)) << bar;
}

TEST_F(Painters, AStackHasItsFirstLineOutermost) {
    ShowAxis(1);
    area.scaleMin = -100;
    SIndex index("Stack", IndexKind::User);
    index.ownDates = dates;
    // Positive and negative values pile up apart from each other, starting at zero with the last
    // line: 100 reaches from 0 to 100, the first line's 60 lies on it up to 160, and -40 goes down
    // alone.
    index.values = {{{60}, {-40}, {100}}};
    index.lineColor = {kGreen, kMagenta, kTeal};
    area.DrawStackedBar(0, index);
    EXPECT_EQ(BoxOf(kGreen), Around(0, 4, Y(160), Y(100) - 1));
    EXPECT_EQ(BoxOf(kTeal), Around(0, 4, Y(100), Y(0)));
    EXPECT_EQ(BoxOf(kMagenta), Around(0, 4, Y(0) + 1, Y(-40)));
}

TEST_F(Painters, PointsDashesArrowsAndSquaresSitAtTheirValues) {
    ShowAxis(2);
    const SVector values{100, 200};
    // Holds the second value only, as 100 lies below the lower edge at 150.
    const CRect second(X(1) - 5, 0, kWidth, Y(150));
    area.DrawPointChart(dates, values);
    EXPECT_EQ(BoxOf(kBlack, second), Around(1, 1, Y(200) - 1, Y(200) + 1));

    area.DrawTickChart(values);
    EXPECT_EQ(BoxOf(kBlue, second), CRect(X(1) - 5, Y(200), X(1) + 4, Y(200) + 1));

    Wipe();
    area.DrawLineChartSignal(dates, values, {1, 0}, {0, 1});
    EXPECT_EQ(BoxOf(kRed), Around(0, 4, Y(100) + 4, Y(100) + 12));
    EXPECT_EQ(BoxOf(kBlue), Around(1, 4, Y(200) - 12, Y(200) - 4));

    Wipe();
    // Item 5 lands in slot 1, so the view starts at item 4. Its neighbours 4 and 6 get no square.
    area.DrawSelectValue({9, 9, 9, 9, 9, 200, 9}, 0, 300, 4, 6, 40);
    EXPECT_EQ(BoxOf(kBlack), CRect(X(1) - 2, Y(200) - 2, X(1) + 4, Y(200) + 4));
}

// The painters that take a pixel column at a time, against ones that place every value.
class DensePainters : public PainterTest {
protected:
    // Builds `own` and `values` as a broken copy of the bars: the first 40 and last 100 are
    // missing, a stretch of 99 after bar 4000 too, and about one in nine elsewhere. Each item has
    // its date and value added together, so the two series stay in step.
    DensePainters() {
        test::Feed(panel, test::MinuteBars(5000));
        std::mt19937 random(5);
        for (int bar = 40; bar < 4900; ++bar) {
            if (random() % 9 == 0 || (bar > 4000 && bar < 4100))
                continue;
            own.Add(dates[bar]);
            // About one value in six is exactly zero, the case in which a bar is not drawn. The
            // others climb in ramps of 500 bars with noise on top, from -90 to about 195, and so
            // pass both zero and the upper end of the scale at 170.
            values.Add(random() % 6 == 0 ? 0.0 : static_cast<int>(random() % 600) / 7.0 + bar % 500 * 0.4 - 90);
        }
    }

    // A value with its place on the screen; `item` counts in `own`, not in the bars of the panel.
    struct Point {
        int item, x, y;
    };

    // Draws with the painter and with the plain version in three densities, about 2, 10 and 333
    // bars to a pixel column, each in four scales. The first view starts at bar 3900 and so
    // contains the long stretch without dates.
    void ExpectSame(const std::function<void()>& fast, const std::function<void(const std::vector<Point>&)>& plain) {
        for (const auto& [spacing, firstBar] : {std::pair{0.49, 3900}, {0.1, 7}, {0.003, 0}}) {
            Show(spacing, firstBar);
            area.scaleMin = -100;
            area.scaleMax = 170;
            for (int variant = 0; variant < 4; ++variant) {
                // The variants 0 to 3 count through both switches: 1 is inverted, 2 logarithmic, 3
                // both. They are set before the points are made, because Y depends on them.
                area.invertScale = variant % 2;
                area.logScale = variant / 2;
                std::vector<Point> points;
                for (int item = 0; item < own.GetSize(); ++item)
                    if (const int slot = dates.FindPos(own[item]) - firstBar; slot >= 0)
                        points.push_back({item, X(slot), Y(values[item])});
                // The plain drawing has to come first: some tests keep its last pen colour in
                // `lastColour`, which the fast one then checks against.
                const CBitmap expected = PictureOf([&] { plain(points); });
                EXPECT_TRUE(PictureOf(fast).LooksLike(expected)) << spacing << " " << variant;
                // Two blank pictures would agree as well, so the expected one must show something.
                EXPECT_FALSE(PictureOf([] {}).LooksLike(expected));
            }
        }
    }

    // What is left of all points in one pixel column: the one that opened it, the highest and
    // lowest row, and how many there were.
    struct Column {
        Point first;
        int top, bottom, count;
    };

    // Calls `next` with the column that has ended and the point that opens the following one; answers the last.
    static Column Reduce(const std::vector<Point>& points, const std::function<void(Column, Point)>& next) {
        // Needs at least one point. The count starts at 0 because the loop visits the first point
        // again. Rows 10 and 7 at x = 3 and then 9 at x = 4 give `next` a column opened at 10,
        // with top 7, bottom 10 and count 2; the column at x = 4 is returned.
        Column column{points[0], points[0].y, points[0].y, 0};
        for (const Point& point : points) {
            if (point.x != column.first.x) {
                next(column, point);
                column = {point, point.y, point.y, 0};
            }
            column = {column.first, std::min(column.top, point.y), std::max(column.bottom, point.y), column.count + 1};
        }
        return column;
    }

    SVector own;
    SVector values;
    COLORREF lastColour = 0;  // of the pen after the plain drawing
};

TEST_F(DensePainters, Line) {
    for (const int width : {1, 3}) {
        ExpectSame(
            [&] {
                dc->SetPen(PS_SOLID, width, kGreen);
                area.DrawLineChart(own, values, 0);
            },
            [&](const std::vector<Point>& points) {
                dc->SetPen(PS_SOLID, width, kGreen);
                // A column with several points becomes one upright line over its whole range. The
                // link to the next column starts from the first point of this one, not from its
                // last.
                const Column last = Reduce(points, [&](Column column, Point point) {
                    if (column.count > 1)
                        area.Line(dc, column.first.x, column.top - 1, column.first.x, column.bottom + 1);
                    area.Line(dc, column.first.x, column.first.y, point.x, point.y);
                });
                area.Line(dc, last.first.x, last.first.y, points.back().x, points.back().y);
            });
    }
}

TEST_F(DensePainters, Bars) {
    ExpectSame([&] { area.DrawBarChart(own, values); },
               [&](const std::vector<Point>& points) {
                   // A bar is drawn when its point opens a column. If more points followed there,
                   // one line from the highest to the lowest row, with zero included, covers them
                   // all. The first bar of the last column and those after it are finished by the
                   // line below.
                   Reduce(points, [&](Column column, Point point) {
                       if (column.count > 1)
                           area.Line(dc, column.first.x, std::min(column.top, Y(0)), column.first.x,
                                     std::max(column.bottom, Y(0)) + 1);
                       area.Line(dc, point.x, Y(0), point.x, point.y + 1);
                   });
                   area.Line(dc, points.back().x, Y(0), points.back().x, points.back().y + 1);
               });
}

TEST_F(DensePainters, ComparedBars) {
    ExpectSame(
        [&] {
            area.DrawBarChartCompare(0, own, values, static_cast<int>(CompareMode::PreviousValue), kGreen, kTeal, 0);
        },
        [&](const std::vector<Point>& points) {
            // Bars in the same column paint over each other in the order of their items, so the
            // fast painter has to end up with the colours the later ones leave. Equal to the value
            // before counts as up.
            for (const auto [item, x, y] : points)
                if (values[item] != 0)
                    area.FillSolidRect(dc, x, y, x, Y(0), values[item] >= values[item - 1] ? kGreen : kTeal);
        });
}

// Two lines that cross often, with a stretch where the second one lies beyond the first and one where it is flat.
class DenseFills : public DensePainters {
protected:
    // `steps` holds each of 40, 65, 90, 115 and 140 for 37 items and then starts again; the
    // integer division makes the flat treads. `waves` swings between -20 and 100 except for items
    // 2001 to 2399, where it stays at 150.
    DenseFills() {
        for (int item = 0; item < own.GetSize(); ++item) {
            steps.Add(40 + item / 37 % 5 * 25.0);
            waves.Add(item > 2000 && item < 2400 ? 150 : 40 + 60 * std::sin(item / 150.0));
        }
    }

    // The first element and those before it are left out, as the shorter periods of a cloud are.
    void ForEachGap(const std::function<void()>& expectSame) {
        // Pass 0 has no gap, pass 1 takes the first 300 items from `values`, and pass 2 puts a NaN
        // into `waves` at item 700. Both series are put back after each pass, so that the gaps do
        // not add up.
        for (const int gap : {0, 1, 2}) {
            SVector& gapped = gap == 2 ? waves : values;
            const double kept = gapped[700];
            if (gap == 1)
                values.SetStartIndex(300);
            if (gap == 2)
                gapped.SetAt(700, std::numeric_limits<double>::quiet_NaN());
            expectSame();
            values.SetStartIndex(0);
            gapped.SetAt(700, kept);
        }
    }

    // Compares rows, not values: upright, the greater value has the smaller y, and inverted the
    // larger.
    bool IsGreater(int yA, int yB) const { return area.invertScale ? yA > yB : yA < yB; }
    static bool Counts(const SVector& series, int item) { return series.HasValue(item) && std::isfinite(series[item]); }

    // Calls `draw(x, from, to, share)` for each column from one point that counts to the next.
    static void ForEachColumnBetween(const std::vector<Point>& points, const std::function<bool(int)>& counts,
                                     const std::function<void(int, int, int, double)>& draw) {
        // Points that do not count leave `from` where it was, so the next one that does is joined
        // across the gap. The first point has no partner, and starting at to.x + 1 keeps the loop
        // from running. From x = 10 to 14, column 11 has a share of 0.25. Two points in one column
        // would divide by zero, so the share is 0 there and the earlier value is used.
        std::optional<Point> from;
        for (const Point& to : points) {
            if (!counts(to.item))
                continue;
            for (int x = from ? from->x : to.x + 1; x <= to.x; ++x)
                draw(x, from->item, to.item,
                     to.x == from->x ? 0.0 : static_cast<double>(x - from->x) / (to.x - from->x));
            from = to;
        }
    }
    static double Between(const SVector& series, int from, int to, double share) {
        return series[from] + (series[to] - series[from]) * share;
    }

    SVector steps;
    SVector waves;
};

TEST_F(DenseFills, LineBeyondLevels) {
    ForEachGap([&] {
        ExpectSame([&] { area.DrawLineChartWithFill(own, values, 100, -40, kGreen, kTeal, 1, 1, 0); },
                   [&](const std::vector<Point>& points) {
                       struct Level {
                           double value;
                           COLORREF colour;
                           int sign;  // 1 above, -1 below
                       };
                       for (const Level level : {Level{100.0, kGreen, 1}, Level{-40.0, kTeal, -1}}) {
                           area.UseColour(level.colour);
                           ForEachColumnBetween(
                               points, [&](int item) { return Counts(values, item); },
                               [&](int x, int from, int to, double share) {
                                   // Multiplying by the sign turns "below" into "above": -50
                                   // against the level -40 becomes 50 > 40. A value right on the
                                   // level draws nothing.
                                   if (const double value = Between(values, from, to, share);
                                       value * level.sign > level.value * level.sign)
                                       area.Line(dc, x, Y(value), x, Y(level.value));
                               });
                       }
                   });
    });
}

TEST_F(DenseFills, Band) {
    ForEachGap([&] {
        for (const SVector* a : {&steps, &waves}) {
            const auto draw = [&] { area.DrawBandChart(own, *a, values, kGreen, kTeal, 0); };
            ExpectSame(
                [&] {
                    draw();
                    // The pen stays selected for whatever is drawn next, so its colour must match
                    // the plain drawing too, which the pictures alone would not show.
                    EXPECT_EQ(dc->GetCurrentPen().colour, lastColour);
                },
                [&](const std::vector<Point>& points) {
                    ForEachColumnBetween(
                        points, [&](int item) { return Counts(*a, item) && Counts(values, item); },
                        [&](int x, int from, int to, double share) {
                            const int yA = Y(Between(*a, from, to, share));
                            const int yB = Y(Between(values, from, to, share));
                            // Where both lines fall on the same row the pen is not touched, so the
                            // colour of the column before remains.
                            if (yA == yB)
                                return;
                            area.UseColour(IsGreater(yA, yB) ? kGreen : kTeal);
                            area.Line(dc, x, yA, x, yB);
                        });
                    lastColour = dc->GetCurrentPen().colour;
                });
        }
    });
}

TEST_F(DenseFills, DottedLinesBetween) {
    ForEachGap([&] {
        for (const SVector* a : {&steps, &waves}) {
            ExpectSame(
                [&] {
                    area.DrawVerticalLineChart(own, *a, values, kGreen, kTeal);
                    EXPECT_EQ(dc->GetCurrentPen().colour, lastColour);
                },
                [&](const std::vector<Point>& points) {
                    for (const Point& point : points) {
                        if (!Counts(*a, point.item) || !Counts(values, point.item))
                            continue;
                        // One line for each date at which both series count, and none in the
                        // columns between. The pen is set even where both ends share a row, so
                        // unlike in the band such a point can decide the last colour.
                        const int yA = Y((*a)[point.item]);
                        dc->SetPen(PS_DOT, 1, IsGreater(yA, point.y) ? kGreen : kTeal);
                        area.Line(dc, point.x, yA, point.x, point.y);
                    }
                    lastColour = dc->GetCurrentPen().colour;
                });
        }
    });
}

}  // namespace
}  // namespace vela
