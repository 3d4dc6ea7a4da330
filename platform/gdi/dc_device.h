// From the coordinates of a device context to those of its bitmap. Inline, because every shape passes here.
#pragma once

#include <veladraw/platform/dc.h>

#include "platform/gdi/canvas.h"

namespace vela {

inline CPoint CDC::ToDevice(CPoint point) const {
    return Offset(point, origin_);
}

inline CRect CDC::ToDevice(const CRect& box) const {
    return {ToDevice(box.TopLeft()), ToDevice(box.BottomRight())};
}

inline CRect CDC::DeviceClip() const {
    return bitmap_ ? bitmap_->Bounds().Intersected(limit_).Intersected(clip_) : CRect();
}

inline Canvas CDC::CanvasWithin(const CRect& deviceBox) {
    const CRect visible = DeviceClip().Intersected(deviceBox);
    if (visible.IsRectEmpty())
        return {};
    bitmap_->MarkChanged(visible);
    return {*bitmap_, visible};
}

}  // namespace vela
