/*
 * Checks which signals a trading system sends to the host, when it sends them and in what bytes.
 * Bars reach the panel through Trade, Tick or a loaded history; panel.Calc then marks signals and
 * sends them as WM_CHART_SIGNAL messages, which the fixture records as whole packets and as single
 * signals in order. With signalOnCurrentBar at 1 a signal goes out while its bar forms, with 0
 * after the bar has closed, except for stops. Kinds 0 and 1 are the long entry and its exit, 2 and
 * 3 the short ones. Further tests cover accounts, the settings form, searches and equity.
 */
#include "trading/systems/systems.h"

#include <veladraw/system_signal.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <utility>

#include "panel/areas/lookup.h"
#include "tests/panel/live/ticks_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fits text to a field of width bytes: shorter text gets blanks at the end, longer text is cut. A
// Korean letter takes two bytes here.
std::string Padded(const CString& text, std::size_t width) {
    std::string field = text.GetString();
    field.resize(width, ' ');
    return field;
}

class Systems : public TicksTest {
protected:
    Systems() {
        ShowBars(0);
        panel.SetAccountList("12345678901\tKim\n", "0");
        panel.accountPasswordList.Add("secret");
        panel.systemAcctPosition = 0;
        setting.autoOrder = SignalAction::OrderWindow;
        setting.signalOnCurrentBar = 1;
        host.Reply(WM_CHART_SIGNAL, [this](const HostMessage& message) {
            const auto* text = reinterpret_cast<const char*>(message.wParam);
            // Two kinds of message share this number. A packet is text of at least the header's
            // length. A record is a struct that begins with a short text and has zero bytes
            // inside, so strlen would end it early and the struct's size is used instead.
            const bool isRecord = std::strlen(text) < kSignalHeaderLength;
            packets.emplace_back(text, isRecord ? sizeof(tagSystemSignal) : std::strlen(text));
            for (std::size_t at = kSignalHeaderLength; !isRecord && at < packets.back().size(); at += kSignalLength) {
                // The number is the last bar at the time of sending, not the marked bar: in
                // closed-bar mode an entry marked on bar 2 shows up as 3 or later.
                sent.push_back(std::to_string(Prices().GetBarCount() - 1) + ":" + text[at]);
                kinds += text[at];
            }
            return LRESULT{0};
        });
    }

    SIndex& Apply() {
        host.GetDesktop().ScriptForm([](FormUser&) {});
        EXPECT_EQ(panel.AddIndex("MA Cross", kAreaByKind, IndexKind::System, kSelectedSymbol), 0);
        return *Area(0).Indices().back();
    }
    // Buys on a volume of 1 and leaves on one of 2; 3 does both.
    SIndex& ApplyByVolume() {
        SIndex& system = Apply();
        system.expression = {"V = 1 or V = 3", "V >= 2"};
        return system;
    }
    void Trade(double price, double volume = 0) {
        Feed(panel, Bar{MinuteKey(Prices().GetBarCount()), price, price, price, price, volume});
        panel.Calc();
        // The second run has no new data and must send nothing; a repeated signal would break the
        // exact lists in the tests.
        panel.Calc();
    }
    // A trade at hhmmss into minute bars, or into the bars that the test has chosen.
    void Tick(int time, double price) {
        const tagChartRealData trade{.time = time, .price = price, .volume = 1};
        panel.UpdateRealPriceData(0, &trade, 0);
    }
    void StopAfter(double points) {
        setting.useStopLoss = 1;
        setting.stopLoss = points;
        setting.stopUnit = AmountUnit::Points;
    }
    const SVector& Equity() {
        panel.SetEquityCurve(1);
        int chartNo = -1;
        int indexNo = -1;
        panel.GetFirstIndex(static_cast<int>(IndexKind::ProfitGraph), &chartNo, &indexNo);
        return panel.GetIndexProp(chartNo, indexNo)->values[0];
    }

    // Refers to the panel's own settings, so a test's change reaches the next calculation.
    SSimulationSetting& setting = panel.simulation->setting;
    std::vector<std::string> packets;
    std::vector<std::string> sent;  // "last bar:kind"
    std::string kinds;              // of every signal sent, in order
};

TEST_F(Systems, BarByBarSendsWhatAFullCalculationMarks) {
    SIndex& system = Apply();
    for (const Bar& bar : MinuteBars(400)) {
        Feed(panel, bar);
        panel.Calc();
        panel.Calc();
    }
    // Calculates the whole series at once for comparison. The marks are then listed bar by bar
    // with exits before entries, the order in which signals are sent.
    system.Calc();
    std::vector<std::string> marked;
    for (int bar = 0; bar < 400; ++bar)
        for (const int kind : {1, 3, 0, 2})
            if (system.values[kind][bar] != 0.0)
                marked.push_back(std::to_string(bar) + ":" + std::to_string(kind));
    // Keeps two empty lists from passing as equal.
    EXPECT_GT(marked.size(), 10u);
    EXPECT_EQ(sent, marked);
}

TEST_F(Systems, PacketRecordAndDescriptionByteForByte) {
    SIndex& system = ApplyByVolume();
    SetLangType(kKorean);
    system.name = "이평"_kr;
    Prices().symbolCode = "101S3";
    Prices().symbolName = "선물"_kr;
    Prices().marketType = 3;
    setting.priceSetting = 7;
    setting.entryQuantity = 4;
    // The packet has one character for the quantity, so this 12 goes out as a blank and the
    // entry's 4 as it is. The record further down holds the 12 as a number.
    setting.exitQuantity = 12;
    // An option takes one character for its first number and ten, right-aligned, for its second:
    // {1, 20} becomes 1, eight blanks and 20.
    setting.orderOptions = {{{1, 20}, {3, -40}}};
    Trade(12345.25, 3);
    const std::string options = "1        203       -40";
    EXPECT_THAT(packets,
                ElementsAre("2120200102090100" + Padded("101S3", 32) + Padded("선물"_kr, 30) + Padded("이평"_kr, 50) +
                            "12345678901 secret  " + Padded("1매수청산"_kr, 21) + "7         12345.25   " + options +
                            Padded("0매수"_kr, 21) + "7         12345.25  4" + options));

    panel.SetPacket(3, "가나다라마바"_kr);
    // The zeros also cover the padding, such as the four bytes after the int at 168. The text at
    // 144 has 12 bytes; six Korean letters would fill them all, so five are kept and a zero ends
    // them.
    std::string record(176, '\0');
    const auto text = [&](int at, const CString& value) {
        std::memcpy(&record[at], value.GetString(), value.GetLength());
    };
    const auto number = [&](int at, auto value) { std::memcpy(&record[at], &value, sizeof value); };
    text(0, "090100"), text(7, "이평"_kr), text(58, "101S3"), text(91, "선물"_kr), text(122, "12345678901 ");
    number(136, 1), number(140, 3), text(144, "가나다라마"_kr), number(156, 12), number(160, 12345.25), number(168, 7);
    EXPECT_EQ(packets.back(), record);
    // SetPacket sends nothing for this market type.
    Prices().marketType = 1;
    panel.SetPacket(2, "");
    EXPECT_EQ(packets.size(), 2u);

    CString info;
    setting.trailingStop = 1.5;
    panel.GetSystemInfo(info);
    EXPECT_EQ(info.GetString(), "12345678901 101S3    " + Padded("선물"_kr, 30) + Padded("이평"_kr, 50) +
                                    Padded("5분"_kr, 8) + "7         3         1.5       6         0         ");
}

TEST_F(Systems, PriceIsNeverCutIntoAnotherNumber) {
    ApplyByVolume();
    // The price field has ten characters. 1234.5678951 is rounded to fit, and the eleven digits of
    // the last price leave the field blank, since cutting one off would give a price ten times
    // smaller.
    const std::pair<double, const char*> cases[] = {
        {250.05, "250.05"}, {1234567, "1234567"}, {1e6, "1e+06"}, {1234.5678951, "1234.56790"}, {12345678901, ""}};
    for (const auto& [price, text] : cases) {
        Trade(price, 1);
        EXPECT_EQ(packets.back().substr(kSignalHeaderLength + 31, 10), Padded(text, 10));
    }
}

TEST_F(Systems, ClosedBarModeWaitsForTheNextBarAndAnExitForItsEntry) {
    setting.signalOnCurrentBar = 0;
    setting.exitNeedsPosition = 1;
    ApplyByVolume();
    // The exit on bar 0 has no position to close and is dropped. The entry on bar 2 goes out when
    // bar 3 appears, and the exit on bar 3 when bar 4 does.
    for (const double volume : {2, 0, 1, 2, 0})
        Trade(100, volume);
    EXPECT_THAT(sent, ElementsAre("3:0", "4:1"));
}

TEST_F(Systems, ABarThatClosesUnseenBesideAFillerStillSendsItsSignal) {
    setting.signalOnCurrentBar = 0;
    UseBars(ChartPeriod::Minute);
    Apply().expression = {"CrossUp(C, 100)"};
    // Nobody trades in the fourth minute, so the last trade closes the third bar and a filler behind it.
    for (const auto& [time, price] : {std::pair{90010, 99.0}, {90110, 99.0}, {90210, 105.0}, {90410, 106.0}}) {
        Tick(time, price);
        panel.Calc();
    }
    EXPECT_EQ(Prices().GetBarCount(), 5);
    // The cross is on bar 2, two before the last. Looking just at the bar before the last would
    // find the filler.
    EXPECT_THAT(sent, ElementsAre("4:0"));
}

TEST_F(Systems, ClosedBarsSendWhatAFullCalculationMarksHoweverSeldomTheHostCalculates) {
    setting.signalOnCurrentBar = 0;
    SIndex& system = Apply();
    system.expression = {"CrossUp(C, Avg(C, 5))", "CrossDown(C, Avg(C, 5))", "CrossDown(C, Avg(C, 10))",
                         "CrossUp(C, Avg(C, 10))"};
    struct Case {
        TradeDirection direction;
        double stopLoss;
        int ticksPerCalc;
    };
    // A stop goes out while its bar forms, ahead of the other side's exit on that bar, so it is tried on one side.
    const Case cases[] = {{TradeDirection::Both, 0, 1},   {TradeDirection::Both, 0, 5},
                          {TradeDirection::Both, 0, 8},   {TradeDirection::Long, 1.5, 1},
                          {TradeDirection::Long, 1.5, 3}, {TradeDirection::Long, 1.5, 5}};
    for (const auto [direction, stopLoss, ticksPerCalc] : cases) {
        // The cases share one panel, so bars and recorded signals start afresh for each.
        panel.ClearData();
        UseBars(ChartPeriod::Minute);
        setting.direction = direction;
        StopAfter(stopLoss);  // none at 0
        kinds.clear();

        // Trades 5 seconds to over 2 minutes apart, so that some minutes have none.
        std::mt19937 random(7);
        double price = 100;
        for (int tick = 0, second = 9 * 3600 + 10; tick < 300; ++tick, second += 5 + random() % 130) {
            price += (static_cast<int>(random() % 5) - 2) * 0.5;
            // Turns seconds since midnight into hhmmss: 32535 becomes 9, 2 and 15, so 90215.
            Tick(second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60, price);
            // With several ticks a run, more than one bar can close between two calculations, and
            // their signals must all still go out.
            if (tick % ticksPerCalc == ticksPerCalc - 1)
                panel.Calc();
        }
        // Takes in the ticks left over, four of them at 8 ticks a run.
        panel.Calc();
        const std::string sentSoFar = kinds;
        // Starts the calculation over. It must mark the same signals as the gradual one and send
        // none of them again.
        panel.SetCalcInit();
        panel.Calc();

        std::string marked;
        // Leaves out the last bar, which has not closed. Bar numbers are not compared, because a
        // late calculation sends with a later last bar.
        for (int bar = 0; bar < Prices().GetBarCount() - 1; ++bar)
            for (const int kind : {1, 3, 0, 2})
                if (Allows(direction, static_cast<SignalKind>(kind)) && system.values[kind][bar] != 0.0)
                    marked += static_cast<char>('0' + kind);
        EXPECT_GT(marked.size(), 20u);
        // Makes sure that the cases with a stop loss really contain stop exits, and the others
        // none.
        EXPECT_EQ(std::ranges::any_of(system.values[1].Values(), IsStopExit), stopLoss > 0);
        EXPECT_EQ(sentSoFar, marked) << ticksPerCalc << " ticks a run, stop loss " << stopLoss;
        EXPECT_EQ(kinds, sentSoFar);
    }
}

TEST_F(Systems, AStopFollowsTheEntryThatItCloses) {
    setting.signalOnCurrentBar = 0;
    StopAfter(5);
    UseBars(ChartPeriod::Minute);
    Apply().expression = {"CrossUp(C, 100)", "CrossDown(C, 95)"};
    // The third bar opens below the stop of the second bar's entry, which closes only now.
    for (const auto& [time, price] : {std::pair{90010, 99.0}, {90110, 101.0}, {90210, 90.0}}) {
        Tick(time, price);
        panel.Calc();
    }
    // The entry at 101 goes out when bar 2 opens, and at 90 the stop 5 points below it has already
    // been passed. The entry must come first in the shared packet, against the usual order, or the
    // host would be told to close a trade that it has not opened.
    EXPECT_THAT(sent, ElementsAre("2:0", "2:1"));
    EXPECT_THAT(packets, ElementsAre(testing::StartsWith("2")));
}

// Whichever member empties the bars, and whether or not the host calculates before it feeds them again.
TEST_F(Systems, ABarThatClosedInHistorySendsNothing) {
    setting.signalOnCurrentBar = 0;
    const auto loadHistory = [&](int count) {
        // These bars all have the volume that buys, so a bar wrongly taken for one that closed
        // live would send a signal.
        for (int bar = 0; bar < count; ++bar)
            Feed(panel, Bar{MinuteKey(bar), 100, 100, 100, 100, 1});
    };
    // Looks the system up on each call, so that no reference is kept across a clear or a load.
    const auto system = [&]() -> SIndex& { return *FirstOfKind(panel, IndexKind::System).index; };
    const std::pair<const char*, std::function<void()>> clears[] = {
        {"ClearData", [&] { panel.ClearData(); }},
        {"ClearPriceData", [&] { panel.ClearPriceData(0); }},
        {"ClearAllData", [&] { panel.ClearAllData(); }},
        {"Load",
         [&] {
             CLmArchiveArray file;
             panel.Store(file);
             panel.Load(file, 0);
             // A file alone never places orders; the action comes back here without a calculation.
             setting.autoOrder = SignalAction::OrderWindow;
         }},
    };
    panel.AddIndex("MA Cross", 0, IndexKind::System, kSelectedSymbol);
    for (const auto& [what, clear] : clears) {
        for (const bool calculatedBetween : {false, true}) {
            panel.ClearData();
            system().expression = {"V = 1"};
            loadHistory(3);
            panel.Calc();
            clear();
            if (calculatedBetween)
                panel.Calc();
            system().expression = {"V = 1"};
            // Loads more bars than before, so that a count kept from the first load would take the
            // extra ones for newly closed.
            loadHistory(12);
            panel.Calc();
            EXPECT_THAT(sent, IsEmpty()) << what << (calculatedBetween ? ", calculated between" : "");
            // Bar 11, the last of the history, was still forming. This trade starts bar 12 and
            // closes it, which gives the one signal.
            Trade(100);
            EXPECT_THAT(sent, ElementsAre("12:0")) << what << (calculatedBetween ? ", calculated between" : "");
            sent.clear();
        }
    }
}

// Friday's last bar closed with its day, whether the system watched it form or found it loaded on Monday morning.
TEST_F(Systems, OnlyABarOfTheMarketDateIsStillFormingAtTheLoad) {
    constexpr int kFriday = 20250613;
    constexpr int kMonday = 20250616;
    struct Case {
        int historyDate;
        int loadedOn;
        int onCurrentBar;
        int firstTrade;
        std::vector<std::string> sent;
    };
    // The six history bars put the cross on bar 5. With Monday's bars in closed-bar mode, the
    // first trade starts bar 6 and gives 6:0; in current-bar mode the signal goes out at the load
    // as 5:0. Friday's bars send nothing in either mode.
    const Case cases[] = {
        {kFriday, kFriday, 0, 90010, {}},       {kFriday, kMonday, 0, 90010, {}},
        {kMonday, kMonday, 0, 145510, {"6:0"}}, {kFriday, kMonday, 1, 90010, {}},
        {kMonday, kMonday, 1, 145510, {"5:0"}},
    };
    SIndex& system = Apply();
    for (const Case& c : cases) {
        UseBars(ChartPeriod::Minute);
        system.expression = {"CrossUp(C, 100)"};
        setting.signalOnCurrentBar = c.onCurrentBar;
        sent.clear();
        SetMarketDate(SString(c.loadedOn));
        // Minute history that ends at 14:55 on the cross.
        for (int time = 145000; time <= 145500; time += 100) {
            const double close = time == 145500 ? 105 : 99;
            Feed(panel, Bar{MakeDateTime(c.historyDate, time), close, close, close, close, 1});
        }
        panel.Calc();
        SetMarketDate(SString(kMonday));
        Tick(c.firstTrade, 106);
        panel.Calc();
        EXPECT_EQ(sent, c.sent) << c.historyDate << " loaded on " << c.loadedOn << ", current bar " << c.onCurrentBar;
    }
}

TEST_F(Systems, AReplayedDayIsTheMarketDateOfItsBars) {
    setting.signalOnCurrentBar = 0;
    UseBars(ChartPeriod::Minute);
    Apply().expression = {"CrossUp(C, 100)"};
    SetMarketDate("20250616");
    // The replayed bars carry the replay date. Measured against the 16th they would count as
    // history, and the cross on bar 1 would not be sent.
    panel.SetReplayDate("20250613");
    for (const auto& [time, price] : {std::pair{145010, 99.0}, {145110, 105.0}, {145210, 106.0}}) {
        const tagChartRealData trade{.time = time, .price = price, .volume = 1};
        panel.UpdateReplayRealPriceData(0, &trade, 0);
        panel.Calc();
    }
    EXPECT_THAT(sent, ElementsAre("2:0"));
}

TEST_F(Systems, ASymbolClearedAndFedAgainSendsItsSignalsAnew) {
    setting.signalOnCurrentBar = 0;
    ApplyByVolume();
    Trade(100, 1), Trade(100);
    panel.ClearPriceData(0);
    // Calculates without bars. What was remembered of the first feed must go, or the same signal
    // on the same bar would pass for one already sent.
    panel.Calc();
    Trade(100, 1), Trade(100);
    EXPECT_THAT(sent, ElementsAre("1:0", "1:0"));
}

TEST_F(Systems, WhatAFullPacketLeavesOverFollowsInAnother) {
    setting.signalOnCurrentBar = 0;
    Apply().expression = {"V = 1", "V = 1", "V = 2", "V = 1"};
    Trade(100, 1), Trade(100), Trade(100);
    // Bar 0 gives three signals and a packet holds two, so the exits fill the first packet and the
    // entry follows alone, before another bar arrives.
    EXPECT_THAT(sent, ElementsAre("1:1", "1:3", "1:0"));
    EXPECT_THAT(packets, ElementsAre(testing::StartsWith("2"), testing::StartsWith("1")));
}

TEST_F(Systems, APasswordNeverGoesOutWithAnotherAccount) {
    // Moves the known account to second place. Its password and the selected position must move
    // along, or the password would stand beside the new account.
    CStringArray numbers{"2", panel.accountList[0]};
    CStringArray names;
    Apply();
    panel.SetAccountList(numbers, names);
    EXPECT_THAT(panel.accountPasswordList, ElementsAre("", "secret"));
    EXPECT_EQ(panel.systemAcctPosition, 1);

    CLmArchive file;
    // Stores the settings under another account, then puts the chosen one back, so that the load
    // has to change accounts and drop the password.
    const SString chosen = std::exchange(panel.systemAcctNum, "2");
    panel.StoreChartSetting(file);
    panel.systemAcctNum = chosen;
    panel.LoadChartSetting(file);
    EXPECT_EQ(panel.systemAcctNum, "2");
    EXPECT_EQ(panel.systemAcctPassword, "");
}

TEST_F(Systems, ASearchJoinsAnAreaThatHasRoom) {
    const int search = static_cast<int>(IndexKind::Search);
    EXPECT_EQ(panel.AddSearch("Hammer", 0, search, -1), 0);
    EXPECT_EQ(Area(0).Indices().back()->kind, IndexKind::Search);
    EXPECT_EQ(Area(0).Indices().back()->GetCurPriceData(), &Prices());
    while (Area(0).indexCount < kMaxIndices)
        ASSERT_EQ(panel.AddSearch("Hammer", 0, search, -1), 0);
    for (const int chartNo : {0, -1})
        EXPECT_EQ(panel.AddSearch("Hammer", chartNo, search, -1), -1);
    EXPECT_THAT(MessageBoxes(), ElementsAre(testing::HasSubstr("30"), testing::HasSubstr("30")));
}

TEST_F(Systems, ASearchReportsItsAreaWhereTheHostLeftIt) {
    AddIndex("RSI");
    AddIndex("MACD");
    ASSERT_EQ(panel.chartCount, 3);
    host.Reply(WM_CHART_USERINDEX_ADDED, [this](const HostMessage&) {
        // Removing the middle area during the notice turns area 2 into area 1, so the number
        // passed to AddSearch no longer fits when the host returns.
        panel.DeleteChart(1);
        return LRESULT{1};
    });
    EXPECT_EQ(panel.AddSearch("Hammer", 2, static_cast<int>(IndexKind::UserSignal), -1), 1);
    EXPECT_EQ(panel.selectedChart, 1);
    EXPECT_EQ(Area(1).Indices().back()->kind, IndexKind::UserSignal);
}

TEST_F(Systems, AStoppedTradeIsClosedOnce) {
    StopAfter(5);
    SIndex& system = ApplyByVolume();
    // The fall to 90 stops the trade from 100, so the exit on bar 2 finds nothing to close. That
    // bar opens below the stop at 95, so the loss is 10 and not 5; the second trade, from 92 to
    // 93, adds 1.
    Trade(100, 1), Trade(90), Trade(91, 2), Trade(92, 1), Trade(93, 2);
    EXPECT_THAT(sent, ElementsAre("0:0", "1:1", "3:0", "4:1"));
    EXPECT_EQ(Equity().Last(), -10 + 1);

    // Without the stop the mark on bar 1 goes away and the exit by volume on bar 2 comes back.
    setting.useStopLoss = 0;
    panel.Calc();
    EXPECT_THAT(ValuesOf(system.values[1]), ElementsAre(0, 0, 91, 0, 93));
}

TEST_F(Systems, StopsOnNeighbouringBarsGoOutOnceEach) {
    setting.signalOnCurrentBar = 0;
    StopAfter(5);
    ApplyByVolume();
    // Entries wait for their bar to close, stops do not. Bar 1 stops the trade from 100 at once;
    // its own entry at 90 goes out with bar 2, whose price of 80 stops that one too.
    Trade(100, 1), Trade(90, 1), Trade(80), Trade(80);
    EXPECT_THAT(sent, ElementsAre("1:0", "1:1", "2:0", "2:1"));
}

TEST_F(Systems, OlderHistoryDoesNotRepeatASignal) {
    ApplyByVolume();
    Trade(100, 1);
    // Puts a bar one minute earlier in front, which moves the marked bar from 0 to 1. It must
    // still be known as sent.
    panel.InsertData(0, static_cast<int>(PriceField::DateTime), MinuteKey(0) - 100);
    panel.InsertData(0, static_cast<int>(PriceField::Close), 99);
    panel.InsertDataEnd(0);
    panel.Calc();
    EXPECT_EQ(Prices().GetBarCount(), 2);
    EXPECT_THAT(sent, ElementsAre("0:0"));
}

TEST_F(Systems, OlderHistoryDoesNotReopenTheBarsThatClosed) {
    setting.signalOnCurrentBar = 0;
    ApplyByVolume();
    Trade(100, 1), Trade(100, 1), Trade(100);
    for (const int back : {200, 100}) {
        panel.InsertData(0, static_cast<int>(PriceField::DateTime), MinuteKey(0) - back);
        panel.InsertData(0, static_cast<int>(PriceField::Close), 99);
    }
    // Both older bars move the closed ones from 0 and 1 to 2 and 3. If the record of what was sent
    // did not move along, those would look newly closed.
    panel.InsertDataEnd(0);
    panel.Calc();
    Trade(100);
    EXPECT_EQ(Prices().GetBarCount(), 6);
    EXPECT_THAT(sent, ElementsAre("1:0", "2:0"));
}

TEST_F(Systems, EquityFollowsTheClosesLessCosts) {
    ApplyByVolume();
    // The 1 makes the cost a fixed amount, 0.5 on each side. The close of 101 leaves 1 - 0.5 =
    // 0.5, and the exit at 102.5 leaves 2.5 - 1 = 1.5, which then stays.
    panel.SetCommissionNSlip(0.5, 1, 0, 0);
    Trade(100, 1), Trade(101), Trade(103), Trade(102.5, 2), Trade(110);
    EXPECT_THAT(ValuesOf(Equity()), ElementsAre(0, 0.5, 2.5, 1.5, 1.5));
    // With 0 the cost is a share of the price: 100 * 0.001 * 500 = 50.
    panel.SetCommissionNSlip(0.001, 0, 0, 0);
    panel.SetBigPointValue(500);
    EXPECT_DOUBLE_EQ(panel.GetCommission(100), 50);
}

TEST_F(Systems, TheDialogDecidesDirectionAndAccount) {
    setting.direction = TradeDirection::Short;
    Apply();
    SIndex& system = Apply();
    const std::string layout = Layout();
    EXPECT_EQ(layout.find("MA Cross"), layout.rfind("MA Cross"));
    // Trading short only takes the formula of the long entry away; choosing Both in the form below
    // brings it back.
    EXPECT_TRUE(system.expression[0].IsEmpty());
    EXPECT_EQ(panel.AddSystem("MA Cross", 0, 3, -1), -1);
    EXPECT_EQ(Layout(), layout);

    host.GetDesktop().ScriptForm([](FormUser& user) {
        user.Set("Direction", "Both");
        user.Set("Account", "None");
    });
    panel.ShowFrmIndexSetting(0, Area(0).IndexNo(&system));
    EXPECT_FALSE(system.expression[0].IsEmpty());
    EXPECT_EQ(panel.GetSignalAction(), 0);
    system.expression = {"V = 1"};
    Trade(100, 1);
    EXPECT_THAT(packets, IsEmpty());
}

TEST_F(Systems, StoredSelectionsCountOnlyForTheSameAccounts) {
    EXPECT_EQ(panel.GetSystemTradingModeOnLoad("", ""), 0);
    panel.SetUseSystemTrading(1);
    // This list has two accounts where the panel has one; the next has the right number but
    // another account. Both bring a message and leave the account unselected.
    panel.GetSystemTradingModeOnLoad("1|2|", "1|1|");
    panel.GetSystemTradingModeOnLoad("1|", "1|");
    EXPECT_THAT(MessageBoxes(), ElementsAre(testing::HasSubstr("개수"), testing::HasSubstr("정보")));
    EXPECT_EQ(panel.accountSelectionList[0], "0");
    EXPECT_EQ(panel.GetSystemTradingModeOnLoad("12345678901 Kim|", "1|"), 1);
    EXPECT_EQ(panel.accountSelectionList[0], "1");
}

}  // namespace
}  // namespace vela::test
