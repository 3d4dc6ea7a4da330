// The value-label strip on one side of a plot.
#pragma once

#include <veladraw/platform/text.h>
#include <veladraw/platform/types.h>

#include <vector>

#include "chart/axes/value_axis.h"

namespace vela {

class SChart;

constexpr int kTickLength = 7;
// From the plot's right edge to the texts beside it.
constexpr int kRightTextIndent = kTickLength + 1;

// Draws with the pen, font and text colour in force.
class LabelStrip {
public:
    // `edge` is the column at which the strip meets the plot.
    static LabelStrip Left(const SChart& chart, int edge) { return {chart, edge, true}; }
    static LabelStrip Right(const SChart& chart);
    // Those that are switched on, each right beside the plot.
    static std::vector<LabelStrip> Shown(const SChart& chart);

    bool IsLeft() const { return left_; }
    int Edge() const { return edge_; }

    // Whether the text would be drawn whole beside the plot, on the right ending `inset` pixels before the area ends.
    bool Fits(const CString& label, int inset = 0) const;
    // Answers the row below it.
    int DrawCaption(const CString& text) const;
    // The text's top is on that row. A number cut at the strip's edge, or at the area's, would read as another, so a
    // label that does not fit is left out: answers whether it was drawn.
    bool DrawLabel(const CString& text, int top, int inset = 0) const;
    void DrawTick(int y, int length = kTickLength) const;
    // A tick at every step, and short ones between those that are far enough apart.
    void DrawTicks(const ValueAxis& axis, double step) const;

private:
    LabelStrip(const SChart& chart, int edge, bool left) : chart_(&chart), edge_(edge), left_(left) {}
    // The columns that a label may take.
    CRect LabelBox(int top, int inset) const;

    const SChart* chart_;
    int edge_;
    bool left_;
};

// Takes the right strip's labels that reach into those rows out of the picture, so that none is left half hidden.
void EraseRightLabels(SChart& chart, int top, int bottom);

}  // namespace vela
