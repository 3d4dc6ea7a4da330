/*
 * Drives the formula language of SCalc from its text to its numbers. The fixture holds five bars
 * of small prices, so expected series can be worked out by hand; a test sets up its bars,
 * variables and functions first and evaluates afterwards. One helper compares the start index and
 * values of a result, the other expects a refusal with its position and reason. Other tests swap
 * the prices for thousands of random ones, or for flat or broken ones, and hold the window
 * functions against plain loops or known values.
 */
#include <veladraw/foundation/language.h>
#include <veladraw/velacalc/calc.h>
#include <veladraw/velalib/base_data.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/formula_folder.h"
#include "tests/support/scoped_language.h"

namespace vela {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

// Google Test builds a new fixture for each test, so changes to the bars, names or functions do
// not reach the next one. The calc is declared last and therefore destroyed first, while the bars
// handed to it still exist.
class Formula : public testing::Test {
protected:
    Formula() {
        bars.close = {2, 4, 8, 4, 1};
        bars.open = {3, 3, 3, 4, 5};
        bars.high = {5, 6, 9, 7, 6};
        bars.low = {1, 2, 3, 3, 0};
        // Only two volumes stand against five closes. A formula reads the missing ones as 0, so V
        // + OI gives 10, 20, 0, 0, 0.
        bars.volume = {10, 20};
        // Three stamps are plain dates and two carry a time of day. Date and Time split
        // 20240105090100 into 20240105 and 90100, so Date - 20240100 + Time gives 5 + 90100 =
        // 90105. The .01 on the last stamp must not show in its 90205.
        bars.dateTime = {20240102, 20240103, 20240104, 20240105090100, 20240105090200.01};
        // Several tests refill these series after this call and expect the next evaluation to work
        // on the new prices.
        calc.SetVariable(bars.close, bars.open, bars.high, bars.low, bars.volume, bars.dateTime, bars.series6,
                         bars.series7, bars.series8);
        calc.SetFunction(functions);
    }

    void ExpectValues(const char* utf8, int start, const std::vector<double>& values) {
        SCOPED_TRACE(utf8);
        const SVector result = calc.Evaluate(FromUtf8(utf8), names, texts);
        // A wrong start ends the helper here, because the values below are counted from that bar.
        ASSERT_EQ(result.GetStartIndex(), start);
        // Bars before the start are left out of the comparison. Pointwise also demands equal
        // lengths, so a result with a bar too many or too few fails.
        EXPECT_THAT(std::vector(result.Values().begin() + start, result.Values().end()),
                    Pointwise(DoubleNear(1e-9), values));
    }

    // A negative position means that only the reason matters. Evaluating a refused text must give
    // an empty series, not a partly computed one.
    void ExpectRefusal(const std::string& utf8, int position, const char* reason) {
        // Some texts run to 300,001 characters, so the trace keeps the first 40.
        SCOPED_TRACE(utf8.substr(0, 40));
        const auto error = calc.Check(FromUtf8(utf8), names, texts);
        ASSERT_TRUE(error);
        if (position >= 0) {
            EXPECT_EQ(error->position, position);
        }
        EXPECT_THAT(error->reason.Std(), HasSubstr(reason));
        EXPECT_TRUE(calc.Evaluate(FromUtf8(utf8), names, texts).IsEmpty());
    }

    ScopedFormulaFolder folder;
    ScopedLanguage english{kEnglish};
    SBaseData bars;
    SFunctionList functions;
    VariableTexts names;
    VariableTexts texts;
    SCalc calc;
};

TEST_F(Formula, OperatorsBindAsInArithmetic) {
    // Several cases have another value if the binding changes: "1 or 0 and 0" is 1 because "and"
    // binds first, while (1 or 0) and 0 would be 0. Equality allows for rounding, so 0.1 + 0.2 =
    // 0.3 holds, yet 1 and 1.0000001 must stay apart.
    const std::pair<const char*, double> cases[] = {
        {"1 + 2 * 3", 7},        {"(1+2)*3", 9},         {"8 - 2 - 1", 5},     {"8/4/2", 1},
        {"-2 - -3", 1},          {"1 / 0", 0},           {".5e1", 5},          {"1 + 1 > 1", 1},
        {"not 1 > 2", 1},        {"NOT 0 And 0", 0},     {"1 or 0 and 0", 1},  {"!1 || 2 != 2", 0},
        {"2 <> 3 && 3 <= 3", 1}, {"0.1 + 0.2 = 0.3", 1}, {"1 < 1.0000001", 1}, {"If(0, 1,\r\n\t2)", 2},
    };
    for (const auto& [text, value] : cases)
        ExpectValues(text, 0, std::vector<double>(5, value));
}

TEST_F(Formula, ResultStartsAtItsFirstMeaningfulBar) {
    // The start moves with the bars a formula needs: Avg(C,2) starts at bar 1 and two steps of [1]
    // move it to 3. Shift(C, 2) runs two bars past the last price, but adding C cuts it back to
    // the five bars. The exponential average starts from the plain mean, 14/3, and then halves the
    // distance to each close: (4 + 14/3) / 2 = 13/3. A window longer than the data gives an empty
    // result.
    const struct {
        const char* text;
        int start;
        std::vector<double> values;
    } cases[] = {
        {"(고가 + low) / 2", 0, {3, 4, 6, 5, 3}},
        {"V + OI", 0, {10, 20, 0, 0, 0}},
        {"C / L", 0, {2, 2, 8.0 / 3, 4.0 / 3, 0}},
        {"Date - 20240100 + Time", 0, {2, 3, 4, 90105, 90205}},
        {"If(C > O, Max(C, 5), Min(Abs(C - O), 2))", 0, {1, 5, 8, 0, 2}},
        {"C - C[1]", 1, {2, 4, -4, -3}},
        {"Avg(C,2)[1][1]", 3, {3, 6}},
        {"Shift(C, 2) * 2", 2, {4, 8, 16, 8, 2}},
        {"Shift(C, 2) + C", 2, {10, 8, 9}},
        {"Shift(C, -2)", 0, {8, 4, 1}},
        {"Sum(C, 3)", 2, {14, 16, 13}},
        {"Highest(H, 2) - Lowest(L, 3)", 2, {8, 7, 7}},
        {"StDev(C, 2)", 1, {1, 2, 2, 1.5}},
        {"Avg(C, 3, 지수)", 2, {14.0 / 3, 13.0 / 3, 8.0 / 3}},
        {"Avg(C, 3, Weighted)", 2, {34.0 / 6, 32.0 / 6, 19.0 / 6}},
        {"Avg(L, 2, Geometric)", 1, {std::sqrt(2), std::sqrt(6), 3, 0}},
        {"Avg(L, 2, Harmonic)", 1, {4.0 / 3, 2.4, 3, 0}},
        {"Wilder(C, 2)", 1, {3, 5.5, 4.75, 2.875}},
        {"CrossUp(C, O)", 1, {1, 0, 0, 0}},
        {"CrossDown(C, O)", 1, {0, 0, 0, 1}},
        {"Avg(C, 6)", 0, {}},
    };
    for (const auto& [text, start, values] : cases)
        ExpectValues(text, start, values);
}

TEST_F(Formula, VariablesAndFunctionsAreFormulasThemselves) {
    names = {"기간"_kr, "Price", "Method", "Twice"};
    // Variables may refer to one another: Twice is 2 * 2 = 4 and Price is the high, so the first
    // average is (5 + 6 + 9 + 7) / 4 = 6.75 and the next 0.4 * 6 + 0.6 * 6.75 = 6.45. The spelling
    // "Exponetial" is accepted as a method name.
    texts = {"2", "High Price", "Exponetial", "기간 * 2"_kr};
    // The parameter Price takes precedence over the variable Price: a call with C gives 8 - 2 = 6
    // at bar 2, from closes and not highs. Back falls back to 1 when left out.
    functions.Add({"차이"_kr, {"Price", "Back"}, {"", "1"}, "Price - Price[Back]"});

    ExpectValues("Avg(price, Twice, Method)", 3, {6.75, 6.45});
    ExpectValues("차이(C, 기간)", 2, {6, 0, -7});
    ExpectValues("차이(차이(Price))", 2, {2, -5, 1});
}

TEST_F(Formula, RefusalNamesPositionAndReason) {
    names = {"A", "B", "Bad"};
    texts = {"B + 1", "A", "1 +"};
    functions.Add({"Ping", {"X"}, {}, "Pong(X)"});
    functions.Add({"Pong", {"X"}, {}, "Ping(X)"});
    functions.Add({"One", {"X"}, {}, "1"});
    // Positions count from 0 in the encoded text, where a Hangul syllable takes two places: in "종가
    // + Nope" the name begins at 4 + 3 = 7. A fault inside a variable is reported where the
    // variable is used, with its name before the reason.
    const struct {
        const char* text;
        int position;
        const char* reason;
    } cases[] = {
        {"", 0, "value is expected"},
        {"C + * 2", 4, "value is expected"},
        {"C 2", 2, "operator is expected"},
        {"(C + 1", 6, "closing bracket"},
        {"C[1)", 3, "closing bracket"},
        {"C # 1", 2, "character"},
        {"1 + 1e999", 4, "valid number"},
        {"종가 + Nope", 7, "Unknown name: Nope"},
        {"One(Nope)", 4, "Unknown name"},
        {"Avg(C)", 0, "number of arguments"},
        {"1 + One()", 4, "number of arguments"},
        {"One(1, 2)", 0, "number of arguments"},
        {"Avg(C, 0)", 7, "period"},
        {"Avg(C, V)", 7, "period"},
        {"Sum(C, 1e300)", 7, "period"},
        {"Avg(C, 2, 5)", 10, "kind of average"},
        {"C[-1]", 2, "Bars back"},
        {"Shift(C, 1001)", 9, "shift"},
        {"2 * Bad", 4, "Bad: A value is expected"},
        {"2 * A", 4, "refers to itself"},
        {"C + Ping(1)", 4, "refers to itself"},
    };
    for (const auto& [text, position, reason] : cases)
        ExpectRefusal(text, position, reason);
}

TEST_F(Formula, AbsurdNestingIsRefused) {
    // Each call doubles its argument, so fifty nested calls would write out 2^50 copies of C. The
    // refusal has to come before such an expansion.
    functions.Add({"Twice", {"X"}, {}, "X + X"});
    for (const std::string& text : {Repeated("(", 100000), Repeated("-", 100000), Repeated("C+", 100000) + "C",
                                    "C" + Repeated("[1]", 100000), Repeated("Twice(", 50) + "C" + Repeated(")", 50)})
        ExpectRefusal(text, -1, "too complex");
}

// As the names of prices and of averages do.
TEST_F(Formula, StockPatternsAnswerToTheirNamesInEitherLanguage) {
    // The fixture's bars must go first, or the pattern would be judged on them as well.
    for (SVector* series : {&bars.close, &bars.open, &bars.high, &bars.low, &bars.dateTime})
        series->ClearData();
    const auto add = [this](double open, double high, double low, double close) {
        bars.open.Add(open);
        bars.high.Add(high);
        bars.low.Add(low);
        bars.close.Add(close);
        bars.dateTime.Add(20240101 + bars.dateTime.GetSize());
    };
    // Closes fall from 120 to 100 in steps of 2, each bar with a body of 1 and shadows of 0.5.
    for (int bar = 0; bar < 11; ++bar)
        add(121 - 2 * bar, 121.5 - 2 * bar, 119.5 - 2 * bar, 120 - 2 * bar);
    add(99.5, 100, 90, 100);  // a small body on a long lower shadow, after the fall

    for (const int language : {kKorean, kEnglish}) {
        const ScopedLanguage scoped(language);
        // The sum equals 1 only if the hammer answers 1 and the other two patterns add nothing.
        for (const char* text : {"Hammer", "hammer()", "망치형()", "HangingMan() + InvertedHammer + 망치형"}) {
            SCOPED_TRACE(std::string(text) + (language == kKorean ? " in Korean" : " in English"));
            const auto error = calc.Check(FromUtf8(text));
            // The message is evaluated only when the expectation fails, so the empty error is not
            // dereferenced on success.
            EXPECT_FALSE(error) << ToUtf8(error->reason);
            EXPECT_EQ(calc.Evaluate(FromUtf8(text)).Last(), 1);
        }
    }
}

// The two bounds of docs/formulas.md, each at its edge: what a text may hold open at once, and how deep the formula
// is once its variables and functions are written out, brackets aside.
TEST_F(Formula, NestingIsCountedAsTheGuideSays) {
    const auto sum = [](int terms) { return "C" + Repeated("+C", terms - 1); };
    const auto bracketed = [](int brackets, const std::string& inner) {
        return Repeated("(", brackets) + inner + Repeated(")", brackets);
    };
    names = {"Deep", "Wrapped"};
    texts = {FromUtf8(sum(150)), FromUtf8(bracketed(150, "C"))};
    functions.Add({"Body", {}, {}, FromUtf8(sum(150))});
    // The limit is 200. A sum of 200 terms passes, and so do 199 brackets around one C. Using a
    // variable, function or call costs a level of its own: 150 for Deep, 1 for its use and 49
    // additions make 200, and one more addition is refused. With "1+" in front, Deep hangs under
    // the last addition alone, so the depths do not add up. Brackets count per text, which lets
    // 150 around Wrapped pass although its own text has 150 more.
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {sum(200), false},
        {sum(201), true},
        {bracketed(199, "C"), false},
        {bracketed(200, "C"), true},
        {Repeated("-", 199) + "C", false},
        {Repeated("-", 200) + "C", true},
        {Repeated("C+(", 99) + "C" + Repeated(")", 99), false},
        {Repeated("C+(", 100) + "C" + Repeated(")", 100), true},
        {"Deep" + Repeated("+1", 49), false},
        {"Deep" + Repeated("+1", 50), true},
        {Repeated("1+", 150) + "Deep", false},
        {"Body()" + Repeated("+1", 49), false},
        {"Body()" + Repeated("+1", 50), true},
        {"Abs(" + sum(150) + ")" + Repeated("+1", 49), false},
        {"Abs(" + sum(150) + ")" + Repeated("+1", 50), true},
        {bracketed(150, "Wrapped"), false},
    };
    for (const auto& [text, refused] : cases) {
        const auto error = calc.Check(FromUtf8(text), names, texts);
        EXPECT_EQ(error.has_value(), refused) << text.substr(0, 60) << " ... " << text.size();
        if (error) {
            EXPECT_THAT(error->reason.Std(), HasSubstr("too complex"));
        }
    }
}

TEST_F(Formula, WindowsAgreeWithPlainLoopsAcrossStretches) {
    std::mt19937 random(3);
    bars.close.ClearData();
    // Prices near 1e9 that differ by less than 125 expose lost digits: their squares are near
    // 1e18, beyond what a double holds to the unit.
    for (int bar = 0; bar < 7000; ++bar)
        bars.close.Add(1e9 + static_cast<double>(random() % 1000) / 8);
    // With the first price at bar 3, a window of N bars is full at bar 3 + N - 1, hence the start
    // of period + 2.
    bars.close.SetStartIndex(3);

    for (const int period : {1, 7, 2500}) {
        const auto window = [&](const char* call) { return calc.Evaluate(call, {"N"}, {period}); };
        const SVector mean = window("Avg(C, N)");
        const SVector weighted = window("Avg(C, N, Weighted)");
        const SVector deviation = window("StDev(C, N)");
        const SVector highest = window("Highest(C, N)");
        ASSERT_EQ(mean.GetStartIndex(), period + 2);
        for (int bar = period + 2; bar < 7000; bar += 13) {
            const auto values = bars.close.Values().subspan(bar + 1 - period, period);
            const double plainMean = std::accumulate(values.begin(), values.end(), 0.0) / period;
            double squares = 0;
            double byAge = 0;
            for (int i = 0; i < period; ++i) {
                // Deviations are taken from the mean before squaring or weighting, which keeps the
                // reference loop accurate at this price level. The weighted mean is then the plain
                // mean plus the weighted deviations over 1 + 2 + ... + period.
                squares += (values[i] - plainMean) * (values[i] - plainMean);
                byAge += (values[i] - plainMean) * (i + 1);
            }
            ASSERT_NEAR(mean[bar], plainMean, 1e-6) << period << " at " << bar;
            ASSERT_NEAR(weighted[bar], plainMean + byAge / (period * (period + 1.0) / 2), 1e-4);
            ASSERT_NEAR(deviation[bar], std::sqrt(squares / period), 1e-5);
            // A maximum is one of the prices themselves, so it needs no tolerance.
            ASSERT_EQ(highest[bar], std::ranges::max(values));
        }
    }
}

// Whole numbers add up exactly, so every window must equal its plain sum to the bit, whichever stretch, block or half
// of a stretch holds it.
TEST_F(Formula, SumsOfWholeNumbersAreExactAtEveryBar) {
    std::mt19937 random(5);
    bars.close.ClearData();
    for (int bar = 0; bar < 7000; ++bar)
        bars.close.Add(static_cast<double>(random() % 100'000));

    for (const int period : {2, 3, 5, 64, 683, 1024, 1025, 2049}) {
        const SVector sum = calc.Evaluate("Sum(C, N)", {"N"}, {period});
        const SVector mean = calc.Evaluate("Avg(C, N)", {"N"}, {period});
        ASSERT_EQ(sum.GetSize(), 7000);
        for (int bar = period - 1; bar < 7000; ++bar) {
            const auto values = bars.close.Values().subspan(bar + 1 - period, period);
            // The largest possible window sum is 2049 * 99,999, about 205 million, far below 2^53,
            // so no addition here rounds.
            const double plain = std::accumulate(values.begin(), values.end(), 0.0);
            ASSERT_EQ(sum[bar], plain) << period << " at " << bar;
            ASSERT_EQ(mean[bar], plain / period) << period << " at " << bar;
        }
    }
}

TEST_F(Formula, BadPriceSpoilsOnlyTheWindowsThatHoldIt) {
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        bars.close = {5, 5, 5, bad, 5, 5, 5, 5};
        // The bad price sits at bar 3, so a window of three is spoilt up to bar 5 and holds only
        // fives at bar 6. Wilder(C, 5) must also be back at 5 by then and not carry the bad value
        // on. StDev is 0 there, so adding 5 lets it share the expected value.
        for (const char* text : {"Avg(C, 3)", "Avg(C, 3, 1)", "Avg(C, 3, 2)", "Wilder(C, 5)", "5 + StDev(C, 3)",
                                 "Highest(C, 3)", "Lowest(C, 3)"})
            EXPECT_EQ(calc.Evaluate(text)[6], 5) << text;
        EXPECT_FALSE(std::isfinite(calc.Evaluate("Highest(C, 3)")[5]));
    }
}

TEST_F(Formula, AveragesOfAFlatPriceNeverCross) {
    bars.close.SetSize(500);
    bars.close.InitValue(250.35);
    // Confirms that rounding does make the two averages differ somewhere; without that, the
    // absence of crossings below would prove nothing.
    ASSERT_GT(calc.Evaluate("Abs(Avg(C, 5) - Avg(C, 20))").GetRange().max, 0);
    EXPECT_EQ(calc.Evaluate("CrossUp(Avg(C, 5), Avg(C, 20)) or CrossDown(Avg(C, 5), Avg(C, 20))").GetRange().max, 0);
}

}  // namespace
}  // namespace vela
