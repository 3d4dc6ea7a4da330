// The mouse as the X server delivers it.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>

#include <QProcess>
#include <QTest>

#include "host/window/main_window.h"
#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

class RealMouse : public HostTest {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The fragment ends with a space so that another can follow. Drag ends without one, since
    // splitting at spaces would otherwise hand xdotool an empty last argument.
    QString MoveTo(CPoint at) {
        const CPoint onScreen = window.GetTerminal().ChartWindow().ClientToScreen(at);
        return QString("mousemove %1 %2 sleep 0.05 ").arg(onScreen.x).arg(onScreen.y);
    }
    QString Drag(CPoint from, CPoint to) {
        // The stop halfway already has the final height: from (400, 250) to (600, 120) the pointer
        // passes (500, 120).
        return MoveTo(from) + "mousedown 1 " + MoveTo({(from.x + to.x) / 2, to.y}) + MoveTo(to) + "mouseup 1";
    }
    // The hand is another process, so it goes on while the panel is inside a modal drag.
    template <class Condition>
    bool Achieves(const QString& script, Condition done) {
        QProcess hand;
        hand.start("xdotool", script.split(' '));
        return hand.waitForStarted() &&
               QTest::qWaitFor([&] { return hand.state() == QProcess::NotRunning && done(); }, 20000);
    }

    QtDesktop desktop;
    MainWindow window{desktop, {.size = {800, 500}}};
    SPanel& panel = window.GetTerminal().Panel();
};

TEST_F(RealMouse, DrawsATrendLineZoomsToABandAndBack) {
    const SChart& area = *panel.Area(0);
    panel.SetDrawingToolType(DrawingToolType::TrendLine);
    ASSERT_TRUE(Achieves(Drag({400, 250}, {600, 120}), [&] { return area.toolCount == 1 && !area.toolBeingCreated; }));
    EXPECT_EQ(area.tools[0]->start.pixel.y, 250);
    EXPECT_EQ(area.tools[0]->end.pixel.y, 120);
    // The heights must match exactly, while the x position may be up to 4 pixels off.
    EXPECT_NEAR(area.tools[0]->end.pixel.x, 600, 4);
    panel.SetDrawingToolType(DrawingToolType::Select);

    // Below the lowest price of any view.
    const int y = area.height - 4;
    const BarRange before = panel.VisibleBars();
    const auto columnOf = [&](int slot) { return area.GetXCenter(slot, panel.visibleCount); };
    ASSERT_TRUE(Achieves(Drag({columnOf(10), y}, {columnOf(39), 100}), [&] { return panel.VisibleBars() != before; }));
    // Both ends belong to the band: slots 10 to 39 make 30 visible bars.
    EXPECT_EQ(panel.VisibleBars(), (BarRange{before.first + 10, before.first + 39}));

    // Two clicks 60 ms apart count as a double click, which must restore the bars seen before the
    // zoom.
    EXPECT_TRUE(
        Achieves(MoveTo({300, y}) + "click --repeat 2 --delay 60 1", [&] { return panel.VisibleBars() == before; }));
}

}  // namespace
}  // namespace vela::host
