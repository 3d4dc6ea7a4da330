/*
 * Checks how a drawing tool is stored in and loaded from an archive of keys, and how the defaults
 * of a type are kept in an ini file. Store and Load share a numbered category, and Load must bring
 * whatever it reads into range. Saved defaults reach a new tool only when its second constructor
 * argument is 1.
 */
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/paths.h>

#include <climits>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;
using ToolFiles = ToolTest;

TEST_F(ToolFiles, KeysHaveTheFormsThatStoredFilesUse) {
    SDrawingTool tool(Type::Pencil, 0);
    tool.Text = "one\ntwo";
    tool.PosArray = {4, 5, 7};
    tool.ValueArray = {1.5, 2.5, 0.1};
    tool.ChartNo = 3;
    tool.quantity = 12;
    CLmArchive archive;
    tool.Store(archive, 2);

    archive.SetCategory("DrawingTool2");
    // A line break is stored as ^_n^ and turned back by Load.
    EXPECT_EQ(archive.GetStr("Text"), "one^_n^two");
    EXPECT_EQ(archive.GetInt("PosArray.size"), 3);
    // The elements of the two arrays have differently built keys: "2.PosArray.size" holds the
    // third position, not a size. Stored files depend on both forms.
    EXPECT_EQ(archive.GetInt("2.PosArray.size"), 7);
    EXPECT_EQ(archive.GetInt("ValueArray.size"), 3);
    EXPECT_EQ(archive.GetDbl("0.ValueArray"), 1.5);
    EXPECT_EQ(archive.GetDbl("FibPercent1"), 0.238);
    EXPECT_EQ(archive.GetInt("ChartNo"), 3);

    SDrawingTool loaded(Type::TrendLine, 0);
    loaded.Load(archive, 2);
    EXPECT_EQ(loaded.type, Type::Pencil);
    EXPECT_EQ(loaded.Text, tool.Text);
    EXPECT_EQ(loaded.PosArray, tool.PosArray);
    EXPECT_EQ(loaded.ValueArray, tool.ValueArray);
    EXPECT_EQ(loaded.quantity, 12);
    // ChartNo is written as 3 but not taken over when loading.
    EXPECT_EQ(loaded.ChartNo, 0);
}

TEST_F(ToolFiles, MissingKeysGetPlainDefaultsAndWildOnesAreBroughtIntoRange) {
    CLmArchive archive;
    archive.SetCategory("DrawingTool");
    archive.SetInt("DrawingToolType", 1);
    archive.SetStr("lfFaceName", CString('f', 40));
    for (const char* key : {"IndexNo", "PosArray.size", "StartJump", "StartPointX", "LineWidth"})
        archive.SetInt(key, INT_MAX);
    for (const char* key : {"ExpNo", "ValueArray.size", "EndPosX", "EndPointX"})
        archive.SetInt(key, INT_MIN);

    SDrawingTool& tool = DrawTool(Type::TrendLine);
    // With -1 the category has no number behind its name.
    tool.Load(archive, -1);
    EXPECT_EQ(tool.LineColor, kBlue);
    EXPECT_EQ(tool.LineWidth, 1);
    EXPECT_EQ(tool.start.date, 0.0);
    // A face name of 40 letters is cut to 31.
    EXPECT_EQ(tool.font.Face().size(), 31U);
    // Too large an index becomes the last one of the area, and a negative ExpNo becomes 0.
    EXPECT_EQ(tool.IndexNo, Area(0).indexCount - 1);
    EXPECT_EQ(tool.ExpNo, 0);
    // The stored size is INT_MAX, which must not decide how long the array gets.
    EXPECT_LT(tool.PosArray.GetSize(), 20);
    EXPECT_TRUE(tool.ValueArray.IsEmpty());
    EXPECT_EQ(tool.baseData, &Prices());
    // Drawing has to cope with the extreme points that were just loaded.
    Redraw();
}

TEST_F(ToolFiles, DefaultsAreKeptByTypeInEitherLanguageButNotForStamps) {
    const SString path = GetCombinedPath(getIndexDir(), "ChartTool.ini");
    SDrawingTool stamp(Type::Stamp, 1);
    stamp.SaveIniDefaults();
    EXPECT_FALSE(FileExist(path));

    SDrawingTool levels(Type::FibonacciRetracement, 1);
    EXPECT_EQ(levels.LineColor, RGB(128, 128, 255));
    EXPECT_EQ(levels.BlExtendRight, 1);
    levels.fibLevels[5] = 0.786;
    levels.BlExtendRight = 0;
    SDrawingTool angle(Type::AngleLine, 1);
    angle.end.snap = SnapPrice::High;
    ASSERT_TRUE(levels.SaveIniDefaults() && angle.SaveIniDefaults());

    // The defaults were saved under another language and must be found under this one too.
    const ScopedLanguage korean(kKorean);
    EXPECT_EQ(SDrawingTool(Type::FibonacciRetracement, 1).fibLevels, levels.fibLevels);
    EXPECT_EQ(SDrawingTool(Type::FibonacciRetracement, 1).BlExtendRight, 0);
    // With 0 as second argument the built-in default stays, in spite of the saved 0.
    EXPECT_EQ(SDrawingTool(Type::FibonacciRetracement, 0).BlExtendRight, 1);
    EXPECT_EQ(SDrawingTool(Type::AngleLine, 1).end.snap, SnapPrice::High);
    EXPECT_EQ(SDrawingTool(Type::TrendLine, 1).end.snap, SnapPrice::Close);
}

}  // namespace
}  // namespace vela::test
