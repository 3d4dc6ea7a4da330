/*
 * Lays out and draws the ticks and texts beside a plot, mirrored for the left and the right side.
 * Everything is measured from the column where strip and plot meet, and Fits and DrawLabel share
 * LabelBox, so a label is tested against the same columns it is drawn in. EraseRightLabels works
 * apart from the strips, on the boxes that the chart keeps of its right labels.
 */
#include "chart/axes/label_strip.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velacalc/chart_property.h>

#include <cstdlib>

#include "chart/line_height.h"

namespace vela {
namespace {

constexpr int kMinorTickLength = 3;
constexpr int kCaptionTop = 3;

// Keeps short ticks at least 5 pixels apart: 25 pixels in five parts or 10 in two. Steps below 10
// pixels get none.
int DivisionsOf(int pixelsPerStep) {
    if (pixelsPerStep >= 25)
        return 5;
    return pixelsPerStep >= 10 ? 2 : 1;
}

}  // namespace

LabelStrip LabelStrip::Right(const SChart& chart) {
    return {chart, chart.PlotRight(), false};
}

std::vector<LabelStrip> LabelStrip::Shown(const SChart& chart) {
    std::vector<LabelStrip> strips;
    if (chart.Settings().showLeftLabel)
        strips.push_back(Left(chart, chart.PlotLeft()));
    if (chart.Settings().showRightLabel)
        strips.push_back(Right(chart));
    return strips;
}

// Leaves the tick's columns free on both sides; `inset` narrows only the right box. A left strip
// with its edge at 60 offers columns 1 to 53.
CRect LabelStrip::LabelBox(int top, int inset) const {
    if (left_)
        return {1, top, edge_ - kTickLength, chart_->height};
    return {edge_ + kRightTextIndent, top, chart_->width - inset, chart_->height};
}

bool LabelStrip::Fits(const CString& label, int inset) const {
    return chart_->GetTextWidth(chart_->memDC, label) <= LabelBox(0, inset).Width();
}

// Selects the label font itself, before measuring, and draws without testing whether the caption
// fits.
int LabelStrip::DrawCaption(const CString& text) const {
    chart_->UseLabelFont();
    const int bottom = kCaptionTop + chart_->GetTextHeight(chart_->memDC, text);
    const CRect box = left_ ? CRect(kTickLength, kCaptionTop, edge_ - kTickLength, bottom)
                            : CRect(edge_ + kTickLength, kCaptionTop, chart_->width, bottom);
    chart_->DrawTextIn(text, box, (left_ ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
    return bottom;
}

bool LabelStrip::DrawLabel(const CString& text, int top, int inset) const {
    const bool inRows = top >= 0 && top + LineHeight(*chart_->memDC) <= chart_->height;
    if (!inRows || !Fits(text, inset))
        return false;
    chart_->DrawTextIn(text, LabelBox(top, inset), left_ ? DT_RIGHT : DT_LEFT);
    return true;
}

void LabelStrip::DrawTick(int y, int length) const {
    // Either way the tick takes in the edge column: a left one ends there, a right one starts
    // there.
    const int from = left_ ? edge_ + 1 - length : edge_;
    if (y > 0 && y < chart_->height)
        chart_->Line(chart_->memDC, from, y, from + length, y);
}

void LabelStrip::DrawTicks(const ValueAxis& axis, double step) const {
    const ValueRange range = axis.Range();
    const int pixelsPerStep = std::abs(axis.Y(range.max - step) - axis.Y(range.max));
    const int divisions = DivisionsOf(pixelsPerStep);
    // Short ticks are drawn upwards from each mark, so the loop goes one step below the range to
    // fill the lowest interval too. With 30 pixels per step they stand 6, 12, 18 and 24 above the
    // mark; DrawTick drops those outside the area.
    for (const double value : MultiplesDown(range.max, range.min - step, step)) {
        const int y = axis.Y(value);
        DrawTick(y);
        for (int minor = 1; minor < divisions; ++minor)
            DrawTick(y - minor * (pixelsPerStep / divisions), kMinorTickLength);
    }
}

void EraseRightLabels(SChart& chart, int top, int bottom) {
    // Boxes that only touch the rows stay: one that ends at 22 is not in the way of rows that
    // start at 22.
    const auto inTheWay = [&](const CRect& box) { return box.top < bottom && box.bottom > top; };
    for (const CRect& box : chart.rightLabelBoxes)
        if (inTheWay(box))
            chart.memDC->FillSolidRect(box.Moved(chart.Origin()), chart.Settings().labelBackColor);
    // Forgotten once painted over, or a later call would paint over whatever has been drawn there
    // since.
    std::erase_if(chart.rightLabelBoxes, inTheWay);
}

}  // namespace vela
