/*
 * Drives the panel through the calls a host makes for its menus and buttons: arming tools,
 * deleting, setting texts and clearing in bulk. Tools are first drawn with the mouse helpers, then
 * a command acts on them, and tool counts, layout and pixels tell what it reached. Points are
 * converted for the window, so both window positions must give the same results.
 */
#include <veladraw/platform/form_user.h>

#include "siblings/velascr/stamps.h"
#include "tests/panel/mouse/mouse_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;

using MouseCommands = MouseTest;
INSTANTIATE_TEST_SUITE_P(Panel, MouseCommands, kPanelCorners, CornerName);

TEST_P(MouseCommands, DeleteTakesTheSelectedToolElseTheNewestAndArmsNothing) {
    const SDrawingTool* first = &DrawTool(Type::TrendLine);
    DrawTool(Type::Rectangle, {500, 100}, {600, 200});
    DrawTool(Type::Ellipse, {200, Area(1).y + 40}, {300, Area(1).y + 90});
    // The ellipse in area 1 goes first. The next call falls back to area 0 and takes the
    // rectangle, which is newer than the trend line.
    panel.SetDrawingToolType(Type::DeleteSelected);
    EXPECT_EQ(Area(1).toolCount, 0);
    panel.SetDrawingToolType(Type::DeleteSelected);
    EXPECT_THAT(Area(0).Tools(), testing::ElementsAre(first));

    // Put straight into the special chart, so that deleting all has to reach there as well as the
    // ordinary areas.
    panel.specialChart->AddDrawingTool(Type::TrendLine, 0);
    panel.SetDrawingToolType(Type::DeleteAll);
    EXPECT_EQ(Area(0).toolCount + panel.specialChart->toolCount, 0);
    EXPECT_EQ(panel.ArmedTool(), Type::Select);
}

TEST_P(MouseCommands, AnotherCommandWipesAToolThatStillWaitsForClicks) {
    const CBitmap before = Picture();
    panel.SetDrawingToolType(Type::Pitchfork);
    // Two clicks leave the pitchfork unfinished but already visible. Dropping it must restore each
    // pixel, not just the count.
    Click({200, 250});
    Click({360, 130});
    ASSERT_GT(ChangesSince(before), 0);
    panel.SetDrawingToolType(Type::Select);
    EXPECT_EQ(Area(0).toolCount, 0);
    EXPECT_EQ(ChangesSince(before), 0);
}

TEST_P(MouseCommands, SignalLineThatWasNeverDrawnDoesNotMakeTheNextToolOne) {
    for (const Type type : {Type::Rectangle, Type::TrendLine}) {
        // Arms a signal line that DrawTool replaces before the first press. The second round draws
        // the same type, so a leftover mark could not hide behind a difference in type.
        panel.SetDrawingToolTrading(static_cast<int>(Type::TrendLine));
        EXPECT_FALSE(DrawTool(type).BlSignalObject);
    }
}

TEST_P(MouseCommands, OneStampPickerArmsWhatIsPicked) {
    panel.SetDrawingToolType(Type::TrendLine);
    panel.SetDrawingToolType(Type::StampPicker);
    // A second request while the picker is open must not open another. The trend line armed before
    // is dropped until a stamp is picked.
    panel.SetDrawingToolType(Type::StampPicker);
    EXPECT_EQ(panel.ArmedTool(), Type::Select);
    ASSERT_EQ(host.GetDesktop().OpenDialogs().size(), 1U);
    panel.iconPicker->onPick(53);
    Click({300, 100});
    EXPECT_EQ(static_cast<int>(Area(0).LastTool()->type), 53);
}

TEST_P(MouseCommands, WhatLiesAtAPointIsFoundAndDeleted) {
    DrawTool(Type::TrendLine);
    for (const auto member : {&SPanel::IsIndexDeletable, &SPanel::DeleteIndexPos, &SPanel::IsDrawingToolDeletable,
                              &SPanel::IsDrawingToolContained, &SPanel::DeleteDrawingToolPos})
        EXPECT_EQ(At(member, FreeSpace(1)), 0);
    EXPECT_EQ(At(&SPanel::DeleteSubChartPos, kOutside), 0);

    // The order matters, because the last member removes the line that the other two look for. The
    // point is the middle of the default line from (200, 250) to (360, 130).
    for (const auto member :
         {&SPanel::IsDrawingToolDeletable, &SPanel::IsDrawingToolContained, &SPanel::DeleteDrawingToolPos})
        EXPECT_EQ(At(member, {280, 190}), 1);
    EXPECT_EQ(Area(0).toolCount, 0);

    EXPECT_EQ(At(&SPanel::IsIndexDeletable, LegendOf(2)), 1);
    EXPECT_EQ(panel.deleteAreaNo, 2);
    EXPECT_EQ(At(&SPanel::DeleteIndexPos, LegendOf(0)), 1);
    // MACD is alone in its area, so the area goes with it.
    EXPECT_EQ(At(&SPanel::DeleteIndexPos, LegendOf(2)), 1);
    EXPECT_EQ(Layout(), "Price|RSI");
    EXPECT_EQ(At(&SPanel::DeleteSubChartPos, Area(1).Origin()), 1);
    EXPECT_EQ(Layout(), "Price");
}

TEST_P(MouseCommands, TextsGoToRectanglesAndTextBoxesOnly) {
    const SDrawingTool& line = DrawTool(Type::TrendLine);
    const SDrawingTool& box = DrawTool(Type::TextBox, {500, 100}, {500, 100});
    const SDrawingTool& rectangle = DrawTool(Type::Rectangle, {200, Area(1).y + 40}, {300, Area(1).y + 90});
    panel.SetDrawingToolText("first");
    // Selects the trend line, which takes no text; the second text must not land on the rectangle
    // instead.
    Area(0).selectedTool = 0;
    panel.SetDrawingToolText("second");
    EXPECT_EQ(rectangle.Text, "first");

    const CPoint corner = InWindow({30, 40});
    // Tool 0 is the line and 1 the box, while -1 and 2 lie outside the area's list and must be
    // ignored. The box then ends at (30 + 50, 40 + 20), counted from the panel's corner.
    for (const int toolNo : {-1, 0, 1, 2})
        panel.OnTextEditEnd(corner.x, corner.y, corner.x + 50, corner.y + 20, 0, toolNo, "edited");
    EXPECT_EQ(line.Text, "");
    EXPECT_EQ(box.Text, "edited");
    EXPECT_EQ(box.end.pixel, CPoint(80, 60));
}

TEST_P(MouseCommands, ToolsMoveWithOlderHistoryAndGoInBulk) {
    SDrawingTool& pencil = DrawTool(Type::Pencil);
    const int start = pencil.start.pos;
    const int last = pencil.PosArray[1];
    // The 2019 keys are older than the chart's bars, so three bars come in at the front and each
    // stored position must grow by 3 to stay on its bar.
    for (const double key : {20190101, 20190102, 20190103})
        for (const PriceField field : {PriceField::DateTime, PriceField::Close})
            panel.InsertData(0, static_cast<int>(field), key);
    panel.InsertDataEnd(0);
    EXPECT_EQ(pencil.start.pos, start + 3);
    EXPECT_EQ(pencil.PosArray[1], last + 3);

    Redraw();
    DrawTool(Type::TrendLine);
    pencil.IndexNo = 1;
    // The trend line goes here, but the pencil stays because its IndexNo is 1. The calls for area
    // 1, which has no tools, and for 9, which is no area, must leave it alone too.
    panel.ClearDrawingTool(0);
    panel.DeleteDrawingToolInSelectChart(1);
    panel.DeleteDrawingToolInSelectChart(9);
    EXPECT_THAT(Area(0).Tools(), testing::ElementsAre(&pencil));
    panel.DeleteDrawingToolInSelectChart(0);
    EXPECT_EQ(Area(0).toolCount, 0);
}

}  // namespace
}  // namespace vela::test
