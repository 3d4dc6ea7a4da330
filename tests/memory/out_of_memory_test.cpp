// Every allocation that a host-facing call makes is failed in turn, and the panel must neither let the failure out
// nor be left unable to calculate and draw.
#include <veladraw/drawing_tool.h>
#include <veladraw/pattern.h>
#include <veladraw/stat.h>
#include <veladraw/velalib/market.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "panel/live/trading_day.h"
#include "tests/panel/live/ticks_fixture.h"
#include "tests/support/tool_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELADRAW_OWN_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELADRAW_OWN_NEW 0
#endif
#endif
#ifndef VELADRAW_OWN_NEW
#define VELADRAW_OWN_NEW 1
#endif

namespace {

// Allocations still to let through before one fails; negative while nothing is armed.
std::atomic<std::int64_t> allocationsBeforeFailure{-1};
std::atomic<bool> failed{false};
// Once one has failed, so do all others.
std::atomic<bool> failForGood{false};

}  // namespace

#if VELADRAW_OWN_NEW
// g++ takes the free in a replaced operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The array and nothrow forms of the standard library come here as well.
void* operator new(std::size_t size) {
    if (failed && failForGood)
        throw std::bad_alloc();
    if (allocationsBeforeFailure.load(std::memory_order_relaxed) >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace vela::test {
namespace {

void FailAllocation(std::int64_t n, bool forGood = false) {
    failed = false;
    failForGood = forGood;
    allocationsBeforeFailure = n;
}

// Whether the armed allocation was reached.
bool Disarm() {
    failForGood = false;
    allocationsBeforeFailure = -1;
    return failed;
}

// Line by line, every value of every index.
std::vector<std::vector<double>> AllValues(const SPanel& panel) {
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
    return count;
}

// Lists and counts agree, Draw covers the whole window, and Calc and Draw give what calculating from scratch gives.
void ExpectSound(SPanel& panel, const std::string& where) {
    ASSERT_GE(panel.chartCount, 0) << where;
    ASSERT_LE(panel.chartCount, kMaxAreas) << where;
    for (const auto& area : panel.Areas()) {
        ASSERT_NE(area, nullptr) << where;
        for (const SIndex* index : area->Indices()) {
            ASSERT_NE(index, nullptr) << where;
            if (index->kind == IndexKind::User) {
                EXPECT_EQ(panel.GetUserIndexProp(index->userIndexID), index) << where;
            }
        }
        for (const SDrawingTool* tool : area->Tools())
            ASSERT_NE(tool, nullptr) << where;
    }
    CUIntArray ids;
    panel.GetAllUserIndexID(ids);
    for (int k = 0; k < ids.GetSize(); ++k)
        EXPECT_GE(panel.GetChartNoFromUserIndex(static_cast<int>(ids[k])), 0) << where;

    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    CBitmap& window = panel.wnd->Pixels();
    window.Create(window.Width(), window.Height(), kUntouched);
    panel.Calc();
    panel.Draw();
    const auto values = AllValues(panel);
    const CBitmap picture = window;
    EXPECT_EQ(CountPixels(picture, kUntouched), 0) << where;
    // Memory that stays out can leave the panel as a new one is, without areas.
    if (panel.chartCount > 0) {
        EXPECT_LT(CountPixels(picture, panel.chartProperty->backColor), picture.Width() * picture.Height()) << where;
    }

    panel.SetCalcInit();
    panel.Calc();
    panel.Draw();
    EXPECT_EQ(AllValues(panel), values) << where;
    EXPECT_TRUE(window.LooksLike(picture)) << where;
}

constexpr int kBars = 60;

// The bars of the panel, and three more.
const std::vector<Bar>& Bars() {
    static const std::vector<Bar> bars = DailyBars(kBars + 3);
    return bars;
}

// Made once, before anything fails.
CBitmap& Canvas() {
    static CBitmap canvas;
    return canvas;
}

// Converted once, before anything fails.
const CString& Buy() {
    static const CString buy = "매수"_kr;
    return buy;
}

struct Files {
    CString panel;
    CString copy;
};

// What a host does, with what it does first; only the call itself meets failing allocations. Texts that the calls
// pass are short enough to need none of their own.
struct HostCall {
    const char* name;
    void (*prepare)(SPanel& panel);
    void (*call)(SPanel& panel, const Files& files);

    friend void PrintTo(const HostCall& call, std::ostream* out) { *out << call.name; }
};

void NoPreparation(SPanel&) {}

void FeedNewBars(SPanel& panel, const Files&) {
    Feed(panel, std::span(Bars()).subspan(kBars));
    panel.Calc();
    panel.Draw();
}

void UseMinuteBars(SPanel& panel) {
    DayOf(TickSource::Live) = {};
    panel.ClearPriceData(0);
    panel.SetChartPeriod(0, static_cast<int>(ChartPeriod::Minute));
    panel.Calc();
}

void Trade(SPanel& panel, const Files&) {
    for (int minute = 0; minute < 4; ++minute) {
        const tagChartRealData tick{.time = 90030 + minute * 100, .price = 100.0 + minute, .volume = 5.0};
        panel.UpdateRealPriceData(0, &tick, 0);
    }
    panel.Calc();
    panel.Draw();
}

void AddUserIndex(SPanel& panel, const Files&) {
    const int id = panel.AddUserIndex("U", kNewArea, 10);
    for (const Bar& bar : Bars()) {
        panel.AddUserIndexDate(id, bar.key);
        panel.AddUserIndexData(id, 0, bar.close / 2);
    }
    panel.Calc();
    panel.Draw();
}

void AddSystem(SPanel& panel) {
    EXPECT_EQ(panel.AddIndex("MA Cross", 0, IndexKind::System, kSelectedSymbol), 0);
    panel.Calc();
}

// Prices on straight lines between the corners of a double top.
std::vector<Bar> DoubleTopBars() {
    constexpr std::pair<int, double> kCorners[] = {{0, 1030},  {10, 1000}, {30, 1100}, {45, 1040},
                                                   {60, 1102}, {80, 990},  {95, 1030}};
    std::vector<Bar> bars;
    for (std::size_t corner = 1; corner < std::size(kCorners); ++corner) {
        const auto [fromBar, fromPrice] = kCorners[corner - 1];
        const auto [toBar, toPrice] = kCorners[corner];
        for (int bar = static_cast<int>(bars.size()); bar <= toBar; ++bar) {
            const double price = fromPrice + (toPrice - fromPrice) * (bar - fromBar) / (toBar - fromBar);
            bars.push_back({DayKey(bar), price, price, price, price, 1});
        }
    }
    return bars;
}

const std::vector<Bar>& DoubleTop() {
    static const std::vector<Bar> bars = DoubleTopBars();
    return bars;
}

// Up to the second top, where no pattern is complete yet.
constexpr int kSecondTop = 60;

void ShowDoubleTop(SPanel& panel) {
    panel.ClearPriceData(0);
    Feed(panel, DoubleTop());
    panel.Calc();
}

void ShowDoubleTopUntilTheSecondTop(SPanel& panel) {
    panel.ClearPriceData(0);
    Feed(panel, std::span(DoubleTop()).first(kSecondTop + 1));
    panel.Calc();
}

// An area's own members, as a host may call them.
SChart& PriceArea(SPanel& panel) {
    return *panel.Area(0);
}

void DrawTrendLineInTheArea(SPanel& panel, const Files&) {
    SChart& area = PriceArea(panel);
    area.AddDrawingTool(DrawingToolType::TrendLine, 0);
    area.MouseDown(MK_LBUTTON, 60, 40);
    area.MouseMove(MK_LBUTTON, 90, 60);
    area.MouseUp(0, 90, 60);
    area.MouseMove(0, 100, 50);
}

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
    {"Load", NoPreparation, [](SPanel& panel, const Files& files) { panel.Load(files.panel); }},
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

// A host makes a folder of stock formulas, which takes long, so one host serves every attempt and each attempt has a
// panel of its own, loaded from a file and fed.
class OutOfMemory : public testing::Test {
protected:
    void SetUp() override {
        if (!VELADRAW_OWN_NEW) {
            GTEST_SKIP() << "AddressSanitizer keeps operator new for itself; the release build runs this test";
        }
        SetMarketDate(SString(kToday));
        // Research files go to the current folder.
        std::filesystem::current_path(host_.Folder().Std());
        Buy();
        ASSERT_TRUE(Canvas().Create(320, 200));
        ToolRig source;
        source.ShowBars(std::span(Bars()).first(kBars));
        source.AddIndex("MACD");
        source.AddIndex("RSI", 0);
        source.DrawTool(DrawingToolType::TrendLine);
        ASSERT_TRUE(source.panel.Store(files_.panel));
    }
    void TearDown() override {
        std::filesystem::current_path(before_);
        SetMarketDate("");
        DayOf(TickSource::Live) = {};
    }

    struct Attempt {
        explicit Attempt(OutOfMemory& test, void (*prepare)(SPanel&) = NoPreparation) : panel(test.host_.Window()) {
            panel.SetBounds(0, 0, kWidth, kHeight);
            panel.Load(test.files_.panel);
            Feed(panel, std::span(Bars()).first(kBars));
            panel.Calc();
            prepare(panel);
            panel.Draw();
            test.host_.ClearMessages();
        }
        SPanel panel;
    };

    // Fails allocation 0, 1, 2 ... of the call, each time in a new panel, until the call gets through; for good, all
    // that follow fail as well. Answers how many allocations were failed first.
    int FailEachAllocation(const HostCall& call, bool forGood) {
        for (int n = 0;; ++n) {
            Attempt attempt(*this, call.prepare);
            const COLORREF backColor = attempt.panel.chartProperty->backColor;
            FailAllocation(n, forGood);
            bool escaped = false;
            try {
                call.call(attempt.panel, files_);
            } catch (...) {
                escaped = true;
            }
            const bool reached = Disarm();
            const std::string where = std::string(call.name) + ", allocation " + std::to_string(n);
            EXPECT_FALSE(escaped) << where;
            // None of the calls changes them.
            EXPECT_EQ(attempt.panel.bounds, (PanelBounds{0, 0, kWidth, kHeight})) << where;
            EXPECT_EQ(attempt.panel.chartProperty->backColor, backColor) << where;
            ExpectSound(attempt.panel, where);
            if (!reached || HasFailure())
                return n;
        }
    }

    static constexpr int kWidth = 240;
    static constexpr int kHeight = 180;
    std::filesystem::path before_ = std::filesystem::current_path();
    ScopedLanguage language_{kEnglish};
    HeadlessHost host_{kWidth, kHeight};
    Files files_{host_.Folder() + "panel", host_.Folder() + "copy"};
};

class HostCalls : public OutOfMemory, public testing::WithParamInterface<HostCall> {};

TEST_P(HostCalls, NoFailureGetsOutAndThePanelStillCalculatesAndDraws) {
    const int failed = FailEachAllocation(GetParam(), false);
    EXPECT_GT(failed, 0) << "the call allocates nothing";
    RecordProperty("failed_allocations", failed);
    std::printf("%s: %d allocations failed in turn\n", GetParam().name, failed);
}

TEST_P(HostCalls, MemoryThatStaysOutEndsTheCallAndThePanelWorksWhenItIsBack) {
    EXPECT_GT(FailEachAllocation(GetParam(), true), 0) << "the call allocates nothing";
}

// Areas, indices and tools, as "Sample,MACD 1|RSI 0".
std::string Contents(const SPanel& panel) {
    std::string contents;
    for (const auto& area : panel.Areas()) {
        contents += contents.empty() ? "" : "|";
        for (const SIndex* index : area->Indices())
            contents += ToUtf8(index->name) + ",";
        contents += std::to_string(area->toolCount);
    }
    return contents;
}

TEST_F(OutOfMemory, AStoredFileIsWholeOrReportedAsNotWritten) {
    const std::string whole = Contents(Attempt(*this).panel);
    int n = 0;
    for (bool reached = true; reached; ++n) {
        std::remove(files_.copy);
        bool stored = false;
        {
            Attempt attempt(*this);
            FailAllocation(n);
            stored = attempt.panel.Store(files_.copy);
            reached = Disarm();
        }
        if (stored) {
            Attempt reloaded(*this);
            ASSERT_TRUE(reloaded.panel.Load(files_.copy)) << n;
            EXPECT_EQ(Contents(reloaded.panel), whole) << n;
        }
    }
    EXPECT_GT(n, 1);
}

std::vector<std::vector<PatternSegment>> Outlines(const SPattern& patterns) {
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
        patterns.Calc();
        ASSERT_EQ(patterns.Lines().GetCount(), 0);
        Feed(attempt.panel, std::span(DoubleTop()).subspan(kSecondTop + 1));
        SPattern fresh(&attempt.panel);
        fresh.Calc();
        const auto found = Outlines(fresh);
        ASSERT_FALSE(found.empty());

        FailAllocation(n);
        patterns.Calc();
        reached = Disarm();
        patterns.Calc();
        EXPECT_EQ(Outlines(patterns), found) << n;
    }
    EXPECT_GT(n, 1);
}

INSTANTIATE_TEST_SUITE_P(OutOfMemory, HostCalls, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<HostCall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vela::test
