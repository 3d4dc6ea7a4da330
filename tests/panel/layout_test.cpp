/*
 * Checks how a panel divides its rectangle among its areas, how wide the label strips become, and
 * which area or boundary lies under a point. Most tests call Arrange, which rebuilds the areas
 * from a list of weights and lays them out, and then compare the resulting boxes. Boxes count from
 * the panel's corner while hit tests take window coordinates, so points are shifted by 30 and 20
 * first. With the footer shown, the areas share the panel's height less 19: 381 of 400.
 */
#include <limits>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum HostWindow;

// x, y, width, height
using Box = std::array<int, 4>;

Box BoxOf(const SChart& area) {
    return {area.x, area.y, area.width, area.height};
}

// Away from the window's corner, which must make no difference.
class Layouts : public PanelTest {
protected:
    Layouts() : PanelTest({30, 20, 603, 400}) {}

    // Sets both weights of an area to the same value, so that one list serves arrangements that
    // divide the height and those that divide the width.
    void Arrange(ChartAlign align, const std::vector<double>& weights) {
        panel.DeleteAllChart();
        for (const double weight : weights) {
            SChart& area = Area(panel.AddChart());
            area.heightWeight = area.widthWeight = weight;
        }
        panel.SetAlign(static_cast<int>(align));
        panel.ResizeChart();
    }

    std::vector<Box> Boxes() const {
        std::vector<Box> boxes;
        for (const auto& area : panel.Areas())
            boxes.push_back(BoxOf(*area));
        return boxes;
    }
};

TEST_F(Layouts, EachArrangementDividesThePanel) {
    struct Case {
        ChartAlign align;
        std::vector<double> weights;
        std::vector<Box> boxes;
    };
    using enum ChartAlign;
    // No area gets less than 10 pixels: with weights 1000, 1, 1, 30 the last one ends at 399, past
    // the 381 there are. Otherwise the last area takes the remainder, as in 150, 150, 150, 153.
    // Neighbours in Columns and Rows overlap by one pixel, 0 to 302 and then from 301. Rows
    // ignores a width weight of 5.
    const Case cases[] = {
        {Stacked, {2, 1, 1}, {{0, 0, 603, 190}, {0, 190, 603, 96}, {0, 286, 603, 95}}},
        {Stacked, {1000, 1, 1, 30}, {{0, 0, 603, 369}, {0, 369, 603, 10}, {0, 379, 603, 10}, {0, 389, 603, 10}}},
        {Stacked, {10, 0, 10}, {{0, 0, 603, 190}, {0, 190, 603, 10}, {0, 200, 603, 181}}},
        {SideBySide, {1, 1, 1, 1}, {{0, 0, 150, 381}, {150, 0, 150, 381}, {300, 0, 150, 381}, {450, 0, 153, 381}}},
        {Columns, {2, 1, 1}, {{0, 0, 604, 190}, {0, 190, 604, 95}, {0, 285, 604, 96}}},
        {Columns, {0, 0}, {{0, 0, 604, 190}, {0, 190, 604, 191}}},
        {Columns,
         {2, 1, 1, 1, 1},
         {{0, 0, 302, 254}, {0, 254, 302, 127}, {301, 0, 302, 127}, {301, 127, 302, 127}, {301, 254, 302, 127}}},
        {Rows, {1}, {{0, 0, 603, 381}}},
        {Rows, {5, 1, 1}, {{0, 0, 202, 381}, {201, 0, 202, 381}, {402, 0, 199, 381}}},
        {Rows,
         {1, 1, 1, 1, 1},
         {{0, 0, 302, 190}, {302, 0, 301, 190}, {0, 190, 202, 191}, {201, 190, 202, 191}, {402, 190, 199, 191}}},
    };
    for (const Case& test : cases) {
        Arrange(test.align, test.weights);
        // `test` refers into the array, so the pointer difference is the number of the failing
        // case.
        EXPECT_THAT(Boxes(), ElementsAreArray(test.boxes)) << &test - cases;
    }
}

// Rows beyond the even share go to the last one: 11 areas make 3, 3 and the remaining 5, each row
// 381 / 3 = 127 high.
TEST_F(Layouts, ElevenAreasMakeRowsOfThreeThreeAndFive) {
    Arrange(ChartAlign::Rows, std::vector(11, 1.0));
    std::vector<int> tops;
    for (const Box& box : Boxes())
        tops.push_back(box[1]);
    EXPECT_THAT(tops, ElementsAre(0, 0, 0, 127, 127, 127, 254, 254, 254, 254, 254));
}

TEST_F(Layouts, TooManyAreasRunPastTheBottom) {
    // Leaves 119 - 19 = 100 pixels for twelve areas of at least 10, so the last two start at 100
    // and 110.
    panel.SetBounds(0, 0, 603, 119);
    Arrange(ChartAlign::Stacked, std::vector(12, 1.0));
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(BoxOf(Area(n)), (Box{0, n * 10, 603, 10}));
}

TEST_F(Layouts, HiddenAreaKeepsItsBoundsButGivesUpItsRoom) {
    Arrange(ChartAlign::Stacked, {2, 1, 1});
    panel.ShowChart(1, 0);
    panel.ResizeChart();
    EXPECT_THAT(Boxes(), ElementsAre(Box{0, 0, 603, 254}, Box{0, 190, 603, 96}, Box{0, 254, 603, 127}));
    // Height 270 lies both in the old bounds of the hidden area, 190 to 286, and in area 2, now
    // 254 to 381. The hidden one must not catch the point.
    EXPECT_EQ(panel.GetChartNo(100, 20 + 270), 2);
}

TEST_F(Layouts, NothingToShareOrAnUnknownArrangementLeavesTheAreas) {
    Arrange(ChartAlign::Stacked, {1, 1});
    const std::vector<Box> before = Boxes();
    panel.SetBounds(0, 0, 300, 200);
    Settings().showTitleName = Settings().showTitleValue = 0;
    TakeNotices();

    // Weights -1 and 1 add up to 0, and NaN spoils any sum. The layout then stops before it
    // touches even the title height, which stays 15 although both titles are off.
    for (const double weight : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Area(0).heightWeight = weight;
        panel.ResizeChart();
        EXPECT_EQ(panel.titleHeight, 15);
    }
    // An unknown arrangement gets further: the title height and the footer follow the new bounds,
    // and only the areas stay as they were.
    panel.SetAlign(7);
    panel.ResizeChart();
    EXPECT_EQ(Boxes(), before);
    EXPECT_EQ(panel.titleHeight, 0);
    EXPECT_EQ(BoxOf(*panel.footerChart), (Box{0, 181, 300, 18}));
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());
}

TEST_F(Layouts, LabelStripsAreMeasuredInDigitsAndTheFooterCanGo) {
    Arrange(ChartAlign::Stacked, {1});
    const int digit = Settings().marginWidth / Settings().marginDigits;
    // With a digit width of 0 the comparisons below would hold for any number of digits.
    ASSERT_GT(digit, 0);
    EXPECT_EQ(Area(0).leftLabelWidth, 0);
    EXPECT_EQ(Area(0).rightLabelWidth, Settings().rightLabelDigits * digit);

    // No ResizeChart follows, so these setters have to renew the layout themselves.
    panel.SetShowLeftLabel(1);
    panel.SetShowRightLabel(0);
    panel.SetShowFooter(0);
    EXPECT_EQ(Area(0).leftLabelWidth, Settings().leftLabelDigits * digit);
    EXPECT_EQ(Settings().rightLabelWidth, 0);
    EXPECT_EQ(Area(0).height, 400);
}

TEST_F(Layouts, LabelStripTakesOnlyAnIndexTheAreaHas) {
    ShowBars(20);
    AddIndex("MACD", 0);
    // Area 0 holds two indexes, numbers 0 and 1, so 2 is the first past the end. Of the negative
    // numbers -1 is accepted, as the last lines show, and -2 is not.
    for (const int bad : {2, -2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        panel.SetLeftLabel(0, 1);
        panel.SetRightLabel(0, 1);
        panel.SetLeftLabel(0, bad);
        panel.SetRightLabel(0, bad);
        EXPECT_EQ(Area(0).leftLabelIndex, 1) << bad;
        EXPECT_EQ(Area(0).rightLabelIndex, 1) << bad;
    }
    panel.SetRightLabel(0, -1);
    EXPECT_EQ(Area(0).rightLabelIndex, -1);
}

TEST_F(Layouts, PointsOfTheWindowFindAreasAndBoundaries) {
    Arrange(ChartAlign::Stacked, {2, 1, 1});
    struct Case {
        CPoint inPanel;
        int area;
        int boundary;
    };
    // A boundary is caught up to 2 pixels away: 188 and 192 hit the one at 190, 193 misses. The
    // right and bottom edges still belong to an area.
    for (const auto [point, area, boundary] : {Case{{5, -1}, -1, 0},
                                               {{5, 100}, 0, -1},
                                               {{5, 188}, 0, 1},
                                               {{5, 192}, 1, 1},
                                               {{5, 193}, 1, -1},
                                               {{603, 381}, 2, -1},
                                               {{5, 382}, -1, 3},
                                               {{-1, 190}, -1, -1}}) {
        EXPECT_EQ(panel.GetChartNo(30 + point.x, 20 + point.y), area) << point.y;
        EXPECT_EQ(panel.GetBoundaryNo(30 + point.x, 20 + point.y), boundary) << point.y;
    }
    // Taking the panel's offset from the smallest int would overflow, yet the answer must be -1.
    EXPECT_EQ(panel.GetChartNo(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()), -1);
}

TEST_F(Layouts, PanelOfOnePixelStillWorks) {
    ShowBars(50);
    AddIndex("MACD");
    // Width 0 and height -5 are both raised to 1, and one pixel shows just the last of the 50
    // bars, number 49.
    panel.SetBounds(0, 0, 0, -5);
    EXPECT_EQ(panel.bounds, (PanelBounds{0, 0, 1, 1}));
    for (int align = 0; align < 4; ++align) {
        panel.SetAlign(align);
        panel.ResizeChart();
        Redraw();
        EXPECT_EQ(panel.VisibleBars(), (BarRange{49, 49}));
    }
}

}  // namespace
}  // namespace vela::test
