/*
 * Checks the regression fit in two steps: the bare calculation against figures worked out by hand,
 * then the same calculation as a drawn tool keeps it up to date. FitOf gathers the calculation's
 * output parameters into one value. ExpectFitted runs it again over the tool's own positions, so
 * the tool tests ask whether the stored values are current and leave the arithmetic to the table
 * of cases.
 */
#include <cmath>

#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

using Type = DrawingToolType;

struct Fit {
    int startPos;
    int endPos;
    // No case expects -1, so an output that was left unwritten fails the test instead of passing
    // for the 0 of an empty range.
    double startValue = -1;
    double endValue = -1;
    double offset = -1;
};

Fit FitOf(Type type, const SVector& series, int startPos, int endPos) {
    // The positions go in and come out through the same two fields, because the calculation may
    // move them.
    Fit fit{startPos, endPos};
    CalcRegressionChannel(type, &series, &fit.startValue, &fit.endValue, &fit.startPos, &fit.endPos, &fit.offset);
    return fit;
}

// Bars 1 to 5 hold 2 4 5 4 5: mean 4, slope 0.6, residuals -0.8 0.6 1 -0.6 -0.2, variance 1.2.
TEST(Regression, MatchesACaseWorkedByHand) {
    SVector series{99, 2, 4, 5, 4, 5};
    // Bar 0 holds 99 and lies before the start index, so it must not enter a fit.
    series.SetStartIndex(1);
    // In the backward case 40 and -3 become 5 and 1, and the two end values swap with them. From 4
    // to 9 the positions stay as given although just bars 4 and 5 supply values, and a line
    // through two points leaves no residual, hence offset 0.
    const struct {
        Type type;
        int from, to;
        Fit expected;
    } cases[] = {
        {Type::RegressionLine, 1, 5, {1, 5, 2.8, 5.2, 0}},
        {Type::RegressionChannel, 1, 5, {1, 5, 2.8, 5.2, 1}},
        {Type::StdDevChannel, 1, 5, {1, 5, 2.8, 5.2, std::sqrt(1.2)}},
        {Type::StdErrChannel, 1, 5, {1, 5, 2.8, 5.2, std::sqrt(1.2 / 5)}},
        {Type::RegressionChannel, 40, -3, {5, 1, 5.2, 2.8, 1}},  // backwards, and beyond both ends
        {Type::RegressionChannel, 4, 9, {4, 9, 4, 5, 0}},        // two values
        {Type::RegressionChannel, 7, 9, {7, 9, 0, 0, 0}},        // none
    };
    for (const auto& [type, from, to, expected] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ": " << from << " to " << to);
        const Fit fit = FitOf(type, series, from, to);
        EXPECT_EQ(fit.startPos, expected.startPos);
        EXPECT_EQ(fit.endPos, expected.endPos);
        EXPECT_NEAR(fit.startValue, expected.startValue, 1e-12);
        EXPECT_NEAR(fit.endValue, expected.endValue, 1e-12);
        EXPECT_NEAR(fit.offset, expected.offset, 1e-12);
    }
}

class RegressionTool : public ToolTest {
protected:
    static void ExpectFitted(const SDrawingTool& tool, const SVector& series) {
        const Fit fit = FitOf(tool.type, series, tool.start.pos, tool.end.pos);
        EXPECT_EQ(tool.start.value, fit.startValue);
        EXPECT_EQ(tool.end.value, fit.endValue);
        EXPECT_EQ(tool.ChannelOffset, fit.offset);
    }
};

TEST_F(RegressionTool, FollowsATickInItsRangeAndBarsInsertedBeforeIt) {
    SDrawingTool& tool = DrawTool(Type::RegressionChannel, kFirst, {Area(0).PlotRight() - 2, 100});
    ASSERT_EQ(tool.end.pos, 299);
    ExpectFitted(tool, Prices().close);
    panel.Calc();

    const double before = tool.end.value;
    // Raising the last close must lift the fitted end, since the last bar of the range pulls the
    // line's end its own way.
    Prices().UpdateData(PriceField::Close, Prices().close.Last() + 5000);
    panel.Calc();
    EXPECT_GT(tool.end.value, before);
    ExpectFitted(tool, Prices().close);

    const double after = tool.end.value;
    // The new bar goes in front of the range, so the positions shift by one and the fitted values
    // stay. The sums now run over larger positions, hence a tolerance instead of equality.
    Prices().InsertData(PriceField::DateTime, 20191231);
    Prices().InsertData(PriceField::Close, 1);
    panel.InsertDataEnd(0);
    panel.Calc();
    EXPECT_EQ(tool.end.pos, 300);
    EXPECT_NEAR(tool.end.value, after, 1e-6);
}

TEST_F(RegressionTool, AsksOnceWhichLineToFitAndStaysOnIt) {
    const SIndex& rsi = AddIndex("RSI", 0);
    panel.Draw();
    // The choice made in the form counts even though the form is then cancelled.
    host.GetDesktop().ScriptForm([&](FormUser& user) {
        user.Set("Index", rsi.GetExpNameWithVariable(0));
        user.Cancel();
    });
    SDrawingTool& tool = DrawTool(Type::StdDevChannel);
    EXPECT_EQ(Area(0).IndexAt(tool.IndexNo), &rsi);
    ExpectFitted(tool, rsi.values[0]);

    const int endPos = tool.end.pos;
    // Dragging the end refits the tool to the same RSI line, and the count of forms shows that the
    // question was not put again.
    Drag(tool.end.pixel, tool.end.pixel + CPoint(60, 0));
    Redraw();
    EXPECT_GT(tool.end.pos, endPos);
    ExpectFitted(tool, rsi.values[0]);
    EXPECT_EQ(host.GetDesktop().Asked().forms.size(), 1U);
}

}  // namespace
}  // namespace vela::test
