// The labels and ticks of the value axis.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "chart/axes/label_strip.h"
#include "chart/axes/number_units.h"
#include "chart/axes/value_axis.h"
#include "chart/line_height.h"

namespace vela {
namespace {

constexpr int kDefaultVolumeRows = 15;

enum class Notation { Decimal, Fractions };

int LabelHeight(const SChart& chart) {
    return LineHeight(*chart.memDC);
}

// The text of a value on the scale of an index; nothing for a kind without values to label.
std::optional<SString> LabelOf(const SIndex& index, double value, ValueRange range, Notation notation) {
    const bool fractions = notation == Notation::Fractions;
    // A price index without data falls through to the later tests, and so does a technical one in
    // decimal notation.
    const SPriceData* data = index.GetCurPriceData();
    if (index.kind == IndexKind::Price && data)
        return fractions ? GetFmt128ScalePriceStyle(value) : GetTickFullFormat(value, data->tickSize);
    if (index.kind == IndexKind::User)
        return index.ValueText(value);
    if (index.kind == IndexKind::Technical && fractions)
        return GetFmt128ScaleIndexStyle(value);
    if (IsDrawnAsSeries(index.kind) || index.kind == IndexKind::Uncalculated)
        return GetValueFullFormat(value, range.min, range.max);
    return std::nullopt;
}

// Brings a label index to one that shows; false when the area has none.
bool SettleLabelIndex(const SChart& chart, int& n) {
    // An index past the end moves to the last one; a negative one goes on to the search for the
    // first index that shows. The result is written through the reference, so a caller that passes
    // a member of the area changes its setting.
    n = std::min(n, chart.indexCount - 1);
    if (n >= 0 && chart.indices[n]->shown)
        return true;
    const auto indices = chart.Indices();
    const auto shown = std::ranges::find_if(indices, &SIndex::shown);
    if (shown != indices.end())
        n = static_cast<int>(shown - indices.begin());
    return shown != indices.end();
}

// In the largest unit that leaves the step whole: "2,500M". Nothing for a step below a thousand.
std::optional<SString> ShortLabel(double value, double step) {
    // Walked from the back, so the table has to end with its largest unit. A step of 2,500,000
    // leaves a remainder in billions and in millions but none in thousands, so thousands are used.
    for (auto unit = std::crbegin(kNumberUnits); unit != std::crend(kNumberUnits); ++unit)
        if (std::fmod(step, unit->size) == 0.0)
            return value == 0.0 ? SString("0") : InUnit(value, *unit);
    return std::nullopt;
}

struct ValueLabel {
    double value = 0.0;
    SString text;
};

// On a percentage axis a mark of 0.05 is printed as 5 with a percent sign. Elsewhere a value for
// which LabelOf has no text is dropped, though its tick is still drawn by DrawValues.
std::vector<ValueLabel> LabelsOf(const SIndex& index, const ValueAxis& axis, double step, Notation notation) {
    std::vector<ValueLabel> labels;
    for (const double value : axis.Marks(step)) {
        if (axis.IsPercent())
            labels.push_back({value, GetTickFullFormat(value * 100, step) + "%"});
        else if (const auto text = LabelOf(index, value, axis.Range(), notation))
            labels.push_back({value, *text});
    }
    return labels;
}

// The scale of index n has to be in force already, because ValueAxis::Of reads the area's current
// minimum and maximum. DrawStrip sees to that.
void DrawValues(SChart& chart, const LabelStrip& strip, int n, Notation notation) {
    const ValueAxis axis = ValueAxis::Of(chart, n);
    const auto step = StepOfIndex(chart, n, axis, notation == Notation::Fractions);
    if (!step)
        return;
    const SIndex& index = *chart.indices[n];
    const int height = LabelHeight(chart);
    const int firstFreeRow = chart.showCaption ? strip.DrawCaption(index.caption) : 0;

    // In thousands, millions or billions when the plain texts are too wide; a label that neither form fits is left
    // out rather than cut, which would make it read as a smaller number.
    std::vector<ValueLabel> labels = LabelsOf(index, axis, *step, notation);
    // One text that is too wide switches the whole strip, so that plain and shortened numbers do
    // not mix. The unit depends on the step alone, which makes it the same for each label except
    // 0.
    if (!axis.IsPercent() && !std::ranges::all_of(labels, [&](const auto& label) { return strip.Fits(label.text); }))
        for (ValueLabel& label : labels)
            label.text = ShortLabel(label.value, *step).value_or(label.text);

    // Even steps crowd together at the high end of a log scale.
    std::optional<int> lastTop;
    for (const ValueLabel& label : labels) {
        const int top = axis.Y(label.value) - height / 2;
        const bool crowded = chart.logScale && lastTop && std::abs(top - *lastTop) < height;
        // DrawLabel stands last because it draws: the tests for room above, room below and
        // crowding have to pass first.
        if (top < firstFreeRow || top + height >= chart.height || crowded || !strip.DrawLabel(label.text, top))
            continue;
        // Moved on by drawn labels only. On a log scale with a height of 12 and tops at 40, 47 and
        // 55, the second is left out and the third is measured against 40, so it is drawn.
        lastTop = top;
        if (const int left = strip.Edge() + kRightTextIndent; !strip.IsLeft()) {
            // The box ends at the area's right border even if the text is wider. Boxes are added
            // to those already in the list, which is not emptied here.
            const int right = std::min(left + chart.GetTextWidth(chart.memDC, label.text), chart.width);
            chart.rightLabelBoxes.emplace_back(left, top, right, top + height);
        }
    }
    strip.DrawTicks(axis, *step);
}

// The price edges of the volume-at-price rows, from the top down and as many as fit.
void DrawVolumeRowPrices(const SChart& chart, const LabelStrip& strip, SIndex& index, const SPriceData& data) {
    // Calculates the rows for the bars now drawn, and has to run before the edges are read from
    // the index's values.
    index.CalcVolumeAtPrice(0, data.close.drawFirst, data.close.drawLast);
    const SVector& lowerEdges = index.values[0];
    const SVector& upperEdges = index.values[1];
    const int rows = lowerEdges.GetSize();
    if (rows == 0)
        return;

    // Rows too thin to measure give way to an even division of the scale.
    const ValueScale scale = chart.YScale();
    int rowHeight = std::abs(scale.Y(upperEdges[0]) - scale.Y(upperEdges[1]));
    const bool even = rowHeight == 0 && chart.scaleMax > chart.scaleMin;
    // A scale from 100 to 130 with 15 rows gives steps of 2. The lower limit of 1 keeps a row
    // count of 0 out of the division.
    const double evenStep =
        (chart.scaleMax - chart.scaleMin) / std::max(AnsiStringToInt(index.varValue[0], kDefaultVolumeRows), 1);
    if (even)
        rowHeight = std::abs(scale.Y(chart.scaleMax) - scale.Y(chart.scaleMax - evenStep));

    const int height = LabelHeight(chart);
    // Leaves one and a half label heights between labels. With a height of 12 and rows of 5
    // pixels, 18 / 5 is rounded up to a label every 4 rows.
    const int stride = std::max(ToInt(std::ceil(1.5 * height / std::max(rowHeight, 1))), 1);
    // Returns the row of the price even when the label had no room and was not drawn, so later
    // labels keep their distance from it as well.
    const auto drawLabel = [&](double price, int nudge) {
        const SString text = FormatFloat(price, 2, 1);
        const int top = scale.Y(price) - height / 2 + nudge;
        const int left = strip.Edge() - chart.GetTextWidth(chart.memDC, text) - 2;
        if (top >= 0 && top + height <= chart.height && left >= 0)
            chart.TextOutA(chart.memDC, left, top, text);
        return scale.Y(price);
    };

    double price = even ? chart.scaleMax - evenStep : upperEdges[rows - 1];
    int lastY = drawLabel(price, 0);
    // Row 0 is the lowest. With 10 rows and a stride of 4 the lower edges of rows 6 and 2 are
    // labelled, after the upper edge of row 9.
    for (int row = rows - stride; row >= 0; row -= stride) {
        price = even ? price - evenStep : lowerEdges[row];
        if (std::abs(scale.Y(price) - lastY) >= height)
            lastY = drawLabel(price, 1);
    }
}

// `labelIndex` is a reference to the area's own setting, so a hidden index is replaced there for
// later calls too.
void DrawStrip(SChart& chart, const LabelStrip& strip, int& labelIndex, Notation notation) {
    if (!SettleLabelIndex(chart, labelIndex))
        return;
    // Special mode labels index 0 on the scale as it stands. Otherwise SetMinMax has to bring
    // index n's scale into force before anything is placed on it.
    const int n = chart.panel->specialMode ? 0 : labelIndex;
    if (!chart.panel->specialMode)
        chart.SetMinMax(n);

    SIndex& index = *chart.indices[n];
    const SPriceData* data = index.GetCurPriceData();
    if (strip.IsLeft() && index.kind == IndexKind::Price && data &&
        data->priceProperty.chartType == PriceChartType::VolumeAtPrice)
        DrawVolumeRowPrices(chart, strip, index, *data);
    else
        DrawValues(chart, strip, n, notation);
}

// Takes the index by value: asking about the notation must not change the area's setting.
bool UsesFractions(const SChart& chart, int labelIndex) {
    const bool shows = SettleLabelIndex(chart, labelIndex);
    const SPriceData* data = chart.GetCurPriceData(chart.panel->specialMode ? 0 : labelIndex);
    return shows && data && data->priceProperty.fraction128;
}

void UseLabelColours(const SChart& chart) {
    chart.memDC->SetBkMode(TRANSPARENT);
    chart.memDC->SetPen(CPen::Solid(chart.Settings().axisColor));
    chart.memDC->SetTextColor(chart.Settings().labelTextColor);
}

}  // namespace

// Each strip picks its notation from its own label index, so one side can show fractions and the
// other decimals. The colours are set here because the four methods below draw with whatever the
// surface holds.
void SChart::DrawLabel() {
    UseLabelColours(*this);
    UsesFractions(*this, leftLabelIndex) ? DrawLeftLabel128() : DrawLeftLabel();
    UsesFractions(*this, rightLabelIndex) ? DrawRightLabel128() : DrawRightLabel();
}

void SChart::DrawLeftLabel() {
    if (Settings().showLeftLabel)
        DrawStrip(*this, LabelStrip::Left(*this, leftLabelWidth), leftLabelIndex, Notation::Decimal);
}

void SChart::DrawLeftLabel128() {
    // Fractions get the left margin as well as the label width, since PlotLeft is the sum of both.
    if (Settings().showLeftLabel)
        DrawStrip(*this, LabelStrip::Left(*this, PlotLeft()), leftLabelIndex, Notation::Fractions);
}

void SChart::DrawRightLabel() {
    if (Settings().showRightLabel)
        DrawStrip(*this, LabelStrip::Right(*this), rightLabelIndex, Notation::Decimal);
}

void SChart::DrawRightLabel128() {
    if (Settings().showRightLabel)
        DrawStrip(*this, LabelStrip::Right(*this), rightLabelIndex, Notation::Fractions);
}

// Labels a series over its own range instead of the scale in force. Both strips place the texts by
// the series axis, and marks below the area's minimum are left out.
void SChart::DrawLabelMinMax(const SVector& series) {
    const ValueAxis axis(*this, series.GetRange());
    const ValueAxis inForce(*this, {scaleMin, scaleMax});
    const SIndex* index = IndexAt(0);
    auto step = LabelStep(axis.Range(), GetGridCount());
    if (!step || !index)
        return;
    // A step of less than half a tick would round to 0 and becomes one tick instead.
    if (const SPriceData* data = index->GetCurPriceData(); data && index->kind == IndexKind::Price)
        step = StepInTicks(*step, data->tickSize, data->tickSize);
    const bool labelled = index->kind == IndexKind::Price || index->kind == IndexKind::Technical;

    UseLabelColours(*this);
    for (const LabelStrip& strip : LabelStrip::Shown(*this)) {
        // The right strip takes its ticks and its decimals from the area's own scale.
        const ValueAxis& ruler = strip.IsLeft() ? axis : inForce;
        if (ruler.Range().max - ruler.Range().min < kLeastMarkedSpan)
            continue;
        for (const double value : axis.Marks(*step, scaleMin))
            if (const auto text = LabelOf(*index, value, ruler.Range(), Notation::Decimal); text && labelled)
                strip.DrawLabel(*text, axis.Y(value) - LabelHeight(*this) / 2, kTickLength);
        strip.DrawTicks(ruler, *step);
    }
    memDC->SetPen(CPen::Solid(kBlack));
}

}  // namespace vela
