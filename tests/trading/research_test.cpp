/*
 * Runs the panel's research studies on small price series and compares the files and message boxes
 * they produce with exact text. A typical test shows bars on the panel, or writes history files
 * and a symbol list, then calls a study and reads its output back as lines. The studies write
 * under relative names, so the fixture gives each test its own current folder. Expected values are
 * worked out from the closes, so a changed format, column or rounding shows up here.
 */
#include <veladraw/platform/files.h>
#include <veladraw/stat.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/record_file.h>

#include <filesystem>
#include <sstream>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Runs in an empty current folder.
class Research : public PanelTest {
public:
    // The members are initialised before this body runs, so before_ already holds the folder that
    // was current until now.
    Research() {
        std::filesystem::current_path(folder_.Path().Std());
        MakeFolder("Research");
    }
    ~Research() override {
        // This body runs before folder_ is destroyed, so the temporary folder is no longer the
        // current one by then. The research folder is set through a free function and could
        // otherwise carry over into the next test.
        std::filesystem::current_path(before_);
        SetResearchFolder("");
    }

    static std::vector<std::string> Lines(const char* path) {
        // An absent file reads as one line with the word missing, so it cannot pass for an empty
        // one.
        std::istringstream text(ReadWholeFile(path).value_or("missing"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    // A system with just these signals, at the closes.
    SIndex& AddSystem(std::initializer_list<std::pair<int, SignalKind>> signals) {
        EXPECT_TRUE(Area(0).AddIndex("MA Cross", static_cast<int>(IndexKind::System), 0));
        SIndex& system = *Area(0).Indices().back();
        // Drops whatever the added index brought along, so that the listed signals are the only
        // ones. The bars must be fed before: each series takes the size of the price series, and a
        // mark is the close of its bar.
        system.ClearData();
        for (int line = 0; line < kSignalKindCount; ++line)
            system.values[line].SetSize(Prices().GetBarCount());
        for (const auto& [bar, kind] : signals)
            system.values[static_cast<int>(kind)].SetAt(bar, Prices().close[bar]);
        return system;
    }

    void ShowCloses(const std::vector<double>& closes) {
        panel.AddIndex("Price", kNewArea, IndexKind::Price, kSelectedSymbol);
        Feed(panel, BarsOfCloses(closes));
    }

    // From 2 March 2020, each with closes at 09:00, 10:00, 10:20, 11:00 and 15:00.
    void FeedDays(std::initializer_list<std::array<double, 5>> days) {
        int date = 20200302;
        for (const auto& closes : days) {
            auto close = closes.begin();
            for (const int time : {90000, 100000, 102000, 110000, 150000})
                Feed(panel, Bar{.key = MakeDateTime(date, time), .close = *close++});
            ++date;
        }
    }

    static void ListSymbols(const std::string& codes) { EXPECT_TRUE(WriteWholeFile("Research/00000.lst", codes)); }

    SStat stat{&panel};

private:
    std::filesystem::path before_ = std::filesystem::current_path();
    TemporaryFolder folder_;
};

TEST_F(Research, StatisticsStartAtTheStartIndexAndAreNeverNaN) {
    SVector series{99, 2, 4, 4, 4, 5, 5, 7, 9};
    series.SetStartIndex(1);
    // The start index skips the 99. The other eight values have the mean 5 and squared deviations
    // that add up to 32, so 32 / 8 = 4 and the root is 2: the divisor is the full count.
    EXPECT_EQ(stat.CalcSum(series), 40);
    EXPECT_EQ(stat.CalcStdev(series), 2);

    stat.CalcBasicStatistics();
    // Without bars the minimum and maximum keep their starting bounds, and averages, sums and
    // deviations are 0 rather than the result of 0 / 0.
    for (const auto& [at, value] : {std::pair{0, 0.0}, {5, 0.0}, {10, 1e38}, {15, -1e38}, {20, 0.0}})
        EXPECT_EQ(stat.statistics[at], value) << at;

    Feed(panel, {{{DayKey(0), 10, 20, 5, 12, 100}, {DayKey(1), 14, 26, 13, 14, 300}}});
    stat.CalcBasicStatistics();
    // Five groups of five: average, sum, minimum, maximum and deviation, each in the order close,
    // open, high, low, volume. The closes 12 and 14 give 13, 26, 12, 14 and 1.
    EXPECT_THAT(stat.statistics, ElementsAre(13, 12, 23, 9, 200, 26, 24, 46, 18, 400, 12, 10, 20, 5, 100, 14, 14, 26,
                                             13, 300, 1, 2, 3, 4, 100));
}

TEST_F(Research, EquityFilesNeedASystem) {
    ShowCloses({10, 11});
    stat.CalcEquityCurve();
    stat.CalcEquityCurveByPosition(0);
    EXPECT_THAT(ListFiles("."), IsEmpty());
}

TEST_F(Research, EquityByBarFollowsBothSides) {
    ShowCloses({9, 10, 11, 13, 12, 20});
    SIndex& system =
        AddSystem({{1, SignalKind::Buy}, {3, SignalKind::BuyClear}, {3, SignalKind::Sell}, {4, SignalKind::SellClear}});
    system.values[0].SetStartIndex(1);
    system.values[2].SetStartIndex(2);
    stat.CalcEquityCurve();
    // The second call must replace the file: six lines are expected, not twelve.
    stat.CalcEquityCurve();
    EXPECT_THAT(Lines("equity.csv"),
                ElementsAre("20200102,9,0.00,0.00", "20200103,10,0.00,0.00", "20200106,11,1.00,1.00",
                            "20200107,13,2.00,3.00", "20200108,12,1.00,4.00", "20200109,20,0.00,4.00"));
}

TEST_F(Research, TradesClosedOnOneBarEachHoldTheirOwnGain) {
    ShowCloses({10, 11, 13, 14});
    AddSystem({{0, SignalKind::Buy},
               {1, SignalKind::Sell},
               {2, SignalKind::BuyClear},
               {2, SignalKind::SellClear},
               {3, SignalKind::BuyClear}});
    SIndex technical("Two lines", IndexKind::Technical);
    technical.expression[0] = technical.expression[2] = "C";
    technical.values[0] = technical.values[2] = {0.5, 0.25};
    technical.values[2].SetStartIndex(1);
    Area(0).AddIndex(&technical);

    stat.CalcEquityCurveByPosition(0);
    EXPECT_THAT(Lines("equityPos.csv"), ElementsAre("Buy, 20200102,20200106,10.00,13.00,3.00,3.00,0.5000,,",
                                                    "Sell, 20200103,20200106,11.00,13.00,-2.00,1.00,0.2500,0.2500,"));

    std::FILE* file = std::fopen("values.csv", "w");
    // Both lines hold two values, so bar 2 lies past their end and prints blanks.
    stat.WriteAllIndex(file, 2);
    std::fclose(file);
    EXPECT_THAT(Lines("values.csv"), ElementsAre(",,"));
}

TEST_F(Research, StopsCloseTradesInTheCopyOnly) {
    ShowCloses({100, 99, 90, 80});
    const SIndex& system = AddSystem({{0, SignalKind::Buy}});
    panel.simulation->setting.useStopLoss = 1;
    stat.CalcEquityCurveByPosition(0);
    // The loss of 1 at 99 leaves the trade open and the loss of 10 at 90 closes it.
    EXPECT_THAT(ValuesOf(stat.gains), ElementsAre(-10));
    EXPECT_THAT(ValuesOf(system.values[1]), testing::Each(0.0));
}

TEST_F(Research, ReturnsAfterAnExitNeedANextEntryAndNinetyBars) {
    std::vector<double> closes(100, 110);
    closes[1] = 100;
    closes[2] = 95;
    closes[3] = 120;
    // Returns are measured from the exit at 100 on bar 1: 95 gives -0.05, 120 gives 0.2 and 110
    // gives 0.1. The last column looks 90 bars ahead, to this 150, and gives 0.5.
    closes[91] = 150;
    ShowCloses(closes);
    panel.SetSymbolName(0, "Sample");
    // The exit right after the entry is passed over, and the one at bar 10 is a bar short.
    AddSystem({{1, SignalKind::BuyClear},
               {4, SignalKind::Buy},
               {5, SignalKind::BuyClear},
               {7, SignalKind::Buy},
               {10, SignalKind::BuyClear},
               {12, SignalKind::Buy}});
    panel.WriteSystemResults();
    // Sum.csv grows by a line with each call, unlike equity.csv.
    panel.WriteSystemResults();

    std::string line = "Sample,3,20200103,100,20200108,110,-0.0500,0.2000,0.1000,-0.0500,0.2000,";
    for (int n = 0; n < 15; ++n)
        line += "0.1000,";
    EXPECT_THAT(Lines("Sum.csv"), ElementsAre(line + "0.5000,", line + "0.5000,"));
}

TEST_F(Research, MergedBarsEndWithTheirDay) {
    for (int n = 0; n < 6; ++n)
        Feed(panel, Bar{MinuteKey(355 + n), 10.0 + n, 20.0 + n % 2, 5.0 - n % 2, 11.0 + n, 100});
    // The bars are labelled 14:56 to 15:00 and 09:01 on the next day. The second group stops after
    // 14:59 and 15:00, because its third bar belongs to another day. The columns are time, close,
    // open, high, low and volume.
    stat.WriteCompressData(3);
    EXPECT_THAT(Lines("out.csv"), ElementsAre("20200102145800, 13.00, 10.00, 21.00, 4.00, 300.00",
                                              "20200102150000, 15.00, 13.00, 21.00, 4.00, 200.00",
                                              "20200103090100, 16.00, 15.00, 21.00, 4.00, 100.00"));
    // A width of -1 merges nothing and gives one line for each of the six bars.
    stat.WriteCompressData(-1);
    EXPECT_THAT(Lines("out.csv"), SizeIs(6));
}

TEST_F(Research, IntradayStudiesTakeWholeDays) {
    FeedDays({{50, 50, 60, 60, 70},
              {100, 104, 102, 100, 110},  // long, stopped below
              {100, 100, 99.5, 99, 98},   // too small a move for the breakout test, but short
              {100, 95, 98, 95, 90},      // short, not stopped: the stop now lies above
              {50, 50, 60, 60, 70}});
    // After the date come open, entry, exit, and the high and low up to the entry. On 3 March 100
    // - 102 = -2, less 0.0005 * (102 + 100) = 0.101, gives -2.101. On 5 March the short makes 98 -
    // 90 = 8, less 0.094.
    stat.DailyHighLowSystem();
    const std::vector<std::string> breakouts = {
        "2020,  3,  3, 100.000000, 102.000000, 100.000000, 104.000000, 100.000000, -2.101000",
        "2020,  3,  5, 100.000000, 98.000000, 90.000000, 100.000000, 95.000000, 7.906000"};
    EXPECT_EQ(Lines("res.csv"), breakouts);

    panel.CalcStat();
    // An hour has eleven slots, minutes 0 to 50 in fives, so 10:20 is 11 + 4 = 15. These trades
    // run to the day's last close without a stop: 8 + 1.5 + 8 = 17.5. At 9:00 there is no move yet
    // and the three days count as long: 10 - 2 - 10 = -2.
    const auto times = Lines("out.txt");
    ASSERT_THAT(times, SizeIs(55));
    EXPECT_EQ(times[0], "9:0, 3, -2.000000, -0.666667");
    EXPECT_EQ(times[15], "10:20, 3, 17.500000, 5.833333");
    EXPECT_EQ(times[54], "13:50, 0, 0.000000, 0.000000");
    // CalcStat appends its three days to the two breakout lines, so its first one is at index 2.
    ASSERT_THAT(Lines("res.csv"), SizeIs(5));
    EXPECT_EQ(Lines("res.csv")[2], "100.000000, 102.000000, 110.000000, 104.000000, 100.000000");
}

TEST_F(Research, HistogramTakesOddBarsAndNoSymbolFromOutsideTheFolder) {
    const std::vector<Bar> bars = {{DayKey(0), 0, 150, 100},
                                   {DayKey(1), 0, 50, 100},
                                   {DayKey(2), 0, 101, 1},
                                   {DayKey(3), 0, 10, 0},
                                   {DayKey(4), 0, 200, 100}};
    WriteHistory("Research/A.vdb", bars);
    // The same bars outside the folder would change the counts if either path were followed.
    WriteHistory("Outside.vdb", bars);
    ListSymbols("A\r\n../Outside\n..\\Outside\n" + std::string(5000, 'x') + "\nMissing\n");
    panel.CalcSummary1();

    const auto lines = Lines("Research/sum1.csv");
    ASSERT_THAT(lines, SizeIs(10001));
    EXPECT_EQ(lines[0], "0.0000, 1");
    EXPECT_EQ(lines[100], "0.5000, 1");
    EXPECT_EQ(lines[200], "1.0000, 0");
    EXPECT_EQ(lines[9999], "49.9950, 1");
    EXPECT_EQ(lines[10000], "20.000000");
    // The first box counts the accepted symbols, A and Missing; the two paths and the overlong
    // name are dropped.
    EXPECT_THAT(MessageBoxes(), ElementsAre("2", "5"));
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(Research, AverageStudiesAddUpAllSymbols) {
    std::vector<double> rising(37, 100);
    std::fill(rising.begin() + 20, rising.end(), 110);
    std::vector<double> falling(37, 50);
    std::fill_n(falling.begin(), 19, 100);
    falling[35] = 40;
    WriteHistory("Research/Up.vdb", BarsOfCloses(rising));
    WriteHistory("Research/Down.vdb", BarsOfCloses(falling));
    WriteHistory("Research/One.vdb", BarsOfCloses({5}));
    ListSymbols("Up\nDown\nOne");

    panel.CalcSummary2();
    EXPECT_THAT(Lines("Research/sum1.csv"), ElementsAre("1,0,17,1,2,15,36"));
    // This study overwrites sum1.csv, so the line of the one before must have been read by now.
    panel.CalcSummary3();
    const auto lines = Lines("Research/sum1.csv");
    ASSERT_THAT(lines, SizeIs(16));
    EXPECT_EQ(lines[0], "1, 1,0.100000,1,0.000000");
    EXPECT_EQ(lines[15], "16, 1,0.100000,1,-0.200000");
    EXPECT_THAT(MessageBoxes(), ElementsAre("3", "36", "3", "36"));
}

TEST_F(Research, SearchRunListsEachHitInBothLanguages) {
    // The short average falls below the long ones at bar 210.
    std::vector<double> closes(228, 100);
    closes[210] = 80;
    closes[211] = 60;
    WriteHistory("Research/A.vdb", BarsOfCloses(closes));
    // Listing the symbol twice doubles each hit.
    ListSymbols("A A");
    for (const int language : {kEnglish, kKorean}) {
        PanelRig rig({0, 0, 800, 600}, language);
        rig.panel.CalcSummary();
        EXPECT_THAT(rig.MessageBoxes(), ElementsAre("2"));
        const auto hit = testing::AllOf(StartsWith("A,-0.250000, 0.250000, "), EndsWith("0.250000, "));
        EXPECT_THAT(Lines("Research/ResDead60200.csv"), ElementsAre(hit, hit));
        EXPECT_EQ(Lines("Research/1Dead60200.csv").at(0), "1, 2, 2, 1.000000, -0.250000");
        EXPECT_EQ(Lines("Research/1Dead60200.csv").at(15), "16, 2, 0, 0.000000, 0.250000");
        EXPECT_EQ(Lines("Research/1Hammer.csv").at(0), "1, 0, 0, 0.000000, 0.000000");
    }
}

TEST_F(Research, RunsGoOnWithoutTheirFolderOrTheirSearch) {
    SetResearchFolder("Nowhere\\");
    EXPECT_THAT(GetResearchFolder().Std(), testing::AllOf(StartsWith("/"), EndsWith("/Nowhere/")));
    panel.CalcSummary1();
    panel.InitChart(static_cast<int>(ChartPeriod::Day));
    // A special chart takes no indices.
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Kagi));
    panel.CalcSummary();
    // The first two boxes come from CalcSummary1. The six searches then fail with a box each, and
    // the run still reaches its closing count.
    EXPECT_THAT(MessageBoxes(),
                ElementsAre("0", "0", "NoSearch", "NoSearch", "NoSearch", "NoSearch", "NoSearch", "NoSearch", "0"));
}

}  // namespace
}  // namespace vela::test
