/*
 * Stores a chart panel to a path or into an array of archives, loads it into the same panel or a
 * fresh PanelRig, and compares layout, tools, pixels and host messages. Bars are not stored: a
 * fresh panel asks its host for data while loading, so a test that compares pictures must first
 * feed equal bars under the loaded panel's ids and redraw. Other tests change the stored text or
 * archives in between, then check what the panel shows.
 */
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/archive.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <sys/resource.h>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using enum HostWindow;

// Positions within the archives that one panel adds to an array, counted from its first one. They
// hold only while the panel is stored at index 0, as Stored() does.
constexpr int kLayoutSlot = 2;
constexpr int kToolSlot = 3;

// The date of a bar goes in before its value. The bars are the same at each call, so two panels
// fed this way can be compared pixel by pixel.
void FeedUserIndex(SPanel& panel, int id) {
    for (const Bar& bar : DailyBars(300, 5)) {
        panel.AddUserIndexDate(id, bar.key);
        panel.AddUserIndexData(id, 0, bar.close);
    }
}

// The records of each data request from now on.
void CollectRequests(HeadlessHost& host, std::vector<DataRequestRecord>& records) {
    // The handler keeps a reference to the caller's vector, which must outlive any request the
    // host still gets. The records are copied because the request belongs to the sender, and a
    // later request replaces the earlier records.
    host.Reply(WM_CHART_DATA_REQUEST, [&records](const HostMessage& message) {
        const auto& request = *reinterpret_cast<const DataRequest*>(message.wParam);
        records.assign(request.records, request.records + request.count);
        return LRESULT{0};
    });
}

class PanelFile : public ToolTest {
protected:
    void DrawEveryTool() {
        using enum DrawingToolType;
        // Codes that are commands draw nothing and are skipped, as are those after RayDown except
        // TimeLine and Stamp. The shift keeps tools from covering each other: code 3 starts at
        // (115, 250), code 4 at (120, 250).
        for (int code = 1; code <= static_cast<int>(Stamp); ++code) {
            const auto type = static_cast<DrawingToolType>(code);
            const bool isCommand = type == Copy || type == DeleteSelected || type == DeleteAll || type == StampPicker;
            if (isCommand || (type > RayDown && type != TimeLine && type != Stamp))
                continue;
            const int shift = 5 * code;
            DrawTool(type, {100 + shift, 250}, {260 + shift, 130}, {340 + shift, 210});
        }
    }

    CLmArchiveArray Stored() {
        CLmArchiveArray archives;
        panel.Store(archives);
        return archives;
    }

    // Must stay declared before path, which is built from it: members are initialised in order of
    // declaration.
    TemporaryFolder folder;
    const CString path = folder.Path() + "chart.panel";
};

TEST_F(PanelFile, LoadedAndFedAgainItDrawsTheSamePixels) {
    DrawEveryTool();
    AddIndex("Bollinger", 0);
    AddIndex("MACD");
    const int second = AddSymbol(DailyBars(300, 2));
    const int user = panel.AddUserIndex("Flow", 1, 10);
    FeedUserIndex(panel, user);
    // Both texts are longer than what comes back below: 120 letters return as 99, and the 20
    // digits of the code as 19.
    panel.SetSymbolName(second, std::string(120, 'n').c_str());
    panel.SetSymbolCode(second, "01234567890123456789");
    panel.SetTickSize(second, 5.0);
    panel.SetLogY(0, 1);
    Area(0).heightWeight = 4.0;
    Settings().backColor = RGB(250, 250, 240);
    panel.ResizeChart();
    panel.Calc();
    panel.SetDataSize(150);
    panel.MoveToLastIndex();
    Redraw();
    ASSERT_TRUE(panel.Store(path));

    PanelRig other;
    std::vector<DataRequestRecord> records;
    // The handler has to be in place before Load, since the request is sent during that call.
    CollectRequests(other.host, records);
    ASSERT_TRUE(other.panel.Load(path));
    ASSERT_EQ(records.size(), 3u);
    // The two price series come first with kind -1, then the user index with the 10 that was given
    // to AddUserIndex.
    EXPECT_THAT((std::vector{records[0].kind, records[1].kind, records[2].kind}), ElementsAre(-1, -1, 10));
    EXPECT_EQ(records[1].name, std::string(99, 'n'));
    EXPECT_STREQ(records[1].code, "0123456789012345678");
    EXPECT_EQ(records[1].tickSize, 5.0);
    EXPECT_STREQ(records[2].name, "Flow");

    // The ids come from the request of the loading panel, not from the panel that stored, and each
    // series gets the same bars as before.
    Feed(other.panel, DailyBars(300), records[0].id);
    Feed(other.panel, DailyBars(300, 2), records[1].id);
    FeedUserIndex(other.panel, records[2].id);
    other.Redraw();
    EXPECT_EQ(other.Layout(), Layout());
    EXPECT_EQ(other.Area(0).toolCount, Area(0).toolCount);
    EXPECT_EQ(other.panel.VisibleBars(), panel.VisibleBars());
    EXPECT_EQ(other.Texts(), Texts());
    EXPECT_TRUE(other.Picture().LooksLike(Picture()));
}

// The file does not keep on which side of the prices the bracket lies, and the panel that loads it has no bars yet.
TEST_F(PanelFile, PriceChangeLinesComeBackWithTheirBracketsOffThePrices) {
    using enum DrawingToolType;
    // Pixel y grows downwards, so adding 30 puts the tool below the close and subtracting 30 puts
    // it above.
    const CPoint below = PixelOf(250, Prices().close[250]) + CPoint(0, 30);
    const CPoint above = PixelOf(220, Prices().close[220]) - CPoint(0, 30);
    ASSERT_EQ(DrawTool(PriceChangeLine, below, below + CPoint(60, 10)).BlAbovePrice, 0);
    ASSERT_EQ(DrawTool(PriceChangeLine, above, above + CPoint(60, -10)).BlAbovePrice, 1);
    Redraw();
    ASSERT_TRUE(panel.Store(path));

    PanelRig other;
    ASSERT_TRUE(other.panel.Load(path));
    // Only now can a side be worked out, as the tools were loaded before there were prices to
    // compare them with.
    Feed(other.panel, DailyBars(300), other.panel.GetBasePriceDataID());
    other.Redraw();
    std::vector<int> sides;
    for (const SDrawingTool* tool : other.Area(0).Tools())
        sides.push_back(tool->BlAbovePrice);
    EXPECT_THAT(sides, ElementsAre(0, 1));
    EXPECT_TRUE(other.Picture().LooksLike(Picture()));
}

TEST_F(PanelFile, MissingForeignOrCutFileChangesNothingAndSendsNothing) {
    // A cut behind this name must not pass for the end of the file.
    panel.SetSymbolName(0, "\n[[end of archive]]\n[[end of file]]\n");
    ASSERT_TRUE(panel.Store(path));
    const std::string whole = *ReadWholeFile(path);
    // Added after the store, so the layout tells the two outcomes apart: "Price|RSI" means the
    // panel was left alone, "Price" that the file was loaded.
    AddIndex("RSI");
    // Empties the list, so that the check further down sees only what the failing loads send.
    TakeNotices();

    EXPECT_FALSE(panel.Load(folder.Path() + "missing"));
    CLmArchiveArray foreign;
    // A well-formed archive file, but with nothing of a panel in it.
    foreign[foreign.Add()].SetInt("Other", 1);
    ASSERT_TRUE(foreign.Store(path));
    EXPECT_FALSE(panel.Load(path));
    ASSERT_TRUE(WriteWholeFile(path, whole));
    // The condition compares before it decrements, so a file of 10 bytes is tried at 8 down to 0
    // bytes. The length of 9, where just the last line end is gone, is left for the end of the
    // test, where loading succeeds. Each cut shortens the previous one, so the file need not be
    // rewritten.
    for (std::size_t size = whole.size() - 1; size-- > 0;) {
        std::filesystem::resize_file(path.Std(), size);
        ASSERT_FALSE(panel.Load(path)) << size;
    }
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_EQ(Prices().GetBarCount(), 300);
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());

    // Without its last line end, nothing is missing.
    ASSERT_TRUE(WriteWholeFile(path, whole.substr(0, whole.size() - 1)));
    EXPECT_TRUE(panel.Load(path));
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(PanelFile, StoreThatFailsPartWayLeavesTheEarlierFile) {
    ASSERT_TRUE(panel.Store(path));
    const auto earlier = ReadWholeFile(path);
    AddIndex("RSI");
    // Runs only inside EXPECT_EXIT, in a child process, so neither the size limit nor the signal
    // handler reaches the other tests. The stored panel must exceed 1000 bytes, or Store would
    // succeed and the exit code would be 0.
    const auto storeOnFullDisk = [&](void (*onFull)(int)) {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onFull);
        std::_Exit(panel.Store(path) ? 0 : 1);
    };
    // With the signal ignored, the write itself fails and Store has to report it. In the second
    // case the process is killed at the limit, so no cleanup code can run.
    EXPECT_EXIT(storeOnFullDisk(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(storeOnFullDisk([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadWholeFile(path), earlier);
}

TEST_F(PanelFile, CountsAndNumbersInAFileAreNotTrusted) {
    DrawTool(DrawingToolType::TrendLine);
    DrawTool(DrawingToolType::Ray);
    CLmArchiveArray archives = Stored();
    // SetCategory picks the section that the following SetInt calls write to, so the order of
    // these lines matters.
    archives[kLayoutSlot].SetCategory("Panel");
    archives[kLayoutSlot].SetInt("index.count", INT_MAX);
    archives[kLayoutSlot].SetInt("chart.count", INT_MAX);
    archives[kToolSlot].SetCategory("Panel");
    archives[kToolSlot].SetInt("dt.count", INT_MAX);
    // Moves the first tool, the trend line, to chart 7 of a panel that has one chart. It is
    // dropped, while the ray after it still loads.
    archives[kToolSlot].SetCategory("DrawingTool", 0);
    archives[kToolSlot].SetInt("ChartNo", 7);

    panel.Load(archives, 0);
    EXPECT_EQ(Layout(), "Price");
    ASSERT_EQ(Area(0).toolCount, 1);
    EXPECT_EQ(Area(0).LastTool()->type, DrawingToolType::Ray);
}

TEST_F(PanelFile, WildSettingsLoadAndDraw) {
    DrawEveryTool();
    AddIndex("MACD");
    AddSymbol(DailyBars(50, 2));
    ASSERT_TRUE(panel.Store(path));
    const std::string whole = *ReadWholeFile(path);

    const char* const wild[] = {"-2147483648", "2147483647", "-1", "0", "1e308", "1e-308", "nan", "17"};
    // A fixed seed gives the same replacements on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 8; ++round) {
        std::string text;
        std::istringstream lines(whole);
        // The line is appended in the loop's last clause, after the body may have changed it.
        // About one in eight lines with an equals sign keeps its key and gets another value: "a=5"
        // may become "a=nan".
        for (std::string line; std::getline(lines, line); text += line + '\n')
            if (const auto equals = line.find('='); equals != std::string::npos && random() % 8 == 0)
                line = line.substr(0, equals + 1) + wild[random() % std::size(wild)];
        ASSERT_TRUE(WriteWholeFile(path, text));
        ASSERT_TRUE(panel.Load(path)) << round;
        // The id is asked for after each load, because loading may have changed it.
        Feed(panel, DailyBars(300), panel.GetBasePriceDataID());
        Redraw();
        EXPECT_GT(panel.GetChartCount(), 0) << round;
    }
}

TEST_F(PanelFile, SeveralPanelsShareAnArrayAndSpecialChartsComeAndGo) {
    AddIndex("RSI");
    CLmArchiveArray archives = Stored();
    AddIndex("MACD");
    panel.SetChartPriceType(static_cast<int>(PriceChartType::MarketProfile));
    // Appends to the array, so it now holds two panels: the first without MACD, the second with
    // MACD and the special chart.
    panel.Store(archives);

    // Load returns the index just after the panel it read. One panel takes six archives, so 6 is
    // where the second starts and 12 is the end.
    EXPECT_EQ(panel.Load(archives, 0), 6);
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_FALSE(panel.specialMode);
    EXPECT_EQ(panel.Load(archives, 6), 12);
    EXPECT_EQ(Layout(), "Price|RSI|MACD");
    EXPECT_TRUE(panel.specialMode);
    EXPECT_THAT(TakeNotices({WM_CHART_PRICETYPE_LOADED}), ElementsAre(Posted(Frame, WM_CHART_PRICETYPE_LOADED, 17)));

    // An archive without any settings takes the panel back to the price alone, out of a layout
    // with two more areas.
    CLmArchive empty;
    panel.LoadChartSetting(empty);
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(PanelFile, SpecialAreaLetsGoOfASymbolThatTheFileLacks) {
    // Taken while there is only one symbol, so the one selected next is absent from these
    // archives.
    CLmArchiveArray archives = Stored();
    panel.SelectPriceData(AddSymbol(DailyBars(50, 2)));
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Renko));
    // Makes sure the special chart really points at the second symbol, or the last check would
    // prove nothing.
    ASSERT_NE(panel.specialChart->GetCurPriceData(0), panel.GetPriceData(0));

    panel.Load(archives, 0);
    EXPECT_EQ(panel.specialChart->GetCurPriceData(0), panel.GetPriceData(0));
}

TEST_F(PanelFile, IndicesKeepTheirOwnValueAxes) {
    AddIndex("Bollinger", 0).shareGroup = 0;
    // Entry 0 of the area is the price and entry 1 the Bollinger index. Their groups differ, so a
    // mix-up or a shared default would show.
    Area(0).IndexAt(0)->shareGroup = -1;
    CLmArchiveArray archives = Stored();
    panel.Load(archives, 0);
    EXPECT_EQ(Area(0).IndexAt(0)->shareGroup, -1);
    EXPECT_EQ(Area(0).IndexAt(1)->shareGroup, 0);
}

TEST_F(PanelFile, AutomaticOrdersResumeOnlyWhenTheUserAgreesAndNoPasswordIsStored) {
    ASSERT_TRUE(Area(0).AddIndex(ListFormulas(IndexKind::System).at(0).name, IndexKind::System, 0));
    panel.simulation->setting.autoOrder = SignalAction::AutoOrder;
    panel.systemAcctNum = "123-45";
    panel.systemAcctPassword = "s3cret";
    ASSERT_TRUE(panel.Store(path));
    EXPECT_THAT(*ReadWholeFile(path), testing::Not(testing::HasSubstr("s3cret")));

    struct Case {
        int use, apply, button;
        std::size_t questions;
        SignalAction action;
    };
    // The question appears only if both use and apply are set, and only IDOK then keeps automatic
    // orders. In the last two cases IDOK is scripted but never asked for, and the action falls
    // back to Test.
    for (const Case& c : {Case{1, 1, IDOK, 1, SignalAction::AutoOrder},
                          {1, 1, IDCANCEL, 1, SignalAction::Test},
                          {1, 0, IDOK, 0, SignalAction::Test},
                          {0, 1, IDOK, 0, SignalAction::Test}}) {
        PanelRig other;
        other.panel.useSystemTrading = c.use;
        other.panel.systemFormulaApply = c.apply;
        // The answer must be scripted before Load, which opens the message box and waits for its
        // result.
        other.host.GetDesktop().ScriptButton(c.button);
        ASSERT_TRUE(other.panel.Load(path));
        EXPECT_EQ(other.Layout(), Layout());
        EXPECT_EQ(other.MessageBoxes().size(), c.questions);
        EXPECT_EQ(other.panel.simulation->setting.autoOrder, c.action);
        EXPECT_EQ(other.panel.systemAcctNum, "123-45");
    }
}

// A stock index as each language names it, and where the layouts below put it.
struct StockIndex {
    const char* korean;
    const char* english;
    int chartNo;
};

// The order counts: StockLayoutIn picks entries by position, and each kNewArea opens the next
// area. Spread gets area 1 and the volume area 2, which the volume average then joins by number.
constexpr StockIndex kStockIndices[] = {
    {"가격 이동평균", "Price_Moving_Average", 0},
    {"일목균형표", "Ichimku_Indicator", 0},
    {"Bollinger", "Bollinger", 0},
    {"스프레드", "Spread", kNewArea},
    {"거래량", "Trade Volume", kNewArea},
    {"거래량 이동평균", "Trade Volume Moving average", 2},
    {"MACD", "MACD", kNewArea},
    {"RSI", "RSI", kNewArea},
    {"Stochastic", "Stochastic", kNewArea},
};

// Commas part the indices of one area and bars part the areas, so the English text begins
// "Price,Price_Moving_Average,Ichimku_Indicator,Bollinger|Spread|".
std::string StockLayoutIn(int language) {
    const auto name = [language](const StockIndex& index) {
        return std::string(language == kKorean ? index.korean : index.english);
    };
    const auto& all = kStockIndices;
    return "Price," + name(all[0]) + "," + name(all[1]) + "," + name(all[2]) + "|" + name(all[3]) + "|" + name(all[4]) +
           "," + name(all[5]) + "|" + name(all[6]) + "|" + name(all[7]) + "|" + name(all[8]);
}

TEST(PanelFileLanguages, StockIndicesComeBackWholeInTheOtherLanguageAndStayAfterAnotherStore) {
    for (const int stored : {kEnglish, kKorean}) {
        SCOPED_TRACE(stored == kKorean ? "stored in Korean" : "stored in English");
        const int other = stored == kKorean ? kEnglish : kKorean;
        TemporaryFolder folder;
        const CString path = folder.Path() + "chart.panel";
        {
            PanelRig built({0, 0, 800, 600}, stored);
            built.ShowBars();
            for (const StockIndex& index : kStockIndices)
                built.AddIndex(FromUtf8(stored == kKorean ? index.korean : index.english), index.chartNo);
            // A changed parameter, to show that an index found under its other name keeps its own
            // values.
            built.Area(0).IndexAt(1)->varValue[0] = "7";
            ASSERT_EQ(built.Layout(), StockLayoutIn(stored));
            ASSERT_TRUE(built.panel.Store(path));
        }
        // The second store is made in the other language, and read in both.
        {
            PanelRig loaded({0, 0, 800, 600}, other);
            EXPECT_TRUE(loaded.panel.Load(path));
            Feed(loaded.panel, DailyBars(300), loaded.panel.GetBasePriceDataID());
            loaded.Redraw();
            EXPECT_EQ(loaded.Layout(), StockLayoutIn(other));
            EXPECT_EQ(loaded.Area(0).IndexAt(1)->varValue[0], "7");
            // Area 3 holds MACD. Having values shows that its formula was calculated, not just
            // that its name was listed.
            EXPECT_GT(loaded.Area(3).IndexAt(0)->values[0].GetSize(), 0);
            ASSERT_TRUE(loaded.panel.Store(path));
        }
        for (const int language : {stored, other}) {
            PanelRig again({0, 0, 800, 600}, language);
            EXPECT_TRUE(again.panel.Load(path));
            EXPECT_EQ(again.Layout(), StockLayoutIn(language));
            EXPECT_EQ(again.Area(0).IndexAt(1)->varValue[0], "7");
        }
    }
}

TEST_F(PanelFile, HostGetsItsControlValuesBackInSixteenBits) {
    // Must be set before Stored(), during which the panel asks the host for these values. Adding
    // lParam makes each answer reveal the id asked for: 70004 belongs to id 4.
    host.Reply(WM_CHART_CONTROL_VALUE, [](const HostMessage& message) { return 70000 + message.lParam; });
    CLmArchiveArray archives = Stored();
    EXPECT_THAT(Settings().hostControlValues, ElementsAre(70001, 70000, 70002, 70004, 70003));
    PanelRig other;
    other.panel.Load(archives, 0);
    std::vector<Notice> expected;
    // The value travels in the upper 16 bits and the id in the lower. 70000 does not fit and
    // leaves 70000 - 65536 = 4464, so id 1 is sent as 4465 << 16 | 1. Ids 3 and 4 go out in this
    // order although they are kept the other way round.
    for (const int id : {1, 0, 2, 3, 4})
        expected.push_back(Sent(Parent, WM_CHART_CONTROL_VALUE, 0, (4464 + id) << 16 | id));
    EXPECT_EQ(other.TakeNotices({WM_CHART_CONTROL_VALUE}), expected);
}

}  // namespace
}  // namespace vela::test
