/*
 * Opens the property dialogs of drawn tools with scripted answers and checks what comes back into
 * the tool. Edit sets the script and then double-clicks the tool, so the dialog is filled in and
 * confirmed within that one call unless the script cancels it. The tests then compare the tool's
 * fields, and for some points the pixels, with what was typed.
 */
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/paths.h>

#include <cmath>
#include <utility>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;

class ToolDialogs : public ToolTest {
protected:
    void Edit(const SDrawingTool& tool, HeadlessDesktop::FormScript script) {
        // The script comes first, because the dialog opens and closes during the double click.
        host.GetDesktop().ScriptForm(std::move(script));
        DoubleClick(tool);
    }
};

TEST_F(ToolDialogs, ALineTakesItsPenAndPointsAndPassesThePenOnToTheNextOne) {
    SDrawingTool& line = DrawTool(Type::TrendLine);
    const ToolPoint start = line.start;
    Edit(line, [](FormUser& user) {
        // The pen settings serve two checks: they must reach this line, and the next trend line
        // must start out with them.
        user.SetColour("Colour", kTeal).Set("Style", "Dot").Set("Extend right", 1);
        user.In("End point").Set("Date", GetTimeFmt(DayKey(280))).Set("Value", 10100);
    });
    EXPECT_EQ(line.end.pixel, PixelOf(280, 10100));
    EXPECT_EQ(line.start.date, start.date);
    // The start was not edited, yet confirming writes back the value as the form shows it, rounded
    // to a whole number.
    EXPECT_EQ(line.start.value, std::round(start.value));
    EXPECT_EQ(Area(0).selectedTool, -1);

    const SDrawingTool& next = DrawTool(Type::TrendLine);
    EXPECT_EQ(next.LineColor, kTeal);
    EXPECT_EQ(next.LineStyle, PS_DOT);
    EXPECT_EQ(next.BlExtendRight, 1);
}

TEST_F(ToolDialogs, ConfirmingKeepsAPointBeyondTheDataAndTheValueOfAnOscillator) {
    AddIndex("RSI", 0);
    panel.SetTickSize(0, 100);
    SDrawingTool& line = DrawTool(Type::TrendLine);
    line.IndexNo = Area(0).indexCount - 1;
    // The end lies 5 bars past the last one: the date is that of bar 299, jump is 5, and 299 + 5
    // gives 304. The form shows a date, so confirming it unchanged must not pull the point back to
    // 299.
    line.end = {.pos = 304, .date = DayKey(299), .jump = 5, .value = 30.25};
    Edit(line, nullptr);
    EXPECT_EQ(line.end.pos, 304);
    // The tick size of 100 belongs to the price. Applied to a point on the RSI line it would
    // destroy 30.25.
    EXPECT_EQ(line.end.value, 30.25);

    Edit(line, [](FormUser& user) { user.In("End point").Set("Date", GetTimeFmt(DayKey(280))); });
    // A newly typed date replaces the jump as well; if the jump stayed, the point would land on
    // 285.
    EXPECT_EQ(line.end.pos, 280);
}

TEST_F(ToolDialogs, LevelsShowAsPercentagesAndCancellingOnlySavesTheDefaults) {
    SDrawingTool& levels = DrawTool(Type::FibonacciRetracement);
    Edit(levels, [](FormUser& user) {
        // The form speaks in percentages and the tool stores fractions, so 0.238 reads 23.8 and a
        // typed 80 becomes 0.8.
        EXPECT_EQ(user.Text("Level 1"), "23.8");
        user.Set("Level 5", 80).Cancel();
    });
    EXPECT_EQ(levels.fibLevels, ToolStyle().fibLevels);
    // The defaults file has to be there even though the dialog was cancelled.
    EXPECT_TRUE(FileExist(GetCombinedPath(getIndexDir(), "ChartTool.ini")));

    Edit(levels, [](FormUser& user) { user.Set("Level 5", 80); });
    EXPECT_EQ(levels.fibLevels[1], 0.238);
    EXPECT_EQ(levels.fibLevels[5], 0.8);
}

TEST_F(ToolDialogs, TheOtherDialogsTakeBackWhatIsTheirOwn) {
    SDrawingTool& box = DrawTool(Type::Rectangle);
    Edit(box, [](FormUser& user) { user.SetColour("Fill colour", kRed).Set("Show values", 0); });
    EXPECT_EQ(box.FillPolyColor, kRed);
    EXPECT_EQ(box.BlShowNumber, 0);

    SDrawingTool& fit = DrawTool(Type::RegressionLine);
    const double fitted = fit.end.value;
    Edit(fit, [](FormUser& user) { user.In("End point").Set("Date", GetTimeFmt(DayKey(295))); });
    EXPECT_EQ(fit.end.pos, 295);
    // The value at the end of a regression line is calculated, so moving the date to bar 295 gives
    // a new fit and a new value.
    EXPECT_NE(fit.end.value, fitted);

    SDrawingTool& grid = DrawTool(Type::GannGrid);
    Edit(grid, [](FormUser& user) {
        // Bars and height count from the start point: 250 + 7 puts the end on bar 257, and 10000 +
        // 300 gives the third value.
        user.Set("Date", GetTimeFmt(DayKey(250))).Set("Value", 10000).Set("Bars", 7).Set("Height", 300);
    });
    EXPECT_EQ(grid.start.pixel, PixelOf(250, 10000));
    EXPECT_EQ(grid.end.pos, 257);
    EXPECT_EQ(grid.third.value, 10300);
    EXPECT_EQ(grid.BlChangeVal, 1);

    SDrawingTool& wave = DrawTool(Type::ElliottWave);
    Edit(wave, [](FormUser& user) { user.Set("Shape", "Long fifth wave").In("Third point").Set("Value", 9900); });
    EXPECT_EQ(wave.WaveMode, WaveShape::LongFifth);
    EXPECT_EQ(wave.third.value, 9900);
    // Clearing the five waves overrides the long fifth wave chosen before.
    Edit(wave, [](FormUser& user) { user.Set("Five waves", 0); });
    EXPECT_EQ(wave.WaveMode, WaveShape::ThreeWaves);

    SDrawingTool& level = DrawTool(Type::HorizontalLine);
    Edit(level, [](FormUser& user) { user.Set("Value", 10050).Set("Label side", "Right"); });
    EXPECT_EQ(level.start.value, 10050);
    EXPECT_EQ(level.TextAlign, 1);
}

TEST_F(ToolDialogs, ATextBoxIsWrittenAtOnceAndStaysSelectedAfterAnEdit) {
    // No script is set for this first box, so it stays without text. It is tool 0, which is why
    // the second box is expected to be selected as number 1.
    EXPECT_EQ(DrawTool(Type::TextBox).Text, "");
    host.GetDesktop().ScriptForm(
        [](FormUser& user) { user.Set("Text", "Buy\nhere").SetFont("Font", CFont("Arial", 20).GetLogFont()); });
    SDrawingTool& box = DrawTool(Type::TextBox);
    EXPECT_EQ(box.font, CFont("Arial", 20).GetLogFont());

    // The text read from the form goes back with one character added, so the line break has to
    // survive both ways.
    Edit(box, [](FormUser& user) { user.Set("Text", user.Text("Text") + "!"); });
    EXPECT_EQ(box.Text, "Buy\nhere!");
    EXPECT_EQ(Area(0).selectedTool, 1);
}

TEST_F(ToolDialogs, TheRetracementFiguresFollowFromTheThreeValues) {
    SDrawingTool& marks = DrawTool(Type::Triangle);
    // From 100 to 200 and back to 175 is 25 of 100, hence 25 percent, and the 38.2% level lies at
    // 200 - 38.2 = 161.80. With equal start and end there is no range to divide by, and the figure
    // shown is 0.00.
    for (const auto& [endValue, percent, level] :
         {std::tuple{200.0, " 25.00", "161.80"}, {100.0, "  0.00", "100.00"}}) {
        marks.start.value = 100;
        marks.end.value = endValue;
        marks.third.value = 175;
        CString shown;
        host.GetDesktop().ScriptForm(
            [&](FormUser& user) { shown = user.Text("Retracement (%)") + user.Text("38.2%"); });
        marks.ShowRetracementDialog();
        EXPECT_EQ(shown, CString(percent) + level);
    }
}

}  // namespace
}  // namespace vela::test
