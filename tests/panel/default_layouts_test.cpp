/*
 * Checks how a panel builds its default and tick layouts, switches price chart types and replaces
 * the content of an area. Most tests bring the panel into a known state, call one operation and
 * compare the layout as text, where "|" separates areas and "," the indices within one. The
 * notices to the host windows are checked as well, with their order and whether they were sent or
 * posted. TakeNotices hands over what has gathered so far, so tests call it beforehand to drop the
 * notices of their preparations.
 */
#include <veladraw/velalib/history.h>

#include "panel/areas/replace_index.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HostWindow;

constexpr WPARAM kPriceKind = static_cast<WPARAM>(-1);

using DefaultLayout = PanelTest;
using PriceType = PanelTest;
using Replacing = PanelTest;

TEST_F(DefaultLayout, IsBuiltBetweenTwoNotices) {
    panel.InitChart(2);
    const std::vector<Notice> notices = TakeNotices();
    // Must stop the test on failure, because notices[2] is read below. That notice is compared
    // with its own wParam, which leaves the first visible count open and fixes just its place in
    // the order.
    ASSERT_EQ(notices.size(), 9u);
    EXPECT_THAT(
        notices,
        ElementsAre(Sent(Frame, WM_CHART_INIT, 0), Sent(Frame, WM_CHART_ADD_INDEX_QUERY, kPriceKind, 0, "Price"),
                    Sent(Frame, WM_CHART_VISIBLE_COUNT, notices[2].wParam), Sent(Frame, WM_CHART_VISIBLE_COUNT, 120),
                    Sent(Frame, WM_CHART_PRICETYPE_CHANGED, 0, 0), Sent(Panel, WM_CHART_INIT_DONE),
                    Sent(Frame, WM_CHART_INIT, 1), Posted(Parent, WM_CHART_SHOWALL_CHANGED, 0),
                    Posted(Parent, WM_CHART_SHOWALL_CHANGED, 0)));
    EXPECT_EQ(Layout(), "Price");
    EXPECT_EQ(panel.systemTrading, 0);  // the calculation found no system
}

TEST_F(DefaultLayout, IsLeftToAHostThatAsksForThat) {
    // The host gets the opening notice and nothing else: no areas are built, and no closing
    // WM_CHART_INIT with 1 follows.
    Settings().buildDefaultLayout = 0;
    panel.InitChart(2);
    EXPECT_THAT(TakeNotices(), ElementsAre(Sent(Frame, WM_CHART_INIT, 0)));
    EXPECT_EQ(panel.chartCount, 0);
}

TEST_F(DefaultLayout, GoesOnWithoutAPriceChartThatTheHostRefuses) {
    // An answer of 1 to the query refuses the index. InitChart still has to send its closing
    // notice, and InitTickChart must cope with the refusal too.
    host.Reply(WM_CHART_ADD_INDEX_QUERY, 1);
    panel.InitChart(2);
    panel.InitTickChart();
    EXPECT_EQ(panel.chartCount, 0);
    EXPECT_THAT(TakeNotices({WM_CHART_INIT}),
                ElementsAre(Sent(Frame, WM_CHART_INIT, 0), Sent(Frame, WM_CHART_INIT, 1)));
}

TEST_F(DefaultLayout, UndoesWhatCameBefore) {
    ShowBars();
    AddSymbol(DailyBars(20));
    panel.SetInitDataSize(60);
    panel.Grow();
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Kagi));
    TakeNotices();

    panel.InitChart(2);
    EXPECT_EQ(Layout(), "Price");
    EXPECT_FALSE(panel.specialMode);
    EXPECT_EQ(panel.priceDataList.GetSize(), 1);
    // The data size is a setting and outlives the new layout, unlike symbols, zoom history and
    // chart type.
    EXPECT_EQ(panel.GetDataSize(), 60);
    EXPECT_TRUE(panel.zoomHistory->IsEmpty());
    EXPECT_THAT(TakeNotices(), testing::Contains(Posted(Frame, WM_CHART_SHOWALL_CHANGED, 0)));
}

TEST_F(DefaultLayout, AveragesFollowThePeriod) {
    // InitChart's own argument must win over the period set here; otherwise all three passes would
    // give the same averages.
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Month));
    for (const auto& [period, expected] : {std::pair{1, "5 10 30 "}, {3, "26 52 "}, {7, "12 18 24 "}}) {
        panel.InitChart(period);
        std::string averages;
        // Calc keeps the chart type's options in the first two values.
        for (int k = 2; k < kIndexLineCount; ++k)
            if (Area(0).indices[0]->movingAverageOn[k])
                averages += Area(0).indices[0]->varValue[k].Std() + " ";
        EXPECT_EQ(averages, expected);
    }
}

TEST(TickLayout, HasVolumeAndItsAverageOnOneScaleInBothLanguages) {
    for (const auto& [language, layout] : {std::pair{kKorean, "Price|거래량,거래량 이동평균"},
                                           {kEnglish, "Price|Trade Volume,Trade Volume Moving average"}}) {
        // Each pass needs a panel created in its own language, so the rig is made here and not by
        // a fixture.
        PanelRig rig({0, 0, 800, 619}, language);
        rig.panel.InitTickChart();
        ASSERT_EQ(rig.Layout(), layout);
        EXPECT_EQ(rig.Area(0).height, 400);
        EXPECT_EQ(rig.Area(1).indices[0]->shareGroup, rig.Area(1).indices[1]->shareGroup);
    }
}

TEST_F(DefaultLayout, CandlePatternsAndTheProfitGraphAreSwitchedOnOnce) {
    ShowBars();
    // Switching on twice must not add a second copy of either index.
    for (int times = 0; times < 2; ++times) {
        panel.SetUseCandlePattern(1);
        panel.SetEquityCurve(1);
    }
    EXPECT_EQ(Layout(), "Profit Graph|Price,Total Candle Pattern");
    // The profit graph takes the top area and pushes the price down to area 1, where the patterns
    // are the second index.
    const SIndex& patterns = *Area(1).indices[1];
    EXPECT_EQ(patterns.expression[0], "Candle Pattern()");
    EXPECT_TRUE(std::ranges::any_of(patterns.values, [](const SVector& marks) { return marks.GetRange().max > 0; }));

    panel.SetUseCandlePattern(0);
    panel.SetEquityCurve(0);
    EXPECT_EQ(Layout(), "Price");
    EXPECT_EQ(panel.GetUseCandlePattern(), 0);
}

TEST_F(PriceType, SpecialTypesShowAloneAndAnnounceOnlyTheWayBack) {
    ShowBars();
    AddIndex("RSI");
    const auto switchTo = [&](int type) {
        // Drops earlier notices, so that the result holds just those of this one switch.
        TakeNotices();
        panel.SetChartPriceType(type);
        return TakeNotices({WM_CHART_SHOWALL_CHANGED, WM_CHART_PRICETYPE_CHANGED});
    };

    // Going from an ordinary type to a special one posts that everything is in view. Going from
    // special type 5 to 6 changes nothing about that and stays silent.
    EXPECT_THAT(switchTo(5), ElementsAre(Posted(Parent, WM_CHART_SHOWALL_CHANGED, 1)));
    EXPECT_THAT(switchTo(6), IsEmpty());
    panel.Draw();
    const int columns = panel.specialChart->indices[0]->values[0].GetSize();
    ASSERT_GT(columns, 1);
    // While a special type is shown, the view counts the special chart's columns instead of the
    // price bars.
    EXPECT_EQ(panel.VisibleBars(), (BarRange{0, columns - 1}));
    // No index can be added or inserted in this mode; both calls answer -1, and the layout after
    // the return is still "Price|RSI".
    EXPECT_EQ(panel.AddIndex("MACD", -1, 0, -1), -1);
    EXPECT_EQ(panel.InsertIndex(0, "MACD", 100, 0), -1);

    // The notice carries the new type 0 and the type 6 that was left.
    EXPECT_THAT(switchTo(0), ElementsAre(Sent(Frame, WM_CHART_PRICETYPE_CHANGED, 0, 6),
                                         Posted(Parent, WM_CHART_SHOWALL_CHANGED, 0)));
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_EQ(panel.BarCount(), 300);
}

TEST_F(PriceType, IsBroughtIntoRangeAndSetsWhatItNeeds) {
    Feed(panel, DailyBars(200));
    // Numbers outside the range go to its nearest end: -3 becomes 0 and 25 becomes 17. Of the
    // types tried here, 11 alone turns on variable bar widths.
    for (const auto& [asked, type] : {std::pair{-3, 0}, {25, 17}, {11, 11}, {13, 13}}) {
        panel.SetChartPriceType(asked);
        EXPECT_EQ(static_cast<int>(Prices().priceProperty.chartType), type);
        EXPECT_EQ(panel.variableWidth, type == 11);
    }
    EXPECT_EQ(Layout(), "Price");

    auto& options = Prices().priceProperty.Style(PriceChartType::MultiAverage).options;
    options[0].value = "5";
    // An option that is no number must not end up in the formulas; the expression checked below
    // still has a numeric period, 195.
    options[1].value = "none";
    panel.SetChartPriceType(static_cast<int>(PriceChartType::MultiAverage));
    EXPECT_EQ(Prices().multiAverages[3].expression[4], "Avg(C,195)");
}

TEST_F(PriceType, SpecialChartFollowsTheSelectedSymbolAndOutlivesIt) {
    ShowBars();
    const int second = AddSymbol(DailyBars(100, 2));
    panel.SelectPriceData(second);
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Renko));
    EXPECT_EQ(panel.specialChart->GetCurPriceData(0), panel.GetPriceData(second));

    panel.DeletePriceIndex(second);
    EXPECT_FALSE(panel.specialMode);
    // The special chart object remains after its symbol is deleted, so it must be pointed at a
    // remaining symbol and not at the deleted data.
    EXPECT_EQ(panel.specialChart->GetCurPriceData(0), panel.GetPriceData(0));
}

TEST_F(Replacing, NameDecidesWhatTakesTheAreasPlace) {
    struct Case {
        int chartNo;
        const char* name;
        const char* layout;
    };
    // Each case starts from "Price,RSI|MACD,RSI". A new name usually takes the place of the whole
    // area, but Bollinger keeps the price and replaces just what lies over it. "Day candle" does
    // nothing while a price chart exists, and area 2 does not exist, so nothing changes there
    // either.
    for (const auto [chartNo, name, layout] : {Case{1, "Stochastic", "Price,RSI|Stochastic"},
                                               {1, "Mine", "Price,RSI|Mine"},
                                               {0, "Bollinger", "Price,Bollinger|MACD,RSI"},
                                               {1, "Day candle", "Price,RSI|MACD,RSI"},
                                               {0, "Stochastic", "Stochastic|MACD,RSI"},
                                               {2, "Mine", "Price,RSI|MACD,RSI"}}) {
        panel.InitChart(2);
        AddIndex("RSI", 0);
        AddIndex("MACD");
        AddIndex("RSI", 1);
        ReplaceAreaContent(panel, chartNo, name);
        EXPECT_EQ(Layout(), layout);
    }

    // Without a price chart, both names bring one back: "Day candle" as itself, Bollinger because
    // it is drawn over the price.
    for (const auto& [name, layout] : {std::pair{"Day candle", "Price"}, {"Bollinger", "Price,Bollinger"}}) {
        panel.DeleteAllChart();
        AddIndex("RSI");
        ReplaceAreaContent(panel, 0, name);
        EXPECT_EQ(Layout(), layout);
    }
}

TEST_F(Replacing, SlidesTakeTurnsInTheLastArea) {
    ShowBars();
    SAnsiStringList slides{"MACD", "RSI", "No such formula"};
    panel.SetSlideList(slides);
    std::vector<std::string> seen{Layout()};
    for (const auto turn : {&SPanel::SetSlideNext, &SPanel::SetSlideNext, &SPanel::SetSlideNext, &SPanel::SetSlidePrev,
                            &SPanel::SetSlidePrev}) {
        (panel.*turn)();
        seen.push_back(Layout());
    }
    // The first entry is the layout right after SetSlideList. The unknown third formula takes its
    // turn but leaves the area as it was, hence "Price|RSI" twice on the way forward and
    // "Price|MACD" twice on the way back. Both directions wrap around the ends of the list.
    EXPECT_THAT(seen, ElementsAre("Price|MACD", "Price|RSI", "Price|RSI", "Price|MACD", "Price|MACD", "Price|RSI"));

    slides = {"Stochastic"};
    panel.SetSlideList(slides);
    const SIndexProp* shown = panel.GetIndexProp(1, 0);
    panel.SetSlideNext();
    EXPECT_EQ(Layout(), "Price|Stochastic");
    // With a single slide, the next one is the same, and the index on show must be kept instead of
    // being built anew.
    EXPECT_EQ(panel.GetIndexProp(1, 0), shown);
}

}  // namespace
}  // namespace vela::test
