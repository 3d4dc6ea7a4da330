/*
 * Checks what the pointer hits, in the normal area and in the special charts that replace it for
 * some price types. The helpers turn a bar and a value into a pixel with the chart's own
 * conversions, then ask the hit test about that pixel or about a whole column of rows. Since all
 * indices of an area share one pair of scale limits, the limits of the right index are set before
 * each conversion or query.
 */
#include <utility>
#include <vector>

#include "tests/support/area_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;

class IndexHits : public AreaTest {
protected:
    SChart& Shown() { return panel.specialMode ? *panel.specialChart : Area(); }
    // GetXCenter counts from the first visible bar, so the absolute bar number is made relative
    // first.
    int X(int bar) { return Shown().GetXCenter(bar - panel.GetStartIndex(), panel.visibleCount); }
    int Y(int n, double value) {
        // Leaves the scale set to index n, so the area is changed by asking for a row.
        Shown().SetMinMax(n);
        return Shown().GetYPos(value, Shown().scaleMin, Shown().scaleMax);
    }
    // Index, line and position; -1 for what was not found.
    std::vector<int> Hit(int x, int y) {
        std::vector<int> hit(3, -1);
        Shown().GetMousePointedObject(x, y, hit[0], hit[1], hit[2]);
        return hit;
    }
    // The first and the last row of a column in which index n is hit.
    std::pair<int, int> RowsOf(int n, int x) {
        std::pair rows(-1, -1);
        // Tries each row from 1 down and keeps only the outermost hits; a gap between them goes
        // unnoticed, and a column without hits gives -1 twice.
        for (int y = 1, item = 0; y < kAreaHeight; ++y) {
            Shown().SetMinMax(n);
            if (Shown().ContainedExp(n, x, y, item) >= 0)
                rows = {rows.first < 0 ? y : rows.first, y};
        }
        return rows;
    }
    void ShowAs(PriceChartType type) {
        Redraw();
        panel.SetChartPriceType(static_cast<int>(type));
        panel.Calc();
        panel.ShowAll(1);
        Redraw();
    }
};

TEST_F(IndexHits, ReachFourPixelsBeyondWhatIsDrawn) {
    test::Feed(panel, BarsOfCloses({100, 140, 160, 200}));
    SIndex& index = AddFormula("C - 150");
    Redraw();
    // A bar runs from the close before it to its own, so bar 2 covers 140 to 160. The formula
    // gives 160 - 150 = 10 there, a single point.
    EXPECT_EQ(RowsOf(0, X(2)), std::pair(Y(0, 160) - 4, Y(0, 140) + 4));
    EXPECT_EQ(RowsOf(1, X(2)), std::pair(Y(1, 10) - 4, Y(1, 10) + 4));
    // Drawn as a bar, the value of -10 is hit from the zero line down, and this without another
    // redraw.
    index.displayType[0] = IndexDisplayType::Bar;
    EXPECT_EQ(RowsOf(1, X(1)), std::pair(Y(1, 0) - 4, Y(1, -10) + 4));
    Prices().priceProperty.chartType = PriceChartType::CloseLine;
    EXPECT_EQ(RowsOf(0, X(2)), std::pair(Y(0, 160) - 4, Y(0, 160) + 4));

    EXPECT_EQ(RowsOf(0, X(4)).first, -1) << "right of the last bar";
    index.shown = 0;
    EXPECT_EQ(RowsOf(1, X(1)).first, -1);
}

TEST_F(IndexHits, SignalMarksAreHitOnTheirSideOfTheBar) {
    Feed({100, 150, 150, 200});
    AddFormula("V");
    SIndex& system = AddFormula("V = 2", -1, IndexKind::System);
    system.SetExpression(2, "V = 3");
    settings.barSpacing = 9;
    Redraw();
    const int row = Y(0, 150);
    // Bar 1 has a volume of 2 and its mark starts 3 pixels below the price, 21 high; bar 2 has 3
    // and its mark ends 9 pixels above. Bar 3 fulfils neither condition.
    EXPECT_EQ(RowsOf(2, X(1)), std::pair(row + 3 - 4, row + 3 + 21 + 4));
    EXPECT_EQ(RowsOf(2, X(2)), std::pair(row - 9 - 21 - 4, row - 9 + 4));
    EXPECT_EQ(RowsOf(2, X(3)).first, -1);
}

TEST_F(IndexHits, OverlaidSymbolAnswersWithItsOwnPositionAndGetsSelected) {
    Feed({100, 100, 100, 200});
    const int other = Overlay({});
    // The overlay starts one day after the main symbol, so its element 1 lies on bar 2 and bar 0
    // has nothing to hit.
    for (const auto& [key, close] : {std::pair{20240102.0, 10.0}, {20240103, 20}, {20240104, 30}})
        test::Feed(panel, {key, close, close, close, close, 1}, other);
    Redraw();
    TakeNotices();
    EXPECT_THAT(Hit(X(2), Y(1, 20)), ElementsAre(1, 0, 1));
    EXPECT_EQ(RowsOf(1, X(0)).first, -1);

    EXPECT_EQ(Area().SetSelectedIndexNo(X(2), Y(1, 20)), 1);
    EXPECT_EQ(panel.GetBasePriceDataID(), other);
    EXPECT_EQ(Area().SetSelectedIndexNo(kWidth - 5, 100), -1);
    // One notice only: the miss in the label strip adds none.
    EXPECT_THAT(TakeNotices(), ElementsAre(Posted(HostWindow::Frame, WM_CHART_SELECTION_CHANGED, other)));
}

TEST_F(IndexHits, SpecialChartsAnswerWithTheirColumnOrBar) {
    Feed({100, 130, 170, 110, 200, 150});
    ShowAs(PriceChartType::ThreeLineBreak);
    const SIndex& columns = *Shown().indices[0];
    EXPECT_THAT(Hit(X(1), Y(0, columns.values[kColumnEndLine][1])), ElementsAre(0, 0, 1));
    EXPECT_EQ(Hit(X(1), Y(0, 105))[0], -1);

    ShowAs(PriceChartType::Plot);
    const int x = Shown().GetXPos(3, 0.75, 6.25);
    // The point at the close of 170 is hit 4 pixels away in both directions, and no longer at 5.
    EXPECT_THAT(Hit(x + 4, Y(0, 170) - 4), ElementsAre(0, 0, 2));
    EXPECT_EQ(Hit(x + 5, Y(0, 170))[0], -1);
}

TEST_F(IndexHits, EveryLetterOfAProfileIsHitWhereItIsWritten) {
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
    int letters = 0;
    for (const int day : {20240102, 20240103})
        for (int half = 0; const double close : {100, 101, 100, 102, 100})
            test::Feed(panel, {GetNextTime(MakeDateTime(day, 90000), 30 * half++), close, close, close, close, 1});
    ShowAs(PriceChartType::MarketProfile);
    for (const DrawnText& text : DrawnIn({0, 0, kWidth, kAreaHeight}))
        if (text.text.size() == 1 && text.text[0] >= 'A') {
            // Expects the letters to be drawn in the order of their positions, across both days.
            EXPECT_EQ(Hit((text.box.left + text.box.right) / 2, (text.box.top + text.box.bottom) / 2)[2], letters++);
        }
    EXPECT_EQ(letters, 10);
    EXPECT_EQ(Hit(Shown().PlotRight() - 3, Y(0, 101))[0], -1);
}

}  // namespace
}  // namespace vela::test
