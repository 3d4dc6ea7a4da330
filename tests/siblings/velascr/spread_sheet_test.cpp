/*
 * Writes workbooks through CSpreadSheet and reads them back with ReadWorkbook, so the expectations
 * are about the saved file and not the writer's own state. Each test gets a fresh temporary
 * folder; a path is opened, cells are written, and closing with 1 saves them. The expected strings
 * show text in single quotes and numbers without them.
 */
#include "siblings/velascr/sheet/spread_sheet.h"

#include <veladraw/platform/files.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/workbook_reader.h"

namespace vela {
namespace {

using testing::ElementsAre;

class SpreadSheet : public testing::Test {
protected:
    TemporaryFolder folder;
    CString path = folder.Path() + "export.xls";
    CSpreadSheet sheet;
};

TEST_F(SpreadSheet, KeepsHangulAndWritesNumbersAsNumbers) {
    ASSERT_TRUE(sheet.OpenFile(path));
    sheet.SetBorder(CellStyle::kAllBorders);
    sheet.SetTextAlign(CellStyle::kAlignRight);
    sheet.WriteNumber(2, 1, 7);
    // A second write to a cell replaces the first, so the 7 does not reach the file.
    sheet.WriteNumber(2, 1, 1234.56);
    // NAN leaves the cell empty, which is the "" that begins the third expected row.
    sheet.WriteNumber(2, 0, NAN);
    sheet.Write(0, 0, "날짜"_kr);
    sheet.Write(0, 1, "12");
    // A sheet ends at column 255, so column 256 becomes column 0 of a second sheet.
    sheet.Write(0, 256, "beyond");
    ASSERT_TRUE(sheet.CloseFile(1));

    EXPECT_THAT(ReadWorkbook(path),
                ElementsAre(Sheet{{"'날짜'", "'12'"}, {"", ""}, {"", "1234.56"}}, Sheet{SheetRow{"'beyond'"}}));
}

// Large enough that the file's allocation table outgrows its header.
TEST_F(SpreadSheet, RowsBeyondOneSheetGoOnInTheNext) {
    constexpr int kRows = 66000;
    ASSERT_TRUE(sheet.OpenFile(path));
    const auto textOf = [](int row) { return std::string(50, 'x') + std::to_string(row); };
    for (int row = 0; row < kRows; ++row) {
        sheet.Write(row, 0, textOf(row).c_str());
        sheet.WriteNumber(row, 1, row);
    }
    ASSERT_TRUE(sheet.CloseFile(1));

    const std::vector<Sheet> sheets = ReadWorkbook(path);
    ASSERT_THAT(sheets, ElementsAre(testing::SizeIs(65536), testing::SizeIs(kRows - 65536)));
    // Row 65535 is the last of sheet 0; row 65536 is looked up as sheet 1, row 0.
    for (int row = 0; row < kRows; ++row)
        ASSERT_EQ(sheets[row / 65536][row % 65536], (SheetRow{"'" + textOf(row) + "'", std::to_string(row) + ".0"}));
}

TEST_F(SpreadSheet, RefusesAPathItCannotWriteAndSavesNothingUnasked) {
    EXPECT_FALSE(sheet.OpenFile(folder.Path() + "missing/export.xls"));
    EXPECT_FALSE(sheet.CloseFile(1));
    EXPECT_FALSE(sheet.OpenFile(folder.Path()));
    ASSERT_TRUE(sheet.OpenFile(path));
    EXPECT_FALSE(sheet.CloseFile(0));
    EXPECT_THAT(ListFiles(folder.Path()), testing::IsEmpty());
}

}  // namespace
}  // namespace vela
