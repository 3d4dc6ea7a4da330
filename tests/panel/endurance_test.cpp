// Pens, brushes and fonts are plain values and typefaces live on the heap, so the heap shows every kind of leak.
#include <cstdlib>

#include "tests/panel/live/ticks_fixture.h"
#include "tests/support/heap.h"
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

// The allocator keeps some freed blocks at hand, and counts them as used.
constexpr int kSlack = 16 * 1024;

// The full figures take minutes: VELADRAW_ENDURANCE=1 ctest --preset release -R Endurance
int Rounds(int usual, int full) {
    return std::getenv("VELADRAW_ENDURANCE") ? full : usual;
}

class Endurance : public TicksTest {};

TEST_F(Endurance, TicksWithRedrawsTakeNoMemory) {
    constexpr int kWarmUp = 300;
    constexpr int kSecondsInDay = 6 * 3600;
    const int ticks = Rounds(1500, 1'000'000);
    panel.SetBounds(0, 0, 240, 180);
    ShowBars(MinuteBars(60));
    AddIndex("MACD");
    host.GetDesktop().ScriptForm();
    AddIndex("MA Cross", kAreaByKind, IndexKind::System);
    panel.SetDataSize(20);
    // So few new bars that the series have room for them.
    panel.SetChartCycle(0, 10);

    std::int64_t before = 0;
    for (int n = 0; n < kWarmUp + ticks; ++n) {
        if (n == kWarmUp)
            before = HeapInUse();
        const int second = static_cast<int>(std::int64_t{n} * kSecondsInDay / (kWarmUp + ticks));
        const int time = (9 + second / 3600) * 10000 + second / 60 % 60 * 100 + second % 60;
        const tagChartRealData tick{.time = time, .price = 9500.0 + n % 1000 * 37 % 1000, .volume = 1.0};
        panel.UpdateRealPriceData(0, &tick, 0);
        Redraw();
        host.ClearMessages();
    }
    EXPECT_LT(HeapInUse() - before, kSlack);
    EXPECT_EQ(Prices().dateTime.Last(), At(150000));
}

TEST_F(Endurance, PanelsGiveBackAllThatTheyTook) {
    constexpr int kWarmUp = kPriceChartTypeCount;
    const CString file = host.Folder() + "panel";
    {
        ToolRig source;
        source.AddIndex("MACD");
        source.host.GetDesktop().ScriptForm();
        source.AddIndex("MA Cross", kAreaByKind, IndexKind::System);
        source.DrawTool(DrawingToolType::FibonacciRetracement);
        ASSERT_TRUE(source.panel.Store(file));
    }
    const std::vector<Bar> bars = DailyBars(60);

    std::int64_t before = 0;
    for (int n = 0; n < kWarmUp + Rounds(36, 1000); ++n) {
        if (n == kWarmUp)
            before = HeapInUse();
        SPanel passing(host.Window());
        passing.SetBounds(0, 0, 240, 180);
        ASSERT_TRUE(passing.Load(file));
        Feed(passing, bars);
        passing.SetChartPriceType(n % kPriceChartTypeCount);
        passing.Calc();
        passing.Draw();
        host.GetDesktop().MoveMouse({100, 50});
        passing.MouseDown(MK_LBUTTON, 100, 50);
        passing.DrawMouseTrace(100, 50);
        host.ClearMessages();
    }
    EXPECT_LT(HeapInUse() - before, kSlack);
}

}  // namespace
}  // namespace vela::test
