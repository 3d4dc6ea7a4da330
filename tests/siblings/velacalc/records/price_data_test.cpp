/*
 * Exercises the price record from feed to display: adding, updating and prepending bars, price
 * ranges, correction for corporate actions, the list of symbols and the chart options. Feed calls
 * name a field by code and append to that field's series, and bars put in front are held back
 * until InsertDataEnd merges them. Corrections are applied only when CalcCorrectedPrice runs, with
 * one switch for prices and one for volume. Since it can run again after more data or with other
 * switches, many tests call it repeatedly and compare whole series.
 */
#include <veladraw/velacalc/price_data.h>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace vela {
namespace {

using enum PriceField;
using testing::ElementsAre;

// Copies the values into a vector so that the matchers can compare a whole series.
std::vector<double> ValuesOf(const SVector& series) {
    return {series.Values().begin(), series.Values().end()};
}

// Daily bars from 2024-01-10 on, each with a volume of 100.
SPriceData BarsClosingAt(std::initializer_list<double> closes) {
    SPriceData prices;
    for (double close : closes) {
        // The bar count is read before the date is added, so three closes are dated 20240110,
        // 20240111 and 20240112.
        prices.AddData(DateTime, 20240110 + prices.GetBarCount());
        prices.AddData(Close, close);
        prices.AddData(Open, close);
        prices.AddData(High, close + 2);
        prices.AddData(Low, close - 2);
        prices.AddData(Volume, 100);
    }
    return prices;
}

// Sends one action as three feed fields: the rate in percent, the kind and the date it takes
// effect.
void AddAction(SPriceData& prices, double rate, int kinds, double key) {
    prices.AddData(CorrectionRate, rate);
    prices.AddData(CorrectionKinds, kinds);
    prices.AddData(CorrectionDate, key);
}

TEST(PriceFeed, FieldCodesReachTheirSeries) {
    SPriceData prices;
    // The loop runs one code past both ends; those two must be dropped without disturbing a
    // series. Each value is 100 plus its code, so a mix-up shows. Code 6 belongs to series7 and
    // code 7 to series6.
    for (int code = -1; code <= kPriceFieldCount; ++code)
        prices.AddData(code, 100 + code);

    EXPECT_THAT((std::vector{prices.close[0], prices.open[0], prices.high[0], prices.low[0], prices.dateTime[0],
                             prices.volume[0], prices.series7[0], prices.series6[0]}),
                ElementsAre(100, 101, 102, 103, 104, 105, 106, 107));
    EXPECT_EQ(prices.GetData(10), 110);
    EXPECT_EQ(prices.GetData(-1), 0);
    EXPECT_EQ(prices.GetData(11), 0);
}

// The position counts back from the last bar: 1 is the bar before it. A position outside the data
// is ignored on writing and reads as 0.
TEST(PriceFeed, UpdatesCountBackAndNeverOpenABar) {
    SPriceData prices = BarsClosingAt({10, 20, 30});
    EXPECT_TRUE(prices.newBar);
    prices.newBar = 0;

    prices.UpdateData(Close, 21, 1);
    // The two extremes would overflow a careless subtraction from the bar count.
    for (int back : {-1, 3, INT32_MAX, INT32_MIN}) {
        prices.UpdateData(Close, 99, back);
        EXPECT_EQ(prices.GetData(Close, back), 0) << back;
    }
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(10, 21, 30));
    EXPECT_EQ(prices.GetData(Close, 2), 10);
    EXPECT_FALSE(prices.newBar);
}

// Older bars may arrive oldest first or newest first, and both must end in ascending dates.
TEST(PriceFeed, OlderBarsGoInFrontInEitherOrderAndKeepEveryValueOnItsDate) {
    for (const auto& days : {std::array{8, 9}, std::array{9, 8}}) {
        SPriceData prices = BarsClosingAt({10});
        for (int day : days) {
            prices.InsertData(DateTime, 20240100 + day);
            prices.InsertData(Close, day);
        }
        // Until InsertDataEnd the new bars are only held back, so the bar count is still 1.
        EXPECT_EQ(prices.GetInsertCount(), 2);
        EXPECT_EQ(prices.GetBarCount(), 1);

        prices.InsertDataEnd();
        // A second call finds nothing held back and must not insert the bars again.
        prices.InsertDataEnd();
        EXPECT_THAT(ValuesOf(prices.dateTime), ElementsAre(20240108, 20240109, 20240110));
        EXPECT_THAT(ValuesOf(prices.close), ElementsAre(8, 9, 10));
        // No volume was sent for the older bars. They are padded with 0, or 100 would slide to the
        // wrong date; a series without any data stays empty.
        EXPECT_THAT(ValuesOf(prices.volume), ElementsAre(0, 0, 100));
        EXPECT_TRUE(prices.Amount().IsEmpty());
    }
}

TEST(PriceFeed, ClearingLeavesNothingOfTheOldSymbolButTheUsersLines) {
    // Leaves something behind in each place: a corrected price, an action, a bar not yet merged, a
    // level from the feed and one set by the user.
    SPriceData prices = BarsClosingAt({100, 50});
    AddAction(prices, -50, 4, 20240111);
    prices.CalcCorrectedPrice(1, 1);
    prices.InsertData(Close, 1);
    prices.SetSRLineValue(SRLine::PreviousClose, 99);
    prices.SetSRLineValue(SRLine::User1, 77);
    prices.heldVolume = 5;

    prices.ClearData();
    prices.AddData(Close, 7);
    // Would bring the held-back close of 1 in front of the 7 if ClearData had kept it.
    prices.InsertDataEnd();
    prices.CalcCorrectedPrice(1, 1);

    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(7));
    EXPECT_TRUE(prices.eventBars.IsEmpty());
    EXPECT_EQ(prices.heldVolume, 0);
    EXPECT_EQ(prices.srLines->referencePrice, 0);
    EXPECT_EQ((*prices.srLines)[SRLine::User1].value, 77);
}

TEST(PriceRange, FollowsTheDrawRangeAndLiveUpdates) {
    SPriceData prices = BarsClosingAt({90, 20, 30, 5});
    prices.SetDrawRange(1, 2);
    // Bars 1 and 2 close at 20 and 30, and their lows and highs lie 2 away, which gives 18 to 32.
    EXPECT_EQ(prices.GetPriceRange(), (ValueRange{18, 32}));
    // One back from the last bar is bar 2, inside the draw range, so the maximum must follow at
    // once.
    prices.UpdateData(High, 40, 1);
    EXPECT_EQ(prices.GetPriceMax(), 40);
    EXPECT_TRUE(prices.GetPriceRange(4, 9).IsEmpty());

    SPriceData closesOnly;
    closesOnly.close = {3, 1, 2};
    // Without highs and lows the closes supply the range.
    EXPECT_EQ(closesOnly.GetPriceRange(0, 2), (ValueRange{1, 3}));
}

// An action scales the bars before its own. Bar 1 gets the factor 0.8, so 500 becomes 400; bar 0
// gets 0.8 * 0.5 = 0.4. Volume is divided instead: 100 / 0.4 = 250.
TEST(PriceCorrection, ActionsCompoundBackwardsOnceAndCanBeTakenBack) {
    SPriceData prices = BarsClosingAt({1000.1, 500, 400});
    // The later action is sent first, and its key has a time of day; it must still match the daily
    // bar of that date and be sorted behind the other one.
    AddAction(prices, -20, 2, 20240112000000);
    AddAction(prices, -50, 4, 20240111);
    EXPECT_TRUE(prices.correctionMark);

    prices.CalcCorrectedPrice(1, 1);
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(1000.1 * 0.4, 400, 400));
    EXPECT_DOUBLE_EQ(prices.high[1], 502 * 0.8);
    EXPECT_THAT(ValuesOf(prices.volume), ElementsAre(250, 125, 100));
    EXPECT_THAT(ValuesOf(prices.eventBars), ElementsAre(1, 2));
    EXPECT_THAT(ValuesOf(prices.eventRates), ElementsAre(-50, -20));
    EXPECT_THAT(ValuesOf(prices.eventKinds), ElementsAre(4, 2));

    SeriesWatch watch;
    watch.TakeChange(prices.close);
    prices.CalcCorrectedPrice(1, 0);
    // Prices were already corrected, so this pass must leave them untouched and only give the
    // volume back.
    EXPECT_EQ(watch.TakeChange(prices.close), SeriesWatch::kUnchanged);
    EXPECT_THAT(ValuesOf(prices.volume), ElementsAre(100, 100, 100));

    prices.CalcCorrectedPrice(0, 0);
    // Taking the correction back must return exactly 1000.1, without a trace of rounding. The
    // events stay listed.
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(1000.1, 500, 400));
    EXPECT_EQ(prices.eventBars.GetSize(), 2);
}

TEST(PriceCorrection, SurvivesOlderBarsAndEdits) {
    SPriceData prices = BarsClosingAt({100, 104, 50});
    // Rates sent without dates belong to the bars in order, which puts the -50 on the third bar.
    for (double rate : {0, 0, -50})
        prices.AddData(CorrectionRate, rate);
    prices.CalcCorrectedPrice(1, 0);
    // The series is already corrected here, so 53 is taken on that scale and must not be halved by
    // the next pass.
    prices.UpdateData(Close, 53, 1);

    prices.InsertData(DateTime, 20240109);
    prices.InsertData(Close, 96);
    prices.InsertDataEnd();
    prices.CalcCorrectedPrice(1, 0);
    // Only the older bar still needed its factor: 96 becomes 48, while the event moves from bar 2
    // to bar 3.
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(48, 50, 53, 50));
    EXPECT_THAT(ValuesOf(prices.eventBars), ElementsAre(3));
}

TEST(PriceCorrection, SkipsWhatCannotBeAppliedAndWaitsForAnActionsBar) {
    SPriceData prices = BarsClosingAt({100, 100});
    // -100 would turn prices into 0 and -250 would make them negative; the other two give no
    // usable factor.
    for (double rate : {-100.0, -250.0, std::nan(""), std::numeric_limits<double>::infinity()})
        AddAction(prices, rate, 1, 20240111);
    // This action lies before the first bar, so there is nothing earlier to correct.
    AddAction(prices, -10, 1, 20230101);
    AddAction(prices, -10, 1, std::nan(""));
    // The last bar is of 20240111, so this action has no bar yet and has to wait.
    AddAction(prices, -50, 4, 20240112);
    prices.CalcCorrectedPrice(1, 1);
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(100, 100));
    EXPECT_TRUE(prices.eventBars.IsEmpty());

    prices.correctionMark = 0;
    // The first bar on or after the action's date takes it, even though 20240112 itself never
    // comes. The mark must be set again, as it tells that a correction is due.
    prices.AddData(DateTime, 20240113);
    prices.AddData(Close, 51);
    ASSERT_TRUE(prices.correctionMark);
    prices.CalcCorrectedPrice(1, 1);
    EXPECT_THAT(ValuesOf(prices.close), ElementsAre(50, 50, 51));
}

TEST(PriceDataList, IDsOutlastDeletionsAndAreNotGivenOutAgain) {
    SPriceDataList list;
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(list.Add(), n);
    const SPriceData* last = &list[2];
    // selectedSymbol holds an ID. Deleting that symbol moves the selection to ID 0.
    list.selectedSymbol = 1;

    list.Delete(1);
    list.Delete(7);
    EXPECT_EQ(list.selectedSymbol, 0);
    // ID 2 is now found at position 1, and its entry has kept its address.
    EXPECT_EQ(list.GetSymbolNoFromID(2), 1);
    EXPECT_EQ(list.GetCurData(2), last);
    EXPECT_EQ(list.GetCurData(1), nullptr);
    EXPECT_EQ(list.GetSymbolIDFromNo(list.Add()), 3);

    // An unknown selection falls back to the first entry.
    list.selectedSymbol = 99;
    EXPECT_EQ(list.GetCurData(-1), &list[0]);
    // A position outside the list must yield a usable entry, but what is written there may not
    // turn up in a real one or in a later access.
    list[-1].AddData(Close, 1);
    EXPECT_TRUE(list[9].close.IsEmpty());
    EXPECT_TRUE(list[0].close.IsEmpty());
}

// The default box is 2 % of the price range, 25 / 50 = 0.5, and at least 0.01. The brick of 7 was
// chosen by the user and stays; a reversal of -3 is unusable and becomes 1.
TEST(PriceOptions, DefaultsFollowThePriceRangeButTheUsersChoiceStays) {
    SPriceProperty property;
    SString& box = property.Style(PriceChartType::PointAndFigure).options[1].value;
    SString& brick = property.Style(PriceChartType::Renko).options[1].value;
    SString& reversal = property.Style(PriceChartType::Kagi).options[1].value;
    brick = "7";
    reversal = "-3";

    property.SetDefaultOptionValue(25);
    property.SetValue(25);
    EXPECT_EQ(box, "0.5");
    EXPECT_EQ(brick, "7");
    EXPECT_EQ(reversal, "1");

    for (auto [range, text] : {std::pair{1e8, "2000000"}, {0.01, "0.01"}, {std::nan(""), "0.01"}}) {
        // The box still holds a default and not a choice, so it follows the new range.
        property.SetDefaultOptionValue(range);
        EXPECT_EQ(box, text) << range;
    }
}

// Colours move to the target, while option values, chart type and the two scale switches depend on
// the symbol and stay as they were.
TEST(PriceOptions, AssigningAStyleKeepsWhatBelongsToTheSymbol) {
    SPriceProperty source;
    source.chartType = PriceChartType::Renko;
    source.fraction128 = source.logScale = 1;
    source.Style().fallingColor = kGreen;
    source.Style().options[1].value = "7";

    SPriceProperty target;
    target.AssignStyle(source);
    EXPECT_EQ(target.Style(PriceChartType::Renko).fallingColor, kGreen);
    EXPECT_NE(target.Style(PriceChartType::Renko).options[1].value, "7");
    EXPECT_EQ(target.chartType, PriceChartType::Candle);
    EXPECT_FALSE(target.fraction128 || target.logScale);
}

}  // namespace
}  // namespace vela
