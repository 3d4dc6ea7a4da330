/*
 * Gathers the texts that the panel hands to its host or writes to files, once in the plain locale
 * and once with a decimal comma, and requires both runs to be equal. Each Add function builds a
 * rig of its own and appends to one list. The lists are compared by index, so both runs must
 * produce their texts in the same order.
 */
#include <veladraw/drawing_tool.h>
#include <veladraw/platform/files.h>
#include <veladraw/platform/form_user.h>
#include <veladraw/stat.h>
#include <veladraw/system_signal.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/record_file.h>

#include <algorithm>
#include <cstring>

#include "tests/support/comma_locale.h"
#include "tests/support/current_folder.h"
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Texts = std::vector<std::string>;

// Signals and their records, as the host receives them.
void ListenForSignals(PanelRig& rig, Texts& texts) {
    // The handler keeps a reference to the list, which must therefore outlive the rig.
    rig.host.Reply(WM_CHART_SIGNAL, [&texts](const HostMessage& message) {
        const auto* text = reinterpret_cast<const char*>(message.wParam);
        // A short text with a zero lParam marks a binary record. It is copied by its size, because
        // it may contain zero bytes at which strlen would stop.
        const bool isRecord = message.lParam == 0 && std::strlen(text) < kSignalHeaderLength;
        texts.emplace_back(text, isRecord ? sizeof(tagSystemSignal) : std::strlen(text));
        return LRESULT{0};
    });
}

void AddNotices(PanelRig& rig, Texts& texts) {
    for (const Notice& notice : rig.TakeNotices())
        texts.push_back(notice.text);
}

void AddSystemSignals(Texts& texts) {
    PanelRig rig;
    ListenForSignals(rig, texts);
    rig.ShowBars(0);
    SPanel& panel = rig.panel;
    panel.SetAccountList("12345678901\tKim\n", "0");
    // Chooses the first account of the list that was just set.
    panel.systemAcctPosition = 0;
    SSimulationSetting& setting = panel.simulation->setting;
    setting.autoOrder = SignalAction::OrderWindow;
    setting.signalOnCurrentBar = 1;
    setting.trailingStop = 1.5;
    setting.orderOptions = {{{1, 20}, {3, -40}}};
    rig.host.GetDesktop().ScriptForm([](FormUser&) {});
    EXPECT_EQ(panel.AddIndex("MA Cross", kAreaByKind, IndexKind::System, kSelectedSymbol), 0);
    rig.Area(0).Indices().back()->expression = {"V = 1 or V = 3", "V >= 2"};
    rig.Prices().marketType = kFuturesMarket;
    // The prices have between two and seven decimals, so that rounding and cut-off zeros show up
    // in the texts too.
    for (const auto& [price, volume] : {std::pair{12345.25, 3.0}, {250.05, 1}, {1234.5678951, 2}, {0.125, 3}}) {
        // The key is taken from the bar count before feeding, which gives each bar the next free
        // minute.
        Feed(panel, Bar{MinuteKey(rig.Prices().GetBarCount()), price, price, price, price, volume});
        panel.Calc();
        panel.Calc();
    }
    panel.SetPacket(3, "text");
    CString info;
    panel.GetSystemInfo(info);
    texts.push_back(info.Std());
}

void AddToolSignals(Texts& texts) {
    ToolRig rig;
    ListenForSignals(rig, texts);
    SPanel& panel = rig.panel;
    rig.Prices().symbolCode = "A005930";
    rig.Prices().tickSize = 0.25;
    const double level = rig.Prices().close.Last() + 20.75;
    // Must be in place before the next call, which opens the form that asks for the price.
    rig.host.GetDesktop().ScriptForm([&](FormUser& user) { user.Set("Price", level); });
    panel.SetDrawingToolTrading(static_cast<int>(DrawingToolType::HorizontalLine));
    SDrawingTool& line = rig.DrawTool(DrawingToolType::HorizontalLine);
    line.start.value = 10000.5;
    line.end.value = 9876.25;
    rig.host.GetDesktop().ScriptForm();
    panel.ShowDrawingToolTrading(0, line.signalName);
    line.FireSignal(kBuySide, 0, 4500.25);
    // The second signal goes out in another order mode, so that the texts of both are collected.
    line.orderMode = SignalSettings::kOrderLinkage;
    line.FireSignal(kSellSide, 0, 4500.75);
    AddNotices(rig, texts);
}

void AddOrders(Texts& texts) {
    ToolRig rig;
    SPanel& panel = rig.panel;
    panel.SetCurFXAcctNo("77");
    panel.SetOrdInfoShow(1);
    rig.Prices().tickSize = 0.25;
    const double close = rig.Prices().close.Last();
    // The offsets are multiples of the tick size of 0.25, which gives the prices decimals to
    // print.
    panel.SetOrdInfo("1", "", 3, "매수"_kr, close + 0.25, 0.0, "77", static_cast<int>(OrderKind::Position),
                     close - 10.5, close + 10.75, "B", "A");
    panel.SetOrdInfo("2", "", 5, "매도"_kr, close - 0.5, 0.0, "77", static_cast<int>(OrderKind::Pending), close - 20.25,
                     close + 20.5, "B", "A");
    rig.Redraw();
    std::ranges::copy(rig.Texts(), std::back_inserter(texts));
    // Asks for the tip of both orders at every pixel row. A tip that covers several rows is
    // collected as often, equally in both runs.
    for (int n = 0; n < 2; ++n)
        for (int row = 0; row < rig.Area(0).GetChartHeight(); ++row)
            if (const SString tip = rig.Area(0).GetOrdPosToolTip(n, 0, row); !tip.IsEmpty())
                texts.push_back(tip.Std());
    // Has to come before the dialog is shown, as it collects the texts of the next one.
    AddNextDialog(rig, texts);
    panel.ShowFrmOrdInfoDlg(0, 1);
}

// Every result file of the statistics, in the current folder.
void WriteResearch() {
    MakeFolder("Research");
    // A flat series with a few outliers, so that the statistics have clear gains and losses;
    // 150.125 is looked for in the files later.
    std::vector<double> closes(228, 100.25);
    closes[1] = 100.5;
    closes[3] = 120.75;
    closes[91] = 150.125;
    closes[210] = 80.5;
    closes[211] = 60.25;
    WriteHistory("Research/A.vdb", BarsOfCloses(closes));
    std::vector<Bar> wide = DailyBars(40);
    for (Bar& bar : wide)
        bar.high += 0.375, bar.low -= 0.125;
    WriteHistory("Research/B.vdb", wide);
    // The list names the two histories without their extension.
    EXPECT_TRUE(WriteWholeFile("Research/00000.lst", "A\nB\n"));

    PanelRig rig;
    SPanel& panel = rig.panel;
    panel.AddIndex("Price", kNewArea, IndexKind::Price, kSelectedSymbol);
    Feed(panel, BarsOfCloses(closes));
    panel.SetSymbolName(0, "Sample");
    EXPECT_TRUE(rig.Area(0).AddIndex("MA Cross", static_cast<int>(IndexKind::System), 0));
    SIndex& system = *rig.Area(0).Indices().back();
    // The system's own values are dropped and signals set by hand, so that the results rest on a
    // known series of trades.
    system.ClearData();
    for (int line = 0; line < kSignalKindCount; ++line)
        system.values[line].SetSize(rig.Prices().GetBarCount());
    // The series begins with a clear before any entry and ends with a Buy that is never cleared.
    for (const auto& [bar, kind] : {std::pair{1, SignalKind::BuyClear},
                                    {4, SignalKind::Buy},
                                    {5, SignalKind::Sell},
                                    {7, SignalKind::BuyClear},
                                    {10, SignalKind::SellClear},
                                    {12, SignalKind::Buy}})
        system.values[static_cast<int>(kind)].SetAt(bar, rig.Prices().close[bar]);
    SStat stat(&panel);
    stat.CalcEquityCurve();
    stat.CalcEquityCurveByPosition(0);
    panel.WriteSystemResults();
    panel.CalcSummary1();
    panel.CalcSummary2();
    panel.CalcSummary3();
    panel.CalcSummary();

    PanelRig intraday;
    // The last close of the day falls from 110.5 by 7.25 a day to 88.75, so some days end higher
    // than they began and others lower. Adding to the date works because the four days lie in one
    // month.
    for (int day = 0; day < 4; ++day)
        for (const auto& [time, close] : {std::pair{90000, 100.5},
                                          {100000, 104.25},
                                          {102000, 102.75},
                                          {110000, 100.125},
                                          {150000, 110.5 - day * 7.25}})
            Feed(intraday.panel,
                 Bar{MakeDateTime(20200302 + day, time), close - 0.5, close + 1.25, close - 1.5, close, 1000.5});
    SStat minutes(&intraday.panel);
    minutes.DailyHighLowSystem();
    intraday.panel.CalcStat();
    minutes.WriteCompressData(3);
}

void AddEveryFile(const CString& folder, Texts& texts) {
    std::vector<CString> files = ListFiles(folder);
    // The comparison goes by index, so it must not depend on the order in which the system lists
    // files.
    std::ranges::sort(files, {}, &CString::Std);
    for (const CString& file : files) {
        texts.push_back(file.Std());
        // An unreadable file still adds an entry, which keeps name and content in pairs.
        texts.push_back(ReadWholeFile(folder + file).value_or("unreadable"));
    }
}

Texts EveryTextForTheHost() {
    Texts texts;
    AddSystemSignals(texts);
    AddToolSignals(texts);
    AddOrders(texts);

    // Result files go to the current folder, so each run gets a fresh one. They have to be read
    // before the return, when this object ends.
    const TemporaryCurrentFolder folder;
    WriteResearch();
    PanelRig rig;
    EXPECT_TRUE(rig.panel.WriteAllExpression());
    AddEveryFile("./", texts);
    AddEveryFile("Research/", texts);
    return texts;
}

TEST(Locale, ADecimalCommaChangesNoPacketAndNoResultFile) {
    const Texts plain = EveryTextForTheHost();
    // Makes sure that numbers with decimals occur at all; without them equal runs would prove
    // nothing.
    for (const char* number : {"12345.25", "10000.5000", "4500.25000", "150.125", "0.125"})
        ASSERT_THAT(plain, testing::Contains(testing::HasSubstr(number))) << number;
    // This comma parts thousands, as in 4,999.50, and is there in the plain locale as well.
    ASSERT_THAT(plain, testing::Contains(testing::ContainsRegex("매도 [0-9],[0-9]{3}\\.50 \\[5\\]")));
    for (const char* file : {"equity.csv", "equityPos.csv", "Sum.csv", "res.csv", "out.csv", "out.txt", "Index.txt",
                             "sum1.csv", "ResDead60200.csv", "1Dead60200.csv"})
        ASSERT_THAT(plain, testing::Contains(file));

    // Stays in force to the end of the test, so the plain texts must be gathered before it.
    const ScopedCommaLocale comma;
    const Texts german = EveryTextForTheHost();
    // Ends the test on different lengths, since the loop reads both lists with one index.
    ASSERT_EQ(german.size(), plain.size());
    for (std::size_t n = 0; n < plain.size(); ++n)
        ASSERT_EQ(german[n], plain[n]) << n;
}

}  // namespace
}  // namespace vela::test
