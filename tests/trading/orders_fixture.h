// A panel with orders of one symbol and account, and a hand on its mouse.
#pragma once

#include <veladraw/messages.h>
#include <veladraw/order_line.h>
#include <veladraw/real_data.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/panel/mouse/mouse_fixture.h"

namespace vela::test {

// The scales that an area can show its prices on.
struct Scale {
    const char* name;
    std::function<void(SPanel&)> apply;
};
inline const Scale kScales[] = {
    {"plain", [](SPanel&) {}},
    {"log", [](SPanel& panel) { panel.SetLogY(0, 1); }},
    {"inverted", [](SPanel& panel) { panel.SetInvertY(0, 1); }},
    {"percent", [](SPanel& panel) { panel.chartProperty->percentScale = 1; }},
};

// "RSI|Price|MACD": the orders are in the second area.
class Orders : public MouseTest {
protected:
    Orders() {
        std::swap(panel.charts[0], panel.charts[1]);
        panel.ResizeChart();
        Prices().symbolCode = "A001";
        Prices().tickSize = 0.05;
        panel.SetCurFXAcctNo("77");
        panel.SetOrdInfoShow(1);
        Redraw();
        host.Reply(WM_CHART_ORDER_POSITION, [this](const HostMessage& message) {
            sent.push_back(*reinterpret_cast<const tagOrderLinePos*>(message.wParam));
            return LRESULT{0};
        });
    }

    double PriceAt(int row) {
        Area(1).SetMinMax(0);
        return std::round(Area(1).GetPos2Y(row, Area(1).scaleMin, Area(1).scaleMax) * 20) / 20;
    }
    CPoint Mark(int row) { return Area(1).Origin() + CPoint(Area(1).PlotRight() - 10, row); }
    CPoint Plot(int row) { return Area(1).Origin() + CPoint(300, row); }
    // Its price is on `row`, its stop 20 below and its limit 20 above.
    void Add(const char* number, OrderKind kind, int row = 60, const char* account = "77") {
        panel.SetOrdInfo(number, "A001", 3, "매수"_kr, PriceAt(row), 0.0, account, static_cast<int>(kind),
                         PriceAt(row + 20), PriceAt(row - 20), "B", "가"_kr);
    }

    // The order preview on the window now, or "" when none shows.
    std::string Preview() {
        std::string shown;
        for (const std::string& text : Texts())
            if (text.starts_with("신규주문 (") || text.starts_with("주문정정 ("))
                shown = text;
        return shown;
    }
    std::string PreviewOf(const char* label, double price) { return label + ToUtf8(Prices().PriceText(price)) + ")"; }

public:
    // A live trade at the price as the day's high, with no redraw.
    void TradeAt(double price) {
        tagChartRealData trade{};
        trade.time = 100000;
        trade.price = price;
        trade.dayOpen = Prices().open.Last();
        trade.dayHigh = price;
        trade.dayLow = Prices().low.Last();
        trade.volume = 1;
        panel.UpdateRealPriceData(0, &trade, 0);
    }

protected:
    // A second symbol in an area of its own below the others, at three times the prices of the first.
    SChart& AddSecondSymbol() {
        std::vector<Bar> other = DailyBars(300, 7);
        for (Bar& bar : other)
            for (double* price : {&bar.open, &bar.high, &bar.low, &bar.close})
                *price *= 3;
        const int symbolID = AddSymbol(other);
        panel.SetSymbolCode(symbolID, "B002");
        panel.SetTickSize(symbolID, 0.05);
        Redraw();
        return Area(panel.chartCount - 1);
    }

    std::vector<tagOrderLinePos> sent;
};

}  // namespace vela::test
