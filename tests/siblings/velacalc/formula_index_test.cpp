#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/price_data.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/support/bar_feed.h"
#include "tests/support/formula_folder.h"
#include "tests/support/scoped_language.h"

namespace vela {
namespace {

using testing::ElementsAre;

// Open, high, low, close.
using Candle = std::array<double, 4>;
constexpr PriceField kCandleFields[] = {PriceField::Open, PriceField::High, PriceField::Low, PriceField::Close};

bool SameBits(const SVector& a, const SVector& b) {
    return a.GetStartIndex() == b.GetStartIndex() &&
           std::ranges::equal(std::as_bytes(a.Values()), std::as_bytes(b.Values()));
}

class FormulaIndex : public testing::Test {
protected:
    SIndex Bound(const char* name, IndexKind kind) {
        SIndex index(name, kind);
        index.SetData(list, prices.symbolID);
        index.SetFunction(&functions);
        return index;
    }

    SIndex Stock(const char* name, IndexKind kind = IndexKind::Technical) {
        SIndex index = Bound(name, kind);
        EXPECT_TRUE(index.ReadExpression(name, "", "")) << name;
        index.Calc();
        return index;
    }

    void Add(const Candle& candle) {
        for (std::size_t i = 0; i < candle.size(); ++i)
            prices.AddData(kCandleFields[i], candle[i]);
    }

    void AddCloses(std::initializer_list<double> closes) {
        for (const double close : closes)
            Add({close, close, close, close});
    }

    ScopedFormulaFolder folder;
    ScopedLanguage english{kEnglish};
    SPriceDataList list;
    SPriceData& prices = list[list.Add()];
    SFunctionList functions = ReadFunctions();
    SFunctionList candles = ReadCandlePatterns();
};

TEST_F(FormulaIndex, IncrementalResultOfEveryStockFormulaHasTheBitsOfAFullPass) {
    std::vector<SIndex> indices;
    for (const IndexKind kind : {IndexKind::Technical, IndexKind::Search, IndexKind::BullBear, IndexKind::System}) {
        for (const FormulaEntry& entry : ListFormulas(kind))
            indices.push_back(Stock(entry.name, kind));
    }
    indices.push_back(Bound("", IndexKind::CandlePattern));
    indices.back().SetCandle(&candles);
    indices.push_back(Bound("", IndexKind::Technical));
    indices.back().expression = {"Disparity(Avg(C, 7, Weighted), 4)", "Wilder(Shift(Avg(C, 3, 1), -20), 5)[2]",
                                 "Avg(Shift(V, 9), 4, Geometric) - Avg(Shift(L, 3), 30, Harmonic)", "7", "Sum(1, 3)"};
    // A window can hold NaNs of either sign, from the prices or made from a negative price, which reach a result by
    // other roads in a tick than in a full pass.
    indices.push_back(Bound("", IndexKind::Technical));
    indices.back().expression = {"Avg(C, 2, Geometric)", "Avg(O, 5, Geometric) + Avg(L, 3, Harmonic)",
                                 "StDev(Avg(H, 2, Geometric), 3)", "Sum(Avg(C, 3, Geometric), 4)",
                                 "Avg(Avg(C, 2, Geometric), 6, Weighted)"};

    std::mt19937 random(11);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto price = [&] {
        switch (below(400)) {
            case 0: return std::nan("");
            case 1: return -std::nan("");
            case 2: return -5.0;
            default: return 100 + below(2000) * 0.01;
        }
    };
    // New bars at the end, or older ones in front for a negative step.
    const auto feed = [&](int bars, double& key, double step) {
        const auto put = [&](PriceField field, double value) {
            if (step > 0)
                prices.AddData(field, value);
            else
                prices.InsertData(field, value);
        };
        for (; bars > 0; --bars) {
            const Candle c{price(), price(), price(), price()};
            const Candle candle{c[0], std::ranges::max(c), std::ranges::min(c), c[3]};
            for (std::size_t i = 0; i < candle.size(); ++i)
                put(kCandleFields[i], candle[i]);
            put(PriceField::Volume, below(1000));
            put(PriceField::DateTime, key += step);
        }
    };
    double newest = 20240101;
    double oldest = newest;
    for (int round = 0; round < 70; ++round) {
        const int action = round == 10 ? -1 : below(10);
        if (action < 0) {
            prices.ClearData();
        } else if (action < 5) {
            feed(1 + below(20), newest, 1);
        } else if (action < 9) {
            const int back = action < 7 ? 0 : below(prices.close.GetSize() + 1);
            prices.UpdateData(below(5) == 0 ? PriceField::Volume : kCandleFields[below(4)], price(), back);
        } else {
            feed(1 + below(5), oldest, -1);
            prices.InsertDataEnd();
        }
        for (SIndex& index : indices) {
            index.CalcLast();
            SIndex full = index;
            full.ClearData();
            full.Calc();
            for (int line = 0; line < kIndexLineCount; ++line)
                ASSERT_TRUE(SameBits(index.values[line], full.values[line])) << index.name << line << " in " << round;
        }
    }
    for (const SIndex& index : indices)
        EXPECT_FALSE(index.values[0].IsEmpty()) << index.name;
}

TEST_F(FormulaIndex, EveryResultThatIsNotANumberIsTheSameNaN) {
    SIndex ticked = Bound("", IndexKind::Technical);
    ticked.expression[0] = "Avg(C, 2, Geometric)";
    ticked.expression[1] = "Sum(C, 3) + Avg(C, 2, Harmonic)";
    for (const double close : {100.0, 100.0, 100.0, std::nan(""), -5.0, -std::nan(""), 100.0, 100.0}) {
        AddCloses({close});
        ticked.CalcLast();
    }
    SIndex full = ticked;
    full.ClearData();
    full.Calc();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int line = 0; line < 2; ++line) {
        EXPECT_TRUE(SameBits(ticked.values[line], full.values[line])) << line;
        for (const double value : full.values[line].Values()) {
            if (std::isnan(value)) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(nan)) << line;
            }
        }
    }
}

TEST_F(FormulaIndex, LinesThatTakeTurnsOverTheBarsEachGetWhatTheyWouldAlone) {
    std::mt19937 random(5);
    for (int bar = 0; bar < 9000; ++bar)
        AddCloses({100 + static_cast<double>(random() % 5000) / 100});
    const PerLine<SString> lines = {"Avg(C, 5)", "Avg(C, 3000)", "Wilder(C, 14)", "Avg(C, 60)[2500]",
                                    "Highest(C, 120)"};
    SIndex together = Bound("", IndexKind::Technical);
    together.expression = lines;
    together.Calc();
    for (int line = 0; line < kIndexLineCount; ++line) {
        SIndex alone = Bound("", IndexKind::Technical);
        alone.expression[line] = lines[line];
        alone.Calc();
        EXPECT_TRUE(SameBits(together.values[line], alone.values[line])) << lines[line].c_str();
        EXPECT_GT(together.values[line].GetSize(), 8000) << lines[line].c_str();
    }
}

TEST_F(FormulaIndex, TickRewritesOnlyTheBarsThatItTouches) {
    for (int bar = 0; bar < 300; ++bar)
        AddCloses({100.0 + bar % 7});
    SIndex macd = Stock("MACD");
    SeriesWatch watch;
    watch.TakeChange(macd.values[1]);

    macd.CalcLast();
    EXPECT_EQ(watch.TakeChange(macd.values[1]), SeriesWatch::kUnchanged);
    prices.UpdateData(PriceField::Close, 120);
    macd.CalcLast();
    EXPECT_EQ(watch.TakeChange(macd.values[1]), 299);
    macd.SetCalcInit();
    macd.CalcLast();
    EXPECT_EQ(watch.TakeChange(macd.values[1]), 0);
}

TEST_F(FormulaIndex, CalcLastNoticesWhatChangedBesideThePrices) {
    AddCloses({1, 2, 3});
    SIndex index = Bound("", IndexKind::Technical);
    const auto recalculated = [&] {
        index.CalcLast();
        return ValuesOf(index.values[0]);
    };
    index.varName[0] = "N";
    index.varValue[0] = "2";
    index.SetExpression(0, "Mine(Sum(C, N))");
    EXPECT_THAT(recalculated(), ElementsAre());
    functions.Add({"Mine", {"X"}, {}, "X * 10"});
    EXPECT_THAT(recalculated(), ElementsAre(0, 30, 50));
    index.varValue[0] = "3";
    EXPECT_THAT(recalculated(), ElementsAre(0, 0, 60));
    index.ClearData();
    EXPECT_THAT(recalculated(), ElementsAre(0, 0, 60));

    SPriceData& other = list[list.Add()];
    other.close = {4, 5, 6};
    index.SetData(list, other.symbolID);
    EXPECT_THAT(recalculated(), ElementsAre(0, 0, 150));
    list.Delete(1);
    EXPECT_THAT(recalculated(), ElementsAre());
}

TEST_F(FormulaIndex, ValuesThatOthersSupplyAreLeftAlone) {
    AddCloses({1, 2, 3});
    for (const IndexKind kind : {IndexKind::Price, IndexKind::ProfitGraph, IndexKind::User, IndexKind::UserSignal}) {
        SIndex index = Bound("C", kind);
        index.SetExpression(0, "C");
        index.AddData(0, 42);
        index.Calc();
        EXPECT_THAT(ValuesOf(index.values[0]), ElementsAre(42));
    }
}

TEST_F(FormulaIndex, SystemSignalsAreTradePricesAndOtherConditionsAreFlags) {
    AddCloses({10, 9, 12, 13, 11});
    SIndex system = Stock("MA Cross", IndexKind::System);
    SIndex trend = Stock("MA Trend", IndexKind::BullBear);
    for (SIndex* index : {&system, &trend}) {
        index->varValue = {"1", "2"};
        index->CalcLast();
    }
    for (const int rising : {0, 3})
        EXPECT_THAT(ValuesOf(system.values[rising]), ElementsAre(0, 0, 12, 0, 0));
    for (const int falling : {1, 2})
        EXPECT_THAT(ValuesOf(system.values[falling]), ElementsAre(0, 0, 0, 0, 11));
    EXPECT_THAT(ValuesOf(trend.values[0]), ElementsAre(0, 0, 1, 1, 0));
    EXPECT_THAT(ValuesOf(trend.values[1]), ElementsAre(0, 1, 0, 0, 1));
}

TEST_F(FormulaIndex, StockIndicesOfASteadyRise) {
    for (int bar = 0; bar < 200; ++bar)
        Add({bar + 0.0, bar + 1.0, bar - 1.0, bar + 0.0});
    const struct {
        const char* name;
        int line;
        int start;
        int size;
        double last;
    } cases[] = {
        {label::kPriceMovingAverage, 0, 4, 200, 197},
        {label::kPriceMovingAverage, 4, 119, 200, 139.5},
        {label::kIchimoku, 0, 8, 200, 195},
        {label::kIchimoku, 1, 25, 200, 186.5},
        {label::kIchimoku, 2, 0, 174, 199},
        {label::kIchimoku, 3, 51, 226, 190.75},
        {label::kIchimoku, 4, 77, 226, 173.5},
        {label::kSpread, 0, 0, 200, 2},
        {"Bollinger", 0, 19, 200, 189.5 + 2 * std::sqrt(399.0 / 12)},
        {"Bollinger", 2, 19, 200, 189.5 - 2 * std::sqrt(399.0 / 12)},
        {"MACD", 0, 25, 200, 7},
        {"MACD", 1, 33, 200, 7},
        {"MACD", 2, 33, 200, 0},
        {"RSI", 0, 14, 200, 100},
        {"Stochastic", 1, 17, 200, 1400.0 / 15},
    };
    for (const auto& [name, line, start, size, last] : cases) {
        const SVector values = Stock(name).values[line];
        EXPECT_EQ(values.GetStartIndex(), start) << name << line;
        EXPECT_EQ(values.GetSize(), size) << name << line;
        EXPECT_NEAR(values.Last(), last, 1e-9) << name << line;
    }
}

TEST_F(FormulaIndex, MultiAveragesStepThroughTheirPeriods) {
    SIndex& last = prices.multiAverages.back();
    EXPECT_EQ(last.expression[4], "Avg(C,100)");

    auto& options = prices.priceProperty.Style(PriceChartType::MultiAverage).options;
    options[0].value = "many";
    options[1].value = "1";
    prices.SetMultiAverageFormulas();
    prices.close.SetSize(50);
    last.SetData(list, prices.symbolID);
    last.Calc();
    EXPECT_EQ(last.values[4].GetStartIndex(), 28);
}

TEST_F(FormulaIndex, EachCandlePatternIsFoundAndSoIsItsMirrorImage) {
    const struct {
        const char* afterARise;
        const char* mirrored;
        std::vector<Candle> shape;
    } cases[] = {
        {"RisingThreeMethods",
         "FallingThreeMethods",
         {{0, 11, -1, 10}, {9, 9, 7, 8}, {8, 8, 5, 6}, {6, 6, 3, 4}, {5, 13, 5, 12}}},
        {"UpsideTasukiGap", "DownsideTasukiGap", {{0, 4, 0, 4}, {7, 11, 7, 11}, {9, 9, 5, 5}}},
        {"EveningStar", "MorningStar", {{0, 10, 0, 10}, {12, 14, 11, 13}, {11, 11, 2, 3}}},
        {"ThreeBlackCrows", "ThreeWhiteSoldiers", {{1, 1, -3, -3}, {-2, -2, -6, -6}, {-5, -5, -9, -9}}},
        {"BearishEngulfing", "BullishEngulfing", {{0, 4, 0, 4}, {5, 5, -1, -1}}},
        {"DarkCloudCover", "PiercingLine", {{0, 10, 0, 10}, {12, 12, 3, 3}}},
        {"HangingMan", "InvertedHammer", {{2, 3, -4, 3}}},
        {"ShootingStar", "Hammer", {{2, 9, 2, 3}}},
    };
    SIndex index = Bound("", IndexKind::CandlePattern);
    index.SetCandle(&candles);
    // Ten bars are as few as the trend of any pattern needs, and patterns that need more bars must not hide the
    // others' first finds.
    for (const int trend : {20, 10}) {
        for (const auto& [afterARise, mirrored, shape] : cases) {
            for (const double sign : {1, -1}) {
                prices.ClearData();
                for (int bar = -trend; bar < 0; ++bar)
                    AddCloses({100 + sign * bar});
                for (const auto& [o, h, l, c] : shape)
                    Add(sign > 0 ? Candle{100 + o, 100 + h, 100 + l, 100 + c}
                                 : Candle{100 - o, 100 - l, 100 - h, 100 - c});
                index.CalcCandlePattern();
                const double mark = index.values[0].Last();
                EXPECT_STREQ(candles[ToInt(mark)].name, sign > 0 ? afterARise : mirrored) << trend;
                EXPECT_GT(mark, 0) << "a 0 would draw no mark";
                EXPECT_EQ(index.values[0][trend - 1], -1) << trend;
            }
        }
    }
}

}  // namespace
}  // namespace vela
