// Every type of tool through its whole life.
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;

// What a drag of the whole tool can change.
enum Moves { kFreely, kSideways, kUpAndDown, kNever };

// What to expect of one tool type; a row that gives only the type means free movement and a
// settings dialog.
struct Case {
    Type type;
    Moves moves = kFreely;
    bool hasDialog = true;
};

constexpr Case kCases[] = {
    {Type::TrendLine},
    {Type::FibonacciArc},
    {Type::FibonacciFan},
    {Type::FibonacciTimeZone, kSideways},
    {Type::FibonacciRetracement},
    {Type::TrisectionLines, kSideways},
    {Type::QuarterLines, kSideways},
    {Type::RegressionLine, kSideways},
    {Type::RegressionChannel, kSideways},
    {Type::ThirdsFan},
    {Type::CycleLines, kSideways},
    {Type::GannGrid},
    {Type::Triangle, kSideways, false},
    {Type::Pitchfork},
    {Type::ElliottWave},
    {Type::PeriodAnalysis, kFreely, false},
    {Type::Pencil, kNever, false},
    {Type::SpeedResistanceFan},
    {Type::SpeedResistanceArc},
    {Type::ValueLine},
    {Type::HorizontalLine, kUpAndDown},
    {Type::VerticalLine, kSideways},
    {Type::Rectangle},
    {Type::Ellipse},
    {Type::CrossLine, kFreely, false},
    {Type::PriceChangeLine},
    {Type::GannFan, kFreely, false},
    {Type::TextBox},
    {Type::Ray, kFreely, false},
    {Type::AngleLine, kSideways, false},
    {Type::StdDevChannel, kSideways, false},
    {Type::StdErrChannel, kSideways, false},
    {Type::NumberedTimeLines, kSideways, false},
    {Type::PriceChangeLine2, kFreely, false},
    {Type::PeriodChangeLine, kNever, false},
    {Type::RayUp, kFreely, false},
    {Type::RayDown, kFreely, false},
    {Type::Stamp, kFreely, false},
    {static_cast<Type>(60), kFreely, false},
};

// Test names may hold only letters, digits and underscores, so spaces go; the code keeps types
// with equal names apart.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const int code = static_cast<int>(info.param.type);
    std::string name = getDrawingToolNameFromType(code, kEnglish).Std() + std::to_string(code);
    std::erase(name, ' ');
    return name;
}

class EveryTool : public ToolTest, public testing::WithParamInterface<Case> {
protected:
    SDrawingTool& Create() {
        // A text box asks for its text while it is being drawn, so the form must be scripted
        // before DrawTool.
        if (GetParam().type == Type::TextBox)
            host.GetDesktop().ScriptForm([](FormUser& user) { user.Set("Text", "Two\nlines"); });
        SDrawingTool& tool = DrawTool(GetParam().type);
        Redraw();
        return tool;
    }

    // The middle of a bar where the tool is hit, but none of its handles; in the plot, where they may not be.
    std::optional<CPoint> Grip(const SDrawingTool& tool) {
        // Starts halfway between the two ends, pulls x into the plot and onto a bar's middle, then
        // looks up to 19 pixels down and up. ContainedDrawingToolNo must run before hitPart is
        // read, as the call sets it.
        const CPoint between((tool.start.pixel.x + tool.end.pixel.x) / 2, (tool.start.pixel.y + tool.end.pixel.y) / 2);
        const int inPlot = std::clamp(between.x, Area(0).PlotLeft() + 1, Area(0).PlotRight() - 1);
        const int x = Area(0).GetX2Pos2X(inPlot, panel.visibleCount);
        for (int away = 0; away < 20; ++away)
            for (int y : {between.y + away, between.y - away})
                if (Area(0).ContainedDrawingToolNo(x, y) == 0 && Area(0).hitPart == ToolHitPart::Whole)
                    return CPoint(x, y);
        return std::nullopt;
    }

    int PixelsChangedSince(const CBitmap& before) {
        int changed = 0;
        for (int y = 0; y < panel.bounds.height; ++y)
            for (int x = 0; x < panel.bounds.width; ++x)
                changed += before.GetPixel(x, y) != host.Pixel(x, y);
        return changed;
    }
};

// Compares pictures between stages: the bare panel, the new tool, the edited tool. Deleting must
// bring back the bare picture and loading the edited one, to the pixel. The tool is deselected
// before each picture, so that marks of a selection do not count as a change.
TEST_P(EveryTool, IsCreatedDrawnHitMovedEditedStoredAndLoaded) {
    const auto [type, moves, hasDialog] = GetParam();
    const CBitmap bare = Picture();
    SDrawingTool& tool = Create();
    ASSERT_EQ(Area(0).toolCount, 1);
    EXPECT_EQ(tool.CreateStage, 0);
    EXPECT_EQ(Area(0).toolBeingCreated, 0);
    EXPECT_GT(PixelsChangedSince(bare), 20);

    const CBitmap created = Picture();
    // A copy, since the drag changes the tool's own point.
    const ToolPoint start = tool.start;
    const std::optional<CPoint> grip = Grip(tool);
    ASSERT_TRUE(grip);
    // Both ends of the drag lie on bar middles, so the tool moves by whole bars.
    const CPoint to(Area(0).GetX2Pos2X(grip->x + 50, panel.visibleCount), grip->y + 25);
    Drag(*grip, to);
    Deselect();
    if (moves == kNever) {
        EXPECT_EQ(PixelsChangedSince(created), 0);
    } else {
        // A stamp jumps to the mouse with its corner.
        const CPoint expected = IsStamp(type) ? to : start.pixel + to - *grip;
        // With the start at (200, 250), the grip at (280, 190) and the target at (330, 215),
        // `expected` is (250, 275). A tool that moves one way is checked on that axis only, and x
        // may be a pixel off.
        EXPECT_TRUE(moves == kUpAndDown || std::abs(tool.start.pixel.x - expected.x) <= 1) << tool.start.pixel.x;
        EXPECT_TRUE(moves == kSideways || tool.start.pixel.y == expected.y) << tool.start.pixel.y;
        EXPECT_GT(PixelsChangedSince(created), 20);
    }

    // Drawing a text box has already shown a form, which must not count here.
    host.GetDesktop().ForgetAsked();
    if (hasDialog)
        host.GetDesktop().ScriptForm();
    DoubleClick(tool);
    ASSERT_EQ(host.GetDesktop().Asked().forms.size(), hasDialog ? 1U : 0U);
    EXPECT_TRUE(!hasDialog || host.GetDesktop().Asked().forms[0].confirmed);
    Deselect();

    const CBitmap stored = Picture();
    CLmArchive archive;
    tool.Store(archive, 0);
    // Destroys the tool, so `tool` must not be used from here on.
    Area(0).DeleteAllDrawingTool();
    Redraw();
    EXPECT_EQ(PixelsChangedSince(bare), 0);

    Area(0).AddDrawingTool(type, 0);
    Area(0).LastTool()->Load(archive, 0);
    // Marks the loaded tool as complete, the same stage that was checked after Create.
    Area(0).LastTool()->CreateStage = 0;
    panel.Calc();
    Deselect();
    EXPECT_EQ(PixelsChangedSince(stored), 0);
}

TEST_P(EveryTool, StaysOnItsDateAndValueThroughNewBarsAndAnotherView) {
    SDrawingTool& tool = Create();
    const ToolPoint start = tool.start;
    const std::vector<Bar> bars = DailyBars(330);
    // The rig already holds 300 bars; only the 30 after them are fed.
    Feed(panel, std::span(bars).subspan(300));
    panel.Calc();
    panel.SetDataSize(200);
    panel.Draw();

    // The end of this type follows the newest bar, so the checks below do not apply to it.
    if (tool.type == Type::PeriodChangeLine) {
        EXPECT_EQ(tool.end.pos, 329);
        return;
    }
    // The start pixel of a triangle lies 5 pixels below the point of its value.
    const int belowValue = tool.type == Type::Triangle ? 5 : 0;
    // Without this, the next check could pass on a view that had not changed.
    EXPECT_NE(tool.start.pixel, start.pixel);
    EXPECT_EQ(tool.start.pixel, PixelOf(start.pos, start.value) + CPoint(0, belowValue));
}

INSTANTIATE_TEST_SUITE_P(Types, EveryTool, testing::ValuesIn(kCases), NameOf);

}  // namespace
}  // namespace vela::test
