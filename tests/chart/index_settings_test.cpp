/*
 * Opens the settings dialogs of chart indices without a screen and checks what they change. A test
 * hands Confirm or Cancel a script that fills in the form, and after that opens the dialog, by a
 * double click in the area or by ShowFrmIndexSetting with an area and an index number. The script
 * has run when that call returns, so the next lines can read the index, the panel and the messages
 * to the host windows. Index 0 of area 0 is the price chart.
 */
#include <veladraw/velalib/date_time.h>

#include "tests/support/dialog_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class IndexSettings : public DialogTest {
public:
    // On the point where index n has that value at that bar.
    int DoubleClick(SChart& area, int n, int bar, double value) {
        // Must come first: it sets scaleMin and scaleMax for index n, and the row of the click is
        // worked out from them.
        area.SetMinMax(n);
        return area.DoubleClickedIndexNo(area.GetXCenter(bar - panel.GetStartIndex(), panel.visibleCount),
                                         area.GetYPos(value, area.scaleMin, area.scaleMax));
    }
    void ChooseType(SChart& area, HeadlessDesktop::FormScript fill) {
        Confirm(std::move(fill));
        // With the price selected the click need not hit a bar, so a point at the plot's left edge
        // in row 1 will do.
        area.selectedIndex = 0;
        area.DoubleClickedIndexNo(area.PlotLeft() + 1, 1);
    }
};

TEST_F(IndexSettings, ClickGoesToTheFirstIndexThatIsHitOrSelected) {
    AddIndex("Bollinger", 0);
    Redraw();
    SChart& area = Area(0);
    // Nothing is hit and nothing is selected, so no index answers.
    EXPECT_EQ(area.DoubleClickedIndexNo(100, 1), -1);
    area.selectedIndex = 1;
    // A click this close to the area's right edge returns -1 although index 1 is selected, and it
    // clears the selection.
    EXPECT_EQ(area.DoubleClickedIndexNo(area.width - 2, 100), -1);
    EXPECT_EQ(area.selectedIndex, -1);
    // An index number that the area does not have opens no form.
    panel.ShowFrmIndexSetting(0, 99);
    EXPECT_THAT(Forms(), IsEmpty());

    area.selectedIndex = 1;
    // The click lies on the price's close both times. Without settings the price is passed over
    // and the selected index 1 answers; with them index 0 wins, though it was not the selected
    // one.
    area.indices[0]->hasSettings = 0;
    EXPECT_EQ(DoubleClick(area, 0, 250, Prices().close[250]), 1);
    area.indices[0]->hasSettings = 1;
    EXPECT_EQ(DoubleClick(area, 0, 250, Prices().close[250]), 0);
    EXPECT_EQ(area.selectedIndex, 0);
    EXPECT_THAT(Forms().back().title.Std(), StartsWith("Price chart"));
}

TEST_F(IndexSettings, PriceDialogEntersAndLeavesSpecialMode) {
    ChooseType(Area(0), [](FormUser& user) { user.Set("Type", "Kagi Chart"); });
    EXPECT_TRUE(panel.specialMode && panel.showAll);
    EXPECT_THAT(TakeNotices(), testing::Contains(Posted(HostWindow::Parent, WM_CHART_SHOWALL_CHANGED, 1)));
    const int columns = panel.BarCount();
    // In special mode the dialog is opened from specialChart, not from area 0. A smaller reversal
    // amount turns the line more often, so the same prices fill more columns.
    ChooseType(*panel.specialChart, [](FormUser& user) { user.Set("Reversal amount", 1); });
    EXPECT_GT(panel.BarCount(), columns);

    ChooseType(*panel.specialChart, [](FormUser& user) { user.Set("Type", "EquiVolume chart"); });
    // Choosing an ordinary type has to undo both flags that Kagi set; EquiVolume adds variable bar
    // widths instead.
    EXPECT_THAT((std::vector<int>{panel.specialMode, panel.showAll, panel.variableWidth}), ElementsAre(0, 0, 1));
    EXPECT_THAT(TakeNotices(), testing::Contains(Posted(HostWindow::Parent, WM_CHART_SHOWALL_CHANGED, 0)));
}

TEST_F(IndexSettings, PriceDialogAppliesOptionsAndScale) {
    AddIndex("Bollinger", 0);
    ChooseType(Area(0), [](FormUser& user) { user.Set("Type", "Sell-off chart").Set("Price rows", 30); });
    EXPECT_EQ(Area(0).indices[0]->varValue[0], "30");
    ChooseType(Area(0), [](FormUser& user) { user.Set("Type", "Multi Moving Average Chart").Set("Step", 2); });
    EXPECT_EQ(Prices().multiAverages[3].expression[4], "Avg(C,43)");
    for (const int on : {1, 0}) {
        ChooseType(Area(0), [on](FormUser& user) { user.Set("Logarithmic", on); });
        // The sum is 2 when both the price and the Bollinger index report a logarithmic scale and
        // 0 when neither does, so one check covers both indices.
        EXPECT_EQ(Area(0).GetLogY(0) + Area(0).GetLogY(1), 2 * on);
    }
}

TEST_F(IndexSettings, VariablesAndSymbolAreCalculatedAtOnce) {
    const int other = AddSymbol(DailyBars(300, 2));
    panel.SetSymbolName(other, "Other");
    const SIndex& averages = AddIndex("Price_Moving_Average");
    // A word, a negative number and an empty text are refused with the name of the field. Period1
    // was valid in the same form but keeps its old 5: one bad field stops the whole form.
    for (const char* bad : {"ten", "-3", ""}) {
        Confirm([bad](FormUser& user) { user.Set("Period1", "2").Set("Period2", bad); });
        panel.ShowFrmIndexSetting(2, 0);
        EXPECT_THAT(Refusal(), StartsWith("Period2: ")) << bad;
        EXPECT_EQ(averages.varValue[0], "5");
    }
    // An average over one bar is the close itself, so its last value must equal the last close of
    // the chosen symbol, without a redraw in between.
    Confirm([](FormUser& user) { user.Set("Period1", "1").Set("Symbol", "Other"); });
    panel.ShowFrmIndexSetting(2, 0);
    EXPECT_EQ(averages.values[0].Last(), panel.GetPriceData(other)->close.Last());
}

TEST_F(IndexSettings, SharedAxisIsThatOfThePickedIndex) {
    AddIndex("MA Trend", 0, IndexKind::BullBear);
    Area(0).AddIndex("Profit Graph", IndexKind::ProfitGraph, 0);
    const SIndex& macd = AddIndex("MACD", 0);
    const SIndex& rsi = AddIndex("RSI", 0);
    // The RSI is index 4, after the price and three other indices. Picking the MACD puts these two
    // in group 1, while the price stays in group 0.
    Confirm([](FormUser& user) { user.Set("Range", "Shared").Set("Share with", "MACD"); });
    panel.ShowFrmIndexSetting(0, 4);
    EXPECT_THAT((std::vector{Area(0).indices[0]->shareGroup, macd.shareGroup, rsi.shareGroup}), ElementsAre(0, 1, 1));

    // The form opens with the partner chosen before. Cancel drops the new choice, so the group is
    // still 1 afterwards.
    Cancel([](FormUser& user) {
        EXPECT_EQ(user.Text("Share with"), "MACD");
        user.Set("Share with", "Price");
    });
    panel.ShowFrmIndexSetting(0, 4);
    EXPECT_EQ(rsi.shareGroup, 1);

    // Group 0 is the one the price is in; -1 means that the index shares its axis with none.
    for (const auto& [range, group] : {std::pair{"As the prices", 0}, {"All bars", -1}}) {
        Confirm([range = range](FormUser& user) { user.Set("Range", range); });
        panel.ShowFrmIndexSetting(0, 4);
        EXPECT_EQ(rsi.shareGroup, group) << range;
    }
}

TEST_F(IndexSettings, FollowersWithoutAPriceChartShareWithEachOther) {
    SIndex& first = AddIndex("Bollinger");
    SIndex& second = AddIndex("Price_Moving_Average", 1);
    Area(1).SetShareY(1);
    EXPECT_THAT((std::vector{first.shareGroup, second.shareGroup}), ElementsAre(0, 0));
    // Once the first index is scaled over all bars, the second has no partner left and drops from
    // group 0 to -1.
    first.scaleMode = ScaleMode::AllBars;
    Area(1).SetShareY(1);
    EXPECT_EQ(second.shareGroup, -1);
}

TEST_F(IndexSettings, VisibleRangeIsSuggestedButAFixedOneStays) {
    const SIndex& macd = AddIndex("MACD");
    const SIndex& rsi = AddIndex("RSI");
    // Opening the dialog is enough to write the MACD's visible maximum into scaleMax. The RSI has
    // a fixed range of 0 to 100, which must not be replaced by the visible one.
    panel.ShowFrmIndexSetting(1, 0);
    panel.ShowFrmIndexSetting(2, 0);
    EXPECT_EQ(macd.scaleMax, macd.GetMax(panel.GetStartIndex(), panel.GetLastDataIndex()));
    EXPECT_THAT((std::vector{rsi.scaleMin, rsi.scaleMax}), ElementsAre(0.0, 100.0));
}

TEST_F(IndexSettings, HostMayDeleteTheIndexBehindItsDialog) {
    AddIndex("MACD");
    // The script deletes the area while the form is still open, so after Confirm the dialog must
    // not touch the index it was opened for.
    Confirm([&](FormUser&) { panel.DeleteChart(1); });
    panel.ShowFrmIndexSetting(1, 0);
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(IndexSettings, SearchIsCalculatedWithItsNewFormula) {
    const SIndex& search = AddIndex("Dead60200", 0, IndexKind::Search);
    Confirm([](FormUser& user) { user.Set("Formula", "C > 0").Set("Arrow", "Up"); });
    panel.ShowFrmIndexSetting(0, 1);
    // The formula holds at every bar with a positive close, so even the smallest result is 1.
    EXPECT_EQ(search.values[0].GetMin(0, 299), 1.0);
    EXPECT_EQ(search.displayType[0], IndexDisplayType::MarkUp);
}

TEST_F(IndexSettings, DateBarsReportTheirDateAndOtherUserIndicesGetAStyle) {
    const int id = panel.AddUserIndex("News", kNewArea, 10);
    for (int bar = 0; bar < 300; ++bar) {
        panel.AddUserIndexDate(id, DayKey(bar));
        // Only bar 250 reaches 10, so a click at that value can hit no other bar.
        panel.AddUserIndexData(id, 0, bar == 250 ? 10.0 : 1.0);
    }
    const SIndex& news = *Area(1).indices[0];
    Redraw();
    Confirm([](FormUser& user) { user.Set("Shown as", "Points").Set("Width", 3); });
    EXPECT_EQ(DoubleClick(Area(1), 0, 250, 10.0), 0);
    EXPECT_EQ(Area(1).selectedIndex, -1);
    EXPECT_TRUE(news.displayType[0] == IndexDisplayType::Point && news.lineWidth[0] == 3);

    panel.SetUserIndexDispType(id, 0, static_cast<int>(IndexDisplayType::DateBar));
    Redraw();
    // The value 5 is halfway up the bar of 10. For date bars the double click sends the index id
    // and the date to the frame.
    DoubleClick(Area(1), 0, 250, 5.0);
    EXPECT_THAT(TakeNotices({WM_CHART_USERINDEX_DATE_DBLCLK}),
                ElementsAre(Sent(HostWindow::Frame, WM_CHART_USERINDEX_DATE_DBLCLK, id, GetLongDate(DayKey(250)))));
    Confirm([](FormUser& user) { EXPECT_FALSE(user.Shows("Shown as")); });
    panel.ShowFrmIndexSetting(1, 0);
    // One form came from the first double click and one from the call above, so the click on the
    // date bar opened none.
    EXPECT_EQ(Forms().size(), 2U);
}

TEST_F(IndexSettings, CandlePatternUnderTheMouseIsExplained) {
    panel.SetUseCandlePattern(1);
    SChart& area = Area(0);
    // Otherwise the price, which comes first, would take the click meant for the pattern at index
    // 1.
    area.indices[0]->hasSettings = 0;
    const SVector& patterns = area.indices[1]->values[0];
    // A negative value means no pattern, so this walks back from the newest bar to the latest one
    // that has a pattern.
    int bar = panel.GetLastDataIndex();
    while (patterns[bar] < 0.0)
        --bar;
    const SString name = SPanel::CandleList[ToInt(patterns[bar])].name;

    std::vector<std::string> dates;
    Cancel([&](FormUser& user) {
        const CBitmap picture = static_cast<PictureField&>(user.Find(name)).Paint();
        for (const DrawnText& text : picture.Texts())
            dates.push_back(text.text);
    });
    const int x = area.GetXCenter(bar - panel.GetStartIndex(), panel.visibleCount);
    // The row of the mark is not known here, so each row in the bar's column is tried until a form
    // opens.
    for (int y = 1; y < area.height && Forms().empty(); ++y)
        area.DoubleClickedIndexNo(x, y);
    // The picture explains the pattern with five dated bars, the last being the bar that was
    // clicked. The size is asserted because back() needs an element.
    ASSERT_EQ(dates.size(), 5U);
    EXPECT_EQ(dates.back(), GetTimeFmt(DayKey(bar), kMonthDayStyle).Std());
}

}  // namespace
}  // namespace vela::test
