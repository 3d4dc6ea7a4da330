#include <veladraw/platform/files.h>

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "tests/qt/screen.h"

namespace vela {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Not;

class Swatch : public CWnd {
    void OnPaint(CDC& dc) override { dc.FillSolidRect(GetClientRect(), kBlue); }
};

class QtWindows : public testing::Test {
protected:
    void SetUp() override {
        window.Create(nullptr, {0, 0, 200, 100}, WS_VISIBLE);
        widget.reset(desktop.CreateWidget(window));
        widget->move(40, 30);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        window.SetHandler([this](UINT message, WPARAM wParam, LPARAM lParam) {
            heard.emplace_back(message, wParam, PointOf(lParam));
            if (message == WM_LBUTTONDOWN && onPress)
                onPress();
            return 0;
        });
    }

    // What the X server shows, which only a repaint can have put there.
    bool ScreenShows(CPoint point, Qt::GlobalColor colour) const {
        const CPoint at = window.ClientToScreen(point);
        return QTest::qWaitFor(
            [&] { return widget->screen()->grabWindow(0, at.x, at.y, 1, 1).toImage().pixelColor(0, 0) == colour; });
    }
    QWindow* Native() const { return widget->windowHandle(); }

    QtDesktop desktop;
    std::vector<std::tuple<UINT, WPARAM, CPoint>> heard;
    std::function<void()> onPress;
    CWnd window;
    std::unique_ptr<QWidget> widget;
};

TEST_F(QtWindows, ShowWhatIsDrawnAndFollowTheWidgetsSize) {
    widget->resize(300, 150);
    ASSERT_TRUE(ScreenShows({299, 149}, Qt::white));
    EXPECT_THAT(heard, Contains(FieldsAre(WM_SIZE, 0, CPoint(300, 150))));

    CClientDC(&window).FillSolidRect({250, 120, 300, 150}, kRed);
    EXPECT_TRUE(ScreenShows({299, 149}, Qt::red));
}

TEST_F(QtWindows, ChildrenAndPopupsAppearMoveAndGoByThemselves) {
    for (const DWORD style : {WS_CHILD, WS_POPUP}) {
        const CPoint origin = style == WS_POPUP ? window.ClientToScreen({}) : CPoint();
        {
            Swatch swatch;
            swatch.Create(&window, CRect(10, 10, 30, 30).Moved(origin), style | WS_VISIBLE);
            EXPECT_TRUE(ScreenShows({15, 15}, Qt::blue)) << style;
            swatch.MoveWindow(CRect(100, 10, 150, 30).Moved(origin));
            EXPECT_TRUE(ScreenShows({149, 15}, Qt::blue)) << style;
            EXPECT_TRUE(ScreenShows({15, 15}, Qt::white)) << style;
        }
        EXPECT_TRUE(ScreenShows({149, 15}, Qt::white)) << style;
    }
}

TEST_F(QtWindows, MouseEventsArriveInClientCoordinatesAndCaptureTakesThemAll) {
    CWnd child;
    child.Create(&window, {100, 50, 200, 100});
    QTest::mousePress(Native(), Qt::LeftButton, Qt::ShiftModifier, {5, 6});
    EXPECT_TRUE(window.IsUnderMouse());
    EXPECT_EQ(window.ScreenToClient(GetMessagePos()), CPoint(5, 6));
    QTest::mouseRelease(Native(), Qt::LeftButton, {}, {-20, 6});
    EXPECT_FALSE(window.IsUnderMouse());

    QTest::mouseMove(Native(), {110, 60});
    EXPECT_THAT(heard, Not(Contains(FieldsAre(_, _, CPoint(110, 60)))));
    window.SetCapture();
    QTest::mouseMove(Native(), {111, 61});

    EXPECT_THAT(heard, Contains(FieldsAre(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, CPoint(5, 6))));
    EXPECT_THAT(heard, Contains(FieldsAre(WM_LBUTTONUP, 0, CPoint(-20, 6))));
    EXPECT_THAT(heard, Contains(FieldsAre(WM_MOUSEMOVE, 0, CPoint(111, 61))));
}

TEST_F(QtWindows, ARegisteredCursorKeepsItsPictureAndHotSpot) {
    RegisterCursor(7, CursorImage::FromArt("###\n#o@"));
    QTest::mouseMove(Native(), {5, 5});
    SetCursor(7);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(2, 1));
    EXPECT_EQ(widget->cursor().pixmap().toImage().pixelColor(1, 1), Qt::white);
    SetCursor(IDC_NO);
    EXPECT_EQ(widget->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(QtWindows, ADragTakesItsReleaseOrIsCancelledByEscape) {
    for (const bool cancel : {false, true}) {
        std::vector<CPoint> moves;
        std::optional<CPoint> released;
        onPress = [&] {
            QTimer::singleShot(0, [&] {
                QTest::mouseMove(Native(), {50, 20});
                if (cancel)
                    QTest::keyClick(Native(), Qt::Key_Escape);
                else
                    QTest::mouseRelease(Native(), Qt::LeftButton, {}, {260, 20});
            });
            released = window.TrackMouse([&](CPoint point) { moves.push_back(point); });
        };
        QTest::mousePress(Native(), Qt::LeftButton, {}, {5, 5});

        EXPECT_EQ(released, cancel ? std::nullopt : std::optional(CPoint(260, 20)));
        EXPECT_THAT(moves, Contains(CPoint(50, 20)));
        EXPECT_THAT(heard, Not(Contains(FieldsAre(WM_LBUTTONUP, _, _))));
    }
    QTest::mouseRelease(Native(), Qt::LeftButton);
}

TEST_F(QtWindows, TheEventLoopPumpsEvenWhileAPostedMessageHoldsADialogOpen) {
    std::vector<UINT> messages;
    window.SetHandler([&](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER)
            MessageBox(&window, "Wait", "Alarm");
        if (message == WM_USER + 1)
            window.SetTimer(2, 20);
        if (message == WM_TIMER) {
            window.KillTimer(2);
            QApplication::activeModalWidget()->close();
        }
        if (message >= WM_USER || message == WM_TIMER)
            messages.push_back(message);
        return 0;
    });
    window.PostMessage(WM_USER);
    window.PostMessage(WM_USER + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages.size() == 3; }));
    EXPECT_THAT(messages, ElementsAre(WM_USER + 1, WM_TIMER, WM_USER));
    window.SetHandler(nullptr);
}

TEST_F(QtWindows, AScrollBarReportsAPersonsMovesOnly) {
    CScrollBar bar;
    bar.Create(&window, {0, 80, 200, 100});
    auto* shown = qobject_cast<QScrollBar*>(desktop.CreateWidget(bar, widget.get()));
    bar.SetRangeAndPage(0, 999, 100);
    bar.SetScrollPos(5000);
    EXPECT_EQ(shown->value(), 900);

    shown->triggerAction(QScrollBar::SliderPageStepSub);
    EXPECT_EQ(bar.GetScrollPos(), 800);
    EXPECT_THAT(heard, Contains(FieldsAre(WM_HSCROLL, _, _)).Times(1));
}

TEST_F(QtWindows, WindowAndWidgetMayDieInEitherOrder) {
    onPress = [&] { window.DestroyWindow(); };
    QTest::mouseDClick(Native(), Qt::LeftButton);
    widget->repaint();

    Swatch other;
    other.Create(nullptr, {0, 0, 10, 10}, WS_VISIBLE);
    delete desktop.CreateWidget(other);
    other.UpdateWindow();
    EXPECT_EQ(desktop.WidgetOf(&other), nullptr);
    EXPECT_EQ(other.Pixels().GetPixel(0, 0), kBlue);
}

TEST_F(QtWindows, MessageBoxesAndTheFileChooserReturnWhatWasChosen) {
    const struct {
        UINT style;
        Qt::Key key;
        int answer;
    } cases[] = {{MB_OKCANCEL, Qt::Key_Return, IDOK},
                 {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
                 {MB_YESNO, Qt::Key_Return, IDYES},
                 {MB_OK, Qt::Key_Escape, IDOK}};
    for (const auto& each : cases) {
        WhenModal([&](QDialog&) { Press(each.key); });
        EXPECT_EQ(MessageBox(&window, "적용할까요?"_kr, "Alarm", each.style), each.answer);
    }

    const TemporaryFolder folder;
    const FileRequest request{&window, true, "Sheets (*.xls)", "*.xls", folder.Path().Std()};
    WhenModal([](QDialog&) { Type("table.xls\r"); });
    EXPECT_EQ(ChooseFile(request), folder.Path().Std() + "table.xls");
    WhenModal([](QDialog&) { Press(Qt::Key_Escape); });
    EXPECT_EQ(ChooseFile(request), std::nullopt);
}

TEST_F(QtWindows, TheFileChooserSpeaksTheInterfaceLanguage) {
    SetInterfaceLanguage(InterfaceLanguage::Korean);
    WhenModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "열기");
        const auto buttons = dialog.findChildren<QPushButton*>();
        for (const char* text : {"열기", "취소"})
            EXPECT_TRUE(std::ranges::any_of(buttons, [&](const QPushButton* button) { return button->text() == text; }))
                << text;
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(ChooseFile({&window, false, "가격 파일"_kr, "*.csv"}), std::nullopt);
    SetInterfaceLanguage(InterfaceLanguage::English);
}

TEST_F(QtWindows, ASoundThatCannotBePlayedIsSilenceAndAsksNothing) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder.Path() + "broken.wav", "RIFF"));
    PlaySound(folder.Path() + "missing.wav");
    PlaySound(folder.Path() + "broken.wav");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace vela
