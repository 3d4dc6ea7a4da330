/*
 * Checks how an index finds its price data, which values count towards its drawn range, how its
 * titles are put together and how user indices get their IDs. An index is bound with SetData and
 * looks its symbol up by ID afterwards, so the tests change or destroy the list in between. Titles
 * combine state from both sides: names, variables and values from the index, symbol name, prices
 * and chart type from the price data. The display language is global, which is why the title
 * fixture puts it back.
 */
#include <veladraw/foundation/language.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

#include <gtest/gtest.h>

#include <cmath>

namespace vela {
namespace {

// The binding holds a symbol ID, not a position. Deleting entry 1 leaves the first index unbound
// even though a new entry is added, because that one gets a fresh ID, while the second index
// follows its symbol from position 2 to 1.
TEST(IndexBinding, StaysWithItsSymbolAndNeverDangles) {
    SIndex first;
    SIndex second;
    {
        SPriceDataList list;
        for (int n = 0; n < 3; ++n)
            list.Add();
        list.selectedSymbol = 2;
        first.SetData(list, 1);
        // Passing -1 binds to the symbol selected at this moment, here ID 2.
        second.SetData(list, -1);
        const SPriceData* prices = &list[2];

        list.Delete(1);
        list.Add();
        EXPECT_EQ(first.GetCurIndex(), -1);
        EXPECT_EQ(first.GetCurPriceData(), nullptr);
        EXPECT_EQ(second.GetCurIndex(), 1);
        EXPECT_EQ(SIndex(second).GetCurPriceData(), prices);
    }
    // The list is destroyed by now; the index must notice this and answer with null and an empty
    // series.
    EXPECT_EQ(second.GetCurPriceData(), nullptr);
    EXPECT_TRUE(second.GetDate().IsEmpty());
}

// Dates and period have to come from the same source: the bound prices while ownDates is empty,
// the index itself as soon as it has a date.
TEST(IndexBinding, OwnDatesBringTheirOwnPeriod) {
    SPriceDataList list;
    list[list.Add()].period = ChartPeriod::Minute;
    SIndex index("Basis", IndexKind::User);
    index.period = ChartPeriod::Week;
    index.SetData(list, 0);
    EXPECT_EQ(&index.GetDate(), &list[0].dateTime);
    EXPECT_EQ(index.GetChartPeriod(), ChartPeriod::Minute);

    index.ownDates.Add(20240105);
    EXPECT_EQ(&index.GetDate(), &index.ownDates);
    EXPECT_EQ(index.GetChartPeriod(), ChartPeriod::Week);
}

TEST(IndexRange, CoversWhatIsDrawn) {
    SIndex index("Flow", IndexKind::User);
    index.values[0] = {900, 3, 4, 50};
    // Bar 0 of this line is before its start, so 900 must not reach the range.
    index.values[0].SetStartIndex(1);
    index.values[1] = {1, -2, std::nan("")};
    index.values[2] = {2, 5, 1};
    index.SetDrawRange(0, 2);
    EXPECT_EQ(index.GetRange(), (ValueRange{-2, 5}));
    // The shift of 1 brings in bar 3, which holds the 50.
    EXPECT_EQ(index.GetMax(0, 2, 1), 50);

    index.displayType[0] = IndexDisplayType::StackedBar;
    // Stacking adds positive and negative values separately: at bar 1, 3 + 5 = 8 upwards and -2
    // downwards.
    EXPECT_EQ(index.GetRange(), (ValueRange{-2, 8}));

    index.lineShown = {0, 0, 1, 0, 0};
    EXPECT_EQ(index.GetRange(), (ValueRange{1, 5}));
}

// Only the last two series count here. The dates in the first would flatten the scale, and the
// second is left out as well. The index name is matched regardless of case.
TEST(IndexRange, OfASpecialChartLeavesItsDatesOut) {
    SPriceDataList list;
    list[list.Add()].priceProperty.chartType = PriceChartType::Renko;
    SIndex chart("pRiCe", IndexKind::Technical);
    chart.SetData(list, 0);
    chart.values = {SVector{20240105, 20240106}, {3, 4}, {10, 11}, {11, 12}};
    EXPECT_EQ(chart.GetRange(0, 1), (ValueRange{10, 12}));
}

class Titles : public testing::Test {
protected:
    Titles() {
        prices.symbolName = "ACME";
        prices.open = {1000, 1010};
        prices.high = {1000, 1040};
        prices.low = {1000, 990};
        prices.close = {1000, 1025};
        index.SetData(list, 0);
        index.varName = {"Fast", "Slow", "기간"_kr};
        index.varValue = {"12", "26", "9"};
    }
    ~Titles() override { SetLangType(kKorean); }

    SPriceDataList list;
    // Refers to an entry of list, so it must be declared after list.
    SPriceData& prices = list[list.Add()];
    SIndex index{"MACD"};
};

// A variable named in the line name is replaced by its value; otherwise the values used by the
// expression follow in brackets, in the order of varName and not of the expression. Only whole
// words count, so "Slowest" and "Faster" match nothing.
TEST_F(Titles, LineNamesShowTheVariablesThatMatterToThem) {
    struct Case {
        const char* name;
        const char* expression;
        const char* title;
    };
    for (auto [name, expression, title] : {Case{"MA slow", "Avg(C,Slow)+Fast", "MA 26"},
                                           {"Signal", "Avg(X(Slow,Fast),기간)", "Signal(12,26,9)"},
                                           {"Slowest", "Faster(C)", "Slowest"},
                                           {"", "Avg(C,Fast)", "MACD(12)"}}) {
        index.expName[0] = name;
        index.expression[0] = FromUtf8(expression);
        EXPECT_STREQ(index.GetExpNameWithVariable(0), title);
    }
    EXPECT_STREQ(index.GetExpNameWithVariable(5), "");
}

TEST_F(Titles, TheFirstShownLineCarriesTheHeading) {
    index.expName = {"MACD", "Signal"};
    index.expression = {"Fast", "Slow"};
    index.values = {SVector{1.234}, {-25000.4}};
    EXPECT_STREQ(index.GetExpTitle(1, 1, 1, 0, 0) + index.GetExpTitle(1, 1, 1, 1, 0),
                 "ACME MACD(12) 1.23  Signal(26) -25,000 ");
    EXPECT_STREQ(index.GetExpTitle(0, 1, 1, 0, 0), "1.23 ");
    // Bar -1 has no value to show, so only the name remains.
    EXPECT_STREQ(index.GetExpTitle(1, 1, 0, 0, -1), "MACD(12) ");

    index.lineShown[0] = 0;
    EXPECT_STREQ(index.GetExpTitle(1, 0, 0, 1, 0), "MACD Signal(26) ");
}

TEST_F(Titles, PriceTitleFitsTheChartType) {
    EXPECT_STREQ(index.GetPriceTitle(1, 1, 1), "ACME 시:1,010 고:1,040 저:990 종:1,025 (+2.50%)  "_kr);
    SetLangType(kEnglish);
    prices.priceProperty.chartType = PriceChartType::CloseLine;
    // Bar 0 has no previous close, so the percentage is dropped; at bar 1 it is 1025 / 1000, or
    // +2.50%.
    EXPECT_STREQ(index.GetPriceTitle(0, 1, 0), "C:1,000  ");
    prices.priceProperty.chartType = PriceChartType::Renko;
    prices.priceProperty.Style().options[1].value = "5";
    EXPECT_STREQ(index.GetPriceTitle(1, 1, 1), "ACME Renko chart Brick size:5  ");
}

TEST(UserIndexList, ACopyTakesOverAndAReleasedIDRests) {
    SUserIndexList list;
    std::array<SIndex, 2> indices;
    for (SIndex& index : indices) {
        index.userIndexID = list.GetNextID();
        list.Add(&index);
    }
    // The copy carries the same userIndexID, so adding it replaces the original in slot 0. Find
    // goes by address and no longer knows the original.
    SIndex moved = indices[0];
    list.Add(&moved);
    EXPECT_EQ(list.GetIndex(0), &moved);
    EXPECT_EQ(list.Find(&moved), 0);
    EXPECT_EQ(list.Find(indices.data()), -1);

    list.RemoveIndex(1);
    EXPECT_EQ(list.GetIndex(1), nullptr);
    // A released ID is not handed out again until the counter has run through 0xFFFF. It then
    // skips 0, still held by the copy, and arrives at 1.
    for (int id = 2; id <= 0xFFFF; ++id)
        ASSERT_EQ(list.GetNextID(), id);
    EXPECT_EQ(list.GetNextID(), 1);
}

}  // namespace
}  // namespace vela
