/*
 * Checks the windowless host that panel tests run on: its message record, its drawing surface and
 * the formula folder it provides while it lives. Messages go through the window chain of panel,
 * parent and frame, and are read back from one list.
 */
#include <veladraw/headless.h>
#include <veladraw/messages.h>
#include <veladraw/velalib/paths.h>

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace vela {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

TEST(HeadlessHost, RecordsWhoHeardWhatAndKeepsTextsThatDieWithTheCall) {
    HeadlessHost host(200, 100);
    host.Reply(WM_CHART_ADD_INDEX_QUERY, [](const HostMessage& query) { return query.text == "MACD"; });

    // Posted first, yet listed last: a posted message is recorded after those sent directly.
    host.Window()->GetParent()->PostMessage(WM_CHART_SHOWALL_CHANGED, 1);
    const auto name = [](const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); };
    // The string is a temporary that dies with this statement, so the host must have copied its
    // text. The pointer itself is left unchecked below.
    EXPECT_EQ(host.Parent()->GetOwner()->SendMessage(WM_CHART_ADD_INDEX_QUERY, 0, name("MACD")), 1);
    EXPECT_EQ(host.Window()->SendMessage(WM_CHART_USERINDEX_ADDED), 1);

    EXPECT_THAT(host.Messages(),
                ElementsAre(FieldsAre(HostWindow::Frame, WM_CHART_ADD_INDEX_QUERY, 0, _, false, "MACD"),
                            FieldsAre(HostWindow::Panel, WM_CHART_USERINDEX_ADDED, 0, 0, false, ""),
                            FieldsAre(HostWindow::Parent, WM_CHART_SHOWALL_CHANGED, 1, 0, true, "")));
}

TEST(HeadlessHost, ShowsThePixelsAndTextsOfItsWindowAlsoAfterResizing) {
    HeadlessHost host(20, 10);
    host.Resize(200, 100);
    // The right and bottom edges are not filled, so (199, 99) is the last red pixel. It also lies
    // outside the first size of 20 by 10.
    CClientDC(host.Window()).FillSolidRect({150, 50, 200, 100}, kRed);
    CClientDC(host.Window()).TextOut(5, 5, "Close");

    EXPECT_EQ(host.Pixel(199, 99), kRed);
    EXPECT_THAT(host.DrawnTexts(), ElementsAre(Field(&DrawnText::text, "Close")));
    EXPECT_TRUE(host.SavePng(host.Folder().Std() + "chart.png"));
}

TEST(HeadlessHost, TheFormulaFolderIsThatOfALivingHostWhicheverDiesFirst) {
    const CString before = getIndexDir();
    auto first = std::make_unique<HeadlessHost>(1, 1);
    auto second = std::make_unique<HeadlessHost>(1, 1);
    const CString folder = second->Folder();

    // The older host goes first. If each host merely put back the folder it had found, the second
    // would later bring back that of the dead first one.
    first.reset();
    EXPECT_EQ(getIndexDir(), folder);
    EXPECT_TRUE(FileExist(getIndexDBFileName(0)));
    second.reset();
    EXPECT_EQ(getIndexDir(), before);
    EXPECT_FALSE(IsFolder(folder));
}

}  // namespace
}  // namespace vela
