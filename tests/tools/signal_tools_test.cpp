/*
 * Exercises drawing tools that send a signal to the host when the price or the clock reaches them.
 * The fixture plays the host: it answers WM_CHART_SIGNAL, keeps the texts, and can run a callback
 * in the middle of a signal. Tests draw a line through a scripted form, feed bars or ticks, and
 * compare the collected signals. Notices about the tools themselves travel separately and are
 * fetched with ToolNotices. A tick takes effect in the Calc that follows it, so data fed without
 * Calc stays pending.
 */
#include <veladraw/platform/form_user.h>
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Type = DrawingToolType;

// The messages have fields of fixed width. Note that resize also cuts a longer text, and that it
// counts bytes, which matters for the Korean names.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

class SignalTools : public ToolTest {
protected:
    // The members are initialised before this body runs, so close is the price before the three
    // added bars, and those bars repeat it. The price therefore starts out flat.
    SignalTools() {
        Prices().symbolCode = "A005930";
        Prices().symbolName = "삼성전자"_kr;
        for (int bar = 0; bar < 3; ++bar)
            AddBar(close);
        Redraw();
        // The text is copied at once, while the message is being handled. onSignal then runs
        // inside the same call, so whatever it does happens while the panel is still busy firing.
        host.Reply(WM_CHART_SIGNAL, [this](const HostMessage& message) {
            signals.emplace_back(reinterpret_cast<const char*>(message.wParam));
            signalParam = message.lParam;
            if (onSignal)
                onSignal();
            return LRESULT{0};
        });
    }
    // Tick sets the market date through a free function, outside the fixture, so it is set again
    // here to keep it out of the next test.
    ~SignalTools() override { SetMarketDate(""); }

    // The script must be in place before the tool is armed. A time line needs no mouse and exists
    // as soon as SetDrawingToolTrading returns; the other types still have to be drawn.
    SDrawingTool& DrawLine(Type type, std::function<void(FormUser&)> fill = nullptr) {
        host.GetDesktop().ScriptForm(std::move(fill));
        panel.SetDrawingToolTrading(static_cast<int>(type));
        return type == Type::TimeLine ? *Area(0).LastTool() : DrawTool(type);
    }
    // A horizontal line 20 above the price.
    SDrawingTool& LineAbove(std::function<void(FormUser&)> fill = nullptr) {
        // The script refers to fill by reference, which holds because the form is answered before
        // DrawLine returns.
        return DrawLine(Type::HorizontalLine, [&](FormUser& user) {
            user.Set("Price", close + 20);
            if (fill)
                fill(user);
        });
    }
    // With calculate false the bar waits, and the next Calc meets several new bars at once.
    void AddBar(double price, bool calculate = true) {
        Feed(panel, Bar{DayKey(Prices().GetBarCount()), price, price, price, price, 100});
        if (calculate)
            panel.Calc();
    }
    // Times are plain numbers in the form HHMMSS, so the default 93015 is 09:30:15. The market
    // date follows the last bar, which makes the tick belong to that bar's day.
    void Tick(double price, int time = 93015) {
        SetMarketDate(Formatted("%d", GetLongDate(Prices().dateTime.Last())));
        const tagChartRealData record{
            .time = time, .price = price, .dayOpen = price, .dayHigh = price, .dayLow = price};
        panel.UpdateRealPriceData(0, &record, 0);
        panel.Calc();
    }
    // Taking the notices also removes them, so some tests call this just to drop what came before.
    std::vector<std::string> ToolNotices() {
        std::vector<std::string> texts;
        for (const Notice& notice : TakeNotices({WM_CHART_TOOL_SIGNAL}))
            texts.push_back(notice.text);
        return texts;
    }

    const double close = Prices().close.Last();
    std::vector<std::string> signals;
    LPARAM signalParam = 0;
    std::function<void()> onSignal;
};

// Deleting number 1 frees it while number 2 is still in use, and the next trend line gets 1, not
// 3. The unknown name and the first argument 7 match no tool, so a single notice comes back.
TEST_F(SignalTools, NamesTakeTheLowestFreeNumberOfTheirType) {
    EXPECT_EQ(DrawLine(Type::TrendLine).signalName, "Trend line1");
    EXPECT_EQ(DrawLine(Type::TrendLine).signalName, "Trend line2");
    EXPECT_EQ(DrawLine(Type::HorizontalLine).signalName, "Horizontal Line1");
    ToolNotices();
    panel.DelDrawingToolTrading(0, "Trend line1");
    panel.DelDrawingToolTrading(0, "Trend line9");
    panel.DelDrawingToolTrading(7, "Trend line2");
    EXPECT_THAT(ToolNotices(), ElementsAre("3\t  1\t" + Padded("Trend line1", 30) + "\t0"));
    EXPECT_EQ(DrawLine(Type::TrendLine).signalName, "Trend line1");
}

TEST_F(SignalTools, HostHearsOfRegistrationAndOfAMoveButNotOfAClick) {
    SDrawingTool& line = DrawLine(Type::TrendLine, [](FormUser& user) {
        user.Set("Mode", 1).Set("Quantity", 25).Set("Order price", 2);
        EXPECT_FALSE(user.Confirm()) << "an order needs an account";
        user.Set("Account", "123-45");
    });
    EXPECT_THAT(ToolNotices(), ElementsAre(StartsWith("0\t  1\tTrend line1")));
    EXPECT_EQ(panel.ArmedTool(), Type::Select);

    const CPoint grip = line.start.pixel;
    Click(grip);
    EXPECT_THAT(ToolNotices(), IsEmpty());
    // The 123 characters equal the full notice checked below, 170 characters, less the 47 that run
    // from the order mode to the signal date.
    Drag(grip, grip + CPoint(0, 30));
    EXPECT_THAT(ToolNotices(), ElementsAre(testing::AllOf(StartsWith("1\t  1\tTrend line1"), SizeIs(123))));

    // The values differ from field to field, so two fields that changed places would show. The
    // dates have 8 and 14 digits to check the padding to 14.
    line.start = {.date = 20200102, .value = 10000.5, .pixel = {7, 250}};
    line.end = {.date = 20200103093000, .value = 9876.25, .pixel = {1360, -13}};
    line.signalDateTime = 20210301;
    host.GetDesktop().ScriptForm();
    panel.ShowDrawingToolTrading(0, "Trend line1");
    EXPECT_THAT(ToolNotices(),
                ElementsAre("0\t  1\t" + Padded("Trend line1", 30) +
                            "\t1\t2\t        25\t123-45      \t0\t1\t20210301      \t20200102      \t20200103093000"
                            "\t   7\t 250\t1360\t -13\t      10000.5000\t       9876.2500\t0\t"));
}

// No form is scripted here, which leaves it unconfirmed. The horizontal line stays on the chart as
// a plain line and reports 4; the time line is removed and reports 3, so one tool is left.
TEST_F(SignalTools, CancelledLineIsReportedAndNeverFires) {
    panel.SetDrawingToolTrading(static_cast<int>(Type::HorizontalLine));
    const double level = DrawTool(Type::HorizontalLine).start.value;
    EXPECT_THAT(ToolNotices(), ElementsAre(StartsWith("4\t 24\tHorizontal Line1")));
    for (double offset : {-50, 50, -50})
        Tick(level + offset);
    EXPECT_THAT(signals, IsEmpty());

    panel.SetDrawingToolTrading(static_cast<int>(Type::TimeLine));
    EXPECT_THAT(ToolNotices(), ElementsAre(StartsWith("3\t 45\tTime Line1")));
    EXPECT_EQ(Area(0).toolCount, 1);
}

TEST_F(SignalTools, LineFiresOnceAtTheCrossingAndAgainOnlyWhenRenewed) {
    SDrawingTool& line = LineAbove([](FormUser& user) { user.Set("Alarm window", 1); });
    line.signalDateTime = 20240115093015;
    // Calculating again from within the signal must not fire the line a second time.
    onSignal = [this] { panel.Calc(); };
    // The line lies at 20, and a price that just touches it has not crossed it. The tick to 21
    // does, and the later swings to 0 and 40 find the line spent.
    for (double offset : {10, 20, 10})
        Tick(close + offset);
    EXPECT_THAT(signals, IsEmpty());
    for (double offset : {21, 30, 0, 40})
        Tick(close + offset, 100502);
    EXPECT_THAT(signals, ElementsAre("2\t 24\t" + Padded("Horizontal Line1", 50) + "\t2024/01/15 10:05:02\t" +
                                     Formatted("%lf", close + 21).Std().substr(0, 10) + "\t1\t"));
    EXPECT_EQ(signalParam, reinterpret_cast<LPARAM>(panel.GetParentWindow()));

    // Confirming the dialog again renews the line. The price stands at 40 above, so the new bar at
    // close crosses downwards and gives a sell mark, next to the buy mark on the bar before.
    host.GetDesktop().ScriptForm();
    DoubleClick(line);
    AddBar(close);
    EXPECT_THAT(signals, SizeIs(2));
    const int last = Prices().GetBarCount() - 1;
    EXPECT_EQ(line.buyMarks[last - 1], 1);
    EXPECT_EQ(line.sellMarks[last], -1);

    line.buyColor = RGB(1, 200, 3);
    Redraw();
    EXPECT_GT(CountPixels(line.buyColor), 10);
    const CPoint mark = PixelOf(last - 1, Prices().low[last - 1]);
    bool hit = false;
    // The exact distance of the mark from the low is left open: a hit within 40 pixels below it is
    // enough.
    for (int below = 0; below < 40; ++below)
        hit |= line.HitTest(0, mark.x, mark.y + below) == ToolHitPart::SignalMark;
    EXPECT_TRUE(hit);
}

TEST_F(SignalTools, OrderPacketAndSound) {
    // The language has to change before the line is drawn, because the line gets its name at that
    // moment.
    const ScopedLanguage korean(kKorean);
    SDrawingTool& line = DrawLine(Type::HorizontalLine);
    line.orderMode = SignalSettings::kOrderLinkage;
    line.account = "12345678901";
    line.quantity = 120;
    line.buySound = line.sellSound = 1;
    line.buySoundFile = "no such file.wav";
    // A file that is there, wherever the test runs.
    const std::string sound = std::string(host.Folder().GetString()) + "sell.wav";
    std::ofstream(sound) << "RIFF";
    line.sellSoundFile = sound.c_str();
    Prices().marketType = kFuturesMarket;
    Prices().tickSize = 0.25;
    panel.lastRealTime = 90507;

    // With price type 2 the sell order goes out at 4499.75, which is 4500.25 less two ticks of
    // 0.25. A market order leaves the ten places of the price blank.
    line.priceType = 2;
    line.FireSignal(kSellSide, 0, 4500.25);
    line.priceType = SignalSettings::kMarketPrice;
    line.FireSignal(kBuySide, 0, 4500.25);
    const std::string head =
        "0905073A005930  " + Padded(CString("삼성전자"_kr).Std(), 30) + Padded(CString("수평선1"_kr).Std(), 50);
    EXPECT_THAT(signals, ElementsAre(head + Padded("1Sell", 21) + "12345678901        1204499.75000",
                                     head + Padded("0Buy", 21) + "12345678901        120          "));
    EXPECT_EQ(signalParam, 3);
    // The buy signal names a file that does not exist, so just the sell sound is played.
    EXPECT_THAT(host.GetDesktop().Asked().sounds, ElementsAre(sound));
}

TEST_F(SignalTools, OnlyTheLivePriceOfTheConfirmedSymbolFires) {
    SDrawingTool& line = LineAbove();
    AddBar(close + 50, false);
    AddBar(close + 60);
    EXPECT_THAT(signals, IsEmpty()) << "a backlog of bars";

    const int count = Prices().GetBarCount();
    Prices().ClearData();
    // The older bars swing across the line, but the last two rest at close, so the price ends
    // below the line before the ticks begin.
    for (int bar = 0; bar < count; ++bar)
        AddBar(close + (bar % 2 == 0 && bar < count - 2 ? 50 : 0));
    EXPECT_THAT(signals, IsEmpty()) << "history loaded anew, bar by bar";

    Prices().symbolCode = "A000660";
    Tick(close + 50);
    Tick(close);
    Prices().symbolCode = "A005930";
    EXPECT_THAT(signals, IsEmpty()) << "another symbol";

    Redraw();
    const CPoint grip(kFirst.x, line.start.pixel.y);
    const CPoint below(grip.x, PixelOf(0, close).y + 10);
    // A tick arrives while the line is held and another after it is let go. The price stays the
    // same in both, so it is the line that has changed sides, and that is no crossing.
    Press(grip);
    Pull(below);
    Tick(close);
    Release(below);
    Tick(close);
    ASSERT_LT(line.start.value, close);
    EXPECT_THAT(signals, IsEmpty()) << "the line dragged across the price";

    // The line must still be live after all this, and a real move through its new level proves it.
    Tick(line.start.value - 1);
    EXPECT_THAT(signals, SizeIs(1));
}

TEST_F(SignalTools, LineWhoseDragIsCutShortByAnotherPressIsReportedAndStillFires) {
    const SDrawingTool& line = LineAbove();
    // Its handles lie at bar 0 and at the visible count, before the view.
    const CPoint grip(kFirst.x, line.start.pixel.y);
    ToolNotices();
    Press(grip);
    Pull(grip - CPoint(0, 15));
    const double level = line.start.value;
    const CPoint elsewhere = panel.ToWindow(grip + CPoint(0, 60));
    // The second press comes with both buttons down and away from the line. It ends the drag where
    // it stood, and the move is still reported.
    panel.MouseDown(MK_LBUTTON | MK_RBUTTON, elsewhere.x, elsewhere.y);
    panel.MouseUp(0, elsewhere.x, elsewhere.y);
    EXPECT_EQ(line.start.value, level);
    const SVector& axis = panel.dateAxis;
    const std::string dates = Formatted("\t%-14.0lf\t%-14.0lf\t", axis[0], axis[panel.visibleCount]).Std();
    EXPECT_THAT(ToolNotices(), ElementsAre(testing::AllOf(StartsWith("1\t 24\t"), testing::HasSubstr(dates))));

    Tick(close);
    Tick(level + 50);
    EXPECT_THAT(signals, SizeIs(1));
}

TEST_F(SignalTools, TrendLineIsMetWhereItIsDrawn) {
    // Over 10 bars the line goes from 5000 to 10000, and the last bar lies 10 further on. On a
    // linear scale it adds 5000 again and reaches 15000; on a log scale it doubles again and
    // reaches 20000. The line of the first round is spent by then and adds no signal to the
    // second.
    for (int logScale : {0, 1}) {
        Prices().priceProperty.logScale = logScale;
        Tick(close);
        SDrawingTool& line = DrawLine(Type::TrendLine);
        const int last = Prices().GetBarCount() - 1;
        line.start = {.pos = last - 20, .date = DayKey(last - 20), .value = 5000};
        line.end = {.pos = last - 10, .date = DayKey(last - 10), .value = 10000};
        // The points were written directly, so the tool is told to work itself out anew.
        line.calcPending = 1;
        const double level = logScale ? 20000 : 15000;
        signals.clear();
        Tick(level - 10);
        EXPECT_THAT(signals, IsEmpty());
        Tick(level + 10);
        EXPECT_THAT(signals, SizeIs(1));
    }
}

TEST_F(SignalTools, TimeLineFiresWhenItsTimeIsReachedButNotForATimeGoneBy) {
    // The clock must stand at 10:00 before the lines are drawn: 09:30 is then already past, and
    // 10:30 is still to come.
    Tick(close, 100000);
    DrawLine(Type::TimeLine, [](FormUser& user) { user.Set("Time", "09:30:00"); });
    const SDrawingTool& line =
        DrawLine(Type::TimeLine, [](FormUser& user) { user.Set("Time", "10:30:00").Set("Side", "Sell"); });
    Tick(close, 102959);
    EXPECT_THAT(signals, IsEmpty());
    Tick(close, 103000);
    Tick(close, 103001);
    EXPECT_THAT(signals, ElementsAre(StartsWith("2\t 45\tTime Line2")));
    EXPECT_EQ(line.sellMarks.Last(), -1);
}

TEST_F(SignalTools, BarThatClosesAtMidnightDoesNotBringTomorrowForward) {
    Prices().ClearData();
    Feed(panel, std::vector<Bar>{{20240115235800, 9, 9, 9, 9, 1}, {20240115235900, 9, 9, 9, 9, 1}});
    panel.Calc();
    DrawLine(Type::TimeLine, [](FormUser& user) { user.Set("Date", "2024/01/16").Set("Time", "00:00:10"); });
    Feed(panel, Bar{20240116000000, 9, 9, 9, 9, 1});
    // The bar is stamped 00:00:00 of the 16th, but the clock still says 23:59:30 of the 15th.
    // Joining the bar's date to that time would give the evening of the 16th and fire the line
    // almost a day early.
    panel.lastRealTime = 235930;
    panel.Calc();
    EXPECT_THAT(signals, IsEmpty());
    panel.lastRealTime = 10;
    panel.Calc();
    EXPECT_THAT(signals, SizeIs(1));
}

TEST_F(SignalTools, HostMayDeleteAToolInAnswerToItsSignal) {
    LineAbove();
    LineAbove();
    // Both lines are crossed by one tick, and each signal deletes the first tool in the list. The
    // second line must still get its turn although the list shrinks during the pass.
    onSignal = [this] { Area(0).DeleteDrawingTool(0); };
    Tick(close + 50);
    EXPECT_THAT(signals, SizeIs(2));
    EXPECT_EQ(Area(0).toolCount, 0);
}

TEST_F(SignalTools, StoredLineThatHasFiredStaysSpent) {
    SDrawingTool& line = LineAbove();
    // The first round stores a fresh line, which then fires. The second stores the spent one, and
    // the count stays at 1 because the spent state survives Store and Load.
    for (std::size_t round = 0; round < 2; ++round) {
        CLmArchive archive;
        line.Store(archive, 0);
        line.Load(archive, 0);
        Tick(close);
        Tick(close + 50);
        EXPECT_THAT(signals, SizeIs(1));
    }
}

TEST_F(ToolTest, TremorDuringTheClickOfAPreviewedToolLeavesOneTool) {
    for (Type type :
         {Type::VerticalLine, Type::HorizontalLine, Type::ValueLine, Type::FibonacciTimeZone, Type::GannGrid}) {
        Area(0).DeleteAllDrawingTool();
        Arm(type);
        Hover(kSecond);
        // Hovering shows a preview of the tool. The pull of one pixel between press and release
        // must neither add a second tool nor lose the first.
        Hover(kFirst);
        Press(kFirst);
        Pull(kFirst + CPoint(1, 1));
        Release(kFirst + CPoint(1, 1));
        panel.SetDrawingToolType(Type::Select);
        EXPECT_EQ(Area(0).toolCount, 1) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace vela::test
