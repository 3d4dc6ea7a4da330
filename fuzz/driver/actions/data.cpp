// Symbols, history, ticks and calculation.
#include <algorithm>
#include <utility>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// FeedBars stops at this count. FeedOlderBars compares only before its loop, so a batch that
// starts at 400 bars still runs to its end.
constexpr int kMostBars = 400;
// Seconds from midnight to 09:00. NextTick adds rig.tickSecond, which counts from here.
constexpr int kOpeningSecond = 9 * 3600;

// Months have 28 days, and days 30 intraday bars.
double KeyOfBar(int bar, ChartPeriod period) {
    constexpr int kBarsPerDay = 30;
    const int day = IsIntraday(period) ? bar / kBarsPerDay : bar;
    // A year is 12 * 28 = 336 days, so keys grow with the bar number and each is a real date.
    // Daily bar 29 gives month 1 + 1 and day 1 + 1, which is 20200202; bar 336 gives 20210101.
    const int date = (2020 + day / 336) * 10000 + (1 + day / 28 % 12) * 100 + 1 + day % 28;
    // The last bar of a day adds 90100 + 29 * 100 = 93000, so the minutes never pass 59. Intraday
    // bar 31 is the second bar of the second day: 20200102090200.
    return IsIntraday(period) ? date * 1e6 + 90100 + bar % kBarsPerDay * 100 : date;
}

using AddValue = void (SPanel::*)(int symbolID, int field, double value);

// Sends one bar to the panel field by field. AddData and InsertData share a signature, so the
// caller's member pointer alone decides which end of the history grows.
void FeedBar(Rig& rig, AddValue add, int symbolID, double key) {
    Dice& dice = rig.dice;
    const double open = rig.price;
    // The open is the price left by the bar before, and the close becomes the next one's, so the
    // bars form a connected walk. The floor keeps prices positive: from 250, a draw of -80 gives
    // 200 and not 170.
    const double close = rig.price = std::max(open + dice.Between(-100, 100), 200.0);
    const double volume = dice.Below(1000);
    // High and Low start from the larger and smaller of open and close, so the bar encloses both.
    // A braced list is evaluated from left to right, which fixes the order of the two draws in it.
    const std::pair<PriceField, double> values[] = {
        {PriceField::DateTime, key},
        {PriceField::Open, open},
        {PriceField::High, std::max(open, close) + dice.Below(50)},
        {PriceField::Low, std::min(open, close) - dice.Below(50)},
        {PriceField::Close, close},
        {PriceField::Volume, volume},
        {PriceField::Amount, volume * close},
    };
    // The panel gets the fields in the order of the array, the key first.
    for (const auto& [field, value] : values)
        std::invoke(add, *rig.panel, symbolID, static_cast<int>(field), value);
}

void FeedOlderBars(Rig& rig, int symbolID, int count) {
    const SPriceData* data = rig.panel->GetPriceData(symbolID);
    if (!data || data->GetBarCount() > kMostBars)
        return;
    // The oldest key goes in first. The subtraction is plain arithmetic on the number, not on the
    // calendar: with 20200101 in front and a count of 2, the first pass gives 20200099, which
    // sorts before it but is no date.
    for (int back = count; back > 0; --back)
        FeedBar(rig, &SPanel::InsertData, symbolID, data->dateTime[0] - back);
    // Called once after the whole batch, not after each bar.
    rig.panel->InsertDataEnd(symbolID);
}

int BarCount(Rig& rig) {
    return rig.dice.OneOf({1, 1, 2, 10, 40});
}

// Starts the base symbol afresh, as a host does when its user picks another one.
void ShowNewSymbol(Rig& rig, int period, int count) {
    SPanel& panel = *rig.panel;
    panel.ClearData();
    // Must come before FeedBars, which reads the period from the data to choose between daily and
    // intraday keys.
    panel.SetChartPeriod(panel.GetBasePriceDataID(), period);
    FeedBars(rig, panel.GetBasePriceDataID(), 2 * count);
    panel.Calc();
    panel.Draw();
}

tagChartRealData NextTick(Rig& rig) {
    Dice& dice = rig.dice;
    // The clock stands still or moves on, and wraps after seven hours: 25000 + 900 becomes 700, so
    // the time can jump back to the morning.
    rig.tickSecond = (rig.tickSecond + dice.OneOf({0, 1, 20, 70, 900})) % (7 * 3600);
    const int second = kOpeningSecond + rig.tickSecond;
    // Packs the time as HHMMSS. Second 33100 of the day gives 90000 + 1100 + 40 = 91140.
    const int time = second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60;
    // One time in 20 comes from Count and has no relation to the clock. The prices come from
    // separate calls, so nothing holds dayHigh above dayLow or the price between them.
    return {.kind = dice.OneIn(4) ? Position(dice, 4) : 0,
            .time = dice.OneIn(20) ? Count(rig) : time,
            .price = Price(rig),
            .dayOpen = Price(rig),
            .dayHigh = Price(rig),
            .dayLow = Price(rig),
            .volume = Step(rig),
            .amount = Price(rig),
            .openInterest = Step(rig)};
}

// For a member that takes an ID and a tick first.
Action Tick(const char* name, auto member, auto drawID, auto... draws) {
    // Captures by copy, because the action is run after Tick has returned.
    const auto send = [=](Rig& rig, int id, auto... rest) {
        const tagChartRealData tick = NextTick(rig);
        // Written before the call, so the trace holds the tick even if the member does not return.
        rig.trace.Line("  kind", tick.kind, "at", tick.time, tick.price, "x", tick.volume);
        // One call in 30 passes null instead of the tick, though the line above has traced its
        // values. The tick is a local and lives only until the member returns.
        std::invoke(member, *rig.panel, id, rig.dice.OneIn(30) ? nullptr : &tick, rest...);
    };
    return Do(name, send, drawID, draws...);
}

// A single action, so no other action can come between the calculation and the drawing.
void CalcAndDraw(SPanel& panel) {
    panel.Calc();
    panel.Draw();
}

// All three calls get the same array, which is not emptied between them.
void ListSymbols(SPanel& panel, const char* name, int all) {
    CUIntArray ids;
    panel.GetAllPriceDataID(ids);
    panel.GetPriceDataID(name, ids, all);
    panel.GetRequestSymbolID(ids);
}

// Feeds what one member returns straight into the next. The ID is looked up anew for each call,
// and the property read last is written back to the panel.
void UsePriceData(SPanel& panel, int symbolID) {
    panel.GetPriceBaseData(panel.GetPriceData(symbolID));
    panel.PricePropertyOptionValue(panel.GetPriceData(symbolID));
    panel.SetPriceProperty(panel.GetPriceProperty(symbolID));
}

// Names for two ranges, so that the table below can use them like any other draw.
constexpr auto Field = Below<kPriceFieldCount>;
constexpr auto Back = Below<5>;

}  // namespace

void FeedBars(Rig& rig, int symbolID, int count) {
    const SPriceData* data = rig.panel->GetPriceData(symbolID);
    // The bar count is read again for each bar and numbers the next key, so the keys go on from
    // the bars already there. With 390 bars and a count of 40, ten are added. An unknown symbol
    // gets none.
    for (; data && count > 0 && data->GetBarCount() < kMostBars; --count)
        FeedBar(rig, &SPanel::AddData, symbolID, KeyOfBar(data->GetBarCount(), data->period));
}

// Do takes functions that need the rig, Call those that need only the panel, and the draws after
// them supply the remaining arguments in order. The plain AddData and InsertData entries send
// single fields, which leaves bars less regular than those of FeedBar.
Actions DataActions() {
    return {
        Do("feed bars", FeedBars, SymbolID, BarCount).Often(10),
        Do("feed older bars", FeedOlderBars, SymbolID, BarCount),
        Do("show a new symbol", ShowNewSymbol, Period, BarCount).Often(2),
        Call("AddDataSet", &SPanel::AddDataSet, TargetArea),
        Call("AddData", &SPanel::AddData, SymbolID, Field, Price),
        Call("UpdateData", &SPanel::UpdateData, SymbolID, Field, Price, Back).Often(2),
        Call("GetData", &SPanel::GetData, SymbolID, Field, Back),
        Call("InsertData", &SPanel::InsertData, SymbolID, Field, Price),
        Call("InsertDataEnd", &SPanel::InsertDataEnd, SymbolID),
        Call("AddFooterString", &SPanel::AddFooterString, Text),
        Call("ClearData", &SPanel::ClearData).Seldom(),
        Call("ClearPriceData", &SPanel::ClearPriceData, SymbolID).Seldom(),
        Call("ClearAllData", &SPanel::ClearAllData).Seldom(),

        Tick("UpdateRealPriceData", &SPanel::UpdateRealPriceData, SymbolID, Flag).Often(10),
        Tick("UpdateReplayRealPriceData", &SPanel::UpdateReplayRealPriceData, SymbolID, Flag).Often(2),
        Tick("UpdateForeignPriceData", &SPanel::UpdateForeignPriceData, SymbolID, Flag).Often(2),
        Tick("UpdateRealUserIndex", &SPanel::UpdateRealUserIndex, UserID).Often(2),
        Tick("UpdateReplayRealUserIndex", &SPanel::UpdateReplayRealUserIndex, UserID),
        Call("SetReplayDate", &SPanel::SetReplayDate, Text),

        Call("list symbols", ListSymbols, Text, Flag),
        Call("use price data", UsePriceData, SymbolID),
        Call("SelectPriceData", &SPanel::SelectPriceData, SymbolID),
        Call("RefreshPriceDataList", &SPanel::RefreshPriceDataList),
        Call("ShowCandle", &SPanel::ShowCandle, MostlyOn),
        Call("SetSymbolName", &SPanel::SetSymbolName, SymbolID, SymbolCode),
        Call("SetSymbolCode", &SPanel::SetSymbolCode, SymbolID, SymbolCode),
        Call("SetTickSize", &SPanel::SetTickSize, SymbolID, Step),
        Call("SetChartPeriod", &SPanel::SetChartPeriod, SymbolID, Period),
        Call("SetChartCycle", &SPanel::SetChartCycle, SymbolID, Step),
        Call("SetMarketType", &SPanel::SetMarketType, Below<8>, SymbolID),
        Call("SetUse128Scale", &SPanel::SetUse128Scale, SymbolID, Flag),
        Call("GetUse128Scale", &SPanel::GetUse128Scale, SymbolID),
        Call("SetPriceLineColor", &SPanel::SetPriceLineColor, SymbolID, Colour),
        Call("SetLogY", &SPanel::SetLogY, SymbolID, Flag),
        Call("SetInvertY", &SPanel::SetInvertY, SymbolID, Flag),
        Call("GetLogY", &SPanel::GetLogY, SymbolID),
        Call("GetInvertY", &SPanel::GetInvertY, SymbolID),

        Call("Calc and Draw", CalcAndDraw).Often(12),
        Call("Calc", &SPanel::Calc).Often(),
        Call("SetCalcInit", &SPanel::SetCalcInit),
        Call("CalcOverlayDate", &SPanel::CalcOverlayDate),
        Call("CalcMinMax", &SPanel::CalcMinMax),
        Call("CalcBarWidth", &SPanel::CalcBarWidth),
        Call("CalcCorrectedPrice", &SPanel::CalcCorrectedPrice, Flag, Flag),
        Call("SetIndexMaxSize", &SPanel::SetIndexMaxSize),
        Call("GetIndexFromDate", &SPanel::GetIndexFromDate, Key),
        Call("GetStartDate", &SPanel::GetStartDate),
    };
}

}  // namespace vela::driver
