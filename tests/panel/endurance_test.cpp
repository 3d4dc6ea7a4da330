// Pens, brushes and fonts are plain values and typefaces live on the heap, so the heap shows every kind of leak
// but one: series above a megabyte are mapped from the system, and counted apart.
#include <veladraw/platform/memory.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "tests/panel/live/ticks_fixture.h"
#include "tests/support/heap.h"
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

// The allocator keeps some freed blocks at hand, and counts them as used.
constexpr int kSlack = 16 * 1024;
// Enough for the series of a price chart to be mapped: a series grows by doubling from 1000 values.
constexpr int kMappedBars = 140'000;
constexpr int kPriceFields = 7;

// The full figures take minutes: VELADRAW_ENDURANCE=1 ctest --preset release -R Endurance
int Rounds(int usual, int full) {
    return std::getenv("VELADRAW_ENDURANCE") ? full : usual;
}

// For the figures in the test report (--gtest_output=xml).
void RecordMemory(const char* when, std::int64_t heap, MappedBlocks mapped) {
    testing::Test::RecordProperty(std::string("heap ") + when, std::to_string(heap));
    testing::Test::RecordProperty(std::string("mapped blocks ") + when, std::to_string(mapped.count));
    testing::Test::RecordProperty(std::string("mapped bytes ") + when, std::to_string(mapped.bytes));
}

class Endurance : public TicksTest {};

TEST_F(Endurance, TicksWithRedrawsTakeNoMemory) {
    constexpr int kWarmUp = 300;
    constexpr int kSecondsInDay = 6 * 3600;
    constexpr int kWarmUpSeconds = 3600;
    const int ticks = Rounds(1500, 1'000'000);
    panel.SetBounds(0, 0, 240, 180);
    ShowBars(MinuteBars(kMappedBars));
    AddIndex("MACD");
    host.GetDesktop().ScriptForm();
    AddIndex("MA Cross", kAreaByKind, IndexKind::System);
    panel.SetDataSize(20);
    // So few new bars that the series have room for them, and so do the tables of their extremes: these are kept by
    // blocks of 32 values, and the history fills its last block.
    static_assert(kMappedBars % 32 == 0);
    panel.SetChartCycle(0, 30);

    std::int64_t before = 0;
    MappedBlocks mapped;
    for (int n = 0; n < kWarmUp + ticks; ++n) {
        if (n == kWarmUp) {
            before = HeapInUse();
            mapped = MappedInUse();
        }
        // The warm-up has the first hour to itself, so that the first new bars, and what they set up once, come
        // before the measuring starts, however many ticks follow.
        const int second = n < kWarmUp ? n * kWarmUpSeconds / kWarmUp
                                       : kWarmUpSeconds + static_cast<int>(std::int64_t{n - kWarmUp} *
                                                                           (kSecondsInDay - kWarmUpSeconds) / ticks);
        const int time = (9 + second / 3600) * 10000 + second / 60 % 60 * 100 + second % 60;
        const tagChartRealData tick{.time = time, .price = 9500.0 + n % 1000 * 37 % 1000, .volume = 1.0};
        panel.UpdateRealPriceData(0, &tick, 0);
        Redraw();
        host.ClearMessages();
    }
    RecordProperty("ticks", ticks);
    RecordMemory("before", before, mapped);
    RecordMemory("after", HeapInUse(), MappedInUse());
    EXPECT_LT(HeapInUse() - before, kSlack);
    EXPECT_EQ(MappedInUse().count, mapped.count);
    EXPECT_EQ(MappedInUse().bytes, mapped.bytes);
    EXPECT_EQ(Prices().dateTime.Last(), At(150000));
}

TEST_F(Endurance, PanelsGiveBackAllThatTheyTook) {
    constexpr int kWarmUp = kPriceChartTypeCount;
    // The last panel of the warm-up, and then one in so many, has a history long enough to be mapped. What the first
    // of them sets up once is not counted.
    constexpr int kLongEvery = 25;
    const CString file = host.Folder() + "panel";
    {
        ToolRig source;
        source.AddIndex("MACD");
        source.host.GetDesktop().ScriptForm();
        source.AddIndex("MA Cross", kAreaByKind, IndexKind::System);
        source.DrawTool(DrawingToolType::FibonacciRetracement);
        ASSERT_TRUE(source.panel.Store(file));
    }
    const std::vector<Bar> longBars = DailyBars(kMappedBars);
    const std::span<const Bar> bars = std::span(longBars).first(60);

    std::int64_t before = 0;
    MappedBlocks mapped;
    std::int64_t mostMapped = 0;
    const int panels = Rounds(36, 1000);
    for (int n = 0; n < kWarmUp + panels; ++n) {
        if (n == kWarmUp) {
            before = HeapInUse();
            mapped = MappedInUse();
        }
        const bool isLong = n % kLongEvery == (kWarmUp - 1) % kLongEvery;
        SPanel passing(host.Window());
        passing.SetBounds(0, 0, 240, 180);
        ASSERT_TRUE(passing.Load(file));
        Feed(passing, isLong ? std::span<const Bar>(longBars) : bars);
        passing.SetChartPriceType(n % kPriceChartTypeCount);
        passing.Calc();
        passing.Draw();
        host.GetDesktop().MoveMouse({100, 50});
        passing.MouseDown(MK_LBUTTON, 100, 50);
        passing.DrawMouseTrace(100, 50);
        host.ClearMessages();
        mostMapped = std::max(mostMapped, MappedInUse().count);
    }
    RecordProperty("panels", panels);
    RecordProperty("most mapped blocks", std::to_string(mostMapped));
    RecordMemory("before", before, mapped);
    RecordMemory("after", HeapInUse(), MappedInUse());
    EXPECT_LT(HeapInUse() - before, kSlack);
    EXPECT_EQ(MappedInUse().count, mapped.count);
    EXPECT_EQ(MappedInUse().bytes, mapped.bytes);
    // Else the long history was too short for the seven price series to be mapped, and the check above proved nothing.
    EXPECT_GE(mostMapped, mapped.count + kPriceFields);
}

}  // namespace
}  // namespace vela::test
