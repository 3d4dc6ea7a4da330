// The least-squares line of the regression tools.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "panel/refusal.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

// The line is held by its centre and slope. With mean position 5, mean value 2 and slope 1, At(6)
// gives 2 + 1 * (6 - 5) = 3.
struct FittedLine {
    double meanPos = 0.0;
    double meanValue = 0.0;
    double slope = 0.0;

    double At(int pos) const { return meanValue + slope * (pos - meanPos); }
};

// Needs at least two bars, as one bar makes the variance 0. Values 1, 2, 3 at bars 4 to 6 give
// mean position 5 and mean value 2, covariance 2 and variance 2, hence slope 1.
FittedLine Fit(const SVector& series, int low, int high) {
    // The positions are consecutive, so their mean is just the middle of the range.
    FittedLine line{.meanPos = (low + high) / 2.0};
    for (int pos = low; pos <= high; ++pos)
        line.meanValue += series[pos];
    line.meanValue /= high - low + 1;

    double covariance = 0.0;
    double variance = 0.0;
    for (int pos = low; pos <= high; ++pos) {
        const double away = pos - line.meanPos;
        covariance += away * (series[pos] - line.meanValue);
        variance += away * away;
    }
    line.slope = covariance / variance;
    return line;
}

double LargestResidual(const SVector& series, const FittedLine& line, int low, int high) {
    double largest = 0.0;
    for (int pos = low; pos <= high; ++pos)
        largest = std::max(largest, std::abs(series[pos] - line.At(pos)));
    return largest;
}

// The distance from the fitted line to either edge of the channel. The standard error divides by
// the root of the bar count, so 16 bars give a quarter of the deviation. Types without a channel
// get 0.
double HalfHeight(DrawingToolType type, const SVector& series, const FittedLine& line, int low, int high) {
    switch (type) {
        case DrawingToolType::RegressionChannel: return LargestResidual(series, line, low, high);
        case DrawingToolType::StdDevChannel: return series.GetStdev(low, high);
        case DrawingToolType::StdErrChannel: return series.GetStdev(low, high) / std::sqrt(high - low + 1);
        default: return 0.0;
    }
}

}  // namespace

// With any null pointer nothing is written. Otherwise an empty range gives zero values, one or two
// bars give their own values, and three or more are fitted. Only a fit writes the positions back
// or gives an offset other than 0.
void CalcRegressionChannel(DrawingToolType type, const SVector* series, double* startValue, double* endValue,
                           int* startPos, int* endPos, double* offset) {
    if (!series || !startValue || !endValue || !startPos || !endPos || !offset)
        return;
    // The pointers are swapped, not the numbers, so results still reach the right end. For start
    // 30 and end 10, the caller's start receives the line's value at bar 30.
    if (*startPos > *endPos) {
        std::swap(startPos, endPos);
        std::swap(startValue, endValue);
    }
    // Keeps the range to bars the series has values for. An indicator that begins at bar 19 is
    // fitted from 19 even when the point stands at 5.
    const int low = std::max(*startPos, series->GetStartIndex());
    const int high = std::min(*endPos, series->GetSize() - 1);

    *offset = 0.0;
    if (high < low) {
        *startValue = *endValue = 0.0;
    } else if (high - low < 2) {
        *startValue = (*series)[low];
        *endValue = (*series)[high];
    } else {
        const FittedLine line = Fit(*series, low, high);
        *startValue = line.At(low);
        *endValue = line.At(high);
        *startPos = low;
        *endPos = high;
        *offset = HalfHeight(type, *series, line, low, high);
    }
}

// Works on copies of the bar numbers, so that a point is put on a new bar only if the fit had to
// narrow the range.
void SDrawingTool::Refit() try {
    int startPos = start.pos;
    int endPos = end.pos;
    CalcRegressionChannel(type, &MeasuredSeries(), &start.value, &end.value, &startPos, &endPos, &ChannelOffset);
    if (startPos != start.pos)
        PutAtBar(start, startPos, Chart->panel->dateAxis);
    if (endPos != end.pos)
        PutAtBar(end, endPos, Chart->panel->dateAxis);
    // Recorded last, after the points may have moved. If something throws earlier, the old bars
    // stay here and RefitIfChanged can still notice the difference.
    fittedBars_ = {start.pos, end.pos};
} catch (...) {
    Refused(*this);
}

// The bars are looked up first because both tests below depend on them.
void SDrawingTool::RefitIfChanged() try {
    FindBar(*this, start);
    FindBar(*this, end);
    // A change counts only if it is reported at or before the later point: with points at 10 and
    // 30, one at bar 31 causes no new fit. The watch is asked even if the bars have moved, so it
    // keeps up with the series.
    const bool valuesChanged = fitWatch_.TakeChange(MeasuredSeries()) <= std::max(start.pos, end.pos);
    if (valuesChanged || fittedBars_ != std::array{start.pos, end.pos})
        Refit();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
