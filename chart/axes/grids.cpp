// An area's frame and its horizontal grids.
#include "chart/axes/grids.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>

#include "chart/axes/label_strip.h"
#include "chart/axes/value_axis.h"
#include "chart/gap.h"
#include "chart/line_height.h"

namespace vela {
namespace {

// Grid lines keep about this many text heights between them, so that their labels don't crowd.
constexpr int kTextLinesPerInterval = 3;
// A mark computed in floating point may miss zero by a hair, so anything closer than this counts
// as zero percent.
constexpr double kZeroPercent = 1e-6;

CPen GridPen(const SChartProperty& settings) {
    return {settings.yGridStyle, 1, settings.yGridColor};
}

void DrawAcrossPlot(const SChart& chart, int y) {
    const int left = chart.PlotLeft() + 1;
    chart.Line(chart.memDC, left, y, left + chart.GetChartWidth(), y);
}

}  // namespace

// Frames the whole area first and then the plot inside it. The pen and brush stay in the border
// colour, so whoever draws next in another colour selects its own, as DrawBorder does.
void DrawFrames(const SChart& chart) {
    const SChartProperty& settings = chart.Settings();
    chart.memDC->SetPen(settings.borderStyle, settings.borderWidth, settings.borderColor);
    chart.memDC->SetBrush(settings.borderColor);
    chart.FrameRect(chart.memDC, 0, 0, chart.width - 1, chart.height);
    chart.FrameRect(chart.memDC, chart.PlotLeft(), 0, chart.PlotRight() - 1, chart.height);
}

void UseVerticalGridPen(const SChart& chart) {
    const SChartProperty& settings = chart.Settings();
    chart.memDC->SetPen(settings.xGridStyle, 1, settings.xGridColor);
    chart.memDC->SetBrush(settings.xGridColor);
}

// The boundary lines come last, over the frames, and only where another area adjoins. Of three
// areas the first gets one at its bottom, the middle one at both ends and the last one at its top.
void SChart::DrawBorder() {
    DrawFrames(*this);
    DrawOrdInfoSpace();

    const SChartProperty& settings = Settings();
    memDC->SetPen(settings.borderStyle, settings.borderWidth, settings.boundaryColor);
    memDC->SetBrush(settings.boundaryColor);
    // Without areas there is no first or last one to compare with; the index of the last would be
    // -1.
    if (panel->chartCount == 0)
        return;
    if (this != panel->Area(0))
        Line(memDC, PlotLeft() + 1, 0, PlotRight() - 1, 0);
    if (this != panel->Area(panel->chartCount - 1))
        Line(memDC, PlotLeft() + 1, height, PlotRight() - 1, height);
}

void SChart::DrawGrid() {
    DrawVerticalGrid();
    DrawHorizontalGrid();
}

// With a plot 400 pixels high and text of 12, 400 / 36 gives 11 intervals, unless maxYGridCount is
// lower. A plot too low for a single interval still counts as one, and a line height of zero is
// raised to 1 before the division. The setting is applied last, so it wins over that minimum.
int SChart::GetGridCount() const {
    const int textHeight = std::max(LineHeight(*memDC), 1);
    return std::min(std::max(GetChartHeight() / (kTextLinesPerInterval * textHeight), 1), Settings().maxYGridCount);
}

void SChart::DrawHorizontalGrid() {
    // The grid follows the index whose values label the right strip, or else the left one. In
    // special mode it is the first index, whatever the labels show.
    const int labelled = rightLabelIndex >= 0 ? rightLabelIndex : leftLabelIndex;
    const int n = panel->specialMode ? 0 : labelled;
    if (!IndexAt(n))
        return;
    SetMinMax(n);
    const ValueAxis axis = ValueAxis::Of(*this, n);
    const auto step = StepOfIndex(*this, n, axis);
    if (!step)
        return;

    const CPen pen = GridPen(Settings());
    memDC->SetBkColor(Settings().backColor);
    memDC->SetPen(pen);
    memDC->SetBrush(pen.colour);
    UseTitleFont();
    for (const double value : axis.Marks(*step)) {
        // On a percent axis the zero mark is the unchanged price; it is drawn in red but keeps the
        // grid's line style.
        const bool unchanged = axis.IsPercent() && std::abs(value) < kZeroPercent;
        const ScopedPen linePen(*memDC, unchanged ? CPen(pen.style, 1, kRed) : pen);
        DrawAcrossPlot(*this, axis.Y(value));
    }
}

// Scales the grid to the given values over the visible bars, widened by a gap, instead of to one
// of the area's indices. It draws its own ticks and labels as well, after the grid lines, since
// those need another pen.
void SChart::DrawHorizontalGridMinMax(const SVector& values) {
    const BarRange bars = panel->VisibleBars();
    const ValueAxis axis(*this, WithGap(values.GetRange(bars.first, bars.last)));
    const ValueRange range = axis.Range();
    const auto step = RoundStep(range, GetGridCount());
    if (!step)
        return;

    memDC->SetPen(GridPen(Settings()));
    for (const double value : axis.Marks(*step, scaleMin))
        DrawAcrossPlot(*this, axis.Y(value));

    UseTitleFont();
    memDC->SetPen(CPen::Solid(kBlack));
    memDC->SetTextColor(Settings().titleTextColor);
    memDC->SetBkMode(TRANSPARENT);
    for (const LabelStrip& strip : LabelStrip::Shown(*this)) {
        // These ticks start on the plot's frame on either side.
        const int tickStart = strip.IsLeft() ? strip.Edge() + 1 - kTickLength : strip.Edge() - 1;
        // The lower limit lies one step further down than for the labels, so a tick may also stand
        // below the lowest label.
        for (const double value : axis.Marks(*step, scaleMin - *step))
            Line(memDC, tickStart, axis.Y(value), tickStart + kTickLength, axis.Y(value));
        for (const double value : axis.Marks(*step, scaleMin)) {
            const SString text = GetValueFullFormat(value, range.min, range.max);
            // Centred on the mark. A label near the top can be left out this way: with text 12
            // high, a mark at row 4 puts its top at -2, which DrawLabel refuses.
            strip.DrawLabel(text, axis.Y(value) - GetTextHeight(memDC, text) / 2, kTickLength);
        }
    }
}

}  // namespace vela
