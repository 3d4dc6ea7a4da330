/*
 * Runs one long session twice, first in the plain locale and then under one with a decimal comma,
 * and requires the same texts from both. The session gathers pictures, dialogs and files in one
 * list in a fixed order, so an entry's position identifies it in both runs.
 */
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/paths.h>

#include <array>

#include "tests/support/comma_locale.h"
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Texts = std::vector<std::string>;

void AddPicture(ToolRig& rig, Texts& texts) {
    rig.Redraw();
    std::ranges::copy(rig.Texts(), std::back_inserter(texts));
    texts.push_back(rig.panel.GetToolTipText(ToolRig::kThird.x, ToolRig::kThird.y, kToolTipAnywhere).Std());
}

// A file that cannot be read still adds an entry: the check fails, but later positions stay
// aligned.
void AddFile(const CString& path, Texts& texts) {
    texts.push_back(ReadWholeFile(path).value_or(""));
    EXPECT_FALSE(texts.back().empty()) << path.Std();
}

// Quarters give the texts decimals to get wrong: a whole price of 9001 becomes 2250.25, which also
// fits the tick size of 0.25.
std::vector<Bar> BarsWithCents() {
    std::vector<Bar> bars = DailyBars(200);
    for (Bar& bar : bars)
        for (double* price : {&bar.open, &bar.high, &bar.low, &bar.close})
            *price /= 4;
    return bars;
}

// All that a day's work shows, writes and reads back.
Texts EveryNumberText() {
    Texts texts;
    ToolRig rig;
    SPanel& panel = rig.panel;
    const CString file = rig.host.Folder() + "file";
    panel.ClearData();
    panel.SetTickSize(0, 0.25);
    rig.ShowBars(BarsWithCents());

    SIndex formula("Mine", IndexKind::Technical);
    formula.varName[0] = "Share";
    formula.varValue[0] = "0.75";
    formula.expression[0] = "(C - O) * 1.5 + Share";
    formula.baseValue[0] = "2.5";
    formula.scaleMax = 1234.5;
    // The index is added by name alone, so the formula has to be in the store before that.
    EXPECT_TRUE(SaveUserFormula(formula));
    AddFile(getUserDBFileName(0), texts);
    rig.AddIndex("Mine");

    using enum DrawingToolType;
    for (const DrawingToolType type : {PriceChangeLine, AngleLine, HorizontalLine, FibonacciRetracement}) {
        const SDrawingTool& tool = rig.DrawTool(type);
        // Asked for ahead of the double-click, because the dialog opens within that call.
        AddNextDialog(rig, texts);
        rig.DoubleClick(tool);
        EXPECT_TRUE(tool.SaveIniDefaults());
    }
    AddFile(rig.host.Folder() + "ChartTool.ini", texts);
    AddNextDialog(rig, texts);
    panel.ShowFrmIndexSetting(1, 0);

    EXPECT_TRUE(panel.Store(file));
    AddFile(file, texts);
    EXPECT_TRUE(panel.Load(file));
    Feed(panel, BarsWithCents());
    AddPicture(rig, texts);

    rig.host.GetDesktop().ScriptForm();
    rig.host.GetDesktop().ScriptFile((file + ".xls").Std());
    panel.SaveLowDataGrid();
    AddFile(file + ".xls", texts);

    for (int type = 0; type < kPriceChartTypeCount; ++type) {
        panel.SetChartPriceType(type);
        AddPicture(rig, texts);
    }

    std::array<double, kMaxValuesPerRow> row{};
    // Only the first row has memory and the other pointers are null, so each sample file holds a
    // single row of data.
    std::array<double*, kMaxFileRows> rows{row.data()};
    SString name;
    double tickSize = 0.0;
    EXPECT_TRUE(WriteWholeFile(file, "Sample,0.05\n20240102,1.5\n"));
    EXPECT_EQ(panel.FileRead(file, rows.data(), name, tickSize), 1);
    EXPECT_EQ(tickSize, 0.05);
    EXPECT_EQ(row[1], 1.5);
    // No header this time, another separator and an exponent: the number parser must cope with all
    // three in both locales.
    EXPECT_TRUE(WriteWholeFile(file, "20240102|2.25|1e-3\n"));
    EXPECT_EQ(panel.FileRead2(file, rows.data(), name, tickSize), 1);
    EXPECT_EQ(row[1], 2.25);
    EXPECT_EQ(row[2], 0.001);
    return texts;
}

TEST(Locale, ADecimalCommaChangesNoTextAndNoFile) {
    const Texts plain = EveryNumberText();
    // Guards against an empty comparison: a text such as 2,250.25 has both a thousands comma and a
    // decimal point, the two signs a locale could swap.
    ASSERT_THAT(plain, testing::Contains(testing::MatchesRegex("2,[0-9]{3}\\.[27]5")));

    const ScopedCommaLocale comma;
    // Proves that the comma locale is really in force. The same check at the end shows that the
    // session did not switch it off to get its results.
    ASSERT_EQ(std::to_string(1.5), "1,500000");
    const Texts german = EveryNumberText();
    ASSERT_EQ(german.size(), plain.size());
    for (std::size_t n = 0; n < plain.size(); ++n)
        ASSERT_EQ(german[n], plain[n]) << n;
    EXPECT_EQ(std::to_string(1.5), "1,500000") << "the host's locale is its own";
}

}  // namespace
}  // namespace vela::test
