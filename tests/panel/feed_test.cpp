/*
 * Feeds prices, keys, corrections and user index values to a panel and checks what its series,
 * date axis and layout hold afterwards. Most tests work on the fixture's panel; where a roundabout
 * way of feeding must equal the plain one, a second rig is fed the plain way and the two are
 * compared value by value. Corrections and the values of the indices follow at the next Calc, so
 * the order of feeding, Calc and reading matters. Refused calls leave the data alone, and the
 * panel counts refused keys and values in refusedCalls.
 */
#include <veladraw/velacalc/simulation.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;

constexpr int kClose = static_cast<int>(PriceField::Close);
constexpr int kKey = static_cast<int>(PriceField::DateTime);

using Symbols = PanelTest;
using Feeding = PanelTest;

TEST(NewPanel, HasOneEmptySymbolAndTellsNobody) {
    HeadlessHost host(300, 200);
    // Drops what setting up the host has sent, so that a message found at the end can only be the
    // panel's own.
    host.ClearMessages();
    SPanel panel(host.Window());

    EXPECT_EQ(panel.priceDataList.GetSize(), 1);
    EXPECT_EQ(panel.GetPriceData(panel.GetBasePriceDataID()), &panel.priceDataList[0]);
    EXPECT_EQ(panel.GetChartCount(), 0);
    EXPECT_EQ(panel.GetDataSize(), 120);
    EXPECT_EQ(panel.specialChart->indices[0]->kind, IndexKind::Price);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(Symbols, SharedFormulaListsAreReadOnlyWhileEmpty) {
    const int stockFunctions = SPanel::FunctionList.GetSize();
    ASSERT_GT(stockFunctions, 0);
    // The list is shared by all panels and filled while it is empty. Making a second panel must
    // therefore neither drop this entry nor load the stock ones again, and the size grows by
    // exactly one.
    SPanel::FunctionList.Add({.name = "Mine", .expression = "1"});
    const SPanel second(host.Window());
    EXPECT_EQ(SPanel::FunctionList.GetSize(), stockFunctions + 1);

    EXPECT_EQ(panel.IsDBIndex("MACD", 0), 1);
    EXPECT_EQ(panel.IsDBIndex("No such formula", 0), 0);
}

TEST_F(Symbols, IDsAreListedAndFoundByName) {
    ShowBars(10);
    const UINT second = AddSymbol(DailyBars(10));
    panel.GetPriceData(second)->lookupName = "Kospi";

    CUIntArray ids{7, 8};
    // Appends to what the array holds, so 7 and 8 stay in front; GetAllPriceDataID below replaces
    // the contents instead.
    panel.GetRequestSymbolID(ids);
    EXPECT_THAT(ids, ElementsAre(7, 8, 0, second));
    EXPECT_EQ(panel.GetAllPriceDataID(ids), 1);
    EXPECT_THAT(ids, ElementsAre(0, second));
    // The search ignores case and goes by lookupName. "Sample" is the first symbol's symbolName,
    // so looking for it finds nothing.
    EXPECT_EQ(panel.GetPriceDataID("KOSPI", ids, 0), 1);
    EXPECT_THAT(ids, ElementsAre(second));
    EXPECT_EQ(panel.GetPriceDataID("Sample", ids, 0), 0);
}

TEST_F(Symbols, MinusOneIsTheSelectedSymbolOnlyWhereThatIsPromised) {
    ShowBars(10);
    const int second = AddSymbol(DailyBars(10));
    panel.SelectPriceData(second);

    // With these three members -1 means the selected symbol, here the second. An ID that does not
    // exist, such as 99, gives 0.
    EXPECT_EQ(panel.SetMarketType(3, -1), 1);
    EXPECT_EQ(panel.SetUse128Scale(-1, 1), 1);
    panel.SetChartCycle(-1, 5.0);
    EXPECT_EQ(panel.GetPriceData(second)->marketType, 3);
    EXPECT_EQ(panel.GetPriceData(second)->cycle, 5.0);
    EXPECT_EQ(panel.GetUse128Scale(second), 1);
    EXPECT_EQ(panel.GetUse128Scale(0), 0);
    EXPECT_EQ(panel.SetMarketType(4, 99), 0);

    // For these members -1 is as unknown as 99: writing does nothing, reading gives 0 or a null
    // pointer, and the panel is not even marked for redrawing.
    for (const int unknown : {-1, 99}) {
        panel.AddData(unknown, kClose, 1.0);
        panel.SetChartPeriod(unknown, 0);
        EXPECT_EQ(panel.GetData(unknown, kClose, 0), 0.0);
        EXPECT_EQ(panel.GetPriceProperty(unknown), nullptr);
    }
    EXPECT_EQ(panel.dirty, 0);
    EXPECT_EQ(panel.chartPeriod, ChartPeriod::Day);
}

TEST_F(Symbols, OnlyTheFirstSymbolReachesTheSimulation) {
    ShowBars(10);
    const int second = AddSymbol(DailyBars(10));
    panel.SetTickSize(0, 0.05);
    panel.SetTickSize(second, 5.0);
    panel.SetSymbolName(second, "Other");
    EXPECT_EQ(panel.simulation->tickSize, 0.05);
    EXPECT_EQ(panel.simulation->setting.symbolName, "Sample");

    // A tick size of 0 is replaced by 1, in the symbol and in the simulation alike.
    panel.SetTickSize(0, 0.0);
    EXPECT_EQ(Prices().tickSize, 1.0);
    EXPECT_EQ(panel.simulation->tickSize, 1.0);
}

TEST_F(Symbols, ScaleSwitchesFollowTheSymbolsPriceChart) {
    ShowBars(10);
    const int second = AddSymbol(DailyBars(10));
    panel.SetLogY(second, 1);
    panel.SetInvertY(0, 1);
    EXPECT_THAT((std::vector{panel.GetLogY(0), panel.GetLogY(second), panel.GetLogY(99)}), ElementsAre(0, 1, 0));
    EXPECT_THAT((std::vector{panel.GetInvertY(0), panel.GetInvertY(second)}), ElementsAre(1, 0));
}

TEST_F(Symbols, BasePriceFollowsTheSetting) {
    std::vector<Bar> bars = BarsOfCloses({10, 20, 30, 40});
    bars[0].open = 9;
    ShowBars(bars);
    // Two of the four bars are in view, so the first visible close (30) differs from the first of
    // all (10). Each mode below then has an answer of its own.
    panel.SetDataSize(2);
    Prices().srLines.emplace().referencePrice = 35;

    for (const auto& [mode, base] : {std::pair{0, 10.0}, {1, 35.0}, {2, 9.0}, {3, 40.0}, {4, 30.0}, {5, 1.0}}) {
        Settings().basePriceMode = static_cast<BasePriceMode>(mode);
        EXPECT_EQ(panel.GetPriceBaseData(&Prices()), base) << mode;
    }
    Settings().basePriceMode = BasePriceMode::FirstClose;
    // When the close that the base rests on is 0, the base becomes 100.
    panel.UpdateData(0, kClose, 0.0, 3);
    EXPECT_EQ(panel.GetPriceBaseData(&Prices()), 100.0);
}

// A key is compared with the one before it and, if it does not rise, gets 0.01 added to its own
// value, once. It is not lifted above its predecessor: 20240104000000 after the fifth becomes
// 20240104000000.01 and still lies earlier.
TEST_F(Feeding, KeyThatDoesNotRiseIsNudgedOnce) {
    for (const double key : {20240105000000.0, 20240105000000.0, 20240104000000.0, 5.0})
        panel.AddData(0, kKey, key);
    EXPECT_THAT(ValuesOf(Prices().dateTime),
                ElementsAre(20240105000000.0, 20240105000000.0 + 0.01, 20240104000000.0 + 0.01, 5.0 + 0.01));
}

// What a key that is no number could reach.
auto Keys(PanelRig& rig, int id) {
    SPanel& panel = rig.panel;
    const SIndexProp& index = *panel.GetUserIndexProp(id);
    // The series are copied into the tuple, so a result taken before a call can be compared with
    // one taken after it.
    return std::tuple(ValuesOf(rig.Prices().dateTime), ValuesOf(index.ownDates), ValuesOf(index.values[0]),
                      index.values[0].GetStartIndex(), panel.verticalLineValue, panel.dirty);
}

// Whichever member it comes by, a key that is no finite number is refused and counted, and changes nothing, so that
// the next key follows the last sound one.
TEST(FeedingKeys, AKeyThatIsNoNumberIsRefusedByEveryMemberThatTakesOne) {
    // One entry for each member that takes a key. The lambdas capture nothing, which lets them
    // turn into plain function pointers in a constexpr table.
    struct Member {
        const char* name;
        void (*call)(SPanel& panel, int id, double key);
    };
    constexpr Member kMembers[] = {
        {"AddData", [](SPanel& panel, int, double key) { panel.AddData(0, kKey, key); }},
        {"UpdateData", [](SPanel& panel, int, double key) { panel.UpdateData(0, kKey, key, 0); }},
        {"InsertData",
         [](SPanel& panel, int, double key) {
             // Inserted data waits for the closing call, so the entry makes that call too. The
             // refused key must not slip in with it, nor be counted a second time.
             panel.InsertData(0, kKey, key);
             panel.InsertDataEnd(0);
         }},
        {"AddUserIndexDate", [](SPanel& panel, int id, double key) { panel.AddUserIndexDate(id, key); }},
        {"UpdateUserIndexDate", [](SPanel& panel, int id, double key) { panel.UpdateUserIndexDate(id, key); }},
        {"InsertUserIndexDataDate",
         [](SPanel& panel, int id, double key) {
             panel.InsertUserIndexDataDate(id, key);
             panel.InsertUserIndexDataEnd(id);
         }},
        {"InsertUserIndexResultAtDate",
         [](SPanel& panel, int id, double key) { EXPECT_EQ(panel.InsertUserIndexResultAtDate(id, 0, key, 7), 0); }},
        {"SetUserDataStartByDate",
         [](SPanel& panel, int id, double key) { panel.SetUserDataStartByDate(-1, id, key); }},
        {"SetVerticalLineValue", [](SPanel& panel, int, double key) { panel.SetVerticalLineValue(key); }},
    };
    for (const Member& member : kMembers) {
        for (const double key : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            // A new rig for each of the 27 pairs of member and key, so that no refusal can hide or
            // cause another.
            PanelRig rig;
            SPanel& panel = rig.panel;
            rig.ShowBars(3);
            const int id = panel.AddUserIndex("Mine", kNewArea, 10);
            for (int bar = 0; bar < 3; ++bar) {
                panel.AddUserIndexDate(id, DayKey(bar));
                panel.AddUserIndexData(id, 0, bar);
            }
            panel.SetVerticalLineValue(DayKey(1));
            // Keys reports the mark as well, so it is cleared first; a refused key must not ask
            // for a redraw.
            panel.dirty = 0;
            const auto before = Keys(rig, id);
            const int refused = panel.refusedCalls;

            member.call(panel, id, key);
            EXPECT_EQ(panel.refusedCalls, refused + 1) << member.name << " " << key;
            EXPECT_EQ(Keys(rig, id), before) << member.name << " " << key;

            // The last sound key is day 2, so day 1 does not rise and has to be nudged. Had a NaN
            // been stored as the last key, no comparison with it would hold and the nudge would be
            // missing.
            panel.AddData(0, kKey, DayKey(1));
            EXPECT_EQ(rig.Prices().dateTime.Last(), DayKey(1) + kKeyNudge) << member.name << " " << key;
        }
    }
}

TEST_F(Feeding, CorrectionIsAppliedByTheNextCalcAndOnlyOnce) {
    ShowBars(BarsOfCloses({100, 100, 50}));
    panel.AddData(0, static_cast<int>(PriceField::CorrectionRate), -50);
    panel.AddData(0, static_cast<int>(PriceField::CorrectionDate), DayKey(2));
    // The rate and its date are merely noted at this point; the close is still the one that was
    // fed.
    EXPECT_EQ(panel.GetData(0, kClose, 2), 100);

    // The closes 100, 100, 50 become 50, 50, 50, as the two bars before day 2 are halved. A second
    // Calc that applied the rate again would give 25, 25, 50.
    panel.Calc();
    panel.Calc();
    EXPECT_THAT(ValuesOf(Prices().close), ElementsAre(50, 50, 50));
    EXPECT_EQ(Prices().correctionMark, 0);
}

TEST_F(Feeding, HistoryInFrontGivesWhatFeedingAllOfItGives) {
    const std::vector<Bar> bars = DailyBars(200);
    // Bars 50 to 199 come first; the 50 older ones are then inserted in front in one batch, which
    // InsertDataEnd closes.
    ShowBars(std::span(bars).subspan(50));
    const SIndex& rsi = AddIndex("RSI");
    for (const Bar& bar : std::span(bars).first(50)) {
        panel.InsertData(0, kKey, bar.key);
        panel.InsertData(0, kClose, bar.close);
    }
    panel.InsertDataEnd(0);
    panel.Calc();

    // The yardstick: the same 200 bars fed in order to a panel of its own.
    PanelRig whole;
    whole.ShowBars(bars);
    EXPECT_EQ(ValuesOf(rsi.values[0]), ValuesOf(whole.AddIndex("RSI").values[0]));
    EXPECT_EQ(ValuesOf(panel.dateAxis), ValuesOf(whole.panel.dateAxis));
    EXPECT_EQ(panel.GetLastDataIndex(), 199);
}

TEST_F(Feeding, DataSetGetsAPriceChartOnItsOwnScale) {
    ShowBars(10);
    // An existing area takes the new price chart in, while the number after the last area opens a
    // new one. In the layout text commas part the charts of an area and bars part the areas.
    EXPECT_EQ(panel.AddDataSet(0), 1);
    EXPECT_EQ(panel.AddDataSet(panel.chartCount), 2);
    EXPECT_EQ(Layout(), "Price,price|price");
    EXPECT_EQ(Area(0).indices[1]->GetCurIndex(), 1);
    EXPECT_NE(Area(0).indices[1]->shareGroup, Area(0).indices[0]->shareGroup);
    EXPECT_EQ(Area(1).heightWeight, 2.0);
    EXPECT_EQ(panel.selectedChart, 1);

    // Adds areas until the panel refuses one. The data set that then finds no place must not leave
    // its symbol behind: there are still the first symbol and the two added above.
    while (panel.AddChart() >= 0) {
    }
    EXPECT_EQ(panel.AddDataSet(-1), -1);
    EXPECT_EQ(panel.priceDataList.GetSize(), 3);
}

TEST_F(Feeding, RefusedDataSetLeavesTheNextSymbolItsID) {
    ShowBars(10);
    // Fills the area until it takes no further index, so that the next data set is refused.
    while (Area(0).AddIndex("price", static_cast<int>(IndexKind::Price), 0)) {
    }
    EXPECT_EQ(panel.AddDataSet(0), -1);
    EXPECT_EQ(panel.priceDataList.GetSize(), 1);
    const int dataNo = panel.AddDataSet(panel.chartCount);
    EXPECT_EQ(dataNo, 1);
    // The refused attempt has not used up an ID, so the next symbol gets 1 and not 2.
    EXPECT_EQ(panel.priceDataList.GetSymbolIDFromNo(dataNo), 1);
}

TEST_F(Feeding, ClearingOneSymbolSparesTheOthersAndTheUserIndices) {
    ShowBars(50);
    const SIndex& rsi = AddIndex("RSI");
    const int second = AddSymbol(DailyBars(50));
    const int user = panel.AddUserIndex("Mine", -1, 10);
    panel.AddUserIndexData(user, 0, 7.0);

    panel.ClearPriceData(0);
    // An index computed from the symbol is emptied together with its prices.
    EXPECT_TRUE(Prices().close.IsEmpty());
    EXPECT_TRUE(rsi.values[0].IsEmpty());
    EXPECT_EQ(panel.GetPriceData(second)->GetBarCount(), 50);
    EXPECT_EQ(panel.GetUserIndexData(user, 0, 0), 7.0);

    panel.ClearAllData();
    EXPECT_EQ(panel.GetPriceData(second)->GetBarCount(), 0);
    EXPECT_EQ(panel.GetUserIndexData(user, 0, 0), 0.0);
}

TEST_F(Feeding, ClearDataMakesReadyForAnotherSymbol) {
    ShowBars(300);
    const SIndex& macd = AddIndex("MACD");
    const int user = panel.AddUserIndex("Mine", -1, 10);
    // A date far beyond the bars, which would lengthen the date axis of the next symbol if
    // clearing left it behind.
    panel.AddUserIndexDate(user, DayKey(999));
    panel.SetTickSize(0, 50);
    panel.chartTitleText = "Halted";
    panel.lastSignalBar[2] = 7;
    panel.longOpen = panel.useMargin = panel.lastRealTime = 1;

    panel.ClearData();
    EXPECT_EQ(Layout(), "Price|MACD|Mine");
    EXPECT_EQ(panel.simulation->tickSize, 1.0);
    EXPECT_TRUE(panel.chartTitleText.IsEmpty());
    EXPECT_THAT(panel.lastSignalBar, testing::Each(-1.0));
    EXPECT_EQ(panel.longOpen + panel.useMargin + panel.lastRealTime, 0);

    // The indices stay through the clearing, so the reference to the MACD is still good and must
    // show what a new panel computes from the same bars.
    Feed(panel, DailyBars(200, 2));
    panel.Calc();
    PanelRig fresh;
    fresh.ShowBars(DailyBars(200, 2));
    EXPECT_EQ(ValuesOf(macd.values[0]), ValuesOf(fresh.AddIndex("MACD").values[0]));
    // Of 200 bars the last 120 are in view, 80 to 199, so nothing remains of the longer history or
    // the far date.
    EXPECT_EQ(panel.VisibleBars(), (BarRange{80, 199}));
}

TEST_F(Feeding, TextAxisNumbersItsBarsFromZero) {
    for (const char* text : {"a", "b", "c"})
        panel.AddFooterString(text);
    EXPECT_THAT(ValuesOf(Prices().dateTime), ElementsAre(0, 1, 2));
    EXPECT_EQ(panel.footerStrings.GetSize(), 3);
}

// The address space that the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    // The first figure in statm is the size of the whole address space, counted in pages.
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// In a process of its own, as the series' next room is denied by a limit on the address space.
TEST(FeedingDeathTest, ValueThatItsSeriesHasNoRoomForIsARefusal) {
    PanelRig rig;
    SPanel& panel = rig.panel;
    // Growing by doubling from 1000 values, the series now has room for 512,000. The next step
    // asks for about 8 MB, far more than the 1 MB left to it below.
    for (int bar = 0; bar < 300'000; ++bar)
        panel.AddData(0, kClose, 100);
    const auto feedUntilRefused = [&panel] {
        const rlimit limit{AddressSpaceInUse() + (1 << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        const SVector& close = panel.priceDataList[0].close;
        const int refusedBefore = panel.refusedCalls;
        // Leaves with 0 if the value that was not stored was counted as exactly one refusal, 1 if
        // the count is wrong, 2 if a refusal was counted for a value that was stored, and 3 if the
        // limit was never felt.
        for (int size = close.GetSize(); size < 100'000'000; ++size) {
            panel.AddData(0, kClose, 100);
            if (close.GetSize() == size)
                std::_Exit(panel.refusedCalls == refusedBefore + 1 ? 0 : 1);
            if (panel.refusedCalls != refusedBefore)
                std::_Exit(2);
        }
        std::_Exit(3);
    };
    // The statement runs in a child process, so the limit and the exit do not touch the other
    // tests.
    EXPECT_EXIT(feedUntilRefused(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vela::test
