/*
 * Turns the names a formula can use, from prices and operators to averages and crossings, into
 * calculation nodes. FindBuiltin looks a name up in one table, where a row pairs the spellings
 * with the argument counts and a make function; that function takes the compiled arguments and
 * returns the node for the call. The small functions on doubles are the arithmetic that such nodes
 * apply to values, and the templates wrap them into the one signature the table needs. Make
 * functions index their arguments unchecked, so the caller has to hold the count to the row's
 * limits first.
 */
#include "siblings/velacalc/formula/builtins.h"

#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "siblings/velacalc/formula/fault.h"

namespace vela::formula {
namespace {

constexpr int kMaxPeriod = 1'000'000;
constexpr int kMaxShift = 1000;

// The values are the constants behind names such as Weighted, the bounds of Avg's third argument
// and the indexes into kByKind, so the order here and there must stay the same.
enum AverageKind { kSimple, kExponential, kWeighted, kGeometric, kHarmonic };

// -1, 0 or 1 as a is below, at or above b; NaN when either is. Values that differ by rounding alone count as equal,
// or two averages of a flat price would keep crossing and a system would trade on it.
double Compare(double a, double b) {
    // The margin grows with the values: 100 and 100.00000000001 differ by 1e-11, less than 1e-12 *
    // 100 = 1e-10, and count as equal. Next to 0 it vanishes, so only 0 itself equals 0.
    constexpr double kRounding = 1e-12;
    // The exact test is needed for two equal infinities, whose difference is NaN, and for two
    // zeros, where the margin is 0 and nothing is less than it.
    if (a == b || std::abs(a - b) < kRounding * std::max(std::abs(a), std::abs(b)))
        return 0;
    return std::isunordered(a, b) ? a + b : (a < b ? -1 : 1);
}

double Truth(bool condition) {
    return condition ? 1 : 0;
}

// clang-format off
double Add(double a, double b) { return a + b; }
double Subtract(double a, double b) { return a - b; }
double Multiply(double a, double b) { return a * b; }
// Both 5 / 0 and 0 / 0 give 0 here, not an infinity or NaN. A NaN divisor is not 0 and still gives
// NaN.
double Divide(double a, double b) { return b == 0 ? 0 : a / b; }
// A NaN on either side is the result: b through the isnan test, a because a < b is then false and
// a is kept. A bare a < b would lose a NaN in b. Smaller works alike.
double Larger(double a, double b) { return a < b || std::isnan(b) ? b : a; }
double Smaller(double a, double b) { return b < a || std::isnan(b) ? b : a; }
// Subtracting from 0 turns 0 into 0, where -x would make it -0.0, whose reciprocal is the negative
// infinity.
double Negate(double x) { return 0 - x; }
double Magnitude(double x) { return std::abs(x); }

// With a NaN on either side Compare gives NaN, which fails the test, so the answer is 0. The same
// holds for AtMost, Above, AtLeast and Equal.
double Below(double a, double b) { return Truth(Compare(a, b) < 0); }
double AtMost(double a, double b) { return Truth(Compare(a, b) <= 0); }
double Above(double a, double b) { return Truth(Compare(a, b) > 0); }
double AtLeast(double a, double b) { return Truth(Compare(a, b) >= 0); }
double Equal(double a, double b) { return Truth(Compare(a, b) == 0); }
// A plain != 0 would take the NaN of Compare for true, so IsTrue decides instead.
double Unequal(double a, double b) { return Truth(IsTrue(Compare(a, b))); }
double Both(double a, double b) { return Truth(IsTrue(a) && IsTrue(b)); }
double Either(double a, double b) { return Truth(IsTrue(a) || IsTrue(b)); }
double Not(double x) { return Truth(!IsTrue(x)); }
// The 0 counts with the side that is left: -1, 0, 1 rises once, at the step from 0 to 1, and 1, 0,
// 1 rises there too. A NaN on either side is no turn.
double RisesAboveZero(double before, double now) { return Truth(before <= 0 && now > 0); }
double FallsBelowZero(double before, double now) { return Truth(before >= 0 && now < 0); }

double DateOf(double key) { return GetLongDate(key); }
double TimeOf(double key) { return GetLongTime(key); }

// A 0 turns into an infinity and back, which makes its geometric and harmonic means 0, as they should be.
double Logarithm(double x) { return std::log(x); }
double Exponential(double x) { return std::exp(x); }
// Divide(1, x) would not do, as it makes 1 / 0 a 0: the harmonic mean of 0 and 4 would come out as
// 1 / 0.125 = 8 rather than 0.
double Reciprocal(double x) { return 1 / x; }
// clang-format on

// The argument as a count; a fraction is cut off.
int Count(const Argument& argument, int least, int most, Fault fault) {
    const auto value = argument.node->Constant();
    // The range is tested on the double, so a huge value is refused before it can overflow an int,
    // and the negated form refuses NaN as well. For a period, 20.9 passes as 20, while 0.5 is cut
    // to 0 and refused.
    if (!value || !(std::trunc(*value) >= least && std::trunc(*value) <= most))
        Refuse(fault, argument.position, Formatted("%d ~ %d", least, most));
    return ToInt(*value);
}

// The averages below rely on this range: 1.0 / period never divides by 0 and period + 1 cannot
// overflow.
int Period(const Argument& argument) {
    return Count(argument, 1, kMaxPeriod, Fault::BadPeriod);
}

template <int kValue>
NodePtr Number(Arguments& /*none*/) {
    return MakeConstant(kValue);
}

template <Series kSeries>
NodePtr Price(Arguments& /*none*/) {
    return MakeSeries(kSeries);
}

template <double (*kPart)(double)>
NodePtr KeyPart(Arguments& /*none*/) {
    return MakeUnary(kPart, MakeSeries(Series::DateTime));
}

template <double (*kOperation)(double)>
NodePtr Unary(Arguments& arguments) {
    return MakeUnary(kOperation, std::move(arguments[0].node));
}

template <double (*kOperation)(double, double)>
NodePtr Binary(Arguments& arguments) {
    return MakeBinary(kOperation, std::move(arguments[0].node), std::move(arguments[1].node));
}

template <double (*kTurn)(double, double)>
NodePtr Crossing(Arguments& arguments) {
    // Both sides are first reduced to the sign from Compare, so a difference by rounding alone is
    // a 0 and makes no crossing by itself.
    return MakeStep(kTurn, Binary<Compare>(arguments));
}

template <NodePtr (*kMake)(NodePtr, int)>
NodePtr Window(Arguments& arguments) {
    return kMake(std::move(arguments[0].node), Period(arguments[1]));
}

NodePtr Choice(Arguments& arguments) {
    return MakeChoice(std::move(arguments[0].node), std::move(arguments[1].node), std::move(arguments[2].node));
}

NodePtr BarsBack(Arguments& arguments) {
    return MakeBarsBack(std::move(arguments[0].node), Count(arguments[1], 0, kMaxPeriod, Fault::BadBarsBack));
}

// Unlike BarsBack, it takes counts below 0 too.
NodePtr Shift(Arguments& arguments) {
    return MakeShift(std::move(arguments[0].node), Count(arguments[1], -kMaxShift, kMaxShift, Fault::BadShift));
}

// The newest value weighs 2 / (period + 1), which is 0.1 for a period of 19 and 1 for a period of
// 1.
NodePtr MakeExponentialMean(NodePtr x, int period) {
    return MakeSmoothing(std::move(x), period, 2.0 / (period + 1));
}

// The weight is 1 / period, so 14 gives the same weight as an exponential mean of 27: 2 / 28 = 1 /
// 14.
NodePtr MakeWilderMean(NodePtr x, int period) {
    return MakeSmoothing(std::move(x), period, 1.0 / period);
}

NodePtr MakeGeometricMean(NodePtr x, int period) {
    return MakeUnary(Exponential, MakeMean(MakeUnary(Logarithm, std::move(x)), period));
}

NodePtr MakeHarmonicMean(NodePtr x, int period) {
    return MakeUnary(Reciprocal, MakeMean(MakeUnary(Reciprocal, std::move(x)), period));
}

NodePtr Average(Arguments& arguments) {
    constexpr NodePtr (*kByKind[])(NodePtr, int) = {MakeMean, MakeExponentialMean, MakeWeightedMean, MakeGeometricMean,
                                                    MakeHarmonicMean};
    // Avg(C, 20, Exponential) arrives with the constant 1 as its third argument and so picks
    // kByKind[1]. Without a third argument the mean is simple.
    const int kind = arguments.size() > 2 ? Count(arguments[2], kSimple, kHarmonic, Fault::BadAverageKind) : kSimple;
    return kByKind[kind](std::move(arguments[0].node), Period(arguments[1]));
}

// The dialogs' labels ("Close Price", "Exponetial") are names too, since they end up in the values of variables.
const std::vector<Builtin>& Builtins() {
    // Built at the first call and never changed, so the pointers that FindBuiltin hands out stay
    // valid. Minus has two names because the lookup goes by name alone and could not tell one
    // argument from two.
    static const std::vector<Builtin> builtins = {
        {{"C", "Close", "Close Price", "종가"_kr, "종"_kr}, 0, 0, Price<Series::Close>},
        {{"O", "Open", "Open Price", "시가"_kr, "시"_kr}, 0, 0, Price<Series::Open>},
        {{"H", "High", "High Price", "고가"_kr, "고"_kr}, 0, 0, Price<Series::High>},
        {{"L", "Low", "Low Price", "저가"_kr, "저"_kr}, 0, 0, Price<Series::Low>},
        {{"V", "Volume", "거래량"_kr}, 0, 0, Price<Series::Volume>},
        {{"Amount", "거래대금"_kr}, 0, 0, Price<Series::Amount>},
        {{"OI", "OpenInterest", "미결제약정"_kr}, 0, 0, Price<Series::OpenInterest>},
        {{"Date", "일자"_kr}, 0, 0, KeyPart<DateOf>},
        {{"Time", "시간"_kr}, 0, 0, KeyPart<TimeOf>},

        {{"Simple", "단순"_kr}, 0, 0, Number<kSimple>},
        {{"Exponential", "Exponetial", "지수"_kr}, 0, 0, Number<kExponential>},
        {{"Weighted", "가중"_kr}, 0, 0, Number<kWeighted>},
        {{"Geometric", "기하"_kr}, 0, 0, Number<kGeometric>},
        {{"Harmonic", "조화"_kr}, 0, 0, Number<kHarmonic>},

        {{"+"}, 2, 2, Binary<Add>},
        {{"-"}, 2, 2, Binary<Subtract>},
        {{"*"}, 2, 2, Binary<Multiply>},
        {{"/"}, 2, 2, Binary<Divide>},
        {{"(-)"}, 1, 1, Unary<Negate>},
        {{"<"}, 2, 2, Binary<Below>},
        {{"<="}, 2, 2, Binary<AtMost>},
        {{">"}, 2, 2, Binary<Above>},
        {{">="}, 2, 2, Binary<AtLeast>},
        {{"=="}, 2, 2, Binary<Equal>},
        {{"!="}, 2, 2, Binary<Unequal>},
        {{"&&"}, 2, 2, Binary<Both>},
        {{"||"}, 2, 2, Binary<Either>},
        {{"!"}, 1, 1, Unary<Not>},
        {{"[]"}, 2, 2, BarsBack},

        {{"Abs"}, 1, 1, Unary<Magnitude>},
        {{"Max"}, 2, 2, Binary<Larger>},
        {{"Min"}, 2, 2, Binary<Smaller>},
        {{"If"}, 3, 3, Choice},
        {{"Shift"}, 2, 2, Shift},
        {{"Avg"}, 2, 3, Average},
        {{"Wilder"}, 2, 2, Window<MakeWilderMean>},
        {{"Sum"}, 2, 2, Window<MakeSum>},
        {{"StDev"}, 2, 2, Window<MakeDeviation>},
        {{"Highest"}, 2, 2, Window<MakeHighest>},
        {{"Lowest"}, 2, 2, Window<MakeLowest>},
        {{"CrossUp"}, 2, 2, Crossing<RisesAboveZero>},
        {{"CrossDown"}, 2, 2, Crossing<FallsBelowZero>},
    };
    return builtins;
}

}  // namespace

const Builtin* FindBuiltin(const CString& name) {
    for (const Builtin& builtin : Builtins()) {
        if (std::ranges::any_of(builtin.names, [&](const char* known) { return name.CompareNoCase(known) == 0; }))
            return &builtin;
    }
    return nullptr;
}

}  // namespace vela::formula
