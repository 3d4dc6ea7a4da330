/*
 * Paints dots, boxes and frames into a bitmap, clipped to the canvas. Boxes normally go through
 * FillBlock() in whole rows. After PaintEachPixelOnce() they go pixel by pixel through Dot(),
 * which skips pixels already painted.
 */
#include "platform/gdi/canvas.h"

#include <cwchar>

namespace vela {
namespace {

// Below this width a call into the C library costs more than it saves.
constexpr int kLongRun = 32;

void CoverRun(Pixel* run, int length, Pixel pixel) {
    // The C library picks the widest stores that the processor has.
    if (sizeof(wchar_t) == sizeof(Pixel) && length >= kLongRun)
        std::wmemset(reinterpret_cast<wchar_t*>(run), static_cast<wchar_t>(pixel), static_cast<std::size_t>(length));
    else
        std::fill_n(run, length, pixel);
}

void FillBlock(Pixel* corner, CSize size, std::ptrdiff_t stride, Ink ink) {
    // An ink that covers ignores what lies beneath, so the branches below write its flip value
    // without reading the pixels.
    if (!ink.Covers()) {
        for (int y = 0; y < size.cy; ++y) {
            Pixel* const row = corner + y * stride;
            std::transform(row, row + size.cx, row, [ink](Pixel pixel) { return ink.Over(pixel); });
        }
    } else if (size.cx == 1) {
        for (int y = 0; y < size.cy; ++y)
            corner[y * stride] = ink.flip;
    } else {
        for (int y = 0; y < size.cy; ++y)
            CoverRun(corner + y * stride, size.cx, ink.flip);
    }
}

}  // namespace

void Canvas::PaintEachPixelOnce() {
    // One flag for each pixel of the clip. Calling it again clears them all.
    painted_.assign(static_cast<std::size_t>(clip_.Width()) * clip_.Height(), false);
}

void Canvas::Dot(int x, int y, Ink ink) {
    // Must precede the flag lookup, whose index counts from the clip's corner.
    if (!clip_.PtInRect({x, y}))
        return;
    if (PaintsOnce()) {
        // This is a proxy of vector<bool>, not a copy, so the assignment below marks the pixel in
        // painted_.
        auto painted = painted_[static_cast<std::size_t>(y - clip_.top) * clip_.Width() + (x - clip_.left)];
        if (painted)
            return;
        painted = true;
    }
    *At(x, y) = ink.Over(*At(x, y));
}

void Canvas::Fill(const CRect& box, Ink ink) {
    const CRect visible = box.Intersected(clip_);
    if (visible.IsRectEmpty())
        return;
    if (!PaintsOnce())
        return FillBlock(At(visible.left, visible.top), visible.Size(), stride_, ink);
    for (int y = visible.top; y < visible.bottom; ++y)
        SpanWhere(y, visible.left, visible.right, ink, [](int) { return true; });
}

void Canvas::Frame(const CRect& box, int thickness, Ink ink) {
    const CRect hole = box.Inflated(-thickness, -thickness);
    // A frame too thick to leave a hole is a solid box: thickness 5 in a 10 by 10 box.
    if (hole.IsRectEmpty())
        return Fill(box, ink);
    // The four strips do not overlap, so an inverting ink reaches each corner once. For a 10 by 10
    // box and thickness 2, top and bottom span the full width, and the sides cover only rows 2 to
    // 7.
    Fill({box.left, box.top, box.right, hole.top}, ink);
    Fill({box.left, hole.top, hole.left, hole.bottom}, ink);
    Fill({hole.right, hole.top, box.right, hole.bottom}, ink);
    Fill({box.left, hole.bottom, box.right, box.bottom}, ink);
}

}  // namespace vela
