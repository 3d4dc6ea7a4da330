// Horizontal axes of plain numbers: one number a bar, or the value axis of a curve or a plot.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <vector>

#include "chart/axes/footer.h"
#include "chart/axes/grids.h"
#include "chart/axes/value_axis.h"
#include "chart/gap.h"

namespace vela {
namespace {

constexpr int kMaxIntervals = 20;
constexpr int kLeastBarsPerLine = 5;
constexpr int kPixelsPerInterval = 60;
constexpr int kNumberTickLength = 2;

// The two makers of marks differ in x. MarksAtBars gives the bar's edge, to which the callers add
// 1; MarksOnRange has added it already.
struct NumberMark {
    double value = 0.0;
    int x = 0;
};

// Selects the label font as a side effect. The result is at least 1 because GetVerticalGridCount
// divides by it.
int DateWidth(const SChart& chart) {
    chart.UseLabelFont();
    return std::max(chart.GetTextWidth(chart.memDC, "2002/05/25"), 1);
}

ValueRange VisibleRange(const SChart& chart, const SVector& numbers) {
    const BarRange bars = chart.panel->VisibleBars();
    return numbers.GetRange(bars.first, bars.last);
}

// Each at the left edge of the bar with the nearest number.
std::vector<NumberMark> MarksAtBars(const SChart& chart, const SVector& numbers) {
    const SChartProperty& settings = chart.Settings();
    const ValueRange range = VisibleRange(chart, numbers);
    const int intervals = chart.GetVerticalGridCount();
    // The step from the settings wins over the computed one. If no round step exists, 0 stands for
    // it and the check below ends the search.
    const double step = settings.useNumberAxisStep ? settings.numberAxisStep : RoundStep(range, intervals).value_or(0);
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (range.max - range.min < kLeastMarkedSpan || !(step > 0))
        return {};

    const BarScale scale = chart.XScale();
    std::vector<NumberMark> marks;
    // Starts a step early and lets Contains drop what lies outside: for 103 to 131 in steps of 10,
    // 100 goes while 110, 120 and 130 stay. Several values may land on the same bar; the callers
    // skip the repeats.
    for (const double value : MultiplesUp(range.min - step, range.max, step))
        if (range.Contains(value))
            marks.push_back({value, scale.Start(numbers.FindNearPos(value) - chart.panel->GetStartIndex())});
    return marks;
}

// The range is spread evenly over the plot.
std::vector<NumberMark> MarksOnRange(const SChart& chart, ValueRange range) {
    std::vector<NumberMark> marks;
    if (const auto step = RoundStep(range, chart.GetVerticalGridCount()))
        for (const double value : MultiplesUp(range.min, range.max, *step))
            if (range.Contains(value))
                marks.push_back({value, chart.GetXPos(value, range.min, range.max) + 1});
    return marks;
}

int LabelTop(const SChart& footer) {
    return footer.height / 2 - FooterTextHeight(footer) / 2;
}

}  // namespace

// Allows two date widths per interval: a plot 600 wide and a date of 70 give 600 / 140 = 4. A plot
// narrower than that gives 0.
int SChart::GetVerticalGridCount() const {
    return std::min(kMaxIntervals, GetChartWidth() / (2 * DateWidth(*this)));
}

int SChart::GetVerticalGridJump() const {
    return std::max(kLeastBarsPerLine, ToInt(DateWidth(*this) / XScale().Jump(0) + 1.0));
}

// In bars, not pixels. A plot 300 wide has 5 intervals, so 120 visible bars give 24. The lower
// bound of 1 prevents a division by zero in a plot under 60 pixels.
int SChart::GetVerticalGridWidth() const {
    return panel->visibleCount / std::clamp(GetChartWidth() / kPixelsPerInterval, 1, kMaxIntervals);
}

void SChart::DrawVerticalGridNumber(const SVector& numbers) {
    // Has to come before the label width is measured, since it selects the label font on the way.
    const std::vector<NumberMark> marks = MarksAtBars(*this, numbers);
    const ValueRange range = VisibleRange(*this, numbers);
    const int labelWidth = GetTextWidth(memDC, GetValueFullFormat(range.max, range.min, range.max));
    UseVerticalGridPen(*this);
    int firstFree = PlotLeft() + 1;
    for (const NumberMark& mark : marks) {
        // Drops lines that would crowd the last one. After a mark at 10 with labels 40 wide, the
        // first free x is 51, so a mark at 30 is skipped.
        if (mark.x < firstFree)
            continue;
        Line(memDC, mark.x + 1, 0, mark.x + 1, height);
        firstFree = mark.x + 1 + labelWidth;
    }
}

void SChart::DrawFooterNumber(const SVector& numbers) {
    const SChartProperty& settings = Settings();
    if (!settings.showFooter)
        return;
    BeginFooter(*this);
    DrawBorder();
    int firstFree = PlotLeft() + 1;
    for (const NumberMark& mark : MarksAtBars(*this, numbers)) {
        if (mark.x < firstFree)
            continue;
        const SString text = FormatFloat(mark.value, settings.numberAxisDecimals, settings.numberAxisComma);
        const int textWidth = GetTextWidth(memDC, text);
        Line(memDC, mark.x + 1, 0, mark.x + 1, kNumberTickLength);
        DrawFooterLabel(*this, text, std::max(mark.x + 1 - textWidth / 2, 1), LabelTop(*this));
        // Labels are centred, so a full width from the tick is enough. A label 40 wide on the tick
        // at 101 covers 81 to 121; the next mark may be at 141 and its label, if as wide, starts
        // at 122.
        firstFree = mark.x + 1 + textWidth;
    }
}

void SChart::DrawVerticalGridMinMax(const SVector& values) {
    UseVerticalGridPen(*this);
    // The points and the labels leave a gap below a minimum of 0 too, and the lines must agree with them.
    const ValueRange range = values.GetRange();
    // Values that are all equal span nothing, and WithGap opens a range for them.
    for (const NumberMark& mark : MarksOnRange(*this, range.min < range.max ? WithEvenGap(range) : WithGap(range)))
        Line(memDC, mark.x, 0, mark.x, height);
}

void SChart::DrawFooterMinMax(const SVector& values) {
    const ValueRange range = WithEvenGap(values.GetRange());
    BeginFooter(*this);
    DrawBorder();
    // The widened range also goes to the number format, so labels and positions rest on the same
    // limits.
    for (const NumberMark& mark : MarksOnRange(*this, range)) {
        Line(memDC, mark.x, 0, mark.x, height);
        DrawFooterLabel(*this, GetValueFullFormat(mark.value, range.min, range.max), mark.x, LabelTop(*this));
    }
}

}  // namespace vela
