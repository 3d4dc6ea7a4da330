// Every allocation that a host-facing call makes is failed in turn, and the panel must neither let the failure out
// nor be left unable to calculate and draw.
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/pattern.h>
#include <veladraw/stat.h>
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/market.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "panel/live/trading_day.h"
#include "siblings/velascr/common_fields.h"
#include "tests/panel/live/ticks_fixture.h"
#include "tests/support/failing_memory.h"
#include "tests/support/tool_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer brings its own operator new, so the replacement below is left out and SetUp
// skips the tests, which could fail no allocation without it. GCC announces the sanitizer by this
// macro.
#define VELADRAW_OWN_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces it through __has_feature. The test is nested because a preprocessor that lacks
// __has_feature could not parse the call on the line above.
#define VELADRAW_OWN_NEW 0
#endif
#endif
#ifndef VELADRAW_OWN_NEW
// Reached only when neither branch above has set the macro, so an ordinary build replaces operator
// new.
#define VELADRAW_OWN_NEW 1
#endif

#if VELADRAW_OWN_NEW
// g++ takes the free in a replaced operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The array and nothrow forms of the standard library come here as well.
void* operator new(std::size_t size) {
    // Decided before malloc is asked, so an allocation that is made to fail takes no memory and
    // has nothing to give back.
    if (vela::test::FailsNow())
        throw std::bad_alloc();
    // malloc may answer null for 0 bytes, which would look like a failure here, while operator new
    // must answer a real pointer; so one byte is asked for instead.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// Has to be replaced together with operator new, because the blocks come from malloc and must go
// back through free.
void operator delete(void* block) noexcept {
    std::free(block);
}

// Compilers may call this sized form instead of the plain one. It needs the same replacement; free
// finds the size by itself.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace vela::test {
namespace {

// Line by line, every value of every index.
std::vector<std::vector<double>> AllValues(const SPanel& panel) {
    // The values are copied out, so the result of one calculation can be compared with the panel
    // after the next. The order is area, index, line; a line that is missing or has another length
    // makes two results unequal as well.
    std::vector<std::vector<double>> values;
    for (const auto& area : panel.Areas())
        for (const SIndex* index : area->Indices())
            for (const SVector& line : index->values)
                values.emplace_back(line.Values().begin(), line.Values().end());
    return values;
}

int CountPixels(const CBitmap& pixels, COLORREF colour) {
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            count += pixels.GetPixel(x, y) == colour;
    // Each comparison above adds 1 for a match and 0 otherwise. A result of 0 therefore says that
    // the colour occurs nowhere.
    return count;
}

// Lists and counts agree, Draw covers the whole window, and Calc and Draw give what calculating from scratch gives.
void ExpectSound(SPanel& panel, const std::string& where) {
    // A failed ASSERT leaves only this function. FailEachAllocation goes on after it and notices
    // the failure through HasFailure.
    ASSERT_GE(panel.chartCount, 0) << where;
    ASSERT_LE(panel.chartCount, kMaxAreas) << where;
    for (const auto& area : panel.Areas()) {
        ASSERT_NE(area, nullptr) << where;
        for (const SIndex* index : area->Indices()) {
            ASSERT_NE(index, nullptr) << where;
            if (index->kind == IndexKind::User) {
                // The look-up by id must lead to the very object that the area holds, not to
                // another index or to none.
                EXPECT_EQ(panel.GetUserIndexProp(index->userIndexID), index) << where;
            }
        }
        for (const SDrawingTool* tool : area->Tools())
            ASSERT_NE(tool, nullptr) << where;
    }
    CUIntArray ids;
    // The other direction: an id that the panel lists must belong to an index that still sits in
    // an area, so its area number is 0 or more.
    panel.GetAllUserIndexID(ids);
    for (int k = 0; k < ids.GetSize(); ++k)
        EXPECT_GE(panel.GetChartNoFromUserIndex(static_cast<int>(ids[k])), 0) << where;

    // A marker colour that the drawing is not expected to use. A pixel that still has it after
    // Draw was never painted.
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    CBitmap& window = panel.wnd->Pixels();
    // Filling the window anew also wipes out what the failing call had painted, so only the Draw
    // below can cover the marker.
    window.Create(window.Width(), window.Height(), kUntouched);
    panel.Calc();
    panel.Draw();
    const auto values = AllValues(panel);
    // A copy, because window refers to the live pixels, which the second Draw paints again.
    const CBitmap picture = window;
    EXPECT_EQ(CountPixels(picture, kUntouched), 0) << where;
    // Memory that stays out can leave the panel as a new one is, without areas.
    if (panel.chartCount > 0) {
        // At least one pixel must differ from the background. In a window of 240 by 180 that
        // allows at most 43199 background pixels, so a blank picture does not pass.
        EXPECT_LT(CountPixels(picture, panel.chartProperty->backColor), picture.Width() * picture.Height()) << where;
    }

    // Makes the next Calc start over. Without it, values left from the first Calc could be used
    // again and the comparison would say little.
    panel.SetCalcInit();
    panel.Calc();
    panel.Draw();
    EXPECT_EQ(AllValues(panel), values) << where;
    EXPECT_TRUE(window.LooksLike(picture)) << where;
}

constexpr int kBars = 60;

// The bars of the panel, and three more.
const std::vector<Bar>& Bars() {
    // Built at the first call. SetUp makes that call before an allocation is failed, so a host
    // call that reads the bars later does not allocate for them. Bars 0 to 59 are fed to the
    // panel, and bars 60 to 62 are new to it.
    static const std::vector<Bar> bars = DailyBars(kBars + 3);
    return bars;
}

// Made once, before anything fails.
CBitmap& Canvas() {
    // SetUp gives it 320 by 200 pixels, the size that the Picture call asks for.
    static CBitmap canvas;
    return canvas;
}

// Converted once, before anything fails.
const CString& Buy() {
    static const CString buy = "매수"_kr;
    return buy;
}

// Areas, indices and tools, as "Sample,MACD 1|RSI 0".
std::string Contents(const SPanel& panel) {
    std::string contents;
    for (const auto& area : panel.Areas()) {
        // An area always adds at least its tool count, so contents is empty only before the first
        // area, and the separator stands between areas alone.
        contents += contents.empty() ? "" : "|";
        for (const SIndex* index : area->Indices())
            contents += ToUtf8(index->name) + ",";
        // The count follows the comma of the last name: an area with the indices A and B and one
        // tool adds "A,B,1". Two panels compare equal when areas, names, their order and the tool
        // counts agree; values and settings are not looked at.
        contents += std::to_string(area->toolCount);
    }
    return contents;
}

// Two paths, so that a Store which fails halfway cannot spoil the file that the next attempt
// loads. SetUp writes panel, and the storing tests write only copy.
struct Files {
    CString panel;
    CString copy;
};

// What a host does, with what it does first; only the call itself meets failing allocations. Texts that the calls
// pass are short enough to need none of their own.
struct HostCall {
    // NameOf makes it part of the test's name, so GoogleTest takes only letters, digits and
    // underscores, and a name may occur once in a table.
    const char* name;
    // Runs inside the constructor of Attempt, while memory is still there and before the contents
    // are recorded. What it adds therefore belongs to the state before the call. It is called
    // without a null check, so a row that needs nothing names NoPreparation.
    void (*prepare)(SPanel& panel);
    // A plain function pointer, which keeps the tables constexpr. A lambda in a row can thus
    // capture nothing and has to look up again what the preparation made, as TheUserIndex does.
    void (*call)(SPanel& panel, const Files& files);
    // A call that goes step by step, as loading a file does, may stop between two; any other leaves the areas,
    // indices and tools as they were, or does all it had to do.
    bool inSteps = false;
    // Answers the dialog that the call opens, which is then confirmed; without it the desktop cancels the dialog.
    void (*answer)(FormUser& user) = nullptr;

    // GoogleTest finds this by argument lookup and prints the name of the row instead of its
    // bytes.
    friend void PrintTo(const HostCall& call, std::ostream* out) { *out << call.name; }
};

void NoPreparation(SPanel&) {}

void FeedNewBars(SPanel& panel, const Files&) {
    // Bars 60, 61 and 62, which follow straight on the 60 that Attempt has fed.
    Feed(panel, std::span(Bars()).subspan(kBars));
    panel.Calc();
    panel.Draw();
}

void UseMinuteBars(SPanel& panel) {
    // The live day is kept outside the panel, so it outlives an attempt. Emptying it keeps the
    // ticks of one round from counting in the next.
    DayOf(TickSource::Live) = {};
    // The daily bars go before the period changes, so the ticks of Trade start the minute bars
    // from nothing.
    panel.ClearPriceData(0);
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
    panel.Calc();
}

void Trade(SPanel& panel, const Files&) {
    for (int minute = 0; minute < 4; ++minute) {
        // The four ticks carry the times 90030, 90130, 90230 and 90330 and the prices 100 to 103.
        // A step of 100 is one minute, so each tick falls into a minute of its own.
        const tagChartRealData tick{.time = 90030 + minute * 100, .price = 100.0 + minute, .volume = 5.0};
        panel.UpdateRealPriceData(0, &tick, 0);
    }
    panel.Calc();
    panel.Draw();
}

void AddUserIndex(SPanel& panel, const Files&) {
    // The id is used unchecked. When memory ran out for the index itself, the calls below must
    // cope with whatever id came back.
    const int id = panel.AddUserIndex("U", kNewArea, 10);
    // All 63 bars, so the index gets three dates later than the last bar of the panel.
    // AddTheUserIndex stops at the 60 that the panel has.
    for (const Bar& bar : Bars()) {
        panel.AddUserIndexDate(id, bar.key);
        panel.AddUserIndexData(id, 0, bar.close / 2);
    }
    panel.Calc();
    panel.Draw();
}

void AddSystem(SPanel& panel) {
    // The expectation guards the preparation: without the system, the rows that use it would run
    // on a panel that has nothing to show them.
    EXPECT_EQ(panel.AddIndex("MA Cross", 0, IndexKind::System, kSelectedSymbol), 0);
    panel.Calc();
}

// Prices on straight lines between the corners of a double top.
std::vector<Bar> DoubleTopBars() {
    // Pairs of bar number and price. The tops are 1100 at bar 30 and 1102 at bar 60, with the low
    // of 1040 between them at bar 45; the fall to 990 at bar 80 goes below that low.
    constexpr std::pair<int, double> kCorners[] = {{0, 1030},  {10, 1000}, {30, 1100}, {45, 1040},
                                                   {60, 1102}, {80, 990},  {95, 1030}};
    std::vector<Bar> bars;
    for (std::size_t corner = 1; corner < std::size(kCorners); ++corner) {
        const auto [fromBar, fromPrice] = kCorners[corner - 1];
        const auto [toBar, toPrice] = kCorners[corner];
        // Starts at the first bar not made yet, so the bar at a corner is made once, by the leg
        // that ends there. The first leg makes bars 0 to 10, the second 11 to 30, and the last
        // ends at 95, which gives 96 bars.
        for (int bar = static_cast<int>(bars.size()); bar <= toBar; ++bar) {
            // Linear between the corners: at bar 20, between 1000 at bar 10 and 1100 at bar 30, it
            // gives 1000 + 100 * 10 / 20 = 1050. The price is multiplied before the division, so
            // the whole expression stays in double.
            const double price = fromPrice + (toPrice - fromPrice) * (bar - fromBar) / (toBar - fromBar);
            // The same price fills all four places, so a bar has no range of its own and the
            // turning points lie exactly at the corners.
            bars.push_back({DayKey(bar), price, price, price, price, 1});
        }
    }
    return bars;
}

const std::vector<Bar>& DoubleTop() {
    // The preparations call this first, while memory is still there, so the list is not built
    // inside a failing call.
    static const std::vector<Bar> bars = DoubleTopBars();
    return bars;
}

// Up to the second top, where no pattern is complete yet.
constexpr int kSecondTop = 60;

void ShowDoubleTop(SPanel& panel) {
    // The daily bars that Attempt fed have to go first, or the double top would be added to them.
    panel.ClearPriceData(0);
    Feed(panel, DoubleTop());
    panel.Calc();
}

void ShowDoubleTopUntilTheSecondTop(SPanel& panel) {
    panel.ClearPriceData(0);
    // The count is one more than the bar number: 61 bars, 0 to 60, include the second top. The
    // remaining 35 start at bar 61.
    Feed(panel, std::span(DoubleTop()).first(kSecondTop + 1));
    panel.Calc();
}

// An area's own members, as a host may call them.
SChart& PriceArea(SPanel& panel) {
    // Area 0 holds the price chart, the RSI and the trend line of the panel file.
    return *panel.Area(0);
}

void DrawTrendLineInTheArea(SPanel& panel, const Files&) {
    SChart& area = PriceArea(panel);
    // Does for one area what DrawTrendLine does through the panel: the tool is created first, and
    // the press, the move and the release then give it its points.
    area.AddDrawingTool(DrawingToolType::TrendLine, 0);
    area.MouseDown(MK_LBUTTON, 60, 40);
    area.MouseMove(MK_LBUTTON, 90, 60);
    area.MouseUp(0, 90, 60);
    // A move without a button, after the tool is finished, so plain hovering meets failing
    // allocations too.
    area.MouseMove(0, 100, 50);
}

// A row stands for two tests, one with a single failure in each round and one where memory stays
// out. What all the calls in a row allocate is counted through as one sequence.
constexpr HostCall kCalls[] = {
    {"AddIndex", NoPreparation,
     [](SPanel& panel, const Files&) { panel.AddIndex("Stochastics Slow", kNewArea, 0, kSelectedSymbol); }},
    {"FeedingCalcAndDraw", NoPreparation, FeedNewBars},
    {"CalcAndDrawFromScratch", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.SetCalcInit();
         panel.Calc();
         panel.ResizeChart();
         panel.Draw();
     }},
    {"Load", NoPreparation, [](SPanel& panel, const Files& files) { panel.Load(files.panel); }, true},
    {"Store", NoPreparation, [](SPanel& panel, const Files& files) { panel.Store(files.copy); }},
    {"Ticks", UseMinuteBars, Trade},
    {"UserIndex", NoPreparation, AddUserIndex},
    {"SpecialChart", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.SetChartPriceType(static_cast<int>(PriceChartType::PointAndFigure));
         panel.Calc();
         panel.Draw();
     }},
    {"Order", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.ordInfoShow = 1;
         // The order is dated at bar 62, which the panel was not fed. TakeOrders uses bar 59, the
         // last bar that the panel has.
         panel.SetOrdInfo("1", "A", 3, Buy(), 101.0, Bars().back().key, "", 0, 0.0, 0.0, "", "");
     }},
    {"Picture", NoPreparation, [](SPanel& panel, const Files&) { panel.SaveToCBitmap(Canvas(), 320, 200); }},
    {"Mouse", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.chartProperty->crossHairAlways = 1;
         panel.MouseDown(MK_LBUTTON, 120, 60);
         panel.MouseMove(MK_LBUTTON, 130, 70);
         panel.MouseUp(0, 130, 70);
         panel.MouseMove(0, 140, 80);
     }},
    {"AreaAddIndex", NoPreparation,
     [](SPanel& panel, const Files&) {
         PriceArea(panel).AddIndex("Stochastics Slow", IndexKind::Technical, kSelectedSymbol);
     }},
    {"AreaCalcAndDraw", NoPreparation,
     [](SPanel& panel, const Files&) {
         SChart& area = PriceArea(panel);
         area.SetCalcInit();
         area.Calc(1);
         area.Draw();
     }},
    {"AreaTool", NoPreparation, DrawTrendLineInTheArea},
    {"PatternSearch", ShowDoubleTop,
     [](SPanel& panel, const Files&) {
         // Lives only inside the call, so its construction and destruction run while allocations
         // may fail, and nothing of it is left when the panel is examined.
         SPattern patterns(&panel);
         patterns.Calc();
         patterns.Draw();
     }},
    {"EquityRun", AddSystem,
     [](SPanel& panel, const Files&) {
         SStat stat(&panel);
         stat.CalcEquityCurve();
         stat.CalcEquityCurveByPosition(0);
     }},
};

// The panel's own members, one row each, as a host calls them. Points are in the panel of the fixture: RSI's legend
// below the price chart's, MACD's in the second area, and the trend line that DrawTrendLine leaves.
constexpr CPoint kRsiLegend{4, 20};
// These points are pixels in a window of kWidth by kHeight with the fixture's indices. Another
// size, or another order of indices, would move the legends away from them and the rows would hit
// something else.
constexpr CPoint kMacdLegend{4, 112};
// The middle of the line from (60, 40) to (90, 60): (60 + 90) / 2 = 75 and (40 + 60) / 2 = 50.
constexpr CPoint kOnTheTrendLine{75, 50};

// Adds a line to the one that came with the panel file, this time at a known place, so that the
// hit test has a point to aim at.
void DrawTrendLine(SPanel& panel) {
    panel.SetDrawingToolType(DrawingToolType::TrendLine);
    panel.MouseDown(MK_LBUTTON, 60, 40);
    panel.MouseMove(MK_LBUTTON, 90, 60);
    panel.MouseUp(0, 90, 60);
    // Back to selecting, so that a later press does not begin another line.
    panel.SetDrawingToolType(DrawingToolType::Select);
    panel.Calc();
}

void AddTheUserIndex(SPanel& panel) {
    // The panel file gives areas 0 and 1, so the new area of this index is number 2.
    // MoveTheOnlyIndexOfAnArea and SetSharedUserIndex count on that number.
    const int id = panel.AddUserIndex("U", kNewArea, 10);
    for (const Bar& bar : std::span(Bars()).first(kBars)) {
        panel.AddUserIndexDate(id, bar.key);
        panel.AddUserIndexData(id, 0, bar.close / 2);
    }
    panel.Calc();
}

int TheUserIndex(SPanel& panel) {
    CUIntArray ids;
    panel.GetAllUserIndexID(ids);
    // Answers -1 when the list comes back empty. The list is filled inside the failing call, so
    // the panel's members may be handed an id that names no index.
    return ids.GetSize() > 0 ? static_cast<int>(ids[0]) : -1;
}

void AddSecondSymbol(SPanel& panel) {
    // The answer is the number of the data set, while AddData wants the id of the symbol, hence
    // the conversion below. The set gets area 2, the one that the rows for another symbol's chart
    // name.
    const int dataNo = panel.AddDataSet(kNewArea);
    const int symbolID = panel.priceDataList.GetSymbolIDFromNo(dataNo);
    for (const Bar& bar : std::span(Bars()).first(kBars)) {
        panel.AddData(symbolID, static_cast<int>(PriceField::DateTime), bar.key);
        // Only dates and closes are given. The closes are twice those of the first symbol, so the
        // two differ.
        panel.AddData(symbolID, static_cast<int>(PriceField::Close), bar.close * 2);
    }
    panel.Calc();
}

int SecondSymbol(const SPanel& panel) {
    // Data set 0 is the symbol from the panel file, and 1 is the one that AddSecondSymbol adds.
    // Both are looked up at each use, as a row cannot keep the id.
    return panel.priceDataList.GetSymbolIDFromNo(1);
}

int FirstSymbol(const SPanel& panel) {
    return panel.priceDataList.GetSymbolIDFromNo(0);
}

void ShowCandlePatterns(SPanel& panel) {
    panel.SetUseCandlePattern(1);
    panel.Calc();
}

void TakeOrders(SPanel& panel) {
    panel.ordInfoShow = 1;
    panel.SetOrdInfo("1", "A", 3, Buy(), 101.0, Bars()[kBars - 1].key, "", 0, 0.0, 0.0, "", "");
}

CLmArchive& ChartSetting() {
    // Static because a row consists of plain functions: the preparation writes the archive here,
    // and the call reads it from here.
    static CLmArchive archive;
    return archive;
}

void StoreTheChartSetting(SPanel& panel) {
    // Emptied first, so that nothing from an earlier attempt is mixed into what this panel stores.
    ChartSetting() = {};
    panel.StoreChartSetting(ChartSetting());
}

// Made once, before anything fails.
SAnsiStringList& Slides() {
    static SAnsiStringList slides;
    // The call in SetUp fills the list; later calls find it filled, so the two names are in it
    // once however many attempts run.
    if (slides.IsEmpty()) {
        slides.Add("RSI");
        slides.Add("MACD");
    }
    return slides;
}

void ShowSlides(SPanel& panel) {
    panel.SetSlideList(Slides());
}

// Changes nothing, so the dialog is confirmed with the values it came up with. The function must
// still be named in the row, since a null answer would leave the dialog to be cancelled.
void TakeTheOfferedScale(FormUser&) {}

void ShareTheFirstScale(FormUser& user) {
    // The second setting picks entry 0 as the scale to share with; it goes with the choice of a
    // shared scale made just before.
    user.Set(kScaleLabel, static_cast<int>(ShareYChoice::SharedScale)).Set(kShareWithLabel, 0);
}

// A row has to allocate at least once, because both tests of HostCalls reject a count of 0. A
// member that allocates nothing cannot stand here alone.
constexpr HostCall kMembers[] = {
    // Symbols and settings
    {"SetDefaultProperty", NoPreparation, [](SPanel& panel, const Files&) { panel.SetDefaultProperty(); }},
    {"SelectPriceData", AddSecondSymbol,
     [](SPanel& panel, const Files&) { panel.SelectPriceData(SecondSymbol(panel)); }},
    {"GetPriceDataID", NoPreparation,
     [](SPanel& panel, const Files&) {
         CUIntArray ids;
         panel.GetPriceDataID("Sample", ids, 1);
         panel.GetAllPriceDataID(ids);
         panel.GetRequestSymbolID(ids);
     }},
    // Feeding
    {"AddDataSet", NoPreparation, [](SPanel& panel, const Files&) { panel.AddDataSet(kNewArea); }},
    {"InsertData", NoPreparation,
     [](SPanel& panel, const Files&) {
         const int symbolID = FirstSymbol(panel);
         panel.InsertData(symbolID, static_cast<int>(PriceField::DateTime), Bars()[0].key - 7);
         panel.InsertData(symbolID, static_cast<int>(PriceField::Close), 100.0);
         // The inserted bar waits until this call, which takes it into the series. The allocations
         // of both steps are therefore failed in one row.
         panel.InsertDataEnd(symbolID);
     }},
    {"AddFooterString", NoPreparation, [](SPanel& panel, const Files&) { panel.AddFooterString("x"); }},
    {"ClearAllData", NoPreparation, [](SPanel& panel, const Files&) { panel.ClearAllData(); }},
    // Calculation and view
    {"CalcOverlayDate", NoPreparation, [](SPanel& panel, const Files&) { panel.CalcOverlayDate(); }},
    {"SetIndexMinMax", NoPreparation, [](SPanel& panel, const Files&) { panel.SetIndexMinMax("MACD", 2, -1, 1); }},
    {"Grow", NoPreparation, [](SPanel& panel, const Files&) { panel.Grow(); }},
    {"Shrink", NoPreparation, [](SPanel& panel, const Files&) { panel.Shrink(); }},
    {"ShowAll", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowAll(1); }},
    {"SetPriceMinMax", NoPreparation, [](SPanel& panel, const Files&) { panel.SetPriceMinMax(2, 90, 120); }},
    {"SetPriceMinMaxToScreen", NoPreparation, [](SPanel& panel, const Files&) { panel.SetPriceMinMaxToScreen(); }},
    // Layout
    {"ResizeChart", NoPreparation, [](SPanel& panel, const Files&) { panel.ResizeChart(); }},
    {"SetShowFooter", NoPreparation, [](SPanel& panel, const Files&) { panel.SetShowFooter(0); }},
    {"SetShowLeftLabel", NoPreparation, [](SPanel& panel, const Files&) { panel.SetShowLeftLabel(1); }},
    {"SetShowRightLabel", NoPreparation, [](SPanel& panel, const Files&) { panel.SetShowRightLabel(0); }},
    {"SetLeftLabelIndex", AddTheUserIndex,
     [](SPanel& panel, const Files&) { panel.SetLeftLabelIndex(TheUserIndex(panel)); }},
    // Areas
    {"AddChart", NoPreparation, [](SPanel& panel, const Files&) { panel.AddChart(); }},
    {"InsertChart", NoPreparation, [](SPanel& panel, const Files&) { panel.InsertChart(1); }},
    {"DeleteChart", NoPreparation, [](SPanel& panel, const Files&) { panel.DeleteChart(1); }},
    {"DeleteChartOfASymbol", AddSecondSymbol, [](SPanel& panel, const Files&) { panel.DeleteChart(2); }},
    {"DeleteAllChart", NoPreparation, [](SPanel& panel, const Files&) { panel.DeleteAllChart(); }},
    {"RefreshPriceDataList", AddSecondSymbol,
     [](SPanel& panel, const Files&) {
         // Empties the area through its own member, so the refresh meets a second symbol whose
         // price chart has gone.
         panel.Area(2)->DeleteContents();
         panel.RefreshPriceDataList();
     }},
    {"DeleteDrawingTool", DrawTrendLine,
     [](SPanel& panel, const Files&) {
         // Selects by hand the line that came with the panel file, as DeleteDrawingTool is told no
         // number.
         panel.Area(0)->selectedTool = 0;
         panel.DeleteDrawingTool();
     }},
    // Indices
    {"InsertIndexAtAPoint", NoPreparation,
     [](SPanel& panel, const Files&) { panel.InsertIndex(0, "RSI", 4, 107); }},
    {"InsertIndexIntoANewArea", NoPreparation, [](SPanel& panel, const Files&) { panel.InsertIndex(1, 0, 1); }},
    {"InsertPriceChartIntoANewArea", DrawTrendLine,
     [](SPanel& panel, const Files&) { panel.InsertIndex(2, 0, 0); }},
    {"MoveIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.MoveIndex(1, 0, 1); }, false,
     TakeTheOfferedScale},
    {"MoveIndexOntoASharedScale", NoPreparation, [](SPanel& panel, const Files&) { panel.MoveIndex(1, 0, 1); },
     false, ShareTheFirstScale},
    {"MovePriceChartWithItsSystem", AddSystem, [](SPanel& panel, const Files&) { panel.MoveIndex(1, 0, 0); }, false,
     TakeTheOfferedScale},
    {"MoveTheOnlyIndexOfAnArea", AddTheUserIndex, [](SPanel& panel, const Files&) { panel.MoveIndex(0, 2, 0); },
     false, TakeTheOfferedScale},
    {"DeleteIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.DeleteIndex(0, 1, 0); }},
    {"DeleteTheLastIndexOfAnArea", NoPreparation, [](SPanel& panel, const Files&) { panel.DeleteIndex(1, 0, 0); }},
    {"DeleteThePriceChartOfASymbol", AddSecondSymbol,
     [](SPanel& panel, const Files&) { panel.DeleteIndex(2, 0, 0); }},
    {"DeleteSelectedIndices", NoPreparation,
     [](SPanel& panel, const Files&) {
         // Area 1 has the MACD alone, so deleting the selected index takes the last index of that
         // area.
         panel.Area(1)->selectedIndex = 0;
         panel.DeleteIndex();
     }},
    {"DeletePriceIndex", AddSecondSymbol,
     [](SPanel& panel, const Files&) { panel.DeletePriceIndex(SecondSymbol(panel)); }},
    {"MergeIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.MergeIndex(); }, true},
    {"SplitIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.SplitIndex(); }, true},
    // User indices
    {"DeleteUserIndex", AddTheUserIndex,
     [](SPanel& panel, const Files&) { panel.DeleteUserIndex(TheUserIndex(panel)); }},
    {"DeleteAllUserIndex", AddTheUserIndex, [](SPanel& panel, const Files&) { panel.DeleteAllUserIndex(); }},
    {"ClearUserIndexData", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         panel.ClearUserIndexData(TheUserIndex(panel));
         panel.ClearAllUserIndex();
     }},
    {"InitUserIndexResult", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         const int id = TheUserIndex(panel);
         panel.InitUserIndexResult(id, 1);
         panel.InsertUserIndexResultAtDate(id, 1, Bars()[3].key, 5.0);
     }},
    {"InsertUserIndexData", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         const int id = TheUserIndex(panel);
         panel.InsertUserIndexDataDate(id, Bars()[0].key - 7);
         panel.InsertUserIndexData(id, 0, 5.0);
         // As with prices, the date and the value are given first and the end call closes the
         // insertion. The date lies 7 before the first bar, so this is data older than the index
         // has.
         panel.InsertUserIndexDataEnd(id);
     }},
    {"UpdateUserIndexData", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         const int id = TheUserIndex(panel);
         // Bar 59, the last date that the index already has, so the value is replaced and not
         // appended.
         panel.UpdateUserIndexDate(id, Bars()[kBars - 1].key);
         panel.UpdateUserIndexData(id, 0, 5.0);
     }},
    {"SetUserIndexSettings", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         const int id = TheUserIndex(panel);
         panel.SetUserDataStartByIdx(id, 0, 3);
         panel.SetUserDataStartByDate(-1, id, Bars()[4].key);
         panel.SetExpName(id, 0, "E");
         panel.SetUserIndexDispType(id, 0, 1);
         panel.SetUserIndexTickSize(id, 2);
         panel.SetUserIndexPeriod(id, 1);
     }},
    {"SetSharedUserIndex", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         // Area 2 is the one that the preparation made for its own index, so both user indices are
         // in it when they are made to share.
         const int id = panel.AddUserIndex("V", 2, 10);
         panel.SetSharedUserIndex(TheUserIndex(panel), id);
     }},
    {"GetUserIndexID", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         CUIntArray ids;
         panel.GetUserIndexID("U", ids, 1);
     }},
    // Price chart types and layouts
    {"InitChart", NoPreparation, [](SPanel& panel, const Files&) { panel.InitChart(-1); }, true},
    {"InitTickChart", NoPreparation, [](SPanel& panel, const Files&) { panel.InitTickChart(); }, true},
    {"SetUseCandlePattern", NoPreparation, [](SPanel& panel, const Files&) { panel.SetUseCandlePattern(1); }},
    {"SetUseCandlePatternOff", ShowCandlePatterns,
     [](SPanel& panel, const Files&) { panel.SetUseCandlePattern(0); }},
    {"SetEquityCurve", AddSystem, [](SPanel& panel, const Files&) { panel.SetEquityCurve(1); }},
    {"SetSlideList", NoPreparation, [](SPanel& panel, const Files&) { panel.SetSlideList(Slides()); }},
    {"SetSlideNext", ShowSlides, [](SPanel& panel, const Files&) { panel.SetSlideNext(); }},
    {"SetSlidePrev", ShowSlides, [](SPanel& panel, const Files&) { panel.SetSlidePrev(); }},
    // Painting
    {"RealDraw", NoPreparation, [](SPanel& panel, const Files&) { panel.RealDraw(); }},
    {"Paint", NoPreparation, [](SPanel& panel, const Files&) { panel.Paint(); }},
    {"DrawCurrentChart", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.ClearScreen();
         panel.DrawCurrentChart();
     }},
    // Live ticks
    {"UpdateRealUserIndex", AddTheUserIndex,
     [](SPanel& panel, const Files&) {
         const tagChartRealData tick{.time = 100000, .price = 101.0, .volume = 5.0};
         panel.UpdateRealUserIndex(TheUserIndex(panel), &tick);
         panel.UpdateReplayRealUserIndex(TheUserIndex(panel), &tick);
     }},
    // Dialogs, which the fixture's desktop cancels
    {"ShowFrmChartProperty", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmChartProperty(); }},
    {"ShowFrmPriceProperty", NoPreparation,
     [](SPanel& panel, const Files&) { panel.ShowFrmPriceProperty(kSelectedSymbol); }},
    {"ShowFrmAlarm", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmAlarm(); }},
    {"ShowFrmScreenSetting", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmScreenSetting(); }},
    {"ShowFrmIndexSetting", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmIndexSetting(1, 0); }},
    {"ShowFrmSideBarSetting", NoPreparation,
     [](SPanel& panel, const Files&) { panel.ShowFrmSideBarSetting(0, "RSI", kSelectedSymbol); }},
    {"ShowFrmChartChange", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmChartChange(0); }},
    {"ShowInsertIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowInsertIndex(kMacdLegend); }},
    {"ShowReplaceIndex", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowReplaceIndex(1); }},
    {"ShowFrmChartSetting", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmChartSetting(); }},
    {"ShowFrmEqManager", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmEqManager(); }},
    {"ShowFrmEditPriceData", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmEditPriceData(); }},
    {"ShowFrmTextWindow", NoPreparation, [](SPanel& panel, const Files&) { panel.ShowFrmTextWindow(); }},
    {"SaveLowDataGrid", NoPreparation, [](SPanel& panel, const Files&) { panel.SaveLowDataGrid(); }},
    // By position
    {"FormDblClick", NoPreparation,
     [](SPanel& panel, const Files&) {
         // FormDblClick is given no point, so a press and a release on the legend come first, in
         // the order in which a mouse would deliver them.
         panel.MouseDown(MK_LBUTTON, kRsiLegend.x, kRsiLegend.y);
         panel.MouseUp(0, kRsiLegend.x, kRsiLegend.y);
         panel.FormDblClick();
     }},
    {"IsIndexContained", NoPreparation,
     [](SPanel& panel, const Files&) { panel.IsIndexContained(kMacdLegend.x, kMacdLegend.y); }},
    {"GetContainedIndexInfo", NoPreparation,
     [](SPanel& panel, const Files&) {
         int chartNo = 0;
         int indexNo = 0;
         panel.GetContainedIndexInfo(kMacdLegend.x, kMacdLegend.y, chartNo, indexNo);
     }},
    {"SetSelectedIndexNo", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.IsSelectedIndexChanged(kRsiLegend.x, kRsiLegend.y);
         panel.SetSelectedIndexNo(kRsiLegend.x, kRsiLegend.y);
     }},
    {"IsIndexDeletable", NoPreparation,
     [](SPanel& panel, const Files&) { panel.IsIndexDeletable(kMacdLegend.x, kMacdLegend.y); }},
    {"DeleteIndexPos", NoPreparation,
     [](SPanel& panel, const Files&) { panel.DeleteIndexPos(kRsiLegend.x, kRsiLegend.y); }},
    {"DeleteIndexPosOfAnArea", NoPreparation,
     [](SPanel& panel, const Files&) { panel.DeleteIndexPos(kMacdLegend.x, kMacdLegend.y); }},
    {"DeleteSubChartPos", NoPreparation,
     [](SPanel& panel, const Files&) { panel.DeleteSubChartPos(kMacdLegend.x, kMacdLegend.y); }},
    {"IsDrawingToolContained", DrawTrendLine,
     [](SPanel& panel, const Files&) { panel.IsDrawingToolContained(kOnTheTrendLine.x, kOnTheTrendLine.y); }},
    // Read-outs
    {"GetToolTipText", NoPreparation,
     [](SPanel& panel, const Files&) { panel.SetToolTipText(100, 50, kToolTipAnywhere); }},
    // Panel files, in parts
    {"StoreChartSetting", NoPreparation,
     [](SPanel& panel, const Files&) {
         CLmArchive archive;
         // Both parts go into the same archive, so the second one may have to write into an
         // archive that the first could not fill.
         panel.StoreChartSetting(archive);
         panel.StoreDrawingTool(archive);
     }},
    {"LoadChartSetting", StoreTheChartSetting,
     [](SPanel& panel, const Files&) {
         panel.LoadChartSetting(ChartSetting());
     },
     true},
    // Drawing tools
    {"SetDrawingToolTrading", NoPreparation,
     [](SPanel& panel, const Files&) { panel.SetDrawingToolTrading(static_cast<int>(DrawingToolType::TimeLine)); }},
    {"ClearDrawingTool", DrawTrendLine, [](SPanel& panel, const Files&) { panel.ClearDrawingTool(0); }},
    {"DeleteDrawingToolInSelectChart", DrawTrendLine,
     [](SPanel& panel, const Files&) { panel.DeleteDrawingToolInSelectChart(0); }},
    {"SetUsePattern", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.SetUsePattern(1);
         panel.Calc();
         panel.Draw();
     }},
    {"SetUseAutoTrendLine", NoPreparation, [](SPanel& panel, const Files&) { panel.SetUseAutoTrendLine(1); }},
    // Orders
    {"DelOrdInfo", TakeOrders,
     [](SPanel& panel, const Files&) {
         // Deletes by the order number that TakeOrders gave. The call after it must also manage
         // when that leaves no order, or when the deletion was refused.
         panel.DelOrdInfo("1");
         panel.DeleteOrderInfoAll();
     }},
    {"SetOrdInfoShow", TakeOrders,
     [](SPanel& panel, const Files&) {
         panel.SetOrdInfoShow(0);
         panel.SetOrdEntryPosShow(1);
         panel.SetOrdUnClearPosShow(1);
         panel.SetOrdPriceLineShow(1);
     }},
    {"SendOrdInfoPos", TakeOrders,
     [](SPanel& panel, const Files&) {
         panel.SetChartOrdPosStart(1);
         panel.SendOrdInfoPos(0);
     }},
    {"ShowFrmOrdInfoDlg", TakeOrders,
     [](SPanel& panel, const Files&) {
         // Once with arguments and once with the defaults, and then the deletion, so all three run
         // on the order that the preparation took.
         panel.ShowFrmOrdInfoDlg(0, 0);
         panel.ShowFrmOrdInfoDlg();
         panel.DeleteOrderInfo();
     }},
    // Alarms
    {"CreateDestroyAlarmMsg", NoPreparation,
     [](SPanel& panel, const Files&) {
         panel.CreateDestroyAlarmMsg(1);
         panel.ShowAlarmMsg(1);
     }},
    // Trading systems
    {"AddSearch", NoPreparation,
     [](SPanel& panel, const Files&) { panel.AddSearch("MA Cross", 0, 1, kSelectedSymbol); }},
    {"GetSystemInfo", AddSystem,
     [](SPanel& panel, const Files&) {
         CString info;
         panel.GetSystemInfo(info);
     }},
    {"SetSignalAction", AddSystem, [](SPanel& panel, const Files&) { panel.SetSignalAction(1); }},
    // Accounts
    {"SetAccountList", NoPreparation,
     [](SPanel& panel, const Files&) { panel.SetAccountList("1\tA", "1"); }},
    {"SetAccountListFromFile", NoPreparation,
     [](SPanel& panel, const Files&) { panel.SetAccountListFromFile(""); }},
    // Research
    {"CalcStat", NoPreparation, [](SPanel& panel, const Files&) { panel.CalcStat(); }},

};

// Tool 0 comes from the panel file, so the rows that use it need no preparation.
SDrawingTool& TheTrendLine(SPanel& panel) {
    return *PriceArea(panel).ToolAt(0);
}

// The other classes' members that a host calls and that allocate, in the panel of the fixture. Their scales, bounds,
// hit tests of tools and orders, and a tool's points, mouse and Draw allocate nothing there.
constexpr HostCall kOtherMembers[] = {
    // Areas
    {"AreaDeleteIndex", NoPreparation, [](SPanel& panel, const Files&) { PriceArea(panel).DeleteIndex(1); }},
    {"AreaDeleteContents", NoPreparation, [](SPanel& panel, const Files&) { panel.Area(1)->DeleteContents(); }},
    {"AreaIndicesByPosition", NoPreparation,
     [](SPanel& panel, const Files&) {
         // The area's questions about positions are gathered in one row; a single one that
         // allocates nothing would fail the test by itself.
         SChart& area = PriceArea(panel);
         int expNo = 0;
         int indexNo = 0;
         int dataIndex = 0;
         area.ContainedIndexNo(kRsiLegend.x, kRsiLegend.y, expNo);
         area.ContainedExp(0, 60, 40, dataIndex);
         area.GetMousePointedObject(60, 40, indexNo, expNo, dataIndex);
         area.SetSelectedIndexNo(kRsiLegend.x, kRsiLegend.y);
         area.DoubleClickedIndexNo(kRsiLegend.x, kRsiLegend.y);
     }},
    {"AreaDeleteDrawingTool", NoPreparation,
     [](SPanel& panel, const Files&) { PriceArea(panel).DeleteDrawingTool(0); }},
    {"AreaDeleteAllDrawingTool", NoPreparation,
     [](SPanel& panel, const Files&) { PriceArea(panel).DeleteAllDrawingTool(); }},
    {"AreaSymbolNames", NoPreparation,
     [](SPanel& panel, const Files&) {
         PriceArea(panel).GetPriceSymbolNmList();
         PriceArea(panel).GetPriceSymbolCdList();
     }},
    // Drawing tools
    {"ToolStyle", NoPreparation,
     [](SPanel& panel, const Files&) {
         SDrawingTool& tool = TheTrendLine(panel);
         tool.SetTypeDefaults(DrawingToolType::TrendLine);
         tool.LoadIniDefaults();
         tool.SaveIniDefaults();
         tool.MakeUniqueName(static_cast<int>(DrawingToolType::TrendLine));
         tool.SignalLabel();
         tool.LabelFont();
     }},
    {"ToolArchive", NoPreparation,
     [](SPanel& panel, const Files&) {
         CLmArchive archive;
         TheTrendLine(panel).Store(archive, 0);
         // Loads what the same tool stored a moment ago. When the store ran out of memory, the
         // load meets an archive with less in it.
         TheTrendLine(panel).Load(archive, 0);
     }},
    // Pattern searches
    {"PatternSteps", ShowDoubleTop,
     [](SPanel& panel, const Files&) {
         SPattern patterns(&panel);
         // The steps are called one by one and not through Calc, so each also has to work after an
         // earlier one that ran out of memory.
         patterns.CalcBase();
         patterns.CalcZigZag();
         patterns.CalcDoubleTop();
         patterns.CalcDoubleBottom();
         patterns.CalcTriangle();
         patterns.CalcExpandingTriangle();
     }},
    {"PatternLines", NoPreparation,
     [](SPanel&, const Files&) {
         SPatternLine line;
         line.AddValue(0, 100.0, 10, 110.0, 1, 0, 0, 0);
         SPatternLineList lines;
         // The same line goes in twice, so that one remains when the first is deleted and the list
         // has something to move up.
         lines.Add(line);
         lines.Add(line);
         lines.Delete(0);
     }},
    // Research
    {"StatBasics", AddSystem,
     [](SPanel& panel, const Files&) {
         SStat stat(&panel);
         stat.CalcBasicStatistics();
         stat.DailyHighLowSystem();
         stat.WriteCompressData(2);
     }},
    // Drawing surfaces
    {"MemDC", NoPreparation,
     [](SPanel& panel, const Files&) {
         CLmMemDC& dc = *panel.memDC;
         // Larger than the window of 240 by 180, so the surface cannot simply be kept.
         dc.SetBitmapSize(300, 220);
         dc.SetFont("Arial", 9, 400);
         dc.Line({0, 0}, {100, 100});
     }},
};

// A host makes a folder of stock formulas, which takes long, so one host serves every attempt and each attempt has a
// panel of its own, loaded from a file and fed.
class OutOfMemory : public testing::Test {
protected:
    void SetUp() override {
        // Nothing would fail without the replaced operator new. The skip keeps the test body from
        // running, but TearDown still runs; it relies only on before_, which was set when the
        // object was built.
        if (!VELADRAW_OWN_NEW) {
            GTEST_SKIP() << "AddressSanitizer keeps operator new for itself; the release build runs this test";
        }
        SetMarketDate(SString(kToday));
        // Research files go to the current folder.
        std::filesystem::current_path(host_.Folder().Std());
        // Called for their effect alone: the static texts are built now, while a first use inside
        // a host call would allocate there and be counted as the call's own.
        Buy();
        Slides();
        ASSERT_TRUE(Canvas().Create(320, 200));
        // A panel of its own builds the contents once: the price chart with the RSI and a trend
        // line in area 0, and the MACD in area 1. Attempts load the file and never share this
        // panel.
        ToolRig source;
        source.ShowBars(std::span(Bars()).first(kBars));
        source.AddIndex("MACD");
        source.AddIndex("RSI", 0);
        source.DrawTool(DrawingToolType::TrendLine);
        ASSERT_TRUE(source.panel.Store(files_.panel));
    }
    void TearDown() override {
        // Runs before host_ is destroyed, so the process has left the host's folder by then. The
        // market date and the live day are kept outside the fixture too and would otherwise reach
        // the next test.
        std::filesystem::current_path(before_);
        SetMarketDate("");
        DayOf(TickSource::Live) = {};
    }

    struct Attempt {
        explicit Attempt(OutOfMemory& test, void (*prepare)(SPanel&) = NoPreparation) : panel(test.host_.Window()) {
            // The order counts: the size and the file come first, then the bars, so that prepare
            // finds a calculated panel. Drawing comes last, so the call meets a panel that has
            // been shown.
            panel.SetBounds(0, 0, kWidth, kHeight);
            panel.Load(test.files_.panel);
            Feed(panel, std::span(Bars()).first(kBars));
            panel.Calc();
            prepare(panel);
            panel.Draw();
            // Drops what the setup itself sent, so a test that counts messages sees only those of
            // its own call.
            test.host_.ClearMessages();
        }
        // All attempts use the one window of host_, so the tests let one attempt go out of scope
        // before they make the next.
        SPanel panel;
    };

    // Fails allocation 0, 1, 2 ... of the call, each time in a new panel, until the call gets through; for good, all
    // that follow fail as well. Answers how many allocations were failed first.
    int FailEachAllocation(const HostCall& call, bool forGood) {
        std::string done;
        {
            // A run in which nothing fails comes first, to learn what the contents are when the
            // call has done its work. The braces end this attempt before the loop makes its own.
            Attempt attempt(*this, call.prepare);
            const std::string before = Contents(attempt.panel);
            AnswerTheDialog(call);
            call.call(attempt.panel, files_);
            done = Contents(attempt.panel);
            // A dialog that was cancelled after all would leave the call unexercised.
            if (call.answer) {
                EXPECT_NE(done, before) << call.name;
            }
        }
        // Has no upper bound: it ends when the call finishes without reaching allocation n. A call
        // with three allocations fails at 0, 1 and 2, gets through at 3, and the answer is 3. A
        // call that allocates nothing answers 0.
        for (int n = 0;; ++n) {
            Attempt attempt(*this, call.prepare);
            const COLORREF backColor = attempt.panel.chartProperty->backColor;
            // Recorded before the failure is armed, since building the text allocates.
            const std::string before = Contents(attempt.panel);
            AnswerTheDialog(call);
            // The series' own storage as well: a write that one of them refuses must not pass for done.
            FailAllocation(n, forGood);
            bool escaped = false;
            try {
                call.call(attempt.panel, files_);
            } catch (...) {
                // Catches every type, because nothing at all may come out of a host-facing call,
                // bad_alloc or otherwise.
                escaped = true;
            }
            // Must come before the texts and checks below, which allocate themselves. Its answer
            // says whether allocation n was asked for at all.
            const bool reached = Disarm();
            const std::string where = std::string(call.name) + ", allocation " + std::to_string(n);
            EXPECT_FALSE(escaped) << where;
            // None of the calls changes them.
            EXPECT_EQ(attempt.panel.bounds, (PanelBounds{0, 0, kWidth, kHeight})) << where;
            EXPECT_EQ(attempt.panel.chartProperty->backColor, backColor) << where;
            if (!call.inSteps) {
                // Either nothing happened or everything did; contents in between fail. Calls in
                // steps are excused from this, but not from ExpectSound.
                EXPECT_THAT(Contents(attempt.panel), testing::AnyOf(before, done)) << where;
            }
            ExpectSound(attempt.panel, where);
            // Stops at the first failure as well, as the rounds after it would mostly repeat the
            // same report.
            if (!reached || HasFailure())
                return n;
        }
    }

    // An answer that a call which failed before its dialog left unused is the same as the next one, so it does no harm.
    void AnswerTheDialog(const HostCall& call) {
        if (call.answer)
            host_.GetDesktop().ScriptForm(call.answer);
    }

    static constexpr int kWidth = 240;
    static constexpr int kHeight = 180;
    // Set when the object is built, so it holds the folder from before SetUp changes it.
    std::filesystem::path before_ = std::filesystem::current_path();
    // Stands before host_, so the language is in force before the host is built and until after it
    // is destroyed.
    ScopedLanguage language_{kEnglish};
    HeadlessHost host_{kWidth, kHeight};
    // Has to follow host_, whose folder both paths are made from.
    Files files_{host_.Folder() + "panel", host_.Folder() + "copy"};
};

// Takes the fixture from one base and the row from the other. The INSTANTIATE lines at the end
// supply the rows.
class HostCalls : public OutOfMemory, public testing::WithParamInterface<HostCall> {};

TEST_P(HostCalls, NoFailureGetsOutAndThePanelStillCalculatesAndDraws) {
    const int failed = FailEachAllocation(GetParam(), false);
    // A count of 0 would mean that the test passed without failing anything.
    EXPECT_GT(failed, 0) << "the call allocates nothing";
    // Goes into the report of the test run, where a change in the number of allocations can be
    // seen.
    RecordProperty("failed_allocations", failed);
    std::printf("%s: %d allocations failed in turn\n", GetParam().name, failed);
}

TEST_P(HostCalls, MemoryThatStaysOutEndsTheCallAndThePanelWorksWhenItIsBack) {
    // Here allocation n and all later ones fail, so the call cannot recover by trying again or by
    // taking a smaller path. Memory is back once Disarm has run, before the panel is examined.
    EXPECT_GT(FailEachAllocation(GetParam(), true), 0) << "the call allocates nothing";
}

TEST_F(OutOfMemory, AStoredFileIsWholeOrReportedAsNotWritten) {
    const std::string whole = Contents(Attempt(*this).panel);
    int n = 0;
    // The round that gets through is counted too: with two failing allocations the rounds are 0, 1
    // and 2, and n ends at 3. So more than 1 at the end means that at least one allocation was
    // failed.
    for (bool reached = true; reached; ++n) {
        // Removes the file of the round before, which could otherwise be loaded in place of one
        // that was never written.
        std::remove(files_.copy);
        bool stored = false;
        {
            Attempt attempt(*this);
            FailAllocation(n);
            stored = attempt.panel.Store(files_.copy);
            // Disarmed inside the braces, so the panel is destroyed with memory available.
            reached = Disarm();
        }
        // Only a Store that reports success is held to its file. After a reported failure the file
        // may be missing or partial.
        if (stored) {
            Attempt reloaded(*this);
            ASSERT_TRUE(reloaded.panel.Load(files_.copy)) << n;
            EXPECT_EQ(Contents(reloaded.panel), whole) << n;
        }
    }
    EXPECT_GT(n, 1);
}

// A value that memory ran out for while it was written is there whole or not at all, and the archive reads on.
TEST_F(OutOfMemory, AnArchiveReadsOnWhereAWriteRanOutOfMemory) {
    const CString text = "a text too long to be kept inside the string itself";
    int n = 0;
    for (bool reached = true; reached; ++n) {
        CLmArchive archive;
        archive.SetCategory("Kept");
        // Written before anything fails, as the value that must survive every round unchanged.
        archive.SetInt("Int", 1);
        bool escaped = false;
        FailAllocation(n);
        try {
            archive.SetCategory("New");
            archive.SetDbl("Dbl", 2.5);
            archive.SetStr("Str", text);
        } catch (const std::bad_alloc&) {
            // Unlike the panel's calls, the archive may let the exception out.
            escaped = true;
        }
        reached = Disarm();
        // A failure that was reached must show as an exception, and an exception must not come
        // without one; a write dropped in silence is caught here.
        EXPECT_EQ(escaped, reached) << n;
        // Also holds when SetCategory itself ran out: Kept must no longer be the current category,
        // or its Int of 1 would be found and not the default of -1.
        EXPECT_EQ(archive.GetInt("Int", -1), -1) << n;
        // The default is chosen so that only two cases pass: the key is there and reads 2.5, or it
        // is missing and the default gives 2.5. A key that is listed but cannot be read answers
        // 0.0 and fails. The text below is checked the same way.
        EXPECT_EQ(archive.GetDbl("Dbl", archive.HasKey("Dbl") ? 0.0 : 2.5), 2.5) << n;
        EXPECT_EQ(archive.GetStr("Str", archive.HasKey("Str") ? "" : text), text) << n;
        archive.SetCategory("Kept");
        // Only Int may be here. A count of 2 would mean that a value meant for New had landed in
        // Kept.
        EXPECT_EQ(archive.GetKeyCount(), 1) << n;
        EXPECT_EQ(archive.GetInt("Int"), 1) << n;
    }
    EXPECT_GT(n, 2);
}

// Pairs a store with the load that reads it, as member pointers, so one test body serves both
// parts.
struct ArchivePart {
    const char* name;
    void (SPanel::*store)(CLmArchive& archive);
    void (SPanel::*load)(CLmArchive& archive);
};

constexpr ArchivePart kArchiveParts[] = {
    {"ChartSetting", &SPanel::StoreChartSetting, &SPanel::LoadChartSetting},
    {"DrawingTool", &SPanel::StoreDrawingTool, &SPanel::LoadDrawingTool},
};

// A store that memory ran out for leaves the archive as it was, and says so; a panel loads what it leaves.
TEST_F(OutOfMemory, ARefusedStoreLeavesTheArchiveAsItWas) {
    for (const ArchivePart& part : kArchiveParts) {
        // What a panel of the fixture holds once it has loaded the archive.
        const auto loadedContents = [&](CLmArchive& archive) {
            Attempt attempt(*this);
            (attempt.panel.*part.load)(archive);
            return Contents(attempt.panel);
        };
        CLmArchive whole;
        (Attempt(*this).panel.*part.store)(whole);
        // The yardstick: what a panel holds after loading an archive that was written without a
        // failure.
        const std::string loaded = loadedContents(whole);
        int n = 0;
        for (bool reached = true; reached; ++n) {
            CLmArchive archive;
            bool refused = false;
            {
                Attempt attempt(*this);
                // The store returns nothing, so a refusal shows only in this counter. It is
                // compared with its value from before, as the setup may have counted some already.
                const int refusedBefore = attempt.panel.refusedCalls;
                FailAllocation(n);
                (attempt.panel.*part.store)(archive);
                reached = Disarm();
                refused = attempt.panel.refusedCalls != refusedBefore;
            }
            const std::string where = std::string(part.name) + ", allocation " + std::to_string(n);
            EXPECT_EQ(refused, reached) << where;
            if (refused) {
                // The archive was new in this round, so being as it was means being empty.
                EXPECT_TRUE(archive.IsEmpty()) << where;
                // The result is not compared; the point is that loading an empty archive neither
                // throws nor stops the panel.
                loadedContents(archive);
            } else {
                EXPECT_EQ(loadedContents(archive), loaded) << where;
            }
        }
        EXPECT_GT(n, 2) << part.name;
    }
}

// The settings that a panel shows, from each of the groups that the defaults are taken by.
auto SomeSettings(const SChartProperty& settings) {
    // The tuple holds copies, so a result taken before the reset does not change along with the
    // settings.
    return std::tuple(ToUtf8(settings.labelFontFace), settings.labelFontSize, settings.gapRatio, settings.maxYGridCount,
                      settings.numberAxisDecimals, settings.showLastValueChange);
}

// Memory that runs out on the way to the defaults leaves every setting as it was.
TEST_F(OutOfMemory, SettingsAreResetWholeOrNotAtAll) {
    // The values have to differ from the defaults, or a reset could not be told from a refusal.
    // The last one has just two states and is therefore flipped.
    const auto custom = [](SChartProperty& settings) {
        settings.labelFontFace = "Courier New";
        settings.labelFontSize = 13;
        settings.gapRatio = 0.3;
        settings.maxYGridCount = 7;
        settings.numberAxisDecimals = 3;
        settings.showLastValueChange = !settings.showLastValueChange;
    };
    SChartProperty defaults;
    // Prepared before the loop, so the yardstick is never made with failing memory.
    defaults.SetToDefault();
    int n = 0;
    for (bool reached = true; reached; ++n) {
        Attempt attempt(*this);
        SChartProperty& settings = *attempt.panel.chartProperty;
        custom(settings);
        const auto before = SomeSettings(settings);
        const int refusedBefore = attempt.panel.refusedCalls;
        FailAllocation(n);
        attempt.panel.SetDefaultProperty();
        reached = Disarm();
        const bool refused = attempt.panel.refusedCalls != refusedBefore;
        EXPECT_EQ(refused, reached) << n;
        // Compared as a whole: one setting at its default beside another at its custom value
        // matches neither side.
        EXPECT_EQ(SomeSettings(settings), refused ? before : SomeSettings(defaults)) << n;
    }
    EXPECT_GT(n, 2);
}

// What runs out once an index or an area has gone leaves it gone, and DeleteIndex answers by that.
TEST_F(OutOfMemory, ADeletionIsAnsweredByWhatWasRemoved) {
    for (const bool forGood : {false, true}) {
        // An index beside the price chart, the only one of its area, the price chart of another symbol.
        for (const auto& [chartNo, indexNo] : {std::pair{0, 1}, {1, 0}, {2, 0}}) {
            int n = 0;
            for (bool reached = true; reached; ++n) {
                Attempt attempt(*this, AddSecondSymbol);
                SPanel& panel = attempt.panel;
                // Kept only to compare addresses. It must not be followed after DeleteIndex, which
                // may have destroyed the index.
                const SIndex* doomed = panel.Area(chartNo)->indices[indexNo];
                FailAllocation(n, forGood);
                const int answer = panel.DeleteIndex(chartNo, indexNo, 0);
                reached = Disarm();
                // Searches every area and not just chartNo, because removing an area moves the
                // numbers of those behind it.
                const bool removed = std::ranges::none_of(panel.Areas(), [&](const auto& area) {
                    return std::ranges::find(area->Indices(), doomed) != area->Indices().end();
                });
                // The answer has to follow what became of the index, even when later work ran out
                // of memory. In the message the last digit is forGood: 31 is allocation 3 with all
                // later ones failing too.
                EXPECT_EQ(answer, removed ? 1 : 0) << "area " << chartNo << ", allocation " << n << forGood;
            }
            EXPECT_GT(n, 1);
        }
        int n = 0;
        for (bool reached = true; reached; ++n) {
            Attempt attempt(*this, AddSecondSymbol);
            SPanel& panel = attempt.panel;
            const int areas = panel.chartCount;
            // Selects the area that is about to go, so the selection has to move to one that
            // remains.
            panel.SelectChart(areas - 1);
            FailAllocation(n, forGood);
            panel.DeleteChart(areas - 1);
            reached = Disarm();
            // Demanded in every round, failed or not: of three areas, two are left.
            EXPECT_EQ(panel.chartCount, areas - 1) << "allocation " << n << forGood;
            EXPECT_TRUE(panel.Area(panel.selectedChart)) << "allocation " << n << forGood;
            // The host hears of the area that went, and of that alone.
            const auto told = std::ranges::count_if(host_.Messages(), [&](const HostMessage& message) {
                return message.id == WM_CHART_AREA_DELETED && message.wParam == static_cast<WPARAM>(areas - 1);
            });
            // Exactly one: no message would leave the host with an area that has gone, and a
            // second would make it drop another. Attempt has cleared the earlier ones.
            EXPECT_EQ(told, 1) << "allocation " << n << forGood;
        }
        EXPECT_GT(n, 1);
    }
}

// Older bars go into every series or, counted as a refusal, into none, and then still wait for the next try. There are
// more of them than the series have room for, so that each series must grow.
TEST_F(OutOfMemory, OlderBarsGoInWholeOrWait) {
    constexpr int kOlder = 1200;
    int n = 0;
    for (bool reached = true; reached; ++n) {
        Attempt attempt(*this);
        SPanel& panel = attempt.panel;
        const int symbolID = FirstSymbol(panel);
        const SPriceData& prices = *panel.GetPriceData(symbolID);
        const int bars = prices.GetBarCount();
        const int refused = panel.refusedCalls;
        // Keys and closes only: the other series are filled with zeros.
        for (int back = kOlder; back > 0; --back) {
            // Oldest first: back runs from 1200 down to 1, and the close equals back, so a bar's
            // close tells its place.
            panel.InsertData(symbolID, static_cast<int>(PriceField::DateTime), Bars()[0].key - back);
            panel.InsertData(symbolID, static_cast<int>(PriceField::Close), back);
        }
        // Armed only now, so the bars are waiting in full and the failures fall on the step that
        // takes them in.
        FailAllocation(n);
        panel.InsertDataEnd(symbolID);
        reached = Disarm();

        // With the 60 bars of the fixture only 1260 or 60 may come out; a number between them
        // would be a partial insertion.
        const bool tookThem = prices.GetBarCount() == bars + kOlder;
        EXPECT_TRUE(tookThem || prices.GetBarCount() == bars) << n;
        // All six series must keep the same length, because one bar number is used to read every
        // one of them.
        for (const PriceField field : {PriceField::Open, PriceField::High, PriceField::Low, PriceField::Close,
                                       PriceField::Volume, PriceField::Amount})
            EXPECT_EQ(prices.Series(field)->GetSize(), prices.GetBarCount()) << n;
        EXPECT_EQ(panel.refusedCalls, refused + (tookThem ? 0 : 1)) << n;
        if (!tookThem) {
            // After a refusal the bars still wait, so the second InsertDataEnd works without
            // giving them again.
            EXPECT_EQ(prices.GetInsertCount(), kOlder) << n;
            panel.InsertDataEnd(symbolID);
        }
        // An ASSERT, because the lines below read up to index 1200.
        ASSERT_EQ(prices.GetBarCount(), bars + kOlder) << n;
        EXPECT_EQ(prices.close[0], kOlder) << n;
        EXPECT_EQ(prices.open[1], 0) << n;
        // The bar that was first before now follows the 1200 older ones, at index 1200.
        EXPECT_EQ(prices.close[kOlder], Bars()[0].close) << n;
    }
    EXPECT_GT(n, 1);
}

std::vector<std::vector<PatternSegment>> Outlines(const SPattern& patterns) {
    // Copies of the segments, so two searches are compared by their values and not by the lines
    // they own.
    std::vector<std::vector<PatternSegment>> outlines;
    for (const SPatternLine& line : patterns.Lines())
        outlines.emplace_back(line.Segments().begin(), line.Segments().end());
    return outlines;
}

// A search that gave up must not pass for done: the prices have not changed when it is asked again.
TEST_F(OutOfMemory, APatternSearchThatGaveUpIsDoneAgainInFull) {
    int n = 0;
    for (bool reached = true; reached; ++n) {
        Attempt attempt(*this, ShowDoubleTopUntilTheSecondTop);
        SPattern patterns(&attempt.panel);
        // A first search that finds nothing, so the object has a finished result to go by when it
        // is asked again.
        patterns.Calc();
        ASSERT_EQ(patterns.Lines().GetCount(), 0);
        Feed(attempt.panel, std::span(DoubleTop()).subspan(kSecondTop + 1));
        // A second search object that has seen nothing before gives the expected result. It runs
        // before the failure is armed.
        SPattern fresh(&attempt.panel);
        fresh.Calc();
        const auto found = Outlines(fresh);
        // Without a pattern to find, the comparison at the end would hold for a search that does
        // nothing.
        ASSERT_FALSE(found.empty());

        FailAllocation(n);
        patterns.Calc();
        reached = Disarm();
        // Nothing was fed since the failed search. An object that took its state as up to date
        // would answer here with the incomplete result.
        patterns.Calc();
        EXPECT_EQ(Outlines(patterns), found) << n;
    }
    EXPECT_GT(n, 1);
}

std::string NameOf(const testing::TestParamInfo<HostCall>& info) {
    // The table's prefix, the test and this name form the full name, so a single row can be picked
    // with a filter, and two tables may use the same name.
    return info.param.name;
}

// Each table gets its own prefix, and both tests of HostCalls run for each of its rows.
INSTANTIATE_TEST_SUITE_P(OutOfMemory, HostCalls, testing::ValuesIn(kCalls), NameOf);
INSTANTIATE_TEST_SUITE_P(PanelMembers, HostCalls, testing::ValuesIn(kMembers), NameOf);
INSTANTIATE_TEST_SUITE_P(OtherMembers, HostCalls, testing::ValuesIn(kOtherMembers), NameOf);

}  // namespace
}  // namespace vela::test
