// The tools that enclose or mark something.
#include <veladraw/drawing_tool.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "chart/line_height.h"
#include "siblings/velascr/stamps.h"
#include "tools/draw/geometry.h"

namespace vela {
namespace {

constexpr int kMaxTextLines = 500;
constexpr int kTextPadding = 5;

constexpr int kMarkDrop = 5;
constexpr int kMarkSize = 7;

// Splits at line feeds and takes the widest line, with heights from LineHeight. Text that ends in
// a line feed counts one more, empty line: "ab\n" makes two. Empty text gives a width of 1 and a
// height of 0.
CSize MeasureLines(const CDC& dc, std::string_view text) {
    int width = 1;
    int lines = 0;
    for (bool more = !text.empty(); more && lines < kMaxTextLines; ++lines) {
        std::string_view line = text.substr(0, text.find('\n'));
        more = line.size() < text.size();
        text.remove_prefix(line.size() + (more ? 1 : 0));
        // Drops the carriage return of a CR LF pair, so that it adds nothing to the width.
        if (more && line.ends_with('\r'))
            line.remove_suffix(1);
        width = std::max(width, dc.GetTextExtent(line.data(), static_cast<int>(line.size())).cx);
    }
    return {width, lines * LineHeight(dc)};
}

// The null brush leaves the body unpainted, so an unfilled shape is just its outline.
CBrush FillOf(const ToolStyle& style) {
    return style.BlFillPoly ? CBrush(style.FillPolyColor) : CBrush::Null();
}

}  // namespace

// Not-xor lets the bars show through the body of this shape and the next.
void SDrawingTool::DrawRectangle(CDC* dc) {
    const CRect box = CRect(start.pixel, end.pixel).Normalized();
    const ScopedBrush fill(*dc, FillOf(*this));
    dc->SetROP2(R2_NOTXORPEN);
    dc->Rectangle(box);
    HitList.Add(start.pixel, end.pixel, HitShape::Box);

    if (BlFillPoly) {
        dc->SetROP2(R2_COPYPEN);
        // Rectangle leaves out the right and bottom edge of its box, so the solid outline has to
        // run one pixel inside to cover the mixed one. Each side omits its last pixel, where the
        // next side begins.
        const int right = box.right - 1;
        const int bottom = box.bottom - 1;
        DrawSegment(dc, box.TopLeft(), {box.left, bottom});
        DrawSegment(dc, {box.left, bottom}, {right, bottom});
        DrawSegment(dc, {right, bottom}, {right, box.top});
        DrawSegment(dc, {right, box.top}, box.TopLeft());
    }
    if (BlShowNumber)
        DrawCornerValues(dc);
}

// Above the upper edge and below the lower one.
void SDrawingTool::DrawCornerValues(CDC* dc) const {
    const SString startText = GetNumberFullFmt(start.value);
    const CString span = Formatted("%.2f", std::abs(start.value - end.value));
    const int valueWidth = dc->GetTextExtent(startText).cx;
    const int above = -LineHeight(*dc);
    const int below = LineHeight(*dc) / 2 - 5;

    const bool rightward = start.pixel.x < end.pixel.x;
    const bool rising = start.pixel.y > end.pixel.y;
    // Leftward the text has to end near the start, so its width is subtracted. The two measured
    // widths do not include the brackets; the 10 is added on top of them.
    const CPoint fromStart(rightward ? 2 : -dc->GetTextExtent(span).cx - valueWidth - 10, rising ? below : above);
    const CPoint fromEnd(rightward ? -valueWidth : 2, rising ? above : below);
    DrawLabelText(dc, start.pixel + fromStart, DT_LEFT, startText + "(" + span + ")");
    DrawLabelText(dc, end.pixel + fromEnd, DT_LEFT, GetNumberFullFmt(end.value));
}

void SDrawingTool::DrawEllipse(CDC* dc) {
    const CRect box(start.pixel, end.pixel);
    const ScopedBrush fill(*dc, FillOf(*this));
    dc->SetROP2(R2_NOTXORPEN);
    dc->Ellipse(box);
    HitList.Add(start.pixel, end.pixel, HitShape::Box);

    if (BlFillPoly) {
        dc->SetROP2(R2_COPYPEN);
        // Equal start and end points make Arc draw the whole ellipse, here as a solid outline over
        // the mixed one.
        dc->Arc(box, start.pixel, start.pixel);
    }
}

void SDrawingTool::DrawTextBox(CDC* dc) {
    // Must be selected before measuring, because the box takes its size from this font.
    const ScopedFont ownFont(*dc, CFont(font));
    const CSize size = MeasureLines(*dc, Text.View());
    // The end point is a result here, not something the user placed. Text of 80 by 30 makes a box
    // of 90 by 40, and a changed text or font resizes it at the next drawing.
    end.pixel = start.pixel + CPoint(size.cx + 2 * kTextPadding, size.cy + 2 * kTextPadding);

    const CRect box(start.pixel, end.pixel);
    dc->Draw3dRect(box, RGB(196, 196, 196), kGrey);
    dc->Draw3dRect({start.pixel - CPoint(1, 1), end.pixel}, RGB(216, 216, 216), RGB(64, 64, 64));
    {
        // The box is as wide as the letters' advances, and a last letter such as "k" inks a pixel past its own: the
        // padding holds that, and only the border stops it.
        const ScopedClip withinBorder(*dc, box.Inflated(-1, -1));
        dc->DrawText(Text, box.Inflated(-kTextPadding, -kTextPadding), DT_NOPREFIX | DT_NOCLIP);
    }
    HitList.Add(start.pixel, end.pixel, HitShape::Box);
}

void SDrawingTool::DrawTriangle(CDC* dc) {
    if (CreateStage != 0) {
        DrawPlacedPoints(dc);
        return;
    }
    // Each mark is tied to the series and not to the height of the click, so the values are read
    // again before the pixels are computed.
    for (ToolPoint* point : Points())
        point->value = MeasuredSeries()[point->pos];
    CalcPointPixels();
    for (ToolPoint* point : Points()) {
        // Lowers the stored pixel itself, so the handles move along with the mark. CalcPointPixels
        // sets it anew at each drawing, which keeps the drops from adding up.
        point->pixel.y += kMarkDrop;
        const CPoint apex = point->pixel;
        dc->Polygon(std::array{apex + CPoint(-kMarkSize, kMarkSize), apex, apex + CPoint(kMarkSize, kMarkSize)});
    }
}

void SDrawingTool::DrawStamp(CDC* dc) {
    // The picture number is the type's distance from Stamp, so the stamp types must follow it in
    // the same order as the pictures.
    StampPictures().Draw(dc, static_cast<int>(type) - static_cast<int>(DrawingToolType::Stamp), start.pixel);
}

}  // namespace vela
