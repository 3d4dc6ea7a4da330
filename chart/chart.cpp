// An area's life and its place in the panel.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "chart/drawn_ranges.h"

namespace vela {
namespace {

constexpr int kCloseButtonSide = 11;
constexpr int kFrameWidth = 2;  // a pixel on either side

}  // namespace

// The area borrows the panel's drawing surface without owning it, so the panel has to outlive it.
// The owner must not be null.
SChart::SChart(SPanel* owner, CLmMemDC* /*surface*/)
    : panel(owner), memDC(owner->memDC.get()), drawnRanges_(std::make_unique<DrawnRanges>()) {}

SChart::~SChart() {
    DeleteContents();
}

// Null is ignored, because the other methods use the panel without a test.
void SChart::SetPanel(SPanel* owner) {
    if (owner)
        panel = owner;
}

const SChartProperty& SChart::Settings() const {
    return *panel->chartProperty;
}

void SChart::SetBounds(int left, int top, int newWidth, int newHeight) {
    x = std::clamp(left, 0, kMaxPixel);
    y = std::clamp(top, 0, kMaxPixel);
    width = std::clamp(newWidth, 0, kMaxPixel);
    height = std::clamp(newHeight, 0, kMaxPixel);
    // Both follow from the new bounds: the label widths are read again and ranges remembered for
    // the old size are dropped.
    SetLabelWidth();
    drawnRanges_->Forget();
}

void SChart::SetLabelWidth() {
    const SChartProperty& settings = Settings();
    leftLabelWidth = settings.showLeftLabel ? settings.leftLabelWidth : 0;
    rightLabelWidth = settings.showRightLabel ? settings.rightLabelWidth : 0;
}

void SChart::CalcButtonRect() {
    closeButtonRect = {x + width - kCloseButtonSide, y, x + width, y + kCloseButtonSide};
}

int SChart::IsChartPos(int atX, int atY) const {
    return atX >= x && atX <= x + width && atY >= y && atY <= y + height;
}

int SChart::PlotLeft() const {
    return leftLabelWidth + panel->leftMargin;
}

// At least 1 even when the labels take up the whole area, so that scales have a width to work
// with.
int SChart::GetChartWidth() const {
    return std::max(PlotRight() - PlotLeft() - kFrameWidth, 1);
}

int SChart::GetChartHeight() const {
    return std::max(height - panel->titleHeight - kFrameWidth, 1);
}

// In panel coordinates, unlike PlotLeft, which counts from the area's own edge. The limits on
// right and bottom make an area without room yield an empty box instead of a reversed one.
CRect SChart::PlotClip(bool fullHeight) const {
    const int left = x + leftLabelWidth + 1;
    const int right = std::max(x + PlotRight() - 1, left);
    const int top = fullHeight ? 1 : y + 1;
    const int bottom = fullHeight ? panel->FooterTop() : y + height;
    return {left, top, right, std::max(bottom, top)};
}

void SChart::SetRegion(CDC* dc, CRgn& region, int fullHeight) const {
    region = CRgn(PlotClip(fullHeight != 0));
    if (dc)
        dc->SelectClipRgn(&region);
}

void SChart::ClearRegion(CDC* dc, CRgn& region) const {
    // The clip is lifted from the device context before the region is deleted.
    if (dc)
        dc->SelectClipRgn(nullptr);
    region.DeleteObject();
}

}  // namespace vela
