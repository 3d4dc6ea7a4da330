/*
 * Checks that chart patterns are found in price paths built to fit them and missed when a path is
 * slightly off. Paths of corners become bars through BarsAlong, while tests of proportions hand
 * turning points straight to the match functions. Outline reduces a found line to text with
 * rounded values, so expected shapes read as bar and price. The last test covers the containers
 * and their limits.
 */
#include <veladraw/pattern.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"
#include "tools/analysis/pattern_shapes.h"

namespace vela::test {
namespace {

using Path = std::vector<BarPoint>;

// Bars without a range, on straight lines from one corner to the next.
std::vector<Bar> BarsAlong(const Path& path) {
    std::vector<Bar> bars;
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        const auto [from, to] = std::pair(path[corner - 1], path[corner]);
        // Starts at the next bar not yet made, so a corner shared by two stretches gives one bar:
        // 0 to 10, then 11 to 30. The first corner must be at bar 0.
        for (int bar = static_cast<int>(bars.size()); bar <= to.bar; ++bar) {
            // Bar 5 between 0:1030 and 10:1000 gets 1015; the factor 1.0 keeps the division from
            // truncating.
            const double price = std::lerp(from.value, to.value, 1.0 * (bar - from.bar) / (to.bar - from.bar));
            bars.push_back({DayKey(bar), price, price, price, price, 1});
        }
    }
    return bars;
}

// Reflects at 1000, so 1100 becomes 900 and tops become bottoms.
Path Mirrored(Path path) {
    for (BarPoint& corner : path)
        corner.value = 2000 - corner.value;
    return path;
}

// With 1102 the outline starts on the rise at bar 17, 1000 + 7 * 5 = 1035, and ends on the fall at
// bar 72, 1102 - 12 * 5.6 = 1034.8.
Path DoubleTop(double secondTop) {
    return {{0, 1030}, {10, 1000}, {30, 1100}, {45, 1040}, {60, secondTop}, {80, 990}, {95, 1030}};
}

// With 1065 the lower line runs through 10:1000 and 65:1065, the upper one through 20:1150 and
// 50:1115. They meet near bar 78.8 at 1081, which the outline gives as bar 78.
Path Contracting(double lastLow) {
    return {{0, 1030}, {10, 1000}, {20, 1150}, {35, 1040}, {50, 1115}, {65, lastLow}, {80, 1095}};
}

// The upper line through 20:1060 and 50:1090 reaches 1160 at bar 120; a last price of 1170 ends
// above it, 1150 below.
Path Expanding(BarPoint last) {
    return {{0, 1030}, {10, 1000}, {20, 1060}, {35, 980}, {50, 1090}, {65, 950}, last};
}

std::string Outline(const SPatternLine& line) {
    CString text;
    for (const PatternSegment& s : line.Segments())
        text += Formatted("%d:%.0f-%d:%.0f ", s.StartBar, s.StartValue, s.EndBar, s.EndValue);
    return text.TrimRight().Std();
}

TEST(Patterns, EachIsFoundAndDrawnAndItsNearMissIsNot) {
    struct Case {
        Path path;
        Path nearMiss;
        int pattern;
        COLORREF colour;
        const char* outline;
    };
    const COLORREF purple = RGB(128, 0, 128);
    const Case cases[] = {
        {DoubleTop(1102), DoubleTop(1107), 11, kRed, "17:1035-30:1100 30:1100-45:1040 45:1040-60:1102 60:1102-72:1035"},
        {Mirrored(DoubleTop(1102)), Mirrored(DoubleTop(1107)), 11, kGreen,
         "17:965-30:900 30:900-45:960 45:960-60:898 60:898-72:965"},
        {Contracting(1065), Contracting(1058), 30, kBlue, "10:1000-78:1081 10:1162-78:1081"},
        {Mirrored(Contracting(1065)), Mirrored(Contracting(1058)), 30, kBlue, "10:838-78:919 10:1000-78:919"},
        {Expanding({120, 1170}), Expanding({120, 1150}), 30, purple, "10:1000-120:900 10:1050-120:1160"},
        // The near miss of this one ends a bar before the breakout.
        {Mirrored(Expanding({120, 1170})), Mirrored(Expanding({119, 1170})), 30, purple,
         "10:950-120:840 10:1000-120:1100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        PanelRig rig;
        rig.ShowBars(BarsAlong(c.path));
        // The chart itself may already use the colour, so only the increase counts.
        const int before = rig.CountPixels(c.colour);
        rig.panel.SetUsePattern(1);
        rig.Redraw();
        const SPatternLineList& lines = rig.panel.pattern->Lines();
        ASSERT_EQ(lines.GetCount(), 1);
        EXPECT_EQ(Outline(lines[0]), c.outline);
        EXPECT_TRUE(lines[0].IsPattern(c.pattern));
        EXPECT_GT(rig.CountPixels(c.colour), before + 1000);

        // Reuses the panel, so the earlier find must also vanish from the list held by reference.
        rig.panel.ClearData();
        Feed(rig.panel, BarsAlong(c.nearMiss));
        rig.panel.Calc();
        EXPECT_EQ(lines.GetCount(), 0);
    }
}

TEST(Patterns, ProportionsDecideAtTheirLimits) {
    const SBaseData prices;
    const auto triangle = [&](std::array<BarPoint, 5> turns) {
        return MatchContractingTriangle({turns, prices, 1.0}).has_value();
    };
    EXPECT_TRUE(triangle({{{0, 1000}, {5, 1150}, {15, 1040}, {25, 1115}, {31, 1065}}}));
    EXPECT_FALSE(triangle({{{0, 1000}, {5, 1150}, {15, 1040}, {25, 1115}, {30, 1065}}})) << "too short";
    // The two lines meet near bar 64, before the last turn at 90.
    EXPECT_FALSE(triangle({{{0, 1000}, {5, 1150}, {15, 1040}, {25, 1115}, {90, 1065}}})) << "apex too early";
    EXPECT_FALSE(triangle({{{0, 1000}, {20, 1150}, {25, 1040}, {35, 1115}, {40, 1065}}})) << "first swing too long";
    EXPECT_FALSE(triangle({{{0, 1000}, {5, 1050}, {15, 1050}, {25, 1050}, {40, 1050}}})) << "no swing";

    const std::array<BarPoint, 5> top{{{0, 90}, {5, 110}, {10, 100}, {15, 109}, {20, 90}}};
    EXPECT_TRUE(MatchDoubleTop({top, prices, 2.0}));
    EXPECT_FALSE(MatchDoubleTop({top, prices, 2.1})) << "too shallow";
}

TEST(Patterns, ATriangleEndsAtTheBarWhereItsLinesMeetFromBarZero) {
    const SBaseData prices;
    // The lines meet at bar 51 to within a rounding error, which decides the bar that the truncation gives.
    const auto found =
        MatchContractingTriangle({{{{0, 2131.5}, {9, 1632.5}, {26, 1871.5}, {37, 1687.5}, {45, 1764}}}, prices, 1.0});
    // The upper line falls 367.5 in 45 bars and the lower one rises 55 in 28; both stand at 1715
    // at bar 51.
    ASSERT_TRUE(found);
    for (const PatternSegment& segment : found->line.Segments())
        EXPECT_EQ(segment.EndBar, 51);
}

TEST(Patterns, AStepOnItsOwnAddsItsFindsAndCalcStartsAfresh) {
    PanelRig rig;
    rig.ShowBars(BarsAlong(DoubleTop(1102)));
    SPattern pattern(&rig.panel);
    pattern.Calc();
    // The copy has lines of its own: later steps on the original leave it at one.
    const SPattern copy = pattern;
    EXPECT_EQ(pattern.CalcDoubleTop()[10], 1000);
    const SVector rest = pattern.CalcTriangle();
    EXPECT_EQ(rest.FindFirstNonZeroIndex(0), 30);
    EXPECT_EQ(pattern.Lines().GetCount(), 2);
    EXPECT_EQ(copy.Lines().GetCount(), 1);
    pattern.Calc();
    EXPECT_EQ(pattern.Lines().GetCount(), 1);

    // Lifts the second top to 1150, too far from the first one's 1100 for a double top.
    rig.Prices().high.SetAt(60, 1150);
    pattern.Calc();
    EXPECT_EQ(pattern.Lines().GetCount(), 0);
}

TEST(PatternLines, HoldSixSegmentsAndRefuseWhatIsOutOfRange) {
    SPatternLine line;
    SPatternLineList list;
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(line.AddValue(50 + n, 1.0, 250, 2.0, 1, PS_DOT, n, kRed), n < 6 ? 0 : -1);
        // Added after each attempt, so the list ends up with seven lines of 1, 2, 3, 4, 5, 6 and 6
        // segments.
        list.Add(line);
    }
    int tag = -1;
    EXPECT_EQ(line.GetValue(5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &tag, nullptr), 0);
    EXPECT_EQ(line.GetValue(6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &tag, nullptr), -1);
    // The refused call left the tag of segment 5 in place.
    EXPECT_EQ(tag, 5);
    EXPECT_TRUE(line.IsVisible(100, 200) && line.IsVisible(0, 50) && line.IsVisible(250, 300));
    EXPECT_FALSE(line.IsVisible(0, 49) || line.IsVisible(251, 300));

    list.Delete(7);
    list.Delete(0);
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list[0].GetLineCount(), 2);
    // Index 6 is past the end; what is written there must not show up at the next index out of
    // range.
    list[6] = line;
    EXPECT_EQ(list[-1].GetLineCount(), 0);
}

}  // namespace
}  // namespace vela::test
