/*
 * Drives the main window with Qt's simulated clicks and keys and reads the effect from the panel
 * behind it. The fixture gives each test its own desktop and window, and SetUp waits until the
 * window is exposed, because input sent earlier could be lost. Effects that may need the event
 * loop are polled with qWaitFor; those checked directly must be there when the input call returns.
 */
#include "host/window/main_window.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

class Window : public HostTest {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Opens each menu on the way, as a person would.
    void Pick(const QStringList& path) {
        QWidget* menu = window.menuBar();
        for (const QString& text : path) {
            const QList<QAction*> actions = menu->actions();
            const auto found = std::ranges::find(actions, text, &QAction::text);
            ASSERT_NE(found, actions.end()) << text.toStdString();
            if (auto* bar = qobject_cast<QMenuBar*>(menu))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(*found).center());
            else
                QTest::mouseClick(menu, Qt::LeftButton, {}, static_cast<QMenu*>(menu)->actionGeometry(*found).center());
            // Null after an action without a submenu, so such an action can only end a path.
            menu = (*found)->menu();
            ASSERT_TRUE(!menu || QTest::qWaitFor([&] { return menu->isVisible(); }));
        }
    }

    // The order matters: the window is built on the desktop, and the two references below reach
    // into the window.
    QtDesktop desktop;
    MainWindow window{desktop, {.size = {800, 500}}};
    SPanel& panel = window.GetTerminal().Panel();
    QWidget& chart = *desktop.WidgetOf(&window.GetTerminal().ChartWindow());
};

TEST_F(Window, ShowsThePanelAndFollowsSizeAndScrollBar) {
    EXPECT_EQ(chart.size(), QSize(800, 500));
    window.resize(window.size() + QSize(100, 50));
    // Bounds of 900 by 550 are the starting 800 by 500 plus the 100 by 50 added.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.bounds == PanelBounds{0, 0, 900, 550}; }));

    const QImage newest = chart.grab().toImage();
    static_cast<QScrollBar*>(desktop.WidgetOf(&window.GetTerminal().ScrollBar()))->setValue(10);
    EXPECT_EQ(panel.GetStartIndex(), 10);
    EXPECT_NE(chart.grab().toImage(), newest);
}

TEST_F(Window, MenusReachThePanelInBothLanguagesAndItsNoticesAreListed) {
    // Qt shows && as one ampersand, but the lookup compares the raw text, so both are written.
    Pick({"Chart", "Kind", "P&&F chart"});
    EXPECT_EQ(panel.GetBasePriceData()->priceProperty.chartType, PriceChartType::PointAndFigure);

    Pick({"View", "Language (언어)", "한국어"});
    Pick({"차트", "차트 종류", "봉차트"});
    EXPECT_EQ(panel.GetBasePriceData()->priceProperty.chartType, PriceChartType::Candle);
    EXPECT_EQ(window.findChild<QListWidget*>()->findItems("PRICETYPE_CHANGED  0, 5", Qt::MatchContains).size(), 1);

    Pick({"파일", "끝내기"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST_F(Window, AShortcutPlaysGeneratedTicksOntoTheScreen) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int lastDrawn = panel.dateAxis.drawLast;
    QTest::keyClick(&chart, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.dateAxis.drawLast > lastDrawn; }));
}

}  // namespace
}  // namespace vela::host
