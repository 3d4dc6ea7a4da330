#include <veladraw/velacalc/price_data.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/archive.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "tests/support/bar_feed.h"

namespace vela {
namespace {

using testing::ElementsAre;

// Binds a system index to one symbol and switches on all three stops, at 5, 10 and 8 percent
// unless a test changes the unit.
class Stops : public testing::Test {
protected:
    Stops() {
        system.SetData(list, data.symbolID);
        setting.useStopLoss = setting.useProfitTarget = setting.useTrailingStop = 1;
        setting.stopLoss = 5;
        setting.profitTarget = 10;
        setting.trailingStop = 8;
    }

    SPriceDataList list;
    SPriceData& data = list[list.Add()];
    SIndex system{"System", IndexKind::System};
    SSimulation simulation;
    // Refers into simulation, so changes made here take effect at the next ProcessStop.
    SSimulationSetting& setting = simulation.setting;
};

TEST_F(Stops, FillAtTheirLevelOrAtTheOpenThatJumpsIt) {
    struct Case {
        const char* name;
        int side;  // the line of the entry
        std::vector<TestBar> barsAfterEntry;
        double exit;
    };
    // For a buy at 100 the loss level is 95 and the target 110. If one bar reaches both, the loss
    // wins, unless the bar already opens beyond the target. A bar that opens past a level fills at
    // its open, as no trade took place at the level itself.
    const Case cases[] = {
        {"untouched", 0, {{100, 102, 96, 100}}, 0},
        {"loss", 0, {{100, 101, 94, 96}}, 1e8 + 95},
        {"gap down", 0, {{90, 97, 88, 96}}, 1e8 + 90},
        {"target", 0, {{100, 112, 99, 105}}, 2e8 + 110},
        {"both in one bar", 0, {{100, 112, 94, 105}}, 1e8 + 95},
        {"opens beyond the target", 0, {{115, 115, 94, 105}}, 2e8 + 115},
        {"trail", 0, {{100, 109, 100, 108}, {108, 108, 99, 99}}, 3e8 + 109 * 0.92},
        {"halt", 0, {{0, 0, 0, 100}}, 0},
        {"short loss", 2, {{100, 106, 99, 101}}, 1e8 + 105},
        {"short target", 2, {{100, 101, 89, 95}}, 2e8 + 90},
        {"short trail", 2, {{100, 100, 91, 92}, {92, 99, 92, 99}}, 3e8 + 91 * 1.08},
    };
    for (const Case& each : cases) {
        data.ClearData();
        system.ClearData();
        // The entry bar swings from 50 to 150 and would hit all levels; stops only begin with the
        // bar after it.
        AppendBar(data, {100, 150, 50, 100});
        system.AddData(each.side, 100);
        for (const TestBar& bar : each.barsAfterEntry)
            AppendBar(data, bar);
        simulation.ProcessStop(&system);
        const int last = data.close.GetSize() - 1;
        EXPECT_NEAR(system.values[each.side + 1][last], each.exit, 1e-6) << each.name;
        // The exit must be on the last bar and not earlier.
        EXPECT_EQ(system.values[each.side + 1][last - 1], 0) << each.name;
    }
}

// The first position is closed by its formula at 201, so the fall to 150 finds nothing open. The
// second one has its stop at 200 - 5 = 195; the bar at 194 jumps it, and the stop replaces the
// formula's own exit.
TEST_F(Stops, CloseOnlyAnOpenPositionAndGiveWayWhenSwitchedOff) {
    setting.stopUnit = AmountUnit::Points;
    AppendCloses(data, {200, 201, 150, 200, 194, 180});
    system.values[0] = {200, 0, 0, 200, 0, 0};
    system.values[1] = {0, 201, 0, 0, 194, 0};
    // A second pass over its own result must not add the kind to the price again.
    for (int repeat = 0; repeat < 2; ++repeat) {
        simulation.ProcessStop(&system);
        EXPECT_THAT(ValuesOf(system.values[1]), ElementsAre(0, 201, 0, 0, 1e8 + 194, 0));
    }

    // The copy has to be able to restore the formula's exits by itself once the stops are off.
    SIndex copy = system;
    setting.SetDefaultValue();
    for (SIndex* index : {&copy, &system}) {
        simulation.ProcessStop(index);
        EXPECT_THAT(ValuesOf(index->values[1]), ElementsAre(0, 201, 0, 0, 194, 0));
    }
}

// With a kind added, 1e8 + 5 would become 2e8 + 5 and read as a profit target at 5, so such a
// price is written without one.
TEST_F(Stops, APriceTooHighToCarryAKindStaysAPlainExit) {
    AppendCloses(data, {2e8, 1e8 + 5});
    SIndex unbound("System", IndexKind::System);
    unbound.values[0] = {2e8, 0};
    // This index has no price list behind it, so the simulation gets the series directly, in the
    // order formulas expect.
    std::apply([&](auto*... series) { simulation.SetVariable(*series...); }, data.FormulaVariableOrder());
    simulation.ProcessStop(&unbound);
    EXPECT_THAT(ValuesOf(unbound.values[1]), ElementsAre(0, 1e8 + 5));
}

TEST_F(Stops, FollowTheFeedAsAFullPassWouldWithoutRedoingTheHistory) {
    setting.stopLoss = 1;
    setting.profitTarget = 2;
    setting.trailingStop = 1.5;
    // The buy side has no exit formula, and that of the sell side starts late.
    system.expression = {"C > O + 8", "", "C < O - 8", "C > Avg(C,100) + 30", ""};
    // A fixed seed makes a failing step repeatable.
    std::mt19937 random(3);
    const auto calculate = [&](SIndex& index) {
        index.CalcLast();
        simulation.ProcessStop(&index);
    };
    for (int step = 0; step < 1200; ++step) {
        ChangeAtRandom(data, random);
        calculate(system);
        // A new index has no history to build on and is calculated from the start. Both go through
        // the same simulation in turn, so nothing kept from one may leak into the other.
        SIndex full("System", IndexKind::System);
        full.SetData(list, data.symbolID);
        full.expression = system.expression;
        calculate(full);
        for (const int line : {1, 3})
            for (int bar = 0; bar < data.close.GetSize(); ++bar)
                ASSERT_EQ(system.values[line][bar], full.values[line][bar]) << "step " << step << " bar " << bar;
    }

    for (const int line : {1, 3}) {
        // Makes sure that the comparison above has met enough stop exits to mean something.
        EXPECT_GT(std::ranges::count_if(system.values[line].Values(), IsStopExit), 10);
        SeriesWatch watch;
        // The first call sets the baseline. After a change to the last close alone, no bar before
        // the last may be reported as rewritten.
        watch.TakeChange(system.values[line]);
        data.close.Update(data.close.Last() + 1, 0);
        calculate(system);
        EXPECT_GE(watch.TakeChange(system.values[line]), data.close.GetSize() - 1);
    }
}

// The kind is the number of whole 1e8 in the signal, and kinds 1 to 8 select colours 0 to 7.
// Exactly 1e8 leaves no price behind the kind and is therefore a plain price.
TEST(Simulation, StopSignalsNameTheirPriceAndColour) {
    const SSimulationSetting setting;
    EXPECT_EQ(SignalPrice(3e8 + 251.5), 251.5);
    EXPECT_EQ(SignalPrice(1e8), 1e8);
    EXPECT_EQ(setting.StopColorOf(3e8 + 1), setting.stopColor[2]);
    EXPECT_EQ(setting.StopColorOf(8e8 + 1), setting.stopColor[7]);
    for (const double none : {251.5, 9e8, -3e8, 1e300})
        EXPECT_EQ(setting.StopColorOf(none), std::nullopt) << none;
}

TEST(Simulation, SettingsSurviveAnArchiveAndBadCodesDoNot) {
    SSimulation stored;
    stored.setting.direction = TradeDirection::Short;
    stored.setting.autoOrder = SignalAction::OrderWindow;
    stored.setting.orderOptions[1] = {3, 250};
    stored.setting.soundFile = "ring.wav";
    stored.setting.slippage = 0.05;
    stored.setting.useTrailingStop = 1;
    stored.setting.stopColor[7] = kMagenta;
    CLmArchive archive;
    stored.Store(archive);
    // Overwrites two stored values with ones that are out of range, in the category Store left
    // selected.
    archive.SetInt("AutoOrder", 7);
    archive.SetInt("EntryQuantity", -4);

    SSimulation loaded;
    loaded.SetSymbolName("KOSPI");
    // Differs from the expected fallback on purpose: an unknown code must lead to Test and not
    // leave automatic ordering switched on.
    loaded.setting.autoOrder = SignalAction::AutoOrder;
    loaded.Load(archive);
    const SSimulationSetting& setting = loaded.setting;
    EXPECT_EQ(setting.direction, TradeDirection::Short);
    EXPECT_EQ(setting.orderOptions[1].value, 250);
    EXPECT_EQ(setting.soundFile, "ring.wav");
    EXPECT_EQ(setting.slippage, 0.05);
    EXPECT_TRUE(setting.UsesStops());
    EXPECT_EQ(setting.stopColor[7], kMagenta);
    EXPECT_EQ(setting.autoOrder, SignalAction::Test);
    EXPECT_EQ(setting.entryQuantity, 1);
    // The symbol name was set before loading, and Load must not clear it.
    EXPECT_EQ(setting.symbolName, "KOSPI");
}

}  // namespace
}  // namespace vela
