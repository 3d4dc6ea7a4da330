// The preview is priced on the picture that the window shows, and whatever it shows is what a release sends.
#include <veladraw/messages.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/trading/orders_fixture.h"

namespace vela::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class OrderPicture : public Orders {
public:
    // The value that the price area would show at the point if it were drawn now.
    double FreshValueAt(CPoint at) {
        SChart& area = Area(1);
        area.SetMinMax(0);
        return area.GetPos2Y(at.y - area.y, area.scaleMin, area.scaleMax);
    }
    // The bars fed anew into a panel of 800 by 600 at the corner of the case, with no orders and nothing sent.
    void StartAgain(const std::vector<Bar>& bars) {
        sent.clear();
        panel.ClearData();
        Feed(panel, bars);
        Prices().tickSize = 0.05;
        panel.SetBounds(GetParam().x, GetParam().y, 800, 600);
        panel.ResizeChart();
        panel.DeleteOrderInfoAll();
    }
    // A new order placed on every seventh row of the price area, each checked against its preview: the prices sent.
    std::vector<double> OrderOnEveryRow() {
        std::vector<double> prices;
        for (int row = 20; row < Area(1).height - 10; row += 7) {
            sent.clear();
            panel.SetChartOrdPosStart(1);
            Hover(Plot(row));
            const std::string shown = Preview();
            Click(Plot(row));
            EXPECT_EQ(sent.size(), shown.empty() ? 0U : 1U) << row;
            if (sent.size() != 1)
                continue;
            EXPECT_EQ(PreviewOf("신규주문 (", sent[0].price), shown) << row;
            prices.push_back(sent[0].price);
        }
        return prices;
    }
    // The symbol whose prices a new order would carry at that point now, "" where none.
    std::string SymbolAt(CPoint at) {
        const int chartNo = At(&SPanel::GetChartNo, at);
        if (chartNo < 0)
            return "";
        const SPriceData* data = Area(chartNo).GetCurPriceData(Area(chartNo).leftLabelIndex);
        return data ? std::string(data->symbolCode.View()) : "";
    }
};

// What a host may do between two draws, each without a Draw of its own.
std::vector<std::pair<const char*, std::function<void(OrderPicture&)>>> ChangesWithoutDraw() {
    return {
        {"a new high and its Calc",
         [](OrderPicture& t) {
             t.TradeAt(t.Area(1).scaleMax * 1.3);
             t.panel.Calc();
         }},
        {"older bars and Calc",
         [](OrderPicture& t) {
             t.panel.SetDataSize(400);
             for (const Bar& bar : DailyBars(60, 3)) {
                 t.panel.InsertData(0, static_cast<int>(PriceField::DateTime), bar.key - 20000000);
                 for (const auto& [field, value] : {std::pair(PriceField::Open, bar.open),
                                                    {PriceField::High, bar.high * 2},
                                                    {PriceField::Low, bar.low},
                                                    {PriceField::Close, bar.close}})
                     t.panel.InsertData(0, static_cast<int>(field), value);
             }
             t.panel.InsertDataEnd(0);
             t.panel.Calc();
         }},
        {"SetBounds and ResizeChart",
         [](OrderPicture& t) {
             t.panel.SetBounds(t.panel.bounds.x, t.panel.bounds.y, 760, 520);
             t.panel.ResizeChart();
         }},
    };
}

TEST_P(OrderPicture, TheScalesLastDrawnPriceThePreviewUntilTheNextDraw) {
    const std::vector<Bar> bars = DailyBars(300);
    for (const auto& [change, apply] : ChangesWithoutDraw()) {
        for (const bool held : {false, true}) {
            StartAgain(bars);
            Redraw();
            const CPoint at = Plot(150);
            const double drawn = FreshValueAt(at);
            if (held) {
                Add("1", OrderKind::Pending, 60);
                Press(Mark(60));
            } else {
                panel.SetChartOrdPosStart(1);
                Hover(at);
                Press(at);
            }
            Pull(at);
            const std::string before = Preview();
            ASSERT_THAT(before, Not(IsEmpty())) << change;

            apply(*this);
            ASSERT_GT(std::abs(FreshValueAt(at) - drawn), 1)
                << change << ": the next Draw would show another price there";
            // The host repaints, and the mouse moves on the same pixel.
            panel.Paint();
            Pull(at);
            EXPECT_EQ(Preview(), before) << change << (held ? ", a line" : ", a new order");
            Release(at);
            ASSERT_THAT(sent, SizeIs(1)) << change;
            EXPECT_EQ(PreviewOf(held ? "주문정정 (" : "신규주문 (", sent[0].price), before) << change;
        }
    }
}

// The order lines are where the window shows them until the next Draw: a new order goes, with its preview, on the
// row where a fresh scale would put a line but the window shows none, and neither on the row of a line shown; a
// press on a mark shown takes its line, and one where no mark is shown takes none.
TEST_P(OrderPicture, OrderLinesStayWhereTheWindowShowsThemUntilTheNextDraw) {
    enum class Gesture {
        ReleaseOnLineShown,
        ReleaseWhereNoLineIsShown,
        PressOnMarkShown,
        PressWhereNoMarkIsShown,
        DoubleClickOnMarkShown,
        DoubleClickWhereNoMarkIsShown,
    };
    const std::vector<Bar> bars = DailyBars(300);
    for (const auto& [change, apply] : ChangesWithoutDraw()) {
        for (const Gesture gesture : {Gesture::ReleaseOnLineShown, Gesture::ReleaseWhereNoLineIsShown,
                                      Gesture::PressOnMarkShown, Gesture::PressWhereNoMarkIsShown,
                                      Gesture::DoubleClickOnMarkShown, Gesture::DoubleClickWhereNoMarkIsShown}) {
            const std::string when = std::string(change) + ", gesture " + std::to_string(static_cast<int>(gesture));
            // A failed assertion ends its case alone.
            [&, &apply = apply] {
                StartAgain(bars);
                // One line alone, its price's.
                const double price = PriceAt(60);
                panel.SetOrdInfo("1", "A001", 3, "매수"_kr, price, 0.0, "77", static_cast<int>(OrderKind::Pending), 0.0,
                                 0.0, "B", "가"_kr);
                const bool placing =
                    gesture == Gesture::ReleaseOnLineShown || gesture == Gesture::ReleaseWhereNoLineIsShown;
                if (placing)
                    panel.SetChartOrdPosStart(1);
                Redraw();
                const CPoint shown = Mark(60);
                ASSERT_EQ(Area(1).ContainedOrdInfoNo(shown.x - Area(1).x, 60), 0) << when;
                if (placing) {
                    Hover(Plot(150));
                    Press(Plot(150));
                    ASSERT_THAT(Preview(), Not(IsEmpty())) << when;
                }

                apply(*this);
                Area(1).SetMinMax(0);
                const int freshRow = Area(1).GetYPos(price, Area(1).scaleMin, Area(1).scaleMax);
                const CPoint fresh = Mark(freshRow);
                ASSERT_GT(std::abs(freshRow - 60), 3) << when << ": the next Draw would move the line";
                ASSERT_EQ(Area(1).ContainedOrdInfoNo(fresh.x - Area(1).x, freshRow), 0) << when;
                panel.Paint();

                switch (gesture) {
                    case Gesture::ReleaseOnLineShown:
                        Pull(shown);
                        EXPECT_THAT(Preview(), IsEmpty()) << when;
                        Release(shown);
                        EXPECT_THAT(sent, IsEmpty()) << when;
                        break;
                    case Gesture::ReleaseWhereNoLineIsShown: {
                        Pull(fresh);
                        const std::string placed = Preview();
                        EXPECT_THAT(placed, Not(IsEmpty())) << when;
                        Release(fresh);
                        ASSERT_THAT(sent, SizeIs(1)) << when;
                        EXPECT_EQ(PreviewOf("신규주문 (", sent[0].price), placed) << when;
                        break;
                    }
                    case Gesture::PressOnMarkShown: {
                        // The line is taken, and its amendment priced where the window shows the mouse.
                        Press(shown);
                        Pull(Plot(150));
                        const std::string amended = Preview();
                        EXPECT_THAT(amended, Not(IsEmpty())) << when;
                        Release(Plot(150));
                        ASSERT_THAT(sent, SizeIs(1)) << when;
                        EXPECT_STREQ(sent[0].orderNo, "1") << when;
                        EXPECT_EQ(PreviewOf("주문정정 (", sent[0].price), amended) << when;
                        break;
                    }
                    case Gesture::PressWhereNoMarkIsShown:
                        Press(fresh);
                        Pull(Plot(150));
                        EXPECT_THAT(Preview(), IsEmpty()) << when;
                        Release(Plot(150));
                        EXPECT_THAT(sent, IsEmpty()) << when;
                        break;
                    case Gesture::DoubleClickOnMarkShown:
                        Click(shown);
                        panel.FormDblClick();
                        ASSERT_THAT(sent, SizeIs(1)) << when;
                        EXPECT_STREQ(sent[0].orderNo, "1") << when;
                        EXPECT_EQ(sent[0].action, static_cast<int>(OrderAction::OrderPrice)) << when;
                        EXPECT_EQ(sent[0].price, price) << when;
                        break;
                    case Gesture::DoubleClickWhereNoMarkIsShown:
                        Click(fresh);
                        panel.FormDblClick();
                        EXPECT_THAT(sent, IsEmpty()) << when;
                        break;
                }
            }();
        }
    }
}

// A surface that grows is made anew, and holds no picture until the next Draw.
TEST_P(OrderPicture, ASurfaceMadeAnewShowsNoPreview) {
    panel.SetChartOrdPosStart(1);
    const CPoint at = Plot(150);
    Hover(at);
    Press(at);
    ASSERT_THAT(Preview(), Not(IsEmpty()));
    panel.SetBounds(panel.bounds.x, panel.bounds.y, 1000, 800);
    panel.Paint();
    Pull(at);
    EXPECT_THAT(Preview(), IsEmpty());
    Release(at);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_P(OrderPicture, ADrawPutsTheNewScalesInForce) {
    panel.SetChartOrdPosStart(1);
    const CPoint at = Plot(150);
    Hover(at);
    Press(at);
    const std::string before = Preview();
    TradeAt(Area(1).scaleMax * 1.3);
    panel.Calc();
    panel.Draw();
    const std::string after = Preview();
    EXPECT_NE(after, before);
    Release(at);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(PreviewOf("신규주문 (", sent[0].price), after);
}

// A layout change under the still mouse: the area of another symbol, or another area, comes under it.
TEST_P(OrderPicture, ANewOrderBelongsToTheAreaOfItsPress) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"MoveChart", [&] { panel.MoveChart(3, 1); }},
        {"DeleteChart", [&] { panel.DeleteChart(3); }},
        {"a resize", [&] { panel.SetBounds(panel.bounds.x, panel.bounds.y, 800, 900); }},
    };
    for (const auto& [change, apply] : changes) {
        sent.clear();
        SChart& second = AddSecondSymbol();
        const CPoint at = second.Origin() + CPoint(300, 32);
        panel.SetChartOrdPosStart(1);
        Hover(at);
        Press(at);
        ASSERT_EQ(SymbolAt(at), "B002") << change;
        ASSERT_THAT(Preview(), Not(IsEmpty())) << change;

        apply();
        panel.ResizeChart();
        panel.Draw();
        ASSERT_EQ(SymbolAt(at), "A001") << change;
        EXPECT_THAT(Preview(), IsEmpty()) << change;
        Pull(at);
        EXPECT_THAT(Preview(), IsEmpty()) << change;
        Release(at);
        EXPECT_THAT(sent, IsEmpty()) << change;
        EXPECT_EQ(panel.ordPosStart, 0) << change << ": called off";

        // The panel as it was: the second symbol's area goes.
        panel.SetBounds(panel.bounds.x, panel.bounds.y, 800, 600);
        while (panel.chartCount > 3)
            panel.DeleteChart(panel.chartCount - 1);
        for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo)
            if (SymbolAt(Area(chartNo).Origin() + CPoint(300, 50)) == "A001" && chartNo != 1)
                panel.MoveChart(chartNo, 1);
        panel.ResizeChart();
        Redraw();
        ASSERT_EQ(SymbolAt(Plot(100)), "A001");
    }

    // Moving the mouse into another area is no layout change, but the order stays the press's all the same.
    SChart& second = AddSecondSymbol();
    panel.SetChartOrdPosStart(1);
    Hover(second.Origin() + CPoint(300, 40));
    Press(second.Origin() + CPoint(300, 40));
    Pull(Plot(100));
    EXPECT_THAT(Preview(), IsEmpty());
    Release(Plot(100));
    EXPECT_THAT(sent, IsEmpty());
}

// An order line that comes under the pointer during the gesture takes the preview away, as the release there sends
// nothing.
TEST_P(OrderPicture, NoPreviewWhereTheReleaseSendsNothing) {
    const std::pair<const char*, std::function<void()>> appearances[] = {
        {"SetOrdInfoShow", [&] { panel.SetOrdInfoShow(1); }},
        {"SetCurFXAcctNo and Draw",
         [&] {
             panel.SetCurFXAcctNo("77");
             panel.Draw();
         }},
    };
    for (const auto& [appearance, apply] : appearances) {
        sent.clear();
        panel.DeleteOrderInfoAll();
        Add("1", OrderKind::Pending, 120);
        if (std::string(appearance) == "SetOrdInfoShow")
            panel.SetOrdInfoShow(0);
        else
            panel.SetCurFXAcctNo("88");
        Redraw();
        const CPoint at = Mark(120);
        panel.SetChartOrdPosStart(1);
        Hover(at);
        Press(at);
        ASSERT_THAT(Preview(), Not(IsEmpty())) << appearance << ": no line there yet";

        apply();
        EXPECT_THAT(Preview(), IsEmpty()) << appearance;
        Release(at);
        EXPECT_THAT(sent, IsEmpty()) << appearance;
        EXPECT_EQ(Area(1).ContainedOrdInfoNo(Mark(120).x - Area(1).x, 120), 0) << appearance << ": on the line";
    }

    // Nor is a preview shown on a line that is already there.
    panel.SetChartOrdPosStart(1);
    Hover(Mark(120));
    EXPECT_THAT(Preview(), IsEmpty());
}

// Where no preview can be seen, nothing goes.
TEST_P(OrderPicture, AHiddenWindowSendsNothing) {
    for (const bool changeScale : {false, true}) {
        sent.clear();
        panel.SetChartOrdPosStart(1);
        const CPoint at = Plot(150);
        Hover(at);
        Press(at);
        ASSERT_THAT(Preview(), Not(IsEmpty()));
        host.Window()->ShowWindow(SW_HIDE);
        if (changeScale)
            panel.SetPriceMinMax(2, Prices().low.Last() * 0.7, Prices().high.Last() * 1.2);
        Pull(at);
        Release(at);
        EXPECT_THAT(sent, IsEmpty()) << changeScale;
        host.Window()->ShowWindow(SW_SHOW);
        panel.SetPriceMinMax(0, 0, 0);
        panel.Paint();
    }

    // Shown again, it sends what it shows.
    panel.SetChartOrdPosStart(1);
    Hover(Plot(150));
    Press(Plot(150));
    const std::string shown = Preview();
    Release(Plot(150));
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(PreviewOf("신규주문 (", sent[0].price), shown);
}

// A spread is quoted at 0 and below; a share never is.
TEST_P(OrderPicture, OrdersAimAtAndBelowZeroOnlyWhereTheSymbolsPricesLie) {
    std::vector<double> closes;
    for (int bar = 0; bar < 300; ++bar)
        closes.push_back(std::round((0.2 + 1.2 * std::sin(bar / 17.0)) * 20) / 20);
    panel.ClearData();
    Feed(panel, BarsOfCloses(closes));
    Prices().tickSize = 0.05;
    Redraw();
    ASSERT_LT(Area(1).scaleMin, -0.5);

    const std::vector<double> spread = OrderOnEveryRow();
    EXPECT_GT(std::ranges::count_if(spread, [](double price) { return price <= 0.0; }), 10);

    // A share on a scale that the host set to reach below 0.
    panel.ClearData();
    Feed(panel, DailyBars(300));
    Prices().tickSize = 0.05;
    panel.SetPriceMinMax(2, -Prices().high.Last(), Prices().high.Last() * 1.5);
    Redraw();
    const std::vector<double> share = OrderOnEveryRow();
    EXPECT_GT(share.size(), 10U);
    EXPECT_THAT(share, testing::Each(testing::Gt(0.0)));
}

// The fields that hosts read follow the gesture: what the preview shows, or what the panel was built with.
TEST_P(OrderPicture, TheHostsFieldsShowThePreviewAndNothingElse) {
    const auto expectNone = [&](const char* when) {
        EXPECT_EQ(panel.ordPrice, 0.0) << when;
        EXPECT_EQ(panel.ordBuy, 1) << when;
        EXPECT_EQ(panel.ordDragging, 0) << when;
        for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo)
            EXPECT_EQ(Area(chartNo).movingOrderPoint, CPoint(-1, -1)) << when << " area " << chartNo;
    };
    panel.SetChartOrdPosStart(1);
    // Above the market: a sell.
    const CPoint at = Plot(30);
    Hover(at);
    ASSERT_THAT(Preview(), Not(IsEmpty()));
    EXPECT_EQ(PreviewOf("신규주문 (", panel.ordPrice), Preview());
    EXPECT_EQ(panel.ordBuy, 0);
    EXPECT_EQ(panel.ordDragging, 1);
    EXPECT_EQ(Area(1).movingOrderPoint, at - Area(1).Origin());

    // Into the title strip, where no price is shown.
    Hover(Area(1).Origin() + CPoint(300, 1));
    ASSERT_THAT(Preview(), IsEmpty());
    expectNone("no preview");

    Hover(at);
    Click(at);
    ASSERT_THAT(sent, SizeIs(1));
    expectNone("sent");

    // A line in the hand is dragged, with or without a preview.
    Add("1", OrderKind::Pending, 150);
    Press(Mark(150));
    EXPECT_EQ(panel.ordDragging, 1);
    Pull(Plot(100));
    EXPECT_EQ(PreviewOf("주문정정 (", panel.ordPrice), Preview());
    Release(Plot(100));
    expectNone("amended");
}

INSTANTIATE_TEST_SUITE_P(Panel, OrderPicture, kPanelCorners, CornerName);

}  // namespace
}  // namespace vela::test
