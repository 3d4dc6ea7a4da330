// Orders and amendments go on the steps that the symbol's market quotes, whatever the value axis steps by.
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/trading/orders_fixture.h"

namespace vela::test {
namespace {

using testing::SizeIs;

using OrderSteps = Orders;

// An option that swings from about 9.4 to 10.6: below 10 it is quoted by 0.01, from 10 on by 0.05.
void ShowOptionAroundTen(SPanel& panel) {
    std::vector<double> closes;
    for (int n = 0; n < 300; ++n)
        closes.push_back(RoundWithTick(10 + 0.6 * std::sin(n / 7.0), 0.01));
    panel.ClearData();
    Feed(panel, BarsOfCloses(closes));
    ASSERT_EQ(panel.SetMarketType(kOptionsMarket, 0), 1);
    panel.SetTickSize(0, 0.01);
    panel.Calc();
}

bool IsOnStep(double price, double step) {
    return std::abs(price / step - std::round(price / step)) < 1e-6;
}

TEST_P(OrderSteps, AnOptionIsOrderedAndAmendedOnItsLadder) {
    ShowOptionAroundTen(panel);
    Prices().symbolCode = "A001";
    Redraw();
    const SChart& area = Area(1);
    int above = 0;
    int below = 0;
    for (int row = 0; row < area.height; ++row) {
        sent.clear();
        panel.SetChartOrdPosStart(1);
        Hover(Plot(row));
        const std::string shown = Preview();
        Click(Plot(row));
        if (sent.empty())
            continue;
        ASSERT_THAT(sent, SizeIs(1)) << row;
        const double price = sent[0].price;
        EXPECT_EQ(shown, PreviewOf("신규주문 (", price)) << row;
        EXPECT_TRUE(IsOnStep(price, price >= 10 ? 0.05 : 0.01)) << row << ": " << price;
        (price > 10 ? above : below) += 1;
    }
    EXPECT_GT(above, 50);
    EXPECT_GT(below, 50);

    // A pending order below 10, dragged to rows above it.
    for (const int row : {area.height / 5, area.height / 4, area.height / 3}) {
        sent.clear();
        panel.DeleteOrderInfoAll();
        panel.SetOrdInfo("1", "A001", 3, "매수"_kr, 9.8, 0.0, "77", static_cast<int>(OrderKind::Pending), 0.0, 0.0, "",
                         "");
        Redraw();
        Area(1).SetMinMax(0);
        Drag(Mark(Area(1).GetYPos(9.8, Area(1).scaleMin, Area(1).scaleMax)), Plot(row));
        ASSERT_THAT(sent, SizeIs(1)) << row;
        EXPECT_GT(sent[0].price, 10) << row;
        EXPECT_TRUE(IsOnStep(sent[0].price, 0.05)) << row << ": " << sent[0].price;
    }
}

INSTANTIATE_TEST_SUITE_P(Panel, OrderSteps, kPanelCorners, CornerName);

}  // namespace
}  // namespace vela::test
