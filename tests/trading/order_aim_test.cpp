// An order goes out only on the release of its own press, at the price that the preview on the window shows then,
// for the symbol that priced it, and once.
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/number_format.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "tests/trading/orders_fixture.h"

namespace vela::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Fixture for the aiming tests. Several tests walk through a table of scale changes or scales on
// one panel, so Reset has to bring the view back between passes; a change left in place would add
// to the next one.
class OrderAim : public Orders {
public:
    // The base Orders is constructed first, so the panel can be asked here. The count is taken
    // before a test has zoomed, which makes it the value that Reset can go back to.
    OrderAim() : dataSize(panel.GetDataSize()) {}

    // The view and the scale as they were, and no orders.
    void Reset() {
        // Log, inversion, percent scale, fixed range, bounds, zoom and scroll are undone here. The
        // bars themselves are not: a high raised by a trade stays, and the order of ScaleChanges
        // depends on that.
        panel.SetLogY(0, 0);
        panel.SetInvertY(0, 0);
        Settings().percentScale = 0;
        panel.SetPriceMinMax(0, 0, 0);
        panel.SetBounds(GetParam().x, GetParam().y, 800, 600);
        panel.ResizeChart();
        panel.SetDataSize(dataSize);
        panel.MoveToLastIndex();
        panel.DeleteOrderInfoAll();
        Redraw();
    }

    // Gives the last drawn text that starts with the label of a new order or of an amendment, or
    // null when neither is on the window. The result points at the entry instead of copying it, so
    // take what you need from it before the texts are drawn anew.
    const DrawnText* PreviewText() {
        const DrawnText* shown = nullptr;
        for (const DrawnText& text : host.DrawnTexts())
            if (const std::string utf8 = ToUtf8(text.text.c_str());
                utf8.starts_with("신규주문 (") || utf8.starts_with("주문정정 ("))
                shown = &text;
        return shown;
    }
    // After a redraw, a new order placed by a click on the plot at `row`: the preview that showed there.
    std::string PlaceAt(int row) {
        // Callers change bars, tick or label style just before, so the scale is drawn again before
        // the mouse aims. The preview is copied before the click, because the click ends the
        // placement that shows it.
        Redraw();
        panel.SetChartOrdPosStart(1);
        Hover(Plot(row));
        const std::string shown = Preview();
        Click(Plot(row));
        return shown;
    }
    void Use(const Scale& scale) {
        scale.apply(panel);
        Redraw();
    }
    // The price area's scale in force; its price chart is its first index.
    SChart& PriceArea() {
        // scaleMin and scaleMax belong to the area, while its price charts may each have a range
        // of their own. Recalling index 0 first makes the two fields hold the range of the first
        // chart, whichever index was used last.
        Area(1).RecallMinMax(0);
        return Area(1);
    }

    int dataSize;
};

// What changes the scale between a move and the release, each as a host does it.
std::vector<std::pair<const char*, std::function<void(OrderAim&)>>> ScaleChanges() {
    // Each change has to move the price under a fixed point, since the tests expect a different
    // preview afterwards. The lambdas capture nothing and get the running test as argument, so one
    // table serves several tests.
    return {
        {"zoom in",
         [](OrderAim& t) {
             for (int step = 0; step < 4; ++step)
                 t.panel.Grow();
         }},
        {"zoom out", [](OrderAim& t) { t.panel.Shrink(); }},
        {"scroll",
         [](OrderAim& t) {
             t.panel.SetScrollPos(t.panel.GetStartIndex() - 120);
             t.panel.Draw();
         }},
        {"resize",
         [](OrderAim& t) {
             // The corner stays where it is and only the size shrinks, from 800 by 600 to 760 by
             // 560. The window point chosen before the change can therefore still be used for the
             // release.
             t.panel.SetBounds(t.panel.bounds.x, t.panel.bounds.y, 760, 560);
             t.panel.ResizeChart();
             t.panel.Draw();
         }},
        {"fixed range",
         [](OrderAim& t) { t.panel.SetPriceMinMax(2, t.Prices().low.Last() * 0.7, t.Prices().high.Last() * 1.2); }},
        {"inverted",
         [](OrderAim& t) {
             t.panel.SetInvertY(0, 1);
             t.panel.Draw();
         }},
        {"log",
         [](OrderAim& t) {
             t.panel.SetLogY(0, 1);
             t.panel.Draw();
         }},
        // Last, as the bar keeps its high.
        {"new high",
         [](OrderAim& t) {
             // The trade lies 30% above the top of the scale, so the range has to grow: with a top
             // of 10000 it is at 13000. The top is read when the change is applied, so a second
             // pass again goes beyond the high that the first one left.
             t.TradeAt(t.PriceArea().scaleMax * 1.3);
             t.Redraw();
         }},
    };
}

// Eight changes, each made once with the button already down and once before the press, give
// sixteen gestures. The mouse does not move after the first hover, so a price kept from that move
// would differ from the label at the release.
TEST_P(OrderAim, ARedrawBetweenMoveAndReleasePricesThePreviewAgain) {
    for (const auto& [change, apply] : ScaleChanges()) {
        for (const bool pressedFirst : {true, false}) {
            sent.clear();
            panel.ResizeChart();
            panel.SetChartOrdPosStart(1);
            // The point is fixed before the change. Asking Plot again afterwards could follow a
            // moved area and would no longer be the same place on the window.
            const CPoint at = Plot(100);
            Hover(at);
            const std::string before = Preview();
            // Without a preview at the start, the comparison after the change would prove nothing.
            ASSERT_FALSE(before.empty()) << change;
            if (pressedFirst)
                Press(at);
            apply(*this);
            EXPECT_NE(Preview(), before) << change << ": the preview follows the scale";
            // Hover, change the view, click without moving: the price is the one shown now.
            if (!pressedFirst)
                Press(at);
            // Read as late as possible, after both the change and the press, because this is the
            // text the trader sees when letting go.
            const std::string shown = Preview();
            Release(at);
            ASSERT_THAT(sent, SizeIs(1)) << change;
            EXPECT_EQ(shown, PreviewOf("신규주문 (", sent[0].price)) << change;
            Reset();
        }
    }
}

// The same rule for an existing line: it is taken at row 150, carried to row 100, and the scale
// changes while it is in the hand. The release comes at the unchanged point, so the new price can
// come only from the redraw.
TEST_P(OrderAim, ADraggedLineIsAmendedToThePriceShownAfterARedraw) {
    for (const auto& [change, apply] : ScaleChanges()) {
        sent.clear();
        panel.ResizeChart();
        Redraw();
        Add("1", OrderKind::Pending, 150);
        Press(Mark(150));
        const CPoint at = Plot(100);
        Pull(at);
        const std::string before = Preview();
        apply(*this);
        const std::string shown = Preview();
        EXPECT_NE(shown, before) << change;
        Release(at);
        ASSERT_THAT(sent, SizeIs(1)) << change;
        EXPECT_EQ(shown, PreviewOf("주문정정 (", sent[0].price)) << change;
        Reset();
    }
}

// A redraw that leaves no preview at the mouse leaves nothing to send.
TEST_P(OrderAim, NoPreviewNoOrder) {
    // The price area shrinks from under the mouse, and the MACD's takes its place.
    panel.SetChartOrdPosStart(1);
    // Five rows above the bottom of the price area, so that a lower panel moves the boundary past
    // this point. The chart number checked below confirms that the mouse then lies over area 2.
    const CPoint at = Plot(Area(1).height - 5);
    Hover(at);
    Press(at);
    ASSERT_THAT(Preview(), Not(IsEmpty()));
    panel.SetBounds(panel.bounds.x, panel.bounds.y, 800, 450);
    panel.ResizeChart();
    panel.Draw();
    ASSERT_EQ(panel.GetChartNo(InWindow(at).x, InWindow(at).y), 2);
    EXPECT_THAT(Preview(), IsEmpty());
    Release(at);
    EXPECT_THAT(sent, IsEmpty());
    // The release ends the placement even though it had nothing to send, so a later click cannot
    // place an order by surprise.
    EXPECT_EQ(panel.ordPosStart, 0);

    // Released where no move led.
    panel.SetBounds(panel.bounds.x, panel.bounds.y, 800, 600);
    panel.ResizeChart();
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    Press(Plot(100));
    // The last move aimed at row 100. The release at row 130 has no preview of its own, and the
    // price of row 100 must not be sent in its stead.
    Release(Plot(130));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderAim, AReleaseWithoutItsPressSendsNothing) {
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    // This stray release sends nothing and leaves the placement on: the gesture further down
    // places its order without another start.
    Release(Plot(100));
    EXPECT_THAT(sent, IsEmpty());

    // A host that places again at once, and forwards a double click as down, up, double click, up.
    host.Reply(WM_CHART_ORDER_POSITION, [this](const HostMessage& message) {
        // wParam carries the address of the record, so the record is copied while the message is
        // being handled. The reply then starts the next placement from inside the send; the panel
        // must not clear ordPosStart after the message returns, which the last check of this test
        // would show.
        sent.push_back(*reinterpret_cast<const tagOrderLinePos*>(message.wParam));
        panel.SetChartOrdPosStart(1);
        return LRESULT{0};
    });
    Hover(Plot(100));
    Press(Plot(100));
    Release(Plot(100));
    // The placement is on again by now and the mouse still lies on row 100, but the release that
    // follows has no press of its own. The count therefore stays at one.
    panel.FormDblClick();
    Release(Plot(100));
    EXPECT_THAT(sent, SizeIs(1));
    EXPECT_EQ(panel.ordPosStart, 1);
}

// The host may also call the area's handlers and SendOrdInfoPos itself: they follow the same rule.
TEST_P(OrderAim, EveryCallerSendsOnlyWhatThePreviewShowsAndOnce) {
    // SendOrdInfoPos without a press, then in the middle of a gesture, and the release after it.
    panel.SetChartOrdPosStart(1);
    Hover(Plot(100));
    // A preview is showing, yet without a press the direct call sends nothing. During the press
    // the same call does send, and that uses the gesture up: the release after it adds no second
    // order.
    panel.SendOrdInfoPos(1);
    EXPECT_THAT(sent, IsEmpty());
    Press(Plot(100));
    const std::string shown = Preview();
    panel.SendOrdInfoPos(1);
    Release(Plot(100));
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(shown, PreviewOf("신규주문 (", sent[0].price));

    // The area's own handlers, in the area's points.
    sent.clear();
    SChart& area = Area(1);
    panel.SetChartOrdPosStart(1);
    // The sequence is out of order on purpose: a release before the move, then a press at row 100
    // let go at row 120. Neither release matches both a press and the last aimed point.
    area.MouseUp(0, 300, 100);
    area.MouseMove(0, 300, 100);
    area.MouseDown(MK_LBUTTON, 300, 100);
    area.MouseUp(0, 300, 120);
    EXPECT_THAT(sent, IsEmpty()) << "released where no move led";
    panel.SetChartOrdPosStart(1);
    area.MouseMove(0, 300, 100);
    area.MouseDown(MK_LBUTTON, 300, 100);
    area.MouseUp(0, 300, 100);
    // The second release repeats the first at the same point and must find the gesture already
    // finished.
    area.MouseUp(0, 300, 100);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].price, PriceAt(100));
}

// Covers a range of no height and one turned upside down: with a close of 10000 they are 10000 to
// 10000 and 10100 to 9900. Neither can turn a row into a price, so there is no preview, and
// neither a click nor a dragged line sends an order.
TEST_P(OrderAim, AScaleWithoutSpanAimsNothing) {
    const double price = Prices().close.Last();
    for (const auto& [min, max] : {std::pair(price, price), {price + 100, price - 100}}) {
        panel.SetPriceMinMax(2, min, max);
        panel.SetChartOrdPosStart(1);
        for (const int row : {20, 100, 150}) {
            Hover(Plot(row));
            EXPECT_THAT(Preview(), IsEmpty()) << min << " " << max;
        }
        Click(Plot(100));
        Add("1", OrderKind::Pending, 150);
        Drag(Mark(150), Plot(100));
        panel.DeleteOrderInfoAll();
    }
    EXPECT_THAT(sent, IsEmpty());
}

// The area of the second symbol prices the order, and the record must name that symbol and not the
// first one.
TEST_P(OrderAim, ANewOrderCarriesTheSymbolThatPricedIt) {
    SChart& area = AddSecondSymbol();
    const CPoint at = area.Origin() + CPoint(300, area.height / 2);
    panel.SetChartOrdPosStart(1);
    Hover(at);
    Click(at);
    ASSERT_THAT(sent, SizeIs(1));
    area.RecallMinMax(0);
    tagOrderLinePos expected{};
    // Rounds to the tick of 0.05 by counting twentieths: 10003.37 times 20 is 200067.4, which
    // rounds to 200067 and gives 10003.35. The range is recalled just before, as GetPos2Y is
    // handed the area's two fields.
    expected.price = std::round(area.GetPos2Y(area.height / 2, area.scaleMin, area.scaleMax) * 20) / 20;
    // The side is taken over from the order sent, so this test does not judge it. The comparison
    // of the whole record still demands zero in the fields that are not set here.
    expected.buy = sent[0].buy;
    std::strcpy(expected.symbolCode, "B002");
    EXPECT_EQ(std::memcmp(&sent[0], &expected, sizeof expected), 0) << sent[0].price << " " << expected.price;
    EXPECT_GT(sent[0].price, Prices().high.Last() * 1.5) << "priced on its own scale";
}

// The bars are moved to a level where the step is larger than the tick that was set: 10000 becomes
// 122000 and 10100 becomes 122700. Tick 1 is set, but GetTickSize must answer at least 100 there,
// so 122300 could pass and 122350 could not.
TEST_P(OrderAim, PricesLieOnTheStepThatAppliesThere) {
    std::vector<Bar> bars = DailyBars(300);
    for (Bar& bar : bars)
        for (double* price : {&bar.open, &bar.high, &bar.low, &bar.close})
            *price = 122000 + (*price - 10000) * 7;
    panel.ClearData();
    Feed(panel, bars);
    panel.SetTickSize(0, 1);
    const std::string shown = PlaceAt(100);
    Add("1", OrderKind::Pending, 150);
    Drag(Mark(150), Plot(110));
    // The first order is the new one, the second the amendment of the dragged line. Both ways of
    // pricing go through the same check.
    ASSERT_THAT(sent, SizeIs(2));
    for (const tagOrderLinePos& order : sent) {
        const double step = GetTickSize(order.price, 1);
        EXPECT_GE(step, 100);
        EXPECT_EQ(std::fmod(order.price, step), 0) << order.price;
    }
    EXPECT_EQ(shown, PreviewOf("신규주문 (", sent[0].price));

    // A tick that is no step aims nothing rather than send a price that its label rounds.
    sent.clear();
    // The value is written straight into the price data. NaN needs its own case because it
    // compares false with every number, so a test for zero or less does not catch it.
    for (const double tick : {-0.05, std::nan("")}) {
        Prices().tickSize = tick;
        EXPECT_THAT(PlaceAt(100), IsEmpty());
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderAim, AFractionSymbolLabelsItsPreviewAsItsAxisDoes) {
    panel.SetUse128Scale(0, 1);
    const std::string shown = PlaceAt(100);
    ASSERT_THAT(sent, SizeIs(1));
    // The expected text is built with the fraction formatter itself, applied to the price that was
    // sent, so label and order are tied together in this style as well.
    EXPECT_EQ(shown, "신규주문 (" + ToUtf8(GetFmt128ScalePriceStyle(sent[0].price)) + ")");
}

// Each row either shows its label whole inside the plot and sends a price on the scale shown, or shows and sends
// nothing.
TEST_P(OrderAim, EveryRowAimsWithinTheScaleOrNotAtAll) {
    for (const Scale& scale : kScales) {
        Use(scale);
        const CRect plot = Area(1).PlotClip();
        int aimed = 0;
        // Steps by one row near the top and bottom edges, where a label could be cut, and by nine
        // between them. With a height of 300 it visits 0 to 20, then 29, 38 and so on to 281, then
        // each row to 300. The last one, equal to the height, is already past the area.
        for (int row = 0; row <= Area(1).height; row += row < 20 || row > Area(1).height - 20 ? 1 : 9) {
            sent.clear();
            panel.SetChartOrdPosStart(1);
            Hover(Plot(row));
            const DrawnText* label = PreviewText();
            Click(Plot(row));
            EXPECT_EQ(sent.size(), label ? 1U : 0U) << scale.name << " row " << row;
            if (!label || sent.empty())
                continue;
            ++aimed;
            // Drawn boxes are in window points and the plot is in panel points, so the panel's
            // corner is subtracted: with the panel at x 30, a left edge of 130 becomes 100.
            const CRect inPanel = label->box.Moved(CPoint() - InWindow({}));
            EXPECT_EQ(label->shown, label->box) << scale.name << " row " << row << ": cut";
            EXPECT_TRUE(inPanel.left >= plot.left && inPanel.right <= plot.right && inPanel.top >= plot.top &&
                        inPanel.bottom <= plot.bottom)
                << scale.name << " row " << row;
            const SChart& area = PriceArea();
            EXPECT_GE(sent[0].price, area.scaleMin) << scale.name << " row " << row;
            EXPECT_LE(sent[0].price, area.scaleMax) << scale.name << " row " << row;
        }
        // Rows that aim nothing are allowed, so a minimum is needed; otherwise a panel that never
        // showed a preview would pass.
        EXPECT_GT(aimed, 25) << scale.name;
        Reset();
    }
}

// Where a tick is finer than a row, the price of a row is one that is drawn on that row.
TEST_P(OrderAim, ALineDraggedToARowComesBackOnIt) {
    for (const Scale& scale : kScales) {
        Use(scale);
        // The rows run 30, 43 and so on through 147 and 160. They miss 150, where the line starts,
        // so each drag really moves it.
        for (int row = 30; row < Area(1).height - 10; row += 13) {
            sent.clear();
            panel.DeleteOrderInfoAll();
            Add("1", OrderKind::Pending, 150);
            Drag(Mark(150), Plot(row));
            ASSERT_THAT(sent, SizeIs(1)) << scale.name << " row " << row;
            const SChart& area = PriceArea();
            // Row to price, price to tick, and back to a row must end where it began. Rounding
            // shifts the price by half a tick at most, which is too little to leave the row when
            // ticks are finer than rows.
            EXPECT_EQ(area.GetYPos(sent[0].price, area.scaleMin, area.scaleMax), row) << scale.name;
        }
        Reset();
    }
}

TEST_P(OrderAim, ADragCutShortKeepsTheMouseToItsRelease) {
    // With this setting a plain drag shows the cross hair, so its absence below tells that the
    // rest of the cut drag was not taken for one.
    Settings().crossHairOnDrag = 1;
    const CPoint closeButton = Area(2).closeButtonRect.TopLeft() + CPoint(5, 5);
    const std::function<void()> cuts[] = {
        [&] { panel.DelOrdInfo("1"); },
        [&] { panel.SetOrdInfoShow(0); },
        [&] { panel.ClearData(); },
        [&] { panel.SetChartOrdPosStart(0); },
    };
    for (const auto& cut : cuts) {
        // The cuts of earlier passes may have emptied the chart or hidden the lines, so bars and
        // lines are brought back before the next order is added.
        Feed(panel, DailyBars(300));
        panel.SetOrdInfoShow(1);
        Redraw();
        Add("1", OrderKind::Pending, 150);
        Press(Mark(150));
        Pull(Plot(100));
        cut();
        Pull(Area(0).Origin() + CPoint(300, 40));
        EXPECT_EQ(panel.crossHairActive, 0);
        // The order is gone, but the button is still down. Capture has to last until the release;
        // otherwise the close button under the mouse would get a release that belongs to the drag.
        EXPECT_TRUE(IsCaptured());
        Pull(closeButton);
        Release(closeButton);
        EXPECT_EQ(panel.chartCount, 3) << "the close button took the release";
        EXPECT_FALSE(IsCaptured());
        panel.DeleteOrderInfoAll();
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderAim, AnotherButtonCallsTheGestureOffAndStartsNothing) {
    Settings().crossHairOnDrag = 1;
    Add("1", OrderKind::Pending, 150);
    const BarRange view = panel.VisibleBars();
    Press(Mark(150));
    Pull(Plot(100));
    // The left button stays down while the right one joins it. That ends the drag, and the move
    // and release that follow must neither send an order nor scroll, which the saved view shows at
    // the end.
    Press(Plot(100), MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(panel.crossHairActive, 0);
    Pull(Plot(40));
    Release(Plot(40));

    // During a placement, with the left button held or not.
    for (const auto& [leftFirst, other] :
         {std::pair(true, MK_LBUTTON | MK_RBUTTON), {false, MK_RBUTTON}, {false, MK_MBUTTON}}) {
        panel.SetChartOrdPosStart(1);
        Hover(Plot(100));
        if (leftFirst)
            Press(Plot(100));
        Press(Plot(100), other);
        EXPECT_EQ(panel.ordPosStart, 0) << other;
        // One release for each button that may be down, then a full click. The placement was
        // called off by the other button, so none of the three sends.
        Release(Plot(100));
        Release(Plot(100));
        Click(Plot(100));
    }
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(panel.VisibleBars(), view);
    EXPECT_THAT(host.GetDesktop().Asked().forms, IsEmpty());
}

TEST_P(OrderAim, NothingElseSeesTheMouseDuringAnOrderGesture) {
    Settings().crossHairAlways = 1;
    panel.ordInfoList.SetShowAvgPrice(0);
    // Points where the mouse would normally mean something else: another area, the boundary above
    // the price area, the left edge of the price area and a place outside the panel.
    const CPoint elsewhere[] = {
        Area(0).Origin() + CPoint(300, 40), {300, Area(1).y}, Area(1).Origin() + CPoint(5, 80), kOutside};
    const std::function<void()> gestures[] = {
        [&] {
            panel.SetChartOrdPosStart(1);
            Hover(Plot(100));
            Press(Plot(100));
        },
        [&] { Press(Mark(150)); },
    };
    Add("1", OrderKind::Pending, 150);
    for (const auto& begin : gestures) {
        begin();
        // Empties the notices that the start of the gesture caused, so that the checks in the loop
        // see those of the moves alone.
        TakeNotices();
        for (const CPoint at : elsewhere) {
            const CPoint crossHair = panel.crossHairPoint;
            Pull(at);
            EXPECT_TRUE(IsCaptured()) << at.x << "," << at.y;
            EXPECT_EQ(panel.crossHairPoint, crossHair) << at.x << "," << at.y;
            EXPECT_THAT(TakeNotices({WM_CHART_TOOLTIP}), IsEmpty()) << at.x << "," << at.y;
        }
        // Letting go outside the panel ends the gesture without an order and leaves the line in
        // place for the next one.
        Release(kOutside);
    }
    EXPECT_THAT(sent, IsEmpty());
}

// The press takes the boundary above the price area. Starting a placement must drop it at once;
// otherwise the pull of 40 rows at the end would still change the height.
TEST_P(OrderAim, StartingAPlacementEndsADragOfABoundary) {
    Settings().resizeByDrag = 1;
    const int height = Area(1).height;
    Press({300, Area(1).y});
    ASSERT_EQ(panel.boundaryDrag, 1);
    panel.SetChartOrdPosStart(1);
    EXPECT_EQ(panel.boundaryDrag, 0);
    Hover(Plot(100));
    Click(Plot(100));
    EXPECT_THAT(sent, SizeIs(1));
    Pull({300, Area(1).y + 40});
    Release({300, Area(1).y + 40});
    EXPECT_EQ(Area(1).height, height);
}

// Two price charts share one area, the second at three times the level of the first. Its line must
// be found, dragged and priced on its own range, so the tests recall that index before each use of
// scaleMin and scaleMax.
TEST_P(OrderAim, EachPriceChartOfAnAreaHasItsOwnLines) {
    std::vector<Bar> other = DailyBars(300, 7);
    for (Bar& bar : other)
        for (double* price : {&bar.open, &bar.high, &bar.low, &bar.close})
            *price *= 3;
    const int symbolID = AddSymbol(other, 1);
    panel.SetSymbolCode(symbolID, "B002");
    panel.SetTickSize(symbolID, 0.05);
    Redraw();
    SChart& area = Area(1);
    const int second = area.indexCount - 1;
    ASSERT_EQ(area.indices[second]->GetCurPriceData()->symbolCode, "B002");
    area.RecallMinMax(second);
    const double itsPrice = std::round(area.GetPos2Y(120, area.scaleMin, area.scaleMax) * 20) / 20;
    panel.SetOrdInfo("7", "B002", 1, "매도"_kr, itsPrice, 0.0, "77", 0, 0, 0, "", "");
    Redraw();
    ASSERT_EQ(area.ContainedOrdInfoNo(area.PlotRight() - 10, 120), 0);

    // A placement is on when the mouse reaches the line, and still the press takes the line: the
    // order sent carries number 7 and not a new order.
    panel.SetChartOrdPosStart(1);
    Hover(Mark(120));
    Drag(Mark(120), Plot(90));
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_STREQ(sent[0].orderNo, "7");
    EXPECT_STREQ(sent[0].symbolCode, "B002");
    area.RecallMinMax(second);
    EXPECT_EQ(area.GetYPos(sent[0].price, area.scaleMin, area.scaleMax), 90) << "on its own scale";
}

// Runs the whole suite once for each panel corner. GetParam supplies the corner that Reset uses,
// so a mix-up of panel and window points shows where the corner is not at zero.
INSTANTIATE_TEST_SUITE_P(Panel, OrderAim, kPanelCorners, CornerName);

}  // namespace
}  // namespace vela::test
