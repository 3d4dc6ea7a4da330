/*
 * Checks the list of tools that an area keeps: its upper limit, renumbering after deletions, the
 * messages to the host and hits on legend rows. Tools are mostly added directly, without the
 * mouse. Scripted forms and host replies run in the middle of a panel call, which lets a test
 * remove tools or areas while a gesture is still being handled.
 */
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;
using ToolList = ToolTest;

TEST_F(ToolList, TheHundredAndFirstToolIsRefusedWithAPassingMessage) {
    for (int n = 0; n < kMaxTools; ++n)
        ASSERT_EQ(Area(0).AddDrawingTool(Type::Ray, 0), 1);
    Arm(Type::TrendLine);
    // The list is full, so the press reports false, adds nothing and sends the host one message.
    EXPECT_FALSE(Press(kFirst));
    EXPECT_EQ(Area(0).toolCount, kMaxTools);
    EXPECT_THAT(TakeNotices({WM_CHART_TOOL_LIMIT}), testing::ElementsAre(Sent(HostWindow::Panel, WM_CHART_TOOL_LIMIT)));

    ASSERT_EQ(host.Window()->Children().size(), 1U);
    EXPECT_EQ(ToUtf8(host.Window()->Children()[0]->GetWindowText()), "추세선을 더이상 추가 하실수 없습니다.");
    // The message window still stands at 999 and is gone at 1000.
    host.GetDesktop().Advance(999);
    EXPECT_EQ(host.Window()->Children().size(), 1U);
    host.GetDesktop().Advance(1);
    EXPECT_TRUE(host.Window()->Children().empty());
}

TEST_F(ToolList, DeletingRenumbersAndTellsTheHostOnce) {
    for (Type type : {Type::TrendLine, Type::Ray, Type::Ellipse})
        Area(0).AddDrawingTool(type, 0);
    Area(0).tools[0]->signalID = 24;
    Area(0).tools[0]->signalName = "Stop";
    // With three tools, 3 is one past the last index and deletes nothing. Deleting 0 then moves
    // the ray to the front.
    Area(0).DeleteDrawingTool(3);
    Area(0).DeleteDrawingTool(0);

    ASSERT_EQ(Area(0).toolCount, 2);
    EXPECT_EQ(Area(0).tools[0]->type, Type::Ray);
    EXPECT_EQ(Area(0).selectedTool, -1);
    EXPECT_EQ(Area(0).toolBeingCreated, 0);
    const auto notices = host.Messages(WM_CHART_TOOL_SIGNAL);
    ASSERT_EQ(notices.size(), 1U);
    // The ID is filled to three characters from the left and the name to 30 from the right: "Stop"
    // and 26 blanks.
    EXPECT_EQ(notices[0].text, "3\t 24\tStop" + std::string(26, ' ') + "\t0");
    EXPECT_EQ(notices[0].lParam, reinterpret_cast<LPARAM>(host.Parent()));
}

TEST_F(ToolList, ToolsOfADeletedIndexMoveToTheOneBefore) {
    for (const char* name : {"RSI", "MACD", "RSI"})
        AddIndex(name, 0);
    for (int indexNo : {0, 1, 2, 3}) {
        Area(0).AddDrawingTool(Type::Ray, 0);
        Area(0).LastTool()->IndexNo = indexNo;
    }
    Area(0).DeleteIndex(2);
    std::vector<int> indexNos;
    for (const SDrawingTool* tool : Area(0).Tools())
        indexNos.push_back(tool->IndexNo);
    // The tool of index 2 goes to index 1, while the tool of index 3 stays with its index, which
    // is now number 2.
    EXPECT_THAT(indexNos, testing::ElementsAre(0, 1, 1, 2));
}

TEST_F(ToolList, AHostMayDeleteTheToolOrItsAreaInTheMiddleOfAGesture) {
    // Runs while a form is open, so the tool that opened it is gone when the form returns.
    const auto deleteTools = [&](FormUser&) { Area(0).DeleteAllDrawingTool(); };
    host.GetDesktop().ScriptForm(deleteTools);
    DoubleClick(DrawTool(Type::TrendLine));

    host.GetDesktop().ScriptForm(deleteTools);
    Arm(Type::TextBox);
    Click(kFirst);

    host.GetDesktop().ScriptForm(deleteTools);
    Arm(Type::Triangle);
    for (CPoint point : {kFirst, kSecond, kThird})
        Click(point);
    EXPECT_EQ(Area(0).toolCount, 0);

    // Moving into another area removes the preview from the first, which the host hears of.
    AddIndex("RSI");
    const int areas = panel.chartCount;
    Arm(Type::VerticalLine);
    ASSERT_TRUE(Hover({333, 111}));
    // The reply deletes the area that the mouse is just entering, so the hover has nowhere left to
    // put a preview and reports false.
    host.Reply(WM_CHART_TOOL_SIGNAL, [&](const HostMessage&) {
        panel.DeleteChart(1);
        return 0;
    });
    EXPECT_FALSE(Hover(Area(1).Origin() + CPoint(300, 30)));
    EXPECT_EQ(panel.chartCount, areas - 1);
    // One message for each tool removed: three in the gestures above and one for the preview.
    EXPECT_EQ(host.Messages(WM_CHART_TOOL_SIGNAL).size(), 4U);
    // Takes back the reply, so that tools removed later delete no further area.
    host.Reply(WM_CHART_TOOL_SIGNAL, 0);
}

TEST_F(ToolList, TimeLinesAreHitInTheirOwnLegendRows) {
    for (const char* name : {"Open", "A longer name"}) {
        Area(0).AddDrawingTool(Type::TimeLine, 1);
        Area(0).LastTool()->signalName = name;
    }
    const CRect upper = Area(0).tools[0]->TimeLineRow();
    const CRect lower = Area(0).tools[1]->TimeLineRow();
    // The rows touch and are equally wide, although the names differ in length.
    EXPECT_EQ(lower, upper.Moved({0, upper.Height()}));
    // One row height stays free under the last row, and 4 pixels to its right.
    EXPECT_EQ(lower.BottomRight(), CPoint(Area(0).PlotRight() - 4, Area(0).height - lower.Height()));

    EXPECT_EQ(Area(0).SetSelectedDrawingToolNo(lower.left + 20, lower.top), 1);
    EXPECT_EQ(Area(0).hitPart, ToolHitPart::Label);
    // One pixel above the first row already misses.
    EXPECT_EQ(Area(0).SetSelectedDrawingToolNo(upper.left + 20, upper.top - 1), -1);
}

}  // namespace
}  // namespace vela::test
