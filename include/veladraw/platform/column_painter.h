#pragma once

#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/types.h>

#include <algorithm>
#include <cstddef>

namespace vela {

// Plain upright lines, one pixel wide, by the thousand: a short line costs a device context more to prepare than to
// draw, and this prepares once. It comes from CDC::PaintColumns and keeps the bitmap and the clip of that moment.
class ColumnPainter {
public:
    // Paints nothing.
    ColumnPainter() = default;
    // `clip` lies within the bitmap, and `origin` is where (0, 0) is in it.
    ColumnPainter(CBitmap& bitmap, const CRect& clip, CPoint origin)
        : corner_(bitmap.Row(clip.top) + clip.left), stride_(bitmap.Stride()), reach_(clip.Moved(CPoint() - origin)) {}

    // Both rows are included; nothing when `bottom` is above `top`.
    void Paint(int x, int top, int bottom, COLORREF colour) const {
        if (x < reach_.left || x >= reach_.right)
            return;
        const Pixel pixel = PixelOf(colour);
        Pixel* const column = corner_ + (x - reach_.left);
        const int last = std::min(bottom, reach_.bottom - 1);
        const std::ptrdiff_t end = (std::ptrdiff_t{last} - reach_.top + 1) * stride_;
        for (std::ptrdiff_t at = (std::ptrdiff_t{std::max(top, reach_.top)} - reach_.top) * stride_; at < end;
             at += stride_)
            column[at] = pixel;
    }

private:
    Pixel* corner_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    CRect reach_;
};

}  // namespace vela
