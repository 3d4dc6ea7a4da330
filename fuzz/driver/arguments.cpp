/*
 * Turns throws of the dice into arguments for panel calls. Numbers and IDs are read from the panel
 * at the moment of the call, so they keep fitting while areas, symbols and user indices come and
 * go. Most numeric results then pass through GoodOrBad, which now and then swaps the fitting value
 * for an extreme one. Each throw advances the same engine, so an added, removed or reordered throw
 * changes everything that follows it under the same seed.
 */
#include "fuzz/driver/arguments.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>

namespace vela::driver {
namespace {

constexpr int kBadOneIn = 12;

// Apart from infinities and NaN, the list has finite values that break arithmetic: 1e-300 is above
// zero, yet its square is 0, and twice the maximum is infinite.
double BadNumber(Dice& dice) {
    using Limits = std::numeric_limits<double>;
    return dice.OneOf({0.0, -1.0, 1e-300, 1e18, -1e18, Limits::max(), Limits::lowest(), Limits::infinity(),
                       -Limits::infinity(), Limits::quiet_NaN()});
}

// The caller has already made the good value, so its throws are spent even when a bad one replaces
// it.
double GoodOrBad(Dice& dice, double good) {
    return dice.OneIn(kBadOneIn) ? BadNumber(dice) : good;
}

int GoodOrBad(Dice& dice, int good) {
    return dice.OneIn(kBadOneIn) ? dice.OneOf({-1, -2, 100, 70000, INT_MAX, INT_MIN}) : good;
}

// In special mode only the special area can be hit. Otherwise any area may be chosen; with none,
// number 0 is asked for, so callers must be ready for null.
const SChart* ShownArea(Rig& rig) {
    const SPanel& panel = *rig.panel;
    return panel.specialMode ? panel.specialChart.get() : panel.Area(rig.dice.Below(panel.chartCount));
}

// Half of the time this aims at one of the tool's points, otherwise halfway between that point and
// the tool's end.
CPoint PointOnTool(Dice& dice, SDrawingTool& tool) {
    const CPoint from = dice.From(tool.Points())->pixel;
    const CPoint to = dice.OneIn(2) ? from : tool.end.pixel;
    // Halving before adding keeps the sum within int. It can cost a pixel: 5 and 7 give 2 + 3 = 5,
    // not 6.
    return {from.x / 2 + to.x / 2, from.y / 2 + to.y / 2};
}

CPoint PointOnPrice(Rig& rig, const SChart& area) {
    const SPanel& panel = *rig.panel;
    // The slot counts from the first visible bar, while the closing prices count from the first
    // bar of all. With a start index of 40, slot 3 is drawn at the third place after the left one
    // and takes its price from bar 43.
    const int slot = rig.dice.Below(panel.VisibleBars().Count());
    const double close = panel.priceDataList[0].close[panel.GetStartIndex() + slot];
    return {area.GetXCenter(slot, panel.visibleCount), area.GetYPos(close, area.scaleMin, area.scaleMax)};
}

// Needs at least one order, since the entry is dereferenced; PointOnSomething checks that first.
// The order's own price is listed twice and so is taken half of the time.
CPoint PointOnOrder(Rig& rig, const SChart& area) {
    const COrdInfoList& orders = rig.panel->ordInfoList;
    const COrdInfo& order = *orders.Get(rig.dice.Below(orders.GetSize()));
    const double price = rig.dice.OneOf({order.price, order.price, order.stopPrice, order.limitPrice});
    return {area.PlotRight() - rig.dice.Below(80), area.GetYPos(price, area.scaleMin, area.scaleMax)};
}

// Tools are tried first, then orders, then the fixed parts of the area. A tool's pixels are
// returned as they are, while the other points are relative to the area and get its origin added.
CPoint PointOnSomething(Rig& rig, const SChart& area) {
    Dice& dice = rig.dice;
    if (area.toolCount > 0 && dice.OneIn(2))
        return PointOnTool(dice, *dice.From(area.Tools()));
    if (rig.panel->ordInfoList.GetSize() > 0 && dice.OneIn(3))
        return area.Origin() + PointOnOrder(rig, area);
    const CPoint legend(area.PlotLeft() + dice.Below(80), 7);
    const CPoint boundary(area.width / 2, 0);
    const CPoint button(area.closeButtonRect.left + 3, area.closeButtonRect.top + 3);
    const CPoint price = PointOnPrice(rig, area);
    return area.Origin() + dice.OneOf({legend, legend, price, price, boundary, button});
}

}  // namespace

// Two chances to miss: the count itself, one past the end, and the list in GoodOrBad. For a count
// of 4, 121 throws in 144 give 0 to 3, 11 give 4 and 12 come from that list. A count of 0 gives 0
// where a nonempty list would give a fitting number.
int Position(Dice& dice, int count) {
    return GoodOrBad(dice, dice.OneIn(kBadOneIn) ? count : dice.Below(count));
}

int Flag(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.Below(2));
}

int MostlyOn(Rig& rig) {
    return !rig.dice.OneIn(6);
}

int Count(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.Below(150));
}

COLORREF Colour(Rig& rig) {
    return rig.dice.OneOf<COLORREF>({kRed, kWhite, kGreen, 0, CLR_INVALID});
}

int AreaNo(Rig& rig) {
    return Position(rig.dice, rig.panel->chartCount);
}

int TargetArea(Rig& rig) {
    return rig.dice.OneOf({AreaNo(rig), 0, kNewArea, kAreaByKind});
}

// The upper bound is itself thrown, which favours low numbers: before any bad value, 0 comes up in
// 25 of 48 throws.
int IndexNo(Rig& rig) {
    return Position(rig.dice, rig.dice.Between(1, 4));
}

int ToolNo(Rig& rig) {
    return Position(rig.dice, 3);
}

int LineNo(Rig& rig) {
    return rig.dice.OneIn(2) ? 0 : Position(rig.dice, kIndexLineCount);
}

int SymbolID(Rig& rig) {
    const SPriceDataList& list = rig.panel->priceDataList;
    return GoodOrBad(rig.dice, list.GetSymbolIDFromNo(rig.dice.Below(list.GetSize())));
}

int UserID(Rig& rig) {
    const SUserIndexList& list = rig.panel->userIndexList;
    // Below gives 0 for an empty list too, so the entry is tested for null before its ID is read.
    const SIndex* index = list[rig.dice.Below(list.GetSize())];
    return GoodOrBad(rig.dice, index ? index->userIndexID : 0);
}

int Kind(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.OneOf({-1, 0, 0, 0, 0, 1, 2, 3, 3, 4, 5, 6, 9, 10, 11, 12, 30}));
}

int UserKind(Rig& rig) {
    return GoodOrBad(rig.dice, static_cast<int>(rig.dice.OneIn(3) ? IndexKind::UserSignal : IndexKind::User));
}

int Period(Rig& rig) {
    // Adding 1 turns the last period into a count.
    return Position(rig.dice, static_cast<int>(ChartPeriod::Month) + 1);
}

int ToolType(Rig& rig) {
    // The two values after Stamp count as fitting here, so they come up as often as the real
    // types.
    return Position(rig.dice, static_cast<int>(DrawingToolType::Stamp) + 3);
}

int X(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.Below(Rig::kWidth));
}

int Y(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.Below(Rig::kHeight));
}

// In window coordinates. One throw in six repeats the last mouse position. Half of the others aim
// at something in the shown area, if there is one, and the rest land anywhere, with either
// coordinate possibly extreme.
CPoint Point(Rig& rig) {
    if (rig.dice.OneIn(6))
        return rig.mouse;
    const SChart* area = ShownArea(rig);
    if (area && rig.dice.OneIn(2))
        return rig.panel->ToWindow(PointOnSomething(rig, *area));
    return CPoint{X(rig), Y(rig)};
}

double Price(Rig& rig) {
    return GoodOrBad(rig.dice, rig.price + rig.dice.Between(-300, 300));
}

double Step(Rig& rig) {
    return GoodOrBad(rig.dice, rig.dice.OneOf({1.0, 1.0, 5.0, 30.0, 0.05, 0.0001}));
}

double Key(Rig& rig) {
    const SVector& axis = rig.panel->dateAxis;
    // One throw in four adds 1 to a bar's key, which makes a key just after that bar.
    return GoodOrBad(rig.dice, axis[rig.dice.Below(axis.GetSize())] + rig.dice.OneOf({0, 0, 0, 1}));
}

const char* Text(Rig& rig) {
    // Static, because the returned pointer has to stay valid after the function has ended.
    static const std::string kLong(700, 'W');
    // The last two are a Korean word, and half a letter of it.
    return rig.dice.OneOf<const char*>({"A", "A", "B", "", " ", "%s%n", "a|b,c=d\t[e]\r\nf", "20200110", kLong.c_str(),
                                        nullptr, "\xB8\xC5\xBC\xF6", "\xB8"});
}

const char* IndexName(Rig& rig) {
    if (rig.dice.OneIn(kBadOneIn))
        return Text(rig);
    return rig.dice.OneOf({"Price", "MACD", "RSI", "Volume", "Ichimoku", "Bollinger bands", "Spread",
                           "Price moving averages", "MA Trend", "MA Cross", "Hammer", "A"});
}

const char* SymbolCode(Rig& rig) {
    return rig.dice.OneIn(4) ? Text(rig) : "A";
}

const char* FileName(Rig& rig) {
    return rig.dice.OneOf({"one", "one", "one", "two", "two", "missing/one", ""});
}

}  // namespace vela::driver
