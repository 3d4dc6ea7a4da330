/*
 * Drives a whole Terminal on a headless desktop: files and options go in through Open or the
 * menus, mouse and key messages go to the chart window, and the results are read from the panel,
 * the read-outs, the notices and the pixels. Time moves only when a test calls desktop.Advance or
 * plays a replay to its end, so timers fire in a fixed order. Dialogs are answered by scripts,
 * which must be set before the step that opens the dialog. Menu entries are often found by
 * position or by English text, so changes to the menus reach these tests.
 */
#include "host/terminal.h"

#include <veladraw/chart.h>
#include <veladraw/platform/form_user.h>
#include <veladraw/platform/headless_desktop.h>
#include <veladraw/real_data.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velascr/alarm_window.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/menus/menu.h"
#include "host/sample.h"
#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

class TerminalTest : public HostTest {
protected:
    void Open(const std::vector<std::string>& arguments) { terminal.Open(ParseOptions(arguments)); }

    // The order of these members matters. The desktop is built before the terminal and destroyed
    // after it, so it stands for the terminal's whole life, and panel refers into the terminal and
    // so has to come last.
    HeadlessDesktop desktop;
    Terminal terminal{{640, 400}};
    SPanel& panel = terminal.Panel();
};

void CollectCommands(const Menu& menu, Menu& commands) {
    for (const MenuItem& item : menu) {
        // An entry without an action, such as the heading of a submenu, is not collected itself,
        // but its items still are.
        if (item.action)
            commands.push_back(item);
        CollectCommands(item.items, commands);
    }
}

Menu AllCommands(Terminal& terminal) {
    Menu commands;
    // The menus are made anew on each call, so their texts and entries fit the language and the
    // chart of that moment.
    for (const MenuBarEntry& entry : kMenuBar)
        CollectCommands(entry.make(terminal), commands);
    return commands;
}

TEST_F(TerminalTest, ShowsWhatTheCommandLineAsksFor) {
    // The two files share one bar time, 09:06, so their four bars make three dates: 09:03, 09:06
    // and 09:09. The view still spans the 50 bars asked for. "macd" finds the index named MACD, so
    // case does not count here, and the second symbol goes into the first one's area.
    Open({"--type", "1", "--index", "macd", "--index", "Bollinger", "--bars", "50",
          Write("a.csv", "A,0.5\n20240105090300,1,4,1,3,10\n20240105090600,3,5,2,4,20\n"),
          Write("b.csv", "B,1\n20240105090600,7,7,7,7,1\n20240105090900,8,8,8,8,1\n")});

    const SPriceData& first = *panel.GetBasePriceData();
    EXPECT_EQ(first.symbolName, "A");
    EXPECT_EQ(first.tickSize, 0.5);
    EXPECT_EQ(first.period, ChartPeriod::Minute);
    EXPECT_EQ(first.cycle, 3.0);
    EXPECT_EQ(first.priceProperty.chartType, PriceChartType::OhlcBar);
    EXPECT_EQ(panel.GetPriceChartNo(1), 0);
    EXPECT_EQ(panel.totalCount, 3);
    EXPECT_EQ(panel.GetDataSize(), 50);
    ASSERT_EQ(panel.GetChartCount(), 3);
    EXPECT_EQ(panel.GetIndexCount(0), 4);
    EXPECT_EQ(panel.GetIndexProp(2, 0)->name, "MACD");
}

TEST_F(TerminalTest, AStoredPanelIsFilledFromThePriceFilesByName) {
    const std::string a = Write("a.csv", "A,1\n20240105,1,4,1,3,10\n20240108,3,5,2,4,20\n");
    const std::string b = Write("b.csv", "B,1\n20240108,7,7,7,7,1\n");
    Open({"--index", "RSI", a, b});
    ASSERT_TRUE(panel.Store(PathOf("p").c_str()));

    // The files come in the opposite order this time. The stored panel decides which symbol is
    // first, so A must stay the base with its close of 4, and B second with 7; matching by
    // position would swap them.
    Open({"--load", PathOf("p"), b, a});
    ASSERT_EQ(panel.GetChartCount(), 3);
    EXPECT_EQ(panel.GetPriceData(0)->close.Last(), 4.0);
    EXPECT_EQ(panel.GetPriceData(1)->close.Last(), 7.0);
    EXPECT_EQ(terminal.History().symbol.name, "A");
    // Here the price file is the value of --load. It is not a stored panel, and the refusal has to
    // name it.
    EXPECT_THAT([&] { Open({"--load", a}); }, Refuses(a));
}

TEST_F(TerminalTest, ControlsAndWheelMoveTheView) {
    Open({});
    EXPECT_EQ(panel.GetLastDataIndex(), kSampleBars - 1);

    terminal.ScrollBar().DragTo(100);
    EXPECT_EQ(panel.dateAxis.drawFirst, 100);
    // The slider's position counts the bars left out of view, so a position 40 short of the total
    // shows 40 bars.
    terminal.Slider().DragTo(kSampleBars - 40);
    EXPECT_EQ(panel.GetDataSize(), 40);

    const auto turnHalfANotch = [&] {
        // The wheel's turn travels in the high word of WPARAM, which MAKELPARAM packs just as
        // well. Half a notch changes nothing by itself but is kept, so the second half completes
        // the notch and zooms in.
        terminal.ChartWindow().SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, WHEEL_DELTA / 2));
    };
    turnHalfANotch();
    EXPECT_EQ(panel.GetDataSize(), 40);
    turnHalfANotch();
    EXPECT_LT(panel.GetDataSize(), 40);
}

TEST_F(TerminalTest, TicksArriveByTimerAndAreDrawnByTheRedrawTimer) {
    Open({});
    terminal.Play(SampleDayAfter(*panel.GetBasePriceData()), Playback::Live);
    // lastRealTime stays 0 until the first trade has come in. Small steps of 10 ms stop the clock
    // right after it, before the redraw timer has had its turn.
    while (panel.lastRealTime == 0)
        desktop.Advance(10);
    // The trade has already added a bar to the data, while the view still ends at the old last
    // bar. Only the redraw after the next 50 ms moves it on.
    EXPECT_EQ(panel.GetBasePriceData()->GetBarCount(), kSampleBars + 1);
    EXPECT_EQ(panel.dateAxis.drawLast, kSampleBars - 1);

    desktop.Advance(50);
    EXPECT_EQ(panel.dateAxis.drawLast, kSampleBars);

    terminal.StopPlaying();
    const int stoppedAt = panel.lastRealTime;
    desktop.Advance(1000);
    EXPECT_EQ(panel.lastRealTime, stoppedAt);
}

TEST_F(TerminalTest, ATickFilePlaysAsTheWeekdayAfterThePrices) {
    // The prices end on Friday, 5 January 2024, so the trades are dated Monday the 8th. A minute
    // bar carries the time at which it ends: 09:30:10 and 09:31:00 both belong to 09:31 and give
    // it volume 1 + 2 = 3. No trade falls into 09:32, which gets a bar with volume 0, and 09:32:05
    // goes to 09:33 with volume 4.
    Open({"--ticks", Write("t.csv", "A,1\n093010,5,1\n093100,7,2\n093205,6,4\n"),
          Write("a.csv", "A,1\n20240105155900,1,1,1,1,9\n20240105160000,1,1,1,1,9\n")});
    desktop.Advance(1000);

    EXPECT_FALSE(terminal.IsPlaying());
    const auto valuesOf = [](const SVector& series) {
        return std::vector(series.Values().begin(), series.Values().end());
    };
    EXPECT_THAT(valuesOf(panel.dateAxis),
                testing::ElementsAre(20240105155900, 20240105160000, 20240108093100, 20240108093200, 20240108093300));
    EXPECT_THAT(valuesOf(panel.GetBasePriceData()->volume), testing::ElementsAre(9, 9, 3, 0, 4));
}

TEST_F(TerminalTest, ATickFileWithoutTradesSaysSoAndLeavesTheChart) {
    const std::string ticks = Write("t.csv", "A,1\n");
    // From the command line the fault is thrown to the caller. Further down, the same fault from a
    // menu entry must end in a message box instead.
    EXPECT_THAT([&] { Open({"--ticks", ticks}); }, Refuses(ticks + ": holds no bars"));

    Open({"--index", "MACD"});
    // Counted over all areas, so an index that vanished from any of them would show, even if the
    // bars were untouched.
    const auto indices = [&] {
        int count = 0;
        for (int area = 0; area < panel.GetChartCount(); ++area)
            count += panel.GetIndexCount(area);
        return count;
    };
    const int before = indices();
    desktop.ScriptFile(ticks);
    Choose(terminal, TicksMenu(terminal)[1].items[0]);
    ASSERT_EQ(desktop.Asked().messageBoxes.size(), 1U);
    EXPECT_EQ(ToUtf8(desktop.Asked().messageBoxes[0].text), ticks + ": holds no bars");
    EXPECT_EQ(indices(), before);
    EXPECT_EQ(panel.BarCount(), kSampleBars);
}

// The texts of the rows on show, and of the grid's cells.
std::vector<std::string> ReadOuts(Terminal& terminal) {
    // The list runs through the shown rows, then the column headers, then the cells row by row.
    // Two terminals in the same state therefore give equal lists, and one comparison covers both
    // read-outs.
    std::vector<std::string> texts;
    const CFrmDataTrack& track = terminal.DataTrack();
    for (const CFrmDataTrack::Row& row : track.Rows())
        if (track.IsShown(row))
            texts.push_back(ToUtf8(row.label + "=" + row.value));
    const CDataCtrl& grid = terminal.DataGrid();
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        texts.push_back(ToUtf8(grid.GetHeader(column)));
    for (int row = 0; row < kDataGridRows; ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            texts.push_back(ToUtf8(grid.GetData(row, column)));
    return texts;
}

void ShowReadOuts(Terminal& terminal) {
    // The entries are picked by their English texts, so this relies on the English that the
    // fixture sets.
    for (const MenuItem& item : ReadoutMenu(terminal))
        if (item.text == "Data track" || item.text == "Data grid")
            Choose(terminal, item);
}

// As the mouse left them, over the chart, they list the bar that it pointed at; new data lists its newest bar.
TEST_F(TerminalTest, ReadOutsFollowTheChartAtOnce) {
    Open({"--index", "Bollinger"});
    ShowReadOuts(terminal);
    terminal.ChartWindow().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    const std::vector<std::string> first = ReadOuts(terminal);
    ASSERT_THAT(first, testing::Contains(testing::HasSubstr("Bollinger")));

    const PriceHistory other = SampleHistory({ChartPeriod::Minute}, 500, 7);
    // The second terminal has the same size and never saw the old chart, so its read-outs are what
    // the first must show after the change. Anything left over, from the mouse position or from
    // Bollinger, would make the lists differ.
    Terminal fresh({640, 400});
    fresh.Show(other);
    ShowReadOuts(fresh);
    terminal.Show(other);
    EXPECT_EQ(ReadOuts(terminal), ReadOuts(fresh));
    EXPECT_THAT(ReadOuts(terminal), testing::Not(testing::Contains(testing::HasSubstr("Bollinger"))));

    for (CWnd* window : {&terminal.ChartWindow(), &fresh.ChartWindow()})
        window->MoveWindow(CRect(0, 0, 500, 300));
    EXPECT_EQ(ReadOuts(terminal), ReadOuts(fresh)) << "after a resize";

    // A replay starts without bars, and its first bar is listed as soon as it is drawn.
    desktop.ScriptFile(Write("t.csv", "B,1\n093010,5,1\n093100,7,2\n"));
    Choose(terminal, TicksMenu(terminal)[1].items[0]);
    // With no bars yet, a cell is empty and a row is only the "=" that ReadOuts puts between its
    // empty label and empty value.
    EXPECT_THAT(ReadOuts(terminal), testing::Each(testing::AnyOf("", "=")));
    terminal.PlayToEnd();
    const std::vector<std::string> replayed = ReadOuts(terminal);
    EXPECT_THAT(replayed, testing::IsSupersetOf({"B (t)=", "Close Price=7 (0.00%)", "B Close Price", "7"}));
    EXPECT_THAT(replayed, testing::Not(testing::Contains(testing::HasSubstr(other.symbol.name.Std()))));
}

// The first redraw of a replay has one bar, which spans no range of closes.
TEST_F(TerminalTest, AReplayTakesItsBoxSizesFromTheFirstBarsThatSpanARange) {
    // Four trades in each of three minutes, at 50000, 50600 and 50000 again. Once the second
    // minute has traded, the closes span 600.
    std::string trades = "B,1\n";
    for (const char* minute : {"1000", "1001", "1002"})
        for (const char* second : {"10", "20", "30", "40"})
            trades += std::string(minute) + second + (minute == std::string("1001") ? ",50600,1\n" : ",50000,1\n");
    desktop.ScriptFile(Write("t.csv", trades));
    Choose(terminal, TicksMenu(terminal)[1].items[0]);
    // Long enough for a redraw with a single bar. Sizes fixed at this point would rest on a range
    // of 0, so the assertion makes sure that the test really passes through that state.
    desktop.Advance(150);
    ASSERT_EQ(panel.BarCount(), 1);
    terminal.PlayToEnd();

    SPriceProperty spanningFirst;
    // 600 is 50600 - 50000, the range of the first bars that differ. The defaults for that range
    // are what each chart type must have taken.
    spanningFirst.SetDefaultOptionValue(600);
    for (const PriceChartType type : {PriceChartType::PointAndFigure, PriceChartType::Renko, PriceChartType::Kagi}) {
        panel.SetChartPriceType(static_cast<int>(type));
        EXPECT_EQ(panel.GetBasePriceData()->priceProperty.Style(type).options[1].value,
                  spanningFirst.Style(type).options[1].value);
    }
}

// A night session's trades after midnight are timed past 24:00 on the date that it opened, and each makes its bar.
TEST_F(TerminalTest, ANightSessionFromAFileKeepsItsTradesPastMidnight) {
    // The three trades lie in different minutes, so they need at least three bars. The last one
    // comes at 25:00:00, exactly on a minute, and its bar must carry 250000 and not 010000.
    desktop.ScriptFile(Write("t.csv", "N,1,futures\n235950,5,1\n240010,6,1\n250000,7,1\n"));
    Choose(terminal, TicksMenu(terminal)[1].items[0]);
    terminal.PlayToEnd();
    const SPriceData& data = *panel.GetBasePriceData();
    ASSERT_GT(data.GetBarCount(), 2);
    EXPECT_EQ(data.close.Last(), 7);
    EXPECT_EQ(GetLongTime(data.dateTime.Last()), 250000);
    EXPECT_GT(panel.BarCount(), 2);
}

TEST_F(TerminalTest, AToolTipGoesWhenKeysOrTheWheelPutAnotherBarUnderTheMouse) {
    Open({});
    std::vector<std::string> toolTips;
    terminal.onToolTip = [&](const CString& text) { toolTips.push_back(ToUtf8(text)); };
    const CPoint over(300, 100);  // over the candles
    // The 0 at the end is no key but stands for a turn of the wheel.
    for (const UINT key : {VK_LEFT, VK_HOME, VK_END, VK_UP, VK_DOWN, 0U}) {
        // Every round points at the candles again, because the step before took the tip away. The
        // assertions on a text that is not empty make sure there was a tip to remove; an empty
        // text afterwards means that it is gone.
        terminal.ChartWindow().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
        ASSERT_FALSE(toolTips.empty());
        ASSERT_NE(toolTips.back(), "");
        if (key != 0)
            terminal.ChartWindow().SendMessage(WM_KEYDOWN, key, 0);
        else
            terminal.ChartWindow().SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, WHEEL_DELTA));
        EXPECT_EQ(toolTips.back(), "") << key;
    }
}

TEST_F(TerminalTest, SampleOrdersLieOnTheTick) {
    PriceHistory history{{"A", 0.01}};
    // Thirty bars keep the dates within January, from 20240101 to 20240130. The closes move in
    // steps of 0.37, so they take many different endings in hundredths.
    for (int n = 0; n < 30; ++n) {
        const double close = 220.0 + 0.37 * (n % 11);
        history.bars.push_back({20240101.0 + n, close, close, close, close, 1});
    }
    terminal.Show(history);
    const Menu orders = OrdersMenu(terminal);
    Choose(terminal, orders.front());

    ASSERT_EQ(panel.ordInfoList.GetSize(), 3);
    for (int n = 0; n < panel.ordInfoList.GetSize(); ++n) {
        const COrdInfo& order = *panel.ordInfoList.Get(n);
        // All three prices of each order must be whole hundredths. They are compared within 1e-6
        // because most multiples of 0.01 have no exact double.
        for (const double price : {order.price, order.stopPrice, order.limitPrice})
            EXPECT_NEAR(price * 100, std::round(price * 100), 1e-6) << order.price;
    }
}

// Minute bars that swing between about 3,600 and 3,660.
std::string FuturesPrices(const std::string& firstLine) {
    std::string content = firstLine + "\n";
    for (int n = 0; n < 60; ++n) {
        const int close = 3630 + static_cast<int>(std::lround(30 * std::sin(n / 5.0)));
        // The key is the minute at which the bar ends: n = 0 gives 09:01, n = 58 gives 09:59, and
        // n = 59 carries over to 10:00. High and low lie 2 above and below the close, and all
        // prices are whole, so they fit a tick of 1.
        content += Formatted("20240105%02d%02d00,%d,%d,%d,%d,10\n", 9 + (n + 1) / 60, (n + 1) % 60, close, close + 2,
                             close - 2, close)
                       .Std();
    }
    return content;
}

// The prices that the chart window sends for new orders placed on the rows of these prices, and their codes.
std::vector<std::string> OrdersOnRowsOf(Terminal& terminal, std::initializer_list<double> prices) {
    std::vector<std::string> sent;
    terminal.onNotice = [&](const CString& line) {
        // The text is kept from the second opening bracket on, where the symbol's code stands, so
        // a result starts like "[a] ".
        if (const int at = line.Find("ORDER_POSITION"); at >= 0)
            sent.push_back(line.Mid(line.Find('[', line.Find('[') + 1)).Std());
    };
    SChart& area = *terminal.Panel().Area(0);
    CWnd& window = terminal.ChartWindow();
    for (const double price : prices) {
        // The panel is drawn and RecallMinMax called for each price before the scale is read, so
        // that the row is worked out on the present scale. area.y then turns a height within the
        // area into a row of the window.
        terminal.Panel().Draw();
        area.RecallMinMax(0);
        const LPARAM point =
            MAKELPARAM(window.GetClientRect().Width() / 2, area.y + area.GetYPos(price, area.scaleMin, area.scaleMax));
        // A placement ends with its order, so it is started again for each price.
        terminal.Panel().SetChartOrdPosStart(1);
        window.SendMessage(WM_MOUSEMOVE, 0, point);
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        window.SendMessage(WM_LBUTTONUP, 0, point);
    }
    // The handler refers to sent, which ends with this function, so it must not outlive the call.
    terminal.onNotice = nullptr;
    return sent;
}

// A symbol whose file or command line names its market is ordered on that market's steps; one named by neither on
// those of shares.
TEST_F(TerminalTest, FuturesAreOrderedByTheirOwnTick) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    Open({Write("f.csv", FuturesPrices("FUTURE,1,futures"))});
    EXPECT_EQ(panel.GetBasePriceData()->marketType, kFuturesMarket);
    // Neighbouring prices 1 apart have to come back unchanged. On the coarser steps of shares they
    // would fall together, as the last part of this test shows.
    EXPECT_THAT(
        OrdersOnRowsOf(terminal, {3632, 3631, 3630, 3629}),
        ElementsAre(HasSubstr("at 3632,"), HasSubstr("at 3631,"), HasSubstr("at 3630,"), HasSubstr("at 3629,")));

    Open({"--market", "futures", Write("g.csv", FuturesPrices("FUTURE,1"))});
    EXPECT_EQ(panel.GetBasePriceData()->marketType, kFuturesMarket);
    EXPECT_THAT(OrdersOnRowsOf(terminal, {3632, 3639}), ElementsAre(HasSubstr("at 3632,"), HasSubstr("at 3639,")));

    // The file's own market comes first.
    Open({"--market", "futures", Write("o.csv", FuturesPrices("OPTION,0.01,options"))});
    EXPECT_EQ(panel.GetBasePriceData()->marketType, kOptionsMarket);

    // Neither this file nor this command line names a market, and the --market of the calls before
    // must not carry over. The market is then 0, and 3632, 3631 and 3629 all land on 3630.
    Open({Write("s.csv", FuturesPrices("SHARE,1"))});
    EXPECT_EQ(panel.GetBasePriceData()->marketType, 0);
    EXPECT_THAT(OrdersOnRowsOf(terminal, {3632, 3631, 3629}),
                ElementsAre(HasSubstr("at 3630,"), HasSubstr("at 3630,"), HasSubstr("at 3630,")));
}

// The pixels of the window in the colours of order marks and lines.
int OrderPixels(Terminal& terminal) {
    // Refreshed first, so that the pixels counted are those of the present state. The colours must
    // match exactly, and a chart without orders has to count 0 for the number to mean anything,
    // which the test below checks first.
    terminal.Refresh();
    const CBitmap& pixels = terminal.ChartWindow().Pixels();
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            count += pixels.GetPixel(x, y) == RGB(0, 255, 0) || pixels.GetPixel(x, y) == RGB(255, 0, 255);
    return count;
}

TEST_F(TerminalTest, EachChartShowsTheOrdersOfItsOwnSymbol) {
    // Both files give the same name, prices and market. Only the code, taken from the file's name,
    // tells the symbols apart, so orders matched by name would show up on both charts.
    const std::string a = Write("a.csv", FuturesPrices("FUTURE,1,futures"));
    const std::string b = Write("b.csv", FuturesPrices("FUTURE,1,futures"));
    Open({a});
    EXPECT_EQ(OrderPixels(terminal), 0);
    Choose(terminal, OrdersMenu(terminal).front());
    ASSERT_EQ(panel.ordInfoList.GetSize(), 3);
    for (int n = 0; n < panel.ordInfoList.GetSize(); ++n)
        EXPECT_EQ(panel.ordInfoList.Get(n)->symbolCode, "a");
    EXPECT_GT(OrderPixels(terminal), 100);
    EXPECT_THAT(OrdersOnRowsOf(terminal, {3630}), testing::ElementsAre(testing::StartsWith("[a] ")));

    desktop.ScriptFile(b);
    Choose(terminal, FileMenu(terminal).front());
    EXPECT_EQ(panel.GetBasePriceData()->symbolCode, "b");
    EXPECT_EQ(OrderPixels(terminal), 0) << "the orders of a";
    EXPECT_THAT(OrdersOnRowsOf(terminal, {3630}), testing::ElementsAre(testing::StartsWith("[b] ")));

    // The orders of a were hidden, not dropped: showing its prices again brings them back.
    terminal.Show(ReadPriceFile(a));
    EXPECT_GT(OrderPixels(terminal), 100);
    terminal.Show(SampleHistory({ChartPeriod::Day}));
    EXPECT_EQ(panel.GetBasePriceData()->symbolCode, "SAMPLE");
}

// As in the library, Escape, a right click and a signal line chosen each call a placement off.
TEST_F(TerminalTest, APlacementIsCalledOffAsInTheLibrary) {
    Open({});
    int orders = 0;
    int menus = 0;
    terminal.onNotice = [&](const CString& line) { orders += line.Find("ORDER_POSITION") >= 0; };
    terminal.onContextMenu = [&](CPoint) { ++menus; };
    CWnd& window = terminal.ChartWindow();
    const CPoint at(window.GetClientRect().Width() / 2, panel.Area(0)->height / 2);
    const LPARAM point = MAKELPARAM(at.x, at.y);
    const auto click = [&] {
        window.SendMessage(WM_MOUSEMOVE, 0, point);
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        window.SendMessage(WM_LBUTTONUP, 0, point);
    };
    const std::pair<const char*, std::function<void()>> callOffs[] = {
        {"nothing", [] {}},
        {"escape", [&] { window.SendMessage(WM_KEYDOWN, VK_ESCAPE); }},
        {"right click",
         [&] {
             window.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, point);
             window.SendMessage(WM_RBUTTONUP, 0, point);
         }},
        {"time line", [&] { panel.SetDrawingToolTrading(static_cast<int>(DrawingToolType::TimeLine)); }},
    };
    for (const auto& [name, callOff] : callOffs) {
        orders = 0;
        panel.SetChartOrdPosStart(1);
        // The mouse moves over the chart first, so that the placement is under way when it is
        // called off.
        window.SendMessage(WM_MOUSEMOVE, 0, point);
        callOff();
        click();
        EXPECT_EQ(orders, name == std::string("nothing") ? 1 : 0) << name;
        // Zero after a finished order as well as after one called off.
        EXPECT_EQ(panel.ordPosStart, 0) << name;
    }
    // One right click is sent in the whole loop. It must both call the placement off and reach the
    // menu.
    EXPECT_EQ(menus, 1) << "the right click still opens the menu";
}

// The fired notice's last field asks the host for its alarm window, which the Orders menu shows as well.
TEST_F(TerminalTest, ASignalLineThatAsksForTheAlarmWindowShowsItsAlarm) {
    Open({});
    const SPriceData& data = *panel.GetBasePriceData();
    const double close = data.close.Last();
    CWnd& window = terminal.ChartWindow();
    for (const int alarmWindow : {0, 1}) {
        // Apart, so that the second click does not take the first line.
        const LPARAM point = MAKELPARAM(window.GetClientRect().Width() / 2, panel.Area(0)->height / (2 + alarmWindow));
        // Answers the form that the click below opens. The first line lies at close + 20 and asks
        // for no alarm window, the second at close + 30 and asks for one.
        desktop.ScriptForm([&](FormUser& user) {
            user.Set("Price", close + 20 + 10 * alarmWindow);
            user.Set("Alarm window", alarmWindow);
        });
        panel.SetDrawingToolTrading(static_cast<int>(DrawingToolType::HorizontalLine));
        window.SendMessage(WM_MOUSEMOVE, 0, point);
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        window.SendMessage(WM_LBUTTONUP, 0, point);
    }
    std::vector<std::string> fired;
    terminal.onNotice = [&](const CString& line) {
        if (line.Find("SIGNAL  2") >= 0)
            fired.push_back(ToUtf8(line));
    };

    // The trades carry only a time, so the market's date is set to the day of the last bar to make
    // them part of that day.
    SetMarketDate(Formatted("%d", GetLongDate(data.dateTime.Last())));
    // The first trade, at close + 10, is below both lines, and the second, at close + 50, above
    // both. The price thus crosses close + 20 and close + 30 in one step, and both lines fire.
    for (const double price : {close + 10, close + 50}) {
        const tagChartRealData trade{
            .time = 100502, .price = price, .dayOpen = price, .dayHigh = price, .dayLow = price};
        panel.UpdateRealPriceData(panel.GetBasePriceDataID(), &trade, 0);
        terminal.Refresh();
    }
    SetMarketDate("");

    ASSERT_EQ(fired.size(), 2U);
    ASSERT_TRUE(panel.alarmMsgWnd);
    EXPECT_TRUE(panel.alarmMsgWnd->IsWindowVisible());
    const auto& alerts = panel.alarmMsgWnd->Alerts();
    // Two notices but one alert: only the second line asked for the window, so only "Horizontal
    // Line2" may be listed. The time 10:05:02 is the trade's 100502.
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0][0], data.symbolName);
    EXPECT_THAT(ToUtf8(alerts[0][1]), testing::MatchesRegex("Horizontal Line2 [0-9/]+ 10:05:02 [0-9.]+"));

    // Hidden first, so that the menu entry has something to do. Showing it again must keep the
    // alert and add none.
    panel.ShowAlarmMsg(0);
    const Menu orders = OrdersMenu(terminal);
    Choose(terminal, *std::ranges::find(orders, CString("Alarm messages"), &MenuItem::text));
    EXPECT_TRUE(panel.alarmMsgWnd->IsWindowVisible());
    EXPECT_EQ(panel.alarmMsgWnd->Alerts().size(), 1U);
}

TEST_F(TerminalTest, FileChoosersNameTheirFilesInTheLanguageOnShow) {
    for (const auto& [language, name] :
         {std::pair{kKorean, CString("CSV 파일"_kr)}, {kEnglish, CString("CSV files")}}) {
        const ScopedLanguage scope(language);
        // The menu is made inside the scope, so both its entry and the chooser's filter are worded
        // in the language of this round.
        Choose(terminal, FileMenu(terminal).front());
        ASSERT_FALSE(desktop.Asked().fileRequests.empty());
        EXPECT_EQ(desktop.Asked().fileRequests.back().filterName, name);
    }
}

TEST_F(TerminalTest, AFaultOfAMenuEntryIsSaidInTheLanguageOnShow) {
    // This file exists but is empty, which is a different fault from one that cannot be read. The
    // folder "none" and the file "none.csv" are never made.
    Write("empty.dat", "");
    struct Case {
        LangText entry;
        const char* file;
        const char* english;
        const char* korean;
    };
    const Case cases[] = {
        {{"계좌 파일 열기...", "Open accounts..."}, "empty.dat", ": holds no accounts", ": 계좌가 없습니다"},
        {{"그림으로 저장...", "Save picture..."}, "none/a.png", ": cannot be written", ": 파일을 쓸 수 없습니다"},
        {{"가격 파일 열기...", "Open prices..."}, "none.csv", ": cannot be read", ": 파일을 읽을 수 없습니다"},
    };
    for (const auto& [entry, file, english, korean] : cases) {
        for (const auto& [language, message] : {std::pair{kEnglish, english}, {kKorean, korean}}) {
            const ScopedLanguage scope(language);
            // The commands are gathered again for each language, since an entry is looked up by
            // its translated text.
            const Menu commands = AllCommands(terminal);
            const auto command = std::ranges::find(commands, CString(entry[language]), &MenuItem::text);
            ASSERT_NE(command, commands.end()) << entry[kEnglish];
            // Drops the message box of the round before, so that the count of 1 below speaks for
            // this command alone.
            desktop.ForgetAsked();
            desktop.ScriptFile(PathOf(file));
            Choose(terminal, *command);
            ASSERT_EQ(desktop.Asked().messageBoxes.size(), 1U) << entry[kEnglish];
            EXPECT_EQ(ToUtf8(desktop.Asked().messageBoxes[0].text), PathOf(file) + message);
        }
    }
}

TEST_F(TerminalTest, EveryMenuEntryLeavesAChartWhenItsDialogsAreCancelled) {
    const PriceHistory history = SampleHistory({ChartPeriod::Minute}, 60);
    terminal.Show(history);
    const std::size_t count = AllCommands(terminal).size();
    for (std::size_t n = 0; n < count; ++n) {
        // As when the menu opens; the entry before may have changed it.
        const Menu commands = AllCommands(terminal);
        // The number of entries may change as the chart does, so the index is wrapped to stay
        // within the present list. With 40 entries at the start and 38 now, n = 39 would pick
        // entry 1.
        const MenuItem& command = commands[n % commands.size()];
        Choose(terminal, command);
        // Lets messages that the entry has posted do their work before the chart is checked.
        PumpMessages();
        EXPECT_GT(panel.GetChartCount(), 0) << ToUtf8(command.text);
        EXPECT_GT(panel.BarCount(), 0) << ToUtf8(command.text);
        // An entry may have switched the panel to a special mode. Showing the history again gives
        // the next entry an ordinary chart to start from.
        if (panel.specialMode)
            terminal.Show(history);
    }
}

}  // namespace
}  // namespace vela::host
