#include <veladraw/platform/headless_desktop.h>
#include <veladraw/platform/window.h>

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

namespace vela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Windows : public testing::Test {
protected:
    Windows() {
        frame.Create(nullptr, {100, 50, 400, 250}, WS_VISIBLE);
        child.Create(&frame, {10, 20, 110, 70});
        PumpMessages();
        child.SetHandler([this](UINT message, WPARAM wParam, LPARAM) {
            heard.emplace_back(message, wParam);
            return 7;
        });
    }

    auto TakeHeard() { return std::exchange(heard, {}); }

    HeadlessDesktop desktop;
    std::vector<std::pair<UINT, WPARAM>> heard;
    CWnd frame;
    CWnd child;
};

TEST_F(Windows, SentMessagesAreCallsAndPostedOnesWaitInOrder) {
    child.PostMessage(WM_USER, 1);
    child.PostMessage(WM_USER, 2);
    EXPECT_EQ(child.SendMessage(WM_USER, 3), 7);
    PumpMessages();
    EXPECT_THAT(heard, ElementsAre(Pair(WM_USER, 3), Pair(WM_USER, 1), Pair(WM_USER, 2)));
}

TEST_F(Windows, AHandlerThatPostsToItselfDoesNotHangThePump) {
    int calls = 0;
    child.SetHandler([&](UINT, WPARAM, LPARAM) { return ++calls, child.PostMessage(WM_USER); });
    child.PostMessage(WM_USER);
    PumpMessages();
    EXPECT_EQ(calls, 1);
}

TEST_F(Windows, AWindowMayBeDeletedInsideAnyOfItsHandlers) {
    for (const UINT fatal : {WM_USER, WM_TIMER, WM_PAINT, WM_SIZE, WM_DESTROY}) {
        auto window = std::make_unique<CWnd>();
        window->Create(&frame, {0, 0, 10, 10});
        window->SetHandler([&](UINT message, WPARAM, LPARAM) {
            EXPECT_TRUE(window) << "message " << message << " reached a dead window";
            if (message == fatal)
                window.reset();
            return 0;
        });
        window->SetCapture();
        window->SetFocus();
        window->SetTimer(1, 5);
        window->SetTimer(2, 5);
        window->PostMessage(WM_USER);
        window->PostMessage(WM_USER);
        window->MoveWindow({0, 0, 20, 20});
        desktop.Advance(20);
        if (window)
            window->DestroyWindow();

        EXPECT_FALSE(window) << fatal;
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(CWnd::GetFocus(), nullptr);
        EXPECT_THAT(frame.Children(), ElementsAre(&child));
    }
}

TEST_F(Windows, ChildrenAndTheirWaitingMessagesGoWithTheParent) {
    const WindowRef reference(&child);
    child.PostMessage(WM_USER);
    frame.SendMessage(WM_CLOSE);
    PumpMessages();

    EXPECT_THAT(heard, ElementsAre(Pair(WM_DESTROY, 0)));
    EXPECT_FALSE(reference);
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(child.SendMessage(WM_USER), 0);
    EXPECT_FALSE(child.PostMessage(WM_USER));
    EXPECT_FALSE(child.Create(&frame, {}));
}

TEST_F(Windows, TheOwnerGivesWayToTheParentWhenItDies) {
    {
        CWnd owner;
        owner.Create(nullptr, {}, 0);
        child.SetOwner(&owner);
        EXPECT_EQ(child.GetOwner(), &owner);
    }
    EXPECT_EQ(child.GetOwner(), &frame);
}

TEST_F(Windows, TimersRepeatUntilKilledAndRestartWhenSetAgain) {
    child.SetTimer(1, 100);
    child.SetTimer(2, 250);
    desktop.Advance(299);
    EXPECT_THAT(TakeHeard(), ElementsAre(Pair(WM_TIMER, 1), Pair(WM_TIMER, 1), Pair(WM_TIMER, 2)));

    child.SetTimer(1, 500);
    EXPECT_TRUE(child.KillTimer(2));
    EXPECT_FALSE(child.KillTimer(2));
    desktop.Advance(499);
    EXPECT_THAT(heard, IsEmpty());
    desktop.Advance(1);
    EXPECT_THAT(heard, ElementsAre(Pair(WM_TIMER, 1)));
}

TEST_F(Windows, AHiddenWindowIsNeitherDrawnIntoNorPaintedUntilItShows) {
    frame.ShowWindow(SW_HIDE);
    child.Invalidate();
    PumpMessages();
    EXPECT_EQ(CClientDC(&child).GetClipBox(), CRect());
    EXPECT_THAT(heard, IsEmpty());

    frame.ShowWindow(SW_SHOW);
    child.Invalidate();
    PumpMessages();
    EXPECT_EQ(CClientDC(&child).GetClipBox(), CRect(0, 0, 100, 50));
    EXPECT_THAT(heard, ElementsAre(Pair(WM_PAINT, 0)));
}

TEST_F(Windows, AClientContextDrawsIntoThePixelsAndMayOutliveItsWindow) {
    auto window = std::make_unique<CWnd>();
    window->Create(&frame, {0, 0, 10, 10});
    CClientDC dc(window.get());
    dc.FillSolidRect({2, 2, 4, 4}, kRed);
    EXPECT_EQ(window->Pixels().GetPixel(3, 3), kRed);

    window.reset();
    dc.FillSolidRect({0, 0, 10, 10}, kBlue);
    EXPECT_EQ(CClientDC(nullptr).GetCurrentBitmap(), nullptr);
}

TEST_F(Windows, TheMouseIsOverTheInnermostEnabledWindow) {
    desktop.MoveMouse({115, 75});
    EXPECT_EQ(child.ScreenToClient(GetMessagePos()), CPoint(5, 5));
    EXPECT_TRUE(child.IsUnderMouse());
    EXPECT_FALSE(frame.IsUnderMouse());

    child.EnableWindow(false);
    EXPECT_TRUE(frame.IsUnderMouse());
    EXPECT_EQ(PointOf(MAKELPARAM(-3, 700)), CPoint(-3, 700));
}

TEST_F(Windows, AScrollBarKeepsItsPageInsideTheRange) {
    CScrollBar bar;
    bar.Create(&child, {});
    bar.SetRangeAndPage(0, 99, 20);
    bar.SetScrollPos(500);
    EXPECT_EQ(bar.GetScrollPos(), 80);
    bar.SetRangeAndPage(0, 49, 120);
    EXPECT_EQ(bar.GetPage(), 50);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    bar.SetRangeAndPage(0, -1, 120);
    EXPECT_EQ(bar.GetLimit(), 0);
    EXPECT_THAT(heard, IsEmpty());

    bar.SetRangeAndPage(0, 99, 20);
    bar.DragTo(90);
    EXPECT_THAT(heard, ElementsAre(Pair(WM_HSCROLL, 80)));
}

TEST_F(Windows, QuestionsAreAnsweredFromTheScriptAndThenCancelled) {
    desktop.ScriptButton(IDYES);
    desktop.ScriptFile("/data/table.xls");
    desktop.ScriptDrag({{1, 2}, {30, 4}});
    std::vector<CPoint> moves;
    const auto follow = [&](CPoint point) { moves.push_back(point); };

    EXPECT_EQ(MessageBox(&frame, "Apply?", "Alarm", MB_YESNO), IDYES);
    EXPECT_EQ(ChooseFile({.save = true}), "/data/table.xls");
    EXPECT_EQ(child.TrackMouse(follow), CPoint(30, 4));

    EXPECT_EQ(MessageBox(&frame, "Apply?", "Alarm", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("Sure?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(ChooseFile({}), std::nullopt);
    EXPECT_EQ(child.TrackMouse(follow), std::nullopt);
    EXPECT_THAT(moves, ElementsAre(CPoint(1, 2), CPoint(30, 4)));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(desktop.Asked().messageBoxes.back().text, "Sure?");
}

TEST(CursorArt, RowsOfUnequalLengthArePaddedAndTheHotSpotIsFound) {
    const auto image = CursorImage::FromArt("#\no@o\n");
    EXPECT_EQ(image.size, CSize(3, 2));
    EXPECT_EQ(image.hotSpot, CPoint(1, 1));
    EXPECT_THAT(image.pixels, ElementsAre(0xFF000000, 0, 0, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF));
}

}  // namespace
}  // namespace vela
