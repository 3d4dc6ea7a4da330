// Point and figure, three line break, swing, Kagi and Renko: a column for every reversal or brick.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/axes/value_axis.h"
#include "chart/scales.h"

namespace vela {
namespace {

// A column may need one box more than this and still be drawn in full, because the test adds one.
constexpr int kMaxBoxes = 10'000;

// start and end are values, the other positions are pixels. A column whose end lies below its
// start is a falling one, so startY and endY may come in either order.
struct Column {
    double start;
    double end;
    int startY;
    int endY;
    int left;
    int centre;
    int right;  // the first pixel after the next column's first, so that lines up to it join that column
    COLORREF colour;
    bool filled;

    // A column that ends where it started counts as falling, just as in the colour choice of
    // VisitColumns.
    bool IsRising() const { return end > start; }
};

const PriceStyle& StyleOf(const SChart& chart) {
    return chart.panel->priceDataList.GetCurSlectedData()->priceProperty.Style();
}

const SIndex* PriceChartOf(const SChart& chart) {
    return chart.IndexAt(chart.GetPriceIndex(0));
}

// Calls visit(column) for the visible columns, each with its colour in force, for as long as it answers true.
template <class Visit>
void VisitColumns(const SChart& chart, Visit visit) {
    // Without a price chart no column is visited, so callers that read nothing else from the index
    // need no check of their own.
    const SIndex* index = PriceChartOf(chart);
    if (!index)
        return;
    const SVector& starts = index->values[kColumnStartLine];
    const SVector& ends = index->values[kColumnEndLine];
    const PriceStyle& style = StyleOf(chart);
    const BarScale xScale = chart.XScale();
    const ValueScale yScale = chart.YScale();
    // The two limits differ when the column series is shorter than the bars of the panel. An empty
    // series gives -1.
    const int last = std::min(chart.panel->GetLastDataIndex(), starts.GetSize() - 1);

    chart.memDC->SetROP2(R2_COPYPEN);
    for (int position = chart.drawStart; position <= last; ++position) {
        // The x scale counts from the first visible column, while the series count from the first
        // of all. With drawStart 40, position 42 stands in slot 2.
        const int slot = position - chart.drawStart;
        const bool rising = ends[position] > starts[position];
        const Column column{.start = starts[position],
                            .end = ends[position],
                            .startY = yScale.Y(starts[position]),
                            .endY = yScale.Y(ends[position]),
                            .left = xScale.Start(slot),
                            .centre = xScale.Centre(slot),
                            .right = ToPixel(xScale.Start(slot) + chart.Settings().barSpacing + 1.0),
                            .colour = rising ? style.risingColor : style.fallingColor,
                            .filled = (rising ? style.risingFill : style.fallingFill) != 0};
        // Set before the visit, so that a visitor may draw at once. KagiLine replaces it with a
        // pen of its own.
        chart.UseColour(column.colour);
        if (!visit(column))
            return;
    }
}

// endY is passed apart from the column because three line break asks for one pixel more than Renko
// does.
void DrawBox(const SChart& chart, const Column& column, int left, int right, int endY) {
    if (column.filled)
        chart.FillRect(chart.memDC, left, column.startY, right, endY);
    else
        chart.FrameRect(chart.memDC, left, column.startY, right, endY);
}

// False when the column has too many boxes to draw; it then shows its first.
bool DrawCrossesOrCircles(const SChart& chart, const ValueScale& scale, const Column& column, double box, int half) {
    // Decimal box sizes do not add up exactly, and must not gain a box by that.
    constexpr double kRounding = 1e-6;
    // A column without height has no box, but counts as drawn, so the columns after it are still
    // visited.
    if (column.start == column.end)
        return true;
    // From 1.0 to 1.3 with boxes of 0.1 the quotient comes out a trace above 3, which would round
    // up to 4. Taking off the small allowance first gives 3. A remainder that is really part of a
    // box still gets a whole one.
    const double needed = std::ceil(std::abs(column.end - column.start) / box - kRounding);
    const bool fits = box > 0.0 && needed <= kMaxBoxes + 1;
    // The count is converted to an int only once it is known to fit. At least one box is drawn,
    // even when the move is so small that the allowance brings the count to zero.
    const int boxes = fits ? std::max(ToInt(needed), 1) : 1;
    const double step = column.IsRising() ? box : -box;

    int from = column.startY;
    std::optional<int> flatRow;  // boxes thinner than a pixel repeat each other
    for (int n = 1; n <= boxes; ++n) {
        // Each edge is worked out from the start of the column, not from the previous edge, so
        // rounding to pixels does not pile up over many boxes.
        const int to = scale.Y(column.start + n * step);
        // With edges on rows 40, 40, 40 and 39 the first flat box is drawn, the second is skipped
        // as a repeat, and the third is drawn because it reaches a new row.
        if (to != from || flatRow != to) {
            if (column.IsRising())
                chart.Cross(chart.memDC, column.centre - half, from, column.centre + half + 1, to);
            else
                chart.Ellipse(chart.memDC, column.centre - half, from, column.centre + half + 1, to + 1);
        }
        flatRow = to == from ? std::optional(to) : std::nullopt;
        from = to;
    }
    // The answer goes back through VisitColumns, which stops at the first column that does not
    // fit.
    return fits;
}

// Thick from where it rises above the last shoulder, thin from where it falls below the last waist.
class KagiLine {
public:
    // Both marks start at the first price and the line starts thick. A first column that falls
    // therefore breaks the waist at its very start and is thin throughout, while one that rises
    // stays thick.
    KagiLine(const SChart& chart, double firstPrice)
        : chart_(chart), style_(StyleOf(chart)), shoulder_(firstPrice), waist_(firstPrice) {}

    // Columns must come from left to right, since the thickness, shoulder and waist left by one
    // decide how the next is drawn.
    void Draw(const Column& column) {
        TakePen();
        // A thick line looks only at the waist and a thin one only at the shoulder. Merely
        // reaching the mark changes nothing.
        if (thick_ ? column.end < waist_ : column.end > shoulder_) {
            DrawBreak(column);
        } else {
            Across(column.left, column.centre, column.startY);
            Along(column, column.startY, column.endY);
            DrawMidStroke(column);
        }
        // Drawn with the pen in force at the end of the column, which after a break is the new
        // one. The shoulder or waist may move only now, because the break is measured against the
        // old one.
        Across(column.centre, column.right, column.endY);
        (column.IsRising() ? shoulder_ : waist_) = column.end;
    }

private:
    // A thin column from 100 to 110 with the shoulder at 102 is drawn thin up to 102 and thick
    // from there. Its middle, 105, lies beyond the shoulder, so the middle stroke waits for the
    // thick pen. With the shoulder at 107 the stroke is drawn first, with the thin one.
    void DrawBreak(const Column& column) {
        // Shoulder and waist start at the first price of all, which a scrolled view may not come near.
        const auto [low, high] = std::minmax(column.start, column.end);
        const int breakY = chart_.YScale().Y(std::clamp(column.IsRising() ? shoulder_ : waist_, low, high));
        const double middle = (column.start + column.end) / 2;
        const bool middleIsBeyond = column.IsRising() ? middle > shoulder_ : middle <= waist_;
        Across(column.left, column.centre + 1, column.startY);
        Along(column, column.startY, breakY);
        if (!middleIsBeyond)
            DrawMidStroke(column);
        // The flip has to come before TakePen, which reads width and colour from it.
        thick_ = !thick_;
        TakePen();
        Along(column, column.endY, breakY);
        if (middleIsBeyond)
            DrawMidStroke(column);
    }

    void TakePen() const {
        chart_.memDC->SetPen(PS_SOLID, thick_ ? 2 : 1, thick_ ? style_.risingColor : style_.fallingColor);
    }
    void Across(int from, int to, int y) const { chart_.Line(chart_.memDC, from, y, to, y); }
    void Along(const Column& column, int from, int to) const {
        chart_.Line(chart_.memDC, column.centre, from, column.centre, to);
    }
    // A short stroke from the column towards the next one, at half its height in pixels.
    void DrawMidStroke(const Column& column) const {
        Across(column.centre, column.right, (column.startY + column.endY) / 2);
    }

    const SChart& chart_;
    const PriceStyle& style_;
    bool thick_ = true;
    double shoulder_;
    double waist_;
};

// A number cut at the edge of its strip or of the area would read as another, so it is left out.
void DrawInStrips(const SChart& chart, const SString& text, int y) {
    constexpr int kRightInset = 7;
    const CSize size(chart.GetTextWidth(chart.memDC, text), chart.GetTextHeight(chart.memDC, text));
    // The text is centred on y, so near the top or bottom of the area it can stick out even though
    // y itself lies inside.
    const int top = y - size.cy / 2;
    const auto draw = [&](const CRect& box) {
        if (size.cx <= box.Width() && top >= 0 && top + size.cy <= chart.height)
            chart.DrawTextIn(text, box, DT_RIGHT);
    };
    if (chart.Settings().showLeftLabel)
        draw({1, top, chart.PlotLeft() - 1, chart.height});
    if (chart.Settings().showRightLabel)
        draw({chart.PlotRight(), top, chart.width - kRightInset, chart.height});
}

}  // namespace

void SChart::DrawPnF() {
    const SIndex* index = PriceChartOf(*this);
    // The box size is the second parameter of the price chart, kept as text. A missing index, or a
    // value that reads as zero, gives a box of 1.
    const double given = index ? AnsiStringToFloat(index->varValue[1], 0.0) : 0.0;
    const double box = given == 0.0 ? 1.0 : given;
    const int half = GetItemWidth(panel->visibleCount) / 2;
    const ValueScale scale = YScale();
    VisitColumns(*this, [&](const Column& column) { return DrawCrossesOrCircles(*this, scale, column, box, half); });
}

void SChart::DrawThreeLineBreak() {
    // The box reaches equally far to both sides of the centre: a half of 5 gives centre - 5 to
    // centre + 6. The extra pixel on endY gives height to a column whose two prices share a row.
    const int half = ToPixel(Settings().barSpacing * 0.5);
    VisitColumns(*this, [&](const Column& column) {
        DrawBox(*this, column, column.centre - half, column.centre + half + 1, column.endY + 1);
        return true;
    });
}

void SChart::DrawSwing() {
    // Each column draws a step: across at its start, along its centre, and across at its end as
    // far as the next column, all in its own colour.
    VisitColumns(*this, [&](const Column& column) {
        Line(memDC, column.left, column.startY, column.centre + 1, column.startY);
        Line(memDC, column.centre, column.startY, column.centre, column.endY);
        Line(memDC, column.centre, column.endY, column.right, column.endY);
        return true;
    });
}

void SChart::DrawKagi() {
    const SIndex* index = PriceChartOf(*this);
    // Checked here as well as in VisitColumns, because the first price is read from the index
    // before any column is visited.
    if (!index)
        return;
    KagiLine line(*this, index->values[kColumnStartLine][0]);
    VisitColumns(*this, [&](const Column& column) {
        line.Draw(column);
        return true;
    });
    // The last column may have left a thick or a thin pen; what is drawn next starts from this one
    // in either case.
    memDC->SetPen(CPen::Solid(StyleOf(*this).risingColor));
}

void SChart::DrawRenko() {
    // A brick is one bar spacing wide from the left edge of its slot, not centred as in three line
    // break, so neighbours stand side by side.
    const int brickWidth = ToPixel(Settings().barSpacing);
    VisitColumns(*this, [&](const Column& column) {
        DrawBox(*this, column, column.left, column.left + brickWidth, column.endY);
        return true;
    });
}

void SChart::DrawPointAndFigureLabel() {
    // With nothing selected the first index is used.
    const int n = std::max(selectedIndex, 0);
    if (!IndexAt(n))
        return;
    // The range covers the whole key line of the first index, not just the visible columns. It
    // also becomes the scale in force, and stays so even if no label step can be found.
    const ValueRange range = indices[0]->GetRange(0, indices[0]->values[kColumnKeyLine].GetSize() - 1);
    scaleMin = range.min;
    scaleMax = range.max;
    auto step = LabelStep(range, GetGridCount());
    if (!step)
        return;
    // Only a price index has a tick size. Its labels are stepped and written in ticks, those of
    // other indices by the range alone.
    const SPriceData* prices = indices[n]->kind == IndexKind::Price ? GetCurPriceData(n) : nullptr;
    if (prices)
        step = StepInTicks(*step, prices->tickSize, prices->tickSize);

    memDC->SetBkMode(TRANSPARENT);
    const ValueAxis axis(*this, range);
    for (const double value : axis.Marks(*step)) {
        const SString text =
            prices ? GetTickFullFormat(value, prices->tickSize) : GetValueFullFormat(value, range.min, range.max);
        DrawInStrips(*this, text, axis.Y(value));
    }
}

}  // namespace vela
