/*
 * Round-trips the chart records through an archive and checks what comes back, what is
 * deliberately left out and what is replaced because it is out of range. The archive writes and
 * reads in a current category, so tests that alter a stored value first select the category or
 * continue in the one Store left behind. The loading side is usually given its own state
 * beforehand, which shows whether Load overwrites or keeps it. The last test needs no archive and
 * checks a font measure.
 */
#include <veladraw/velacalc/chart_prop.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/archive.h>

#include <gtest/gtest.h>

namespace vela {
namespace {

TEST(StoredPriceData, KeepsIDsAndSettingsAndTheFirstEntrysAddress) {
    SPriceDataList stored;
    for (int n = 0; n < 3; ++n)
        stored.Add();
    stored.Delete(1);
    // An ID, not a position: after the deletion, ID 2 is at position 1.
    stored.selectedSymbol = 2;
    stored[1].symbolName = "삼성전자"_kr;
    stored[1].tickSize = 0.05;
    stored[1].priceProperty.chartType = PriceChartType::Kagi;
    stored[1].priceProperty.Style().options[1].value = "7";
    stored[1].SetSRLineValue(SRLine::User2, 123.5);
    // A level that belongs to the trading day is not stored, in contrast to the user's line above;
    // it comes back as 0.
    stored[1].SetSRLineValue(SRLine::TodayHigh, 130);
    CLmArchive archive;
    stored.Store(archive);

    SPriceDataList list;
    SPriceData* first = &list[list.Add()];
    first->AddData(PriceField::Close, 1);
    first->SetSRLineValue(SRLine::User1, 1);
    list.Load(archive);

    // The existing first entry is reused, so pointers to it stay valid, but its bars and lines are
    // cleared.
    EXPECT_EQ(&list[0], first);
    EXPECT_TRUE(first->close.IsEmpty());
    EXPECT_FALSE(first->srLines);
    const SPriceData& selected = *list.GetCurSlectedData();
    EXPECT_EQ(selected.GetID(), 2);
    EXPECT_STREQ(selected.symbolName, "삼성전자"_kr);
    EXPECT_EQ(selected.tickSize, 0.05);
    EXPECT_STREQ(selected.priceProperty.Style().options[1].value, "7");
    EXPECT_EQ(selected.srLines.value()[SRLine::User2].value, 123.5);
    EXPECT_EQ(selected.srLines.value()[SRLine::TodayHigh].value, 0);
    // The next ID continues behind the highest one loaded, so it cannot collide with ID 2.
    EXPECT_EQ(list.GetSymbolIDFromNo(list.Add()), 3);
}

TEST(StoredPriceData, TrustsNeitherCountsNorIDsNorCodes) {
    CLmArchive archive;
    SPriceDataList list;
    list[list.Add()].symbolName = "kept";
    // An archive without a price list leaves the present list alone.
    list.Load(archive);
    EXPECT_STREQ(list[0].symbolName, "kept");

    archive.SetCategory("PriceDataList");
    // The count promises far more entries than there are; loading has to end with those that
    // exist.
    archive.SetInt("Count", INT32_MAX);
    archive.SetInt("Selected", 9);
    int n = 0;
    // Only the first 0 and the 5 are accepted. The repeated 0, the negative ID and INT32_MAX,
    // above which no further ID fits, are dropped.
    for (int id : {0, 0, -4, INT32_MAX, 5}) {
        archive.SetCategory("PriceData", n++);
        archive.SetInt("SymbolID", id);
        archive.SetInt("Price.ChartType", 18);
        archive.SetDbl("TickSize", 0);
    }
    list.Load(archive);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[1].GetID(), 5);
    // Values out of range fall back one by one: chart type 18 to candles, a tick size of 0 to 1,
    // and the unknown selection 9 to 0.
    EXPECT_EQ(list[1].priceProperty.chartType, PriceChartType::Candle);
    EXPECT_EQ(list[1].tickSize, 1);
    EXPECT_EQ(list.selectedSymbol, 0);
}

TEST(StoredIndex, ComesBackUnderTheKeysThatThePanelReads) {
    SIndex stored("Basis", IndexKind::User);
    stored.symbolID = 4;
    stored.areaNo = 2;
    stored.userIndexID = 8;
    stored.varValue[9] = "1.5";
    stored.expression[4] = "Avg(C,5)";
    stored.displayType[3] = IndexDisplayType::DateBar;
    CLmArchive archive;
    stored.Store(archive, 6);

    // The category is the prefix "Index" with the number given to Store. These key names and the
    // code 10 for a user index are fixed, because the panel reads them too.
    archive.SetCategory("Index6");
    EXPECT_STREQ(archive.GetStr("IndexName"), "Basis");
    EXPECT_EQ(archive.GetInt("IndexType"), 10);
    EXPECT_EQ(archive.GetInt("ChartNo"), 2);
    EXPECT_EQ(archive.GetInt("SymbolID"), 4);
    // An absurd width, which Load has to replace by 1.
    archive.SetInt("LineWidth0", 1 << 30);

    SPriceDataList list;
    list.Add();
    SIndex index("Basis", IndexKind::User);
    index.SetData(list, 0);
    // Load must leave this ID alone and not take over the stored 8.
    index.userIndexID = 0;
    index.Load(archive, 6);
    EXPECT_STREQ(index.varValue[9], "1.5");
    EXPECT_STREQ(index.expression[4], "Avg(C,5)");
    EXPECT_EQ(index.displayType[3], IndexDisplayType::DateBar);
    EXPECT_EQ(index.lineWidth[0], 1);
    EXPECT_EQ(index.userIndexID, 0);
    // The archive names symbol 4, which this list lacks, so the index stays with the entry it was
    // bound to.
    EXPECT_EQ(index.GetCurIndex(), 0);
}

// With protection set, the formula is neither written nor read: a value placed under its key
// afterwards does not replace the one in memory.
TEST(StoredIndex, LeavesAProtectedFormulaOut) {
    SIndex index;
    index.expression[0] = "C-O";
    index.protection = "guarded";
    CLmArchive archive;
    index.Store(archive, 0);
    EXPECT_FALSE(archive.HasKey("Expression0"));

    archive.SetStr("Expression0", "H");
    index.Load(archive, 0);
    EXPECT_STREQ(index.expression[0], "C-O");
}

TEST(StoredArea, LabelsOnlyIndicesThatCameBackAndKeepsAWeight) {
    SChartProp stored;
    stored.leftLabelIndex = 1;
    stored.rightLabelIndex = 2;
    stored.heightWeight = 2.5;
    stored.widthWeight = -1;
    CLmArchive archive;
    stored.Store(archive, 3);

    SChartProp area;
    // Must be set before Load, since label indices are checked against it: 1 is below 2 and stays,
    // 2 is not and becomes 0.
    area.indexCount = 2;
    area.Load(archive, 3);
    EXPECT_EQ(area.leftLabelIndex, 1);
    EXPECT_EQ(area.rightLabelIndex, 0);
    EXPECT_EQ(area.heightWeight, 2.5);
    // A negative weight falls back to 1, while the valid 2.5 is kept.
    EXPECT_EQ(area.widthWeight, 1);
}

TEST(StoredChartProperty, ComesBackInRangeAndResetsOnlyItsLook) {
    SChartProperty stored(kDisplayOnlyChartMode);
    stored.backColor = kBlack;
    stored.align = ChartAlign::Rows;
    stored.barSpacing = 0;
    stored.labelFontSize = -5;
    // Does not fit into 16 bits, so a narrower type on the way would show.
    stored.hostControlValues[4] = 70000;
    CLmArchive archive;
    stored.Store(archive);

    SChartProperty property;
    property.Load(archive);
    EXPECT_EQ(property.backColor, kBlack);
    EXPECT_EQ(property.align, ChartAlign::Rows);
    EXPECT_EQ(property.labelFontSize, SChartProperty().labelFontSize);

    // Resets colours, but the chart mode and the host's control values are not part of the look
    // and survive.
    property.SetToDefault();
    EXPECT_EQ(property.backColor, kWhite);
    EXPECT_EQ(property.barSpacing, 1);
    EXPECT_EQ(property.chartMode, kDisplayOnlyChartMode);
    EXPECT_EQ(property.hostControlValues[4], 70000);
}

TEST(StoredChartProperty, KeepsControlValuesUnderTheirControlIDs) {
    SChartProperty stored;
    // Positions and control IDs differ: position 0 belongs to ID 1 and position 1 to ID 0, and the
    // last two are swapped likewise. The values are 10 plus the ID, so the keys read 10 to 14 in
    // order.
    stored.hostControlValues = {11, 10, 12, 14, 13};
    CLmArchive archive;
    stored.Store(archive);
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(archive.GetInt("HostControlValue" + SString(id), -1), 10 + id) << id;

    SChartProperty property;
    property.Load(archive);
    EXPECT_EQ(property.hostControlValues, stored.hostControlValues);
}

TEST(ChartProperty, LabelLiftGrowsWithTheTitleFont) {
    SChartProperty property;
    property.CalcFontMetric();
    const int small = property.labelLift;
    property.titleFontSize *= 2;
    property.CalcFontMetric();
    EXPECT_GT(small, 0);
    // Font measures are rounded to whole numbers, so doubling the size only roughly doubles the
    // lift.
    EXPECT_NEAR(property.labelLift, 2 * small, 3);
}

}  // namespace
}  // namespace vela
