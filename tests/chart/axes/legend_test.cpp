/*
 * Tests what a price area writes about itself: the legend at the top, the status line at the
 * bottom and the description of a bar for the host. The drawing tests redraw after they change
 * settings, because the texts, pixels and hit areas they read belong to the last drawing.
 * ContainedTitle answers with the index of an entry, which is 1 for the first formula added, or
 * with -1 for a miss.
 */
#include <veladraw/velacalc/simulation.h>

#include "tests/support/area_fixture.h"

namespace vela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Legend : public AreaTest {
protected:
    // Reaches 200 beyond kWidth, as the box of a long name may run past the plot.
    static constexpr CRect kTop{0, 0, kWidth + 200, 60};
    static constexpr CRect kLastLine{0, kAreaHeight - 30, kWidth, kAreaHeight};

    Legend() {
        // Keeps other texts out of the lists that the tests compare; the test of the highest price
        // turns showHighLow on again.
        settings.showRightLabel = settings.showHighLow = settings.showTitleValue = 0;
        Prices().symbolName = "ACME";
        Feed({100, 200});
    }
    int HitAt(CPoint point) { return Area().ContainedTitle(point.x, point.y); }
};

TEST_F(Legend, TextsJoinUpInTheirColoursAndAnswerToTheMouse) {
    AddFormula("C").lineColor[0] = kGreen;
    // Hidden, yet it keeps index 2, so the entry for L answers with 3.
    AddFormula("H").showTitle = 0;
    AddFormula("L");
    Area().selectedIndex = 1;
    Redraw();
    const auto texts = DrawnIn(kTop);
    ASSERT_THAT(TextsIn(kTop), ElementsAre(HasSubstr("ACME"), "C ", "L "));
    EXPECT_EQ(texts[0].box.TopLeft(), CPoint(3, 3));
    EXPECT_EQ(host.Pixel(3, 1), kSilver) << "the selected symbol is framed";
    EXPECT_EQ(texts[1].colour, kGreen);
    EXPECT_EQ(texts[1].font.lfWeight, FW_BOLD);
    EXPECT_EQ(texts[2].font.lfWeight, FW_NORMAL);
    EXPECT_EQ(texts[2].box.left, texts[1].box.right);

    // The right and bottom edges of a box still count as a hit, and the column shared with the
    // next text belongs to the left one.
    EXPECT_EQ(HitAt(texts[1].box.BottomRight()), 1);
    EXPECT_EQ(HitAt(texts[2].box.BottomRight()), 3);
    EXPECT_EQ(HitAt(texts[2].box.BottomRight() + CPoint(1, 0)), -1);

    settings.showTitleName = 0;
    Redraw();
    EXPECT_THAT(TextsIn(kTop), testing::IsEmpty());
    EXPECT_EQ(HitAt({5, 5}), -1);
}

TEST_F(Legend, ATextIsCutAtThePlotsEdgeAndTheNextStartsANewLine) {
    // Ninety wide letters run past the plot, so the name is cut and L has to start at the left of
    // the next line.
    AddFormula("C").name = CString('W', 90);
    AddFormula("L");
    Redraw();
    const auto texts = DrawnIn(kTop);
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[1].shown.right, kWidth - 1);
    EXPECT_EQ(texts[2].box.TopLeft(), CPoint(3, texts[0].box.bottom));
    EXPECT_EQ(HitAt(texts[2].box.BottomRight()), 2);
}

TEST_F(Legend, TheHighestPriceIsWrittenBelowAWrappedLine) {
    settings.showHighLow = 1;
    settings.gapRatio = 0.02;
    AddFormula("C").name = CString('W', 90);
    AddFormula("L").name = CString('M', 90);
    Redraw();
    const auto texts = DrawnIn(kTop);
    // The symbol and the first name share one line and the second name takes another, so the note
    // has to start where that one ends.
    ASSERT_THAT(TextsIn(kTop), ElementsAre(testing::_, testing::_, HasSubstr("MMM"), HasSubstr("The Highest")));
    EXPECT_EQ(texts[3].box.top, texts[2].box.bottom);
}

TEST_F(Legend, AnIndexWithoutLinesIsNamedAfterAMarker) {
    AddFormula("C").lineShown[0] = 0;
    Redraw();
    // Subtracting (5, -5) goes 5 left and 5 down from the corner of the text.
    const CPoint marker = DrawnIn(kTop).at(1).box.TopLeft() - CPoint(5, -5);
    EXPECT_EQ(host.Pixel(marker.x, marker.y), kBlue);
    EXPECT_EQ(HitAt(marker), 1);
}

TEST_F(Legend, NamesTheSymbolOfAnIndexOnlyWhereItIsInDoubt) {
    AddFormula("C");
    // A second series alone raises no doubt yet; the overlay does.
    panel.priceDataList.Add();
    Redraw();
    EXPECT_THAT(TextsIn(kTop).at(1), Not(HasSubstr("ACME")));
    Overlay({1, 2});
    Redraw();
    EXPECT_THAT(TextsIn(kTop).at(1), HasSubstr("ACME"));
}

TEST_F(Legend, TheLastLineTellsWhatTheSystemDoesAndForWhom) {
    Area().AddIndex("MA Cross", IndexKind::System, 0);
    panel.systemAcctNum = "111";
    panel.accountList = {"111", "222", "333"};
    // Selects the first and third account, so the multi-account text lists 111 and 333. The single
    // account comes from systemAcctNum.
    panel.accountSelectionList = {"1", "0", "1"};
    const std::tuple<SignalAction, int, const char*> cases[] = {
        {SignalAction::Test, 0, "Strategy test is applying."},
        {SignalAction::AutoOrder, 0, "Strategy auto is ordering. (111)"},
        {SignalAction::OrderWindow, 1, "strategy order is floating. ( 111 333 )"},
    };
    for (const auto& [action, multiAccount, text] : cases) {
        panel.simulation->setting.autoOrder = action;
        panel.multiAccountMode = multiAccount;
        Redraw();
        EXPECT_THAT(TextsIn(kLastLine), ElementsAre(text));
    }

    panel.systemTrading = 0;
    panel.chartTitleText = "Delayed";
    Redraw();
    ASSERT_THAT(TextsIn(kLastLine), ElementsAre("Delayed"));
    EXPECT_EQ(DrawnIn(kLastLine)[0].box.right, kWidth - 4);
}

TEST_F(Legend, DescribesOneBarOrASpecialChartToTheHost) {
    const auto describe = [&](PriceChartType type) {
        Prices().priceProperty.chartType = type;
        return ToUtf8(Area().GetPriceNameWithValue(0, 1));
    };
    // Differs from the other three prices, which stay at 200, and is large enough to need a comma.
    Prices().high.SetAt(1, 1250);
    Prices().priceProperty.Style(PriceChartType::Renko).options[1].value = "25";
    EXPECT_EQ(describe(PriceChartType::Candle), "시:200  고:1,250  저:200  종:200  ");
    EXPECT_EQ(describe(PriceChartType::CloseLine), "종:200  ");
    EXPECT_THAT(describe(PriceChartType::Renko), testing::MatchesRegex("Renko[^(]+\\(25\\) "));
    EXPECT_EQ(describe(PriceChartType::ZigZag), "");
}

}  // namespace
}  // namespace vela
