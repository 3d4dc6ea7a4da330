// An order goes only where the trader points, and only from a line that the chart shows.

#include <functional>
#include <string>

#include "tests/trading/orders_fixture.h"

namespace vela::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Type = DrawingToolType;

// Measures how far the price is from a whole number of ticks. With a tick of 0.05, 10003.35 is
// 200067 ticks but for a tiny binary error, which the tolerance absorbs; 10003.37 is 0.4 ticks
// away and fails. fmod would be misled by that error, as 0.05 has no exact binary form.
bool IsOnTick(double price, double tick) {
    return std::abs(price / tick - std::round(price / tick)) < 1e-9;
}

// A trend line, the Bollinger bands and a user's signal mark in the price area, each with a point on it.
class OrderGestures : public Orders {
protected:
    // The order of the steps matters. The marks are added after the band because OnMark looks for
    // them at the last index. The redraw comes before the layout is noted, and the notices of the
    // setup are thrown away so that later checks see those of the gestures.
    OrderGestures() {
        band = AddIndex("Bollinger", 1).name;
        marks = panel.AddUserIndex("Marks", 1, static_cast<int>(IndexKind::UserSignal));
        panel.SetUserIndexPeriod(marks, static_cast<int>(ChartPeriod::Day));
        panel.InitUserIndexResult(marks, 0);
        panel.InsertUserIndexResultAtDate(marks, 0, Prices().dateTime[kMarkedBar], 1);
        tool = &DrawTool(Type::TrendLine, Area(1).Origin() + CPoint(150, 30), Area(1).Origin() + CPoint(450, 130));
        Redraw();
        TakeNotices();
        layout = Layout();
    }

    // Where each lies under the mouse on the scale shown, checked, so that a test cannot pass by missing it.
    CPoint FirstRowOf(int x, const std::function<bool(int row)>& lies, const char* what) {
        // Searches downwards and gives the topmost row that hits. When none does, the failure is
        // recorded and the panel's own origin is returned: the test runs on but can no longer
        // pass.
        for (int row = 1; row < Area(1).height; ++row)
            if (lies(row))
                return Area(1).Origin() + CPoint(x, row);
        ADD_FAILURE() << "no " << what << " at x " << x;
        return {};
    }
    CPoint OnTool() {
        // Halfway between the two ends, as an x within the area: ends drawn at 150 and 450 give
        // 300. The ends are read at each call, because a zoom or a scroll moves their pixels.
        const int x = (tool->start.pixel.x + tool->end.pixel.x) / 2 - Area(1).x;
        return FirstRowOf(
            x, [&](int row) { return Area(1).ContainedDrawingToolNo(x, row) == 0; }, "tool");
    }
    CPoint OnIndex(const SString& name, int x = 300) {
        return FirstRowOf(
            x,
            [&](int row) {
                // Filled in by the hit test and set afresh for each row, so that nothing is
                // carried over from the row before. The answer is checked for being negative
                // before it is used as an index.
                int exp = -1;
                const int n = Area(1).ContainedIndexNo(x, row, exp);
                return n >= 0 && Area(1).indices[n]->name == name;
            },
            "index");
    }
    CPoint OnBand() { return OnIndex(band); }
    CPoint OnMark() {
        SChart& area = Area(1);
        // GetXCenter counts bars from the first one shown: when the view starts at bar 200, bar
        // 290 is number 90. The bar must be in view for this to give a point on the plot.
        const int x = area.GetXCenter(kMarkedBar - panel.GetStartIndex(), panel.visibleCount);
        return OnIndex(area.indices[area.indexCount - 1]->name, x);
    }
    // The row of a point of the price area.
    int RowOf(CPoint at) { return at.y - Area(1).y; }

    // Nothing but the order had the gesture: no tool was moved or made, no index carried, no dialog or click report.
    void ExpectOnlyTheOrderActed(CPoint toolStart) {
        // Call it after the release, as it also expects the mouse to be free again. The tool's
        // start is compared in pixels, so the view must be the same as when the caller noted it; a
        // zoom in between would move the tool without a gesture.
        EXPECT_EQ(Area(1).toolCount, 1);
        EXPECT_EQ(tool->start.pixel, toolStart);
        EXPECT_EQ(Layout(), layout);
        EXPECT_THAT(host.GetDesktop().Asked().forms, IsEmpty());
        EXPECT_THAT(TakeNotices({WM_CHART_SIGNAL_INDEX_CLICK}), IsEmpty());
        EXPECT_FALSE(IsCaptured());
    }

    // Ten bars before the end of the 300, so the mark is on the plot when the view stands at the
    // last bar.
    static constexpr int kMarkedBar = 290;
    SString band;
    int marks = -1;
    SDrawingTool* tool = nullptr;
    std::string layout;
};

TEST_P(OrderGestures, NewOrderGoesAtThePriceShownAtTheReleaseWhateverLiesThere) {
    const CPoint toolStart = tool->start.pixel;
    for (const CPoint at : {OnTool(), OnBand(), OnMark(), Area(1).Origin() + CPoint(Area(1).width - 5, 70)}) {
        sent.clear();
        panel.SetChartOrdPosStart(1);
        // Aims somewhere else first. The price must then come from the second move and not from
        // the point where the placement was first shown.
        Hover(Plot(20));
        Hover(at);
        const std::string shown = Preview();
        Click(at);
        ASSERT_THAT(sent, SizeIs(1)) << at.x << "," << at.y;
        EXPECT_EQ(sent[0].price, PriceAt(RowOf(at)));
        EXPECT_TRUE(IsOnTick(sent[0].price, Prices().tickSize)) << sent[0].price;
        EXPECT_EQ(shown, PreviewOf("신규주문 (", sent[0].price));
        // A price at or below the last close makes a buy, one above it a sell. With a close of
        // 10000, an order at 10000 buys and one at 10000.05 sells.
        EXPECT_EQ(sent[0].buy, sent[0].price <= Prices().close.Last());
        EXPECT_EQ(panel.ordPosStart, 0);
    }
    ExpectOnlyTheOrderActed(toolStart);
}

// A live tick or a zoom between press and release prices the preview again, on every scale and over everything.
TEST_P(OrderGestures, ATickOrAZoomBetweenPressAndReleaseSendsThePriceShownThen) {
    const std::function<void()> changes[] = {
        [&] {
            Area(1).RecallMinMax(0);
            // The trade is 10% above the top of the scale and also becomes the day's high, so the
            // range must widen: a top of 10000 brings a trade at 11000. The day's open and low are
            // passed on unchanged.
            tagChartRealData trade{.time = 100000, .price = Area(1).scaleMax * 1.1, .volume = 1};
            trade.dayOpen = Prices().open.Last();
            trade.dayHigh = trade.price;
            trade.dayLow = Prices().low.Last();
            panel.UpdateRealPriceData(0, &trade, 0);
            Redraw();
        },
        [&] {
            for (int step = 0; step < 3; ++step)
                panel.Grow();
        },
    };
    // Noted before the first change. Every pass starts from these values; without them the second
    // tick would build on the first, 1.1 and then 1.21 times the old top, and the zoom would go
    // three steps further each time.
    const int shownBars = panel.GetDataSize();
    const double high = Prices().high.Last();
    const double close = Prices().close.Last();
    for (const Scale& scale : kScales) {
        scale.apply(panel);
        for (const auto& change : changes) {
            // Counts the places where the change altered the label. A single place may keep its
            // price after rounding, so one of the three is enough, but none at all would mean that
            // the change tested nothing.
            int moved = 0;
            for (const int place : {0, 1, 2}) {
                sent.clear();
                // The last bar as it was before the tick, and the view before the zoom.
                panel.UpdateData(0, static_cast<int>(PriceField::High), high, 0);
                panel.UpdateData(0, static_cast<int>(PriceField::Close), close, 0);
                panel.SetDataSize(shownBars);
                panel.MoveToLastIndex();
                Redraw();
                // Looked for again in each pass, after the redraw, since tool, band and mark lie
                // on other rows when the scale is a different one.
                const CPoint at = place == 0 ? OnTool() : place == 1 ? OnBand() : OnMark();
                panel.SetChartOrdPosStart(1);
                Hover(at);
                const std::string before = Preview();
                Press(at);
                change();
                // Read after the change and before the release. The mouse has not moved since the
                // hover, so a new text here comes from the redraw.
                const std::string shown = Preview();
                Release(at);
                ASSERT_THAT(sent, SizeIs(1)) << scale.name;
                EXPECT_EQ(shown, PreviewOf("신규주문 (", sent[0].price)) << scale.name;
                moved += shown != before;
            }
            EXPECT_GT(moved, 0) << scale.name << ": the change moved no price";
        }
        // Puts the scale back to plain before the next one is applied, so that two of them are
        // never combined.
        panel.SetLogY(0, 0);
        panel.SetInvertY(0, 0);
        Settings().percentScale = 0;
    }
}

TEST_P(OrderGestures, DraggedLineGoesWhereItIsLetGoOverAToolAnIndexOrALegend) {
    const CPoint toolStart = tool->start.pixel;
    for (const CPoint end : {OnTool(), OnBand(), OnMark()}) {
        sent.clear();
        panel.DeleteOrderInfoAll();
        Add("1", OrderKind::Pending, 150);
        Press(Mark(150));
        // On the way the line is carried over a tool, the legend, the band and the mark. Each of
        // them reacts to the mouse in its own right, and none may take the drag over.
        for (const CPoint over : {OnTool(), LegendOf(1), OnBand(), OnMark()})
            Pull(over);
        Pull(end);
        EXPECT_EQ(Preview(), PreviewOf("주문정정 (", PriceAt(RowOf(end))));
        Release(end);
        ASSERT_THAT(sent, SizeIs(1));
        // The action tells an amendment from a new order, which the price alone would not.
        EXPECT_EQ(sent[0].action, static_cast<int>(OrderAction::OrderPrice));
        EXPECT_EQ(sent[0].price, PriceAt(RowOf(end)));
    }
    ExpectOnlyTheOrderActed(toolStart);
}

TEST_P(OrderGestures, ReleaseAwayFromTheAreaOfTheOrderSendsNothing) {
    Add("1", OrderKind::Pending, 150);
    const CPoint inOtherArea = Area(0).Origin() + CPoint(300, 40);
    // Another area, a point outside and one with negative coordinates. The dragged line sends
    // nothing and so stays where it was, which lets the next pass take it again at row 150.
    for (const CPoint end : {inOtherArea, kOutside, CPoint(-50, -50)}) {
        Drag(Mark(150), end);
        panel.SetChartOrdPosStart(1);
        Hover(Plot(100));
        Press(Plot(100));
        Pull(end);
        Release(end);
        // Letting go in the wrong place ends the placement; it does not wait for another try.
        EXPECT_EQ(panel.ordPosStart, 0);
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderGestures, ToolsAndOrdersTakeTurns) {
    // A tool half placed gives way to the order, and takes no click of it.
    for (const Type type : {Type::TrendLine, Type::HorizontalLine}) {
        panel.SetDrawingToolType(type);
        Press(Plot(40));
        Pull(Plot(70));
        // The trend line is left with the button down and the horizontal line is released, so the
        // order interrupts the placing of a tool in two different states.
        if (type == Type::HorizontalLine)
            Release(Plot(70));
        Hover(Plot(75));
        // What must remain once the unfinished tool is dropped. With the trend line of the fixture
        // and one still being made the count is 2, so 1 is expected; a tool that is already
        // complete is kept.
        const int tools = Area(1).toolCount - (Area(1).toolBeingCreated ? 1 : 0);
        panel.SetChartOrdPosStart(1);
        EXPECT_EQ(Area(1).toolCount, tools);
        Hover(Plot(90));
        Click(Plot(90));
        EXPECT_EQ(Area(1).toolCount, tools);
        panel.SetDrawingToolType(Type::Select);
    }
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[1].price, PriceAt(90));

    // A tool chosen while an order is in the hand ends the order: nothing is sent.
    sent.clear();
    Add("1", OrderKind::Pending, 150);
    Press(Mark(150));
    Pull(Plot(100));
    // Choosing a tool in the middle of the drag cancels it, so the release at a valid row sends
    // nothing. Below, the same is tried on a placement that has been aimed but not pressed.
    panel.SetDrawingToolType(Type::TrendLine);
    Release(Plot(100));
    panel.SetDrawingToolType(Type::Select);
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    panel.SetDrawingToolType(Type::VerticalLine);
    Click(Plot(100));
    EXPECT_EQ(panel.ordPosStart, 0);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderGestures, OtherButtonCallsTheNewOrderOff) {
    Settings().crossHairOnDrag = 1;
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    // The right button comes alone here, with the left one up. The release and the full click that
    // follow find no placement to complete.
    Press(Plot(100), MK_RBUTTON);
    EXPECT_EQ(panel.ordPosStart, 0);
    Release(Plot(100));
    Click(Plot(100));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderGestures, GestureCutShortSendsNothing) {
    // Brings the same bars and tick back, so the price at row 100 can be the same as before. A
    // stale aim would then look valid, which is why the reload is one of the cuts.
    const auto reload = [&] {
        panel.ClearData();
        Feed(panel, DailyBars(300));
        panel.SetTickSize(0, 0.05);
        Redraw();
    };
    // Prices that went and came back leave no aim behind: only a move aims again.
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    reload();
    Click(Plot(100));
    EXPECT_THAT(sent, IsEmpty());
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    Click(Plot(100));
    // The control case: after the same reload, a new start and a new move do send an order. The
    // silence above is therefore due to the lost aim and not to a chart that can no longer place
    // one.
    ASSERT_THAT(sent, SizeIs(1));

    sent.clear();
    // The last cut takes the price area away.
    const CPoint end = Plot(100);
    const std::function<void()> cuts[] = {
        [&] { Hover(end); },  // the release went to another window
        [&] { Press(end, MK_LBUTTON | MK_RBUTTON); },
        [&] { panel.DeleteOrderInfoAll(); },
        [&] { panel.DelOrdInfo("1"); },
        [&] { panel.SetCurFXAcctNo("78"); },
        [&] { panel.ClearData(); },
        reload,
        [&] { ShowBars(); },
    };
    for (const auto& cut : cuts) {
        panel.DeleteOrderInfoAll();
        // One cut switches to account 78, and the line would not be shown under it. The account is
        // put back before each new line is added.
        panel.SetCurFXAcctNo("77");
        Add("1", OrderKind::Pending, 150);
        Press(Mark(150));
        Pull(end);
        cut();
        Release(end);
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderGestures, LineThatIsNotDrawnIsNeverHitDescribedOrSent) {
    // Each entry takes 0 to hide the line and 1 to show it again: by a setting, by the kind of
    // order, by the account and by the symbol of the chart.
    const std::function<void(int)> hides[] = {
        [&](int on) { Settings().priceOverIndices = on; },
        [&](int on) { panel.ordInfoList.SetShowEntry(on); },
        [&](int on) { panel.SetCurFXAcctNo(on ? "77" : "78"); },
        [&](int on) { Prices().symbolCode = on ? "A001" : "B002"; },
    };
    // Reads the colour on the window at the line's mark. It is checked before the line is hidden
    // and after, so the silence of the mouse is compared with what is really drawn.
    const auto markColour = [&] { return host.Pixel(InWindow(Mark(150)).x, InWindow(Mark(150)).y); };
    for (const auto& [kind, colour] : {std::pair(OrderKind::Pending, RGB(0, 255, 0)), {OrderKind::Exit, kMagenta}}) {
        panel.DeleteOrderInfoAll();
        Add("1", kind, 150);
        for (const auto& hide : hides) {
            ASSERT_EQ(markColour(), colour);
            hide(0);
            Redraw();
            EXPECT_NE(markColour(), colour);
            Hover(Mark(150));
            EXPECT_EQ(panel.ordPosStarted, 0);
            EXPECT_NE(Shown(), Cursor::NewRow);
            // The tooltip is asked for directly at the row of the line, so it must find the line
            // hidden by itself, without help from the mouse handling.
            EXPECT_THAT(ToUtf8(Area(1).GetOrdPosToolTip(0, 0, 150)), IsEmpty());
            Drag(Mark(150), Plot(100));
            Click(Mark(150));
            panel.FormDblClick();
            Release(Mark(150));
            hide(1);
            Redraw();
        }
    }
    EXPECT_THAT(sent, IsEmpty());
    // Shown again, the same line is taken.
    Drag(Mark(150), Plot(100));
    // The line used here is the exit order left from the last pass. Its drag shows that hiding it
    // four times has not made it unusable.
    EXPECT_THAT(sent, SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Panel, OrderGestures, kPanelCorners, CornerName);

}  // namespace
}  // namespace vela::test
