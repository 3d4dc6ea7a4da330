/*
 * Checks the text that the panel composes for its tool tip at a point, from the date and prices to
 * the lines of the indices and the layouts of special charts. Tip asks the panel for the text at a
 * point or over a bar's slot and turns it into UTF-8, and the expectations compare the whole text
 * or parts of it. Settings, indices and chart type stay changed from one expectation to the next,
 * so the order of steps within a test matters.
 */
#include <veladraw/foundation/labels.h>

#include "tests/panel/readouts/readout_fixture.h"

namespace vela::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ToolTip : public ReadoutTest {
protected:
    std::string Tip(CPoint at, int mode = kToolTipAnywhere) { return ToUtf8(panel.GetToolTipText(at.x, at.y, mode)); }
    std::string Tip(int slot) { return Tip(OverSlot(slot)); }
};

TEST_F(ToolTip, DescribesABarInBothLanguages) {
    AddFormula("Half", "Line", "C/2+0.25");
    // Prices are measured against the close of the bar before, so 1,200 after 1,000 gives 20.00%;
    // volume is measured against the volume before, 3,000 after 2,000 giving 50.00%. The first bar
    // has no predecessor and shows 0.00% throughout.
    EXPECT_EQ(Tip(1),
              "Date      : 2020/01/03 \nSample \n"
              "Open Price   : 1,010 (1.00%) \nHigh Price   : 1,250 (25.00%) \nLow Price    : 950 (-5.00%) \n"
              "Close Price  : 1,200 (20.00%) \nTrade Volume : 3,000 (50.00%) \nHalf \n Line     : 600.25 ");
    SetLangType(kKorean);
    EXPECT_EQ(Tip(0),
              "일자      : 2020/01/02 \nSample \n"
              "시가      : 1,000 (0.00%) \n고가      : 1,100 (0.00%) \n저가      : 900 (0.00%) \n"
              "종가      : 1,000 (0.00%) \n거래량    : 2,000 (0.00%) \nHalf \n Line     : 500.25 ");
}

TEST_F(ToolTip, NeedsALineOrAnAreaAndBars) {
    const CPoint margin = OverSlot(60);
    EXPECT_THAT(Tip(margin), StartsWith("Date      : 2020/01/06"));
    EXPECT_EQ(Tip({0, 0}), "");
    // The empty answer for {0, 0} leaves the flag of the earlier tip standing, whereas a point in
    // the area with no line under it clears the flag.
    EXPECT_EQ(panel.toolTipShown, 1);
    EXPECT_EQ(Tip(margin, kToolTipOnLine), "");
    EXPECT_EQ(panel.toolTipShown, 0);

    const CPoint onCandle(OverSlot(1).x,
                          panel.ToWindow({0, Area(0).GetYPos(1200, Area(0).scaleMin, Area(0).scaleMax)}).y);
    panel.SetToolTipText(onCandle.x, onCandle.y, kToolTipOnLine);
    EXPECT_EQ(ToUtf8(panel.toolTipText), Tip(1));

    panel.ClearData();
    Redraw();
    EXPECT_EQ(Tip(margin), "");
}

TEST_F(ToolTip, ReadsEachSymbolOnItsOwnDate) {
    OverlayWithGap();
    EXPECT_THAT(Tip(1), Not(HasSubstr("Other")));
    EXPECT_THAT(Tip(2), EndsWith("Other \nClose Price  : 55 \nTrade Volume  : 7 "));
}

TEST_F(ToolTip, WritesEachKindOfLineItsOwnWay) {
    AddFormula(label::kVolume, "Close PriceSimple5", "V*100000");
    EXPECT_THAT(Tip(1), EndsWith("Trade Volume \n 5        : 300,000,000 "));
    AddFormula("Avg", "Avg Simple", "C").shown = 0;
    EXPECT_THAT(Tip(1), Not(HasSubstr("Avg")));
    Area(0).Indices().back()->shown = 1;
    EXPECT_THAT(Tip(1), EndsWith("Avg \n Simple   : 1,200 "));
    // A System value carries an offset of 200,000,000 that the tip takes off again: 200,001,200 is
    // written as 1,200.
    AddFormula("System", "Exit", "200000000+C", IndexKind::System);
    EXPECT_THAT(Tip(1), EndsWith("System \n Exit     : 1,200 "));

    AddUserIndex(12345.678);
    // In this mode the formulas added above drop out, so the user line follows the volume
    // directly.
    Settings().chartMode = kDisplayOnlyChartMode;
    EXPECT_THAT(Tip(1), EndsWith("(50.00%) \n Flow     : 12,345.68 "));
}

TEST_F(ToolTip, FollowsTheKindOfAxisAndOfPrice) {
    AddFormula("Half", "Line", "C/2");
    Prices().priceProperty.fraction128 = 1;
    EXPECT_THAT(Tip(1), HasSubstr("\nLow Price : 950'000 (-5.00%) \n"));
    Settings().footerType = XAxisKind::Number;
    EXPECT_THAT(Tip(1), AllOf(StartsWith("XAxis     : 20,200,103 \n"), EndsWith("\n Line     : 600.00 ")));
    Settings().footerType = XAxisKind::Text;
    // The one footer string belongs to slot 0; slot 1 has none and its tip starts with the symbol.
    panel.footerStrings = {"First"};
    EXPECT_THAT(Tip(0), AllOf(StartsWith("First \nSample"), EndsWith("\nHalf \n500.00")));
    EXPECT_THAT(Tip(1), StartsWith("Sample"));

    Settings().footerType = XAxisKind::Time;
    Area(0).indices[0]->displayType[0] = IndexDisplayType::DateBar;
    Area(0).indices[0]->values[0] = {4, 5, 6};
    EXPECT_THAT(Tip(1), EndsWith(" \n Date     : 2020/01/03 \n Count    : 5 "));
}

TEST_F(ToolTip, NamesACandlePatternOnlyOverALine) {
    const std::string name = AddCandlePattern();
    EXPECT_THAT(Tip(OverItem(Area(0), 1, 1), kToolTipOnLine), EndsWith("(50.00%) \n " + name));
    EXPECT_THAT(Tip(OverItem(Area(0), 0, 2), kToolTipOnLine), EndsWith("(-50.00%) "));
    EXPECT_THAT(Tip({OverSlot(1).x, panel.ToWindow({0, 1}).y}), EndsWith("(50.00%) "));
}

TEST_F(ToolTip, HasALayoutForEachSpecialChart) {
    ShowType(PriceChartType::ThreeLineBreak);
    EXPECT_EQ(Tip(0),
              " Date     : 2020/01/03 \nOpen Price   : 1,010 \nHigh Price   : 1,250 \nLow Price    : 950 \n"
              "Close Price  : 1,200 \nTrade Volume: 3,000 ");

    ShowType(PriceChartType::Plot);
    const SChart& plot = *panel.specialChart;
    // Volumes run from 1,500 to 3,000; a twentieth of that spread, 75, added on either side gives
    // the axis from 1,425 to 3,075.
    const CPoint dot(plot.GetXPos(2000, 1425, 3075), plot.GetYPos(1000, plot.scaleMin, plot.scaleMax));
    EXPECT_THAT(Tip(panel.ToWindow(dot)), AllOf(StartsWith("Date      : 2020/01/02 \n"), EndsWith("Volume : 2,000 ")));

    panel.ClearData();
    // The bars are 39 minutes apart and fall into different half hours, so letter A holds 5 of the
    // 11 traded and one of the two trades.
    ShowBars(std::vector<Bar>{{20200102090100, 100, 100, 100, 100, 5}, {20200102094000, 100, 100, 100, 100, 6}});
    ShowType(PriceChartType::MarketProfile);
    EXPECT_EQ(Tip(0),
              "Date      : 2020/01/02 \nTime      : 09:01:00 - 09:31:00 \nAlpabet   : A \nClose Price : 100 \n"
              "Trade Volume : 5 \n총거래량  : 11 \nCount     : 1 \nThe count of total trade : 2 ");
    ShowType(PriceChartType::CounterClock);
    EXPECT_THAT(Tip(1), AllOf(StartsWith("Date      : 2020/01/02 \nTime      : 09:40:00 \nPrice Moving Average : "),
                              HasSubstr("\nTrade VolumeMoving average : ")));
}

}  // namespace
}  // namespace vela::test
