/*
 * Supplies the benchmarks with repeatable bars and with a panel to work on. Load feeds the base
 * symbol and AddWorkload a second one; both go through Feed, which notes the symbol for Tick. Tick
 * therefore trades nothing until something has been fed, and both symbols after AddWorkload. A
 * refused index or an inactive system throws, so that no benchmark times less work than it claims.
 */
#include "bench/scene.h"

#include <veladraw/chart.h>
#include <veladraw/real_data.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace vela::bench {
namespace {

using namespace std::chrono;

constexpr int kBarsPerDay = 360;
constexpr int kOpeningSecond = 9 * 60 * 60;
constexpr int kVisibleBars = 300;
constexpr sys_days kTickDay = 2026y / June / 1;

// The date as one number: 1 June 2026 becomes 20260601.
int DateOf(year_month_day day) {
    return static_cast<int>(day.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(day.month()) * 100 + static_cast<unsigned>(day.day()));
}

}  // namespace

// Dates are counted back from the newest bar, so that every count ends at the same moment. The
// newest has `back` 0 and minute 360, which is 15:00 on the day before kTickDay; `back` 359 is
// 9:01 of that day, and `back` 360 is 15:00 of the day before it. The oldest day may be
// incomplete.
std::vector<Bar> MinuteBars(int count) {
    std::mt19937 random(1);
    // Taken from the generator itself, whose sequence the standard fixes, while that of a
    // library's distributions may vary.
    const auto upTo = [&](unsigned limit) { return static_cast<double>(random() % (limit + 1)); };
    std::vector<Bar> bars(count);
    double close = 50000;
    for (int n = 0; n < count; ++n) {
        const int back = count - 1 - n;
        const int minute = kBarsPerDay - back % kBarsPerDay;
        const double key =
            MakeDateTime(DateOf(kTickDay - days(1 + back / kBarsPerDay)), SecToTime(kOpeningSecond + 60 * minute));
        const double open = close;
        // A step of -30 to 30, reflected at 1000 so that prices stay positive: from 1010, a step
        // of -30 gives 980, which becomes 1020.
        close = 1000 + std::abs(open + upTo(60) - 30 - 1000);
        // Values in braces are evaluated from left to right, so the random numbers for high, low
        // and volume are drawn in a fixed order.
        bars[n] = {
            key, open, std::max(open, close) + upTo(20), std::min(open, close) - upTo(20), close, 100 + upTo(9900)};
    }
    return bars;
}

Scene::Scene() {
    SetLangType(1);
    SetMarketDate(std::to_string(DateOf(kTickDay)));
    panel.SetBounds(0, 0, kWidth, kHeight);
    panel.InitChart(static_cast<int>(ChartPeriod::Minute));
    AddIndex("Price_Moving_Average");
    AddIndex("Trade Volume");
    panel.Area(0)->heightWeight = 2.0;
    panel.Area(1)->heightWeight = 1.0;
    panel.ResizeChart();
}

void Scene::Load(std::span<const Bar> bars) {
    Feed(panel.GetBasePriceDataID(), bars);
    panel.Calc();
    panel.SetDataSize(kVisibleBars);
    panel.MoveToLastIndex();
    panel.Draw();
}

void Scene::AddWorkload(std::span<const Bar> bars) {
    for (const char* name : {"MACD", "RSI", "Bollinger", "Ichimku_Indicator"})
        AddIndex(name);
    host.GetDesktop().ScriptForm();
    AddIndex("MA Cross", IndexKind::System);
    // Feed also notes this symbol, so each later Tick trades it too.
    Feed(panel.priceDataList.GetSymbolIDFromNo(panel.AddDataSet(0)), bars);
    panel.Calc();
    panel.Draw();
    if (!panel.systemTrading)
        throw std::runtime_error("the system is not active");
}

void Scene::Tick() {
    ++ticks_;
    // Runs from -20 to 20 and meets each of the 41 values once in 41 ticks, as 7 and 41 share no
    // divisor: tick 1 gives -13, tick 6 gives -19.
    const double step = ticks_ * 7 % 41 - 20;
    for (const int symbolID : symbols_) {
        const double price = panel.GetData(symbolID, static_cast<int>(PriceField::Close), 0) + step;
        const tagChartRealData trade{.time = SecToTime(kOpeningSecond + 10 * ticks_),
                                     .price = price,
                                     .dayOpen = price,
                                     .dayHigh = price,
                                     .dayLow = price,
                                     .volume = 500};
        panel.UpdateRealPriceData(symbolID, &trade, 0);
    }
}

// Needs kVisibleBars bars from the start index on, so Load comes first. SetMinMax is called before
// the loop because that reads the area's scaleMin and scaleMax.
std::vector<CPoint> Scene::PointsOfCloses() {
    SChart& area = *panel.Area(0);
    area.SetMinMax(0);
    std::vector<CPoint> points;
    for (int slot = 0; slot < kVisibleBars; ++slot) {
        const double close = panel.GetBasePriceData()->close[panel.GetStartIndex() + slot];
        points.emplace_back(ToPixel(area.GetXCenter(slot, kVisibleBars)),
                            ToPixel(area.GetYPos(close, area.scaleMin, area.scaleMax)));
    }
    return points;
}

void Scene::AddIndex(const char* name, IndexKind kind) {
    if (panel.AddIndex(name, kAreaByKind, kind, kSelectedSymbol) < 0)
        throw std::runtime_error(std::string("the panel refused ") + name);
}

// Appends the ID without looking for it in the list, so a symbol that is fed twice is also traded
// twice by each Tick.
void Scene::Feed(int symbolID, std::span<const Bar> bars) {
    symbols_.push_back(symbolID);
    panel.SetSymbolName(symbolID, "Sample");
    panel.SetChartPeriod(symbolID, static_cast<int>(ChartPeriod::Minute));
    panel.SetChartCycle(symbolID, 1.0);
    const auto add = [&](PriceField field, double value) { panel.AddData(symbolID, static_cast<int>(field), value); };
    for (const Bar& bar : bars) {
        add(PriceField::DateTime, bar.key);
        add(PriceField::Open, bar.open);
        add(PriceField::High, bar.high);
        add(PriceField::Low, bar.low);
        add(PriceField::Close, bar.close);
        add(PriceField::Volume, bar.volume);
    }
}

}  // namespace vela::bench
