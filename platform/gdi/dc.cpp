// The settings of a device context, its origin and its clip.
#include <veladraw/platform/dc.h>

#include "platform/gdi/dc_device.h"

namespace vela {

CDC::~CDC() = default;

CFont CDC::SelectObject(const CFont& font) {
    // The typeface found for the old font is dropped only when the font really changes;
    // CurrentTypeface() then finds the new one on its next use.
    if (font != font_)
        typeface_ = nullptr;
    return std::exchange(font_, font);
}

bool CDC::SelectStockObject(int object) {
    switch (object) {
        case WHITE_BRUSH: brush_ = CBrush(kWhite); return true;
        case NULL_BRUSH: brush_ = CBrush::Null(); return true;
        case BLACK_PEN: pen_ = CPen::Solid(kBlack); return true;
        case NULL_PEN: pen_ = CPen::Null(); return true;
        default: return false;
    }
}

void CDC::Confine(const CRect& area) {
    // The limit is cut before the origin moves, since `area` is still in the old coordinates. With
    // the origin at (10, 10), an area at (5, 5) puts both the limit's corner and the new origin at
    // (15, 15).
    limit_ = limit_.Intersected(ToDevice(area));
    origin_ = ToDevice(area.TopLeft());
}

void CDC::SelectClipRgn(const CRgn* region) {
    // Only the region's box counts. Null lifts this clip, but not `limit_`.
    clip_ = region ? ToDevice(region->Box()) : kEverywhere;
}

void CDC::IntersectClipRect(const CRect& area) {
    clip_ = clip_.Intersected(ToDevice(area));
}

CRect CDC::GetClipBox() const {
    const CRect clip = DeviceClip();
    return clip.IsRectEmpty() ? CRect() : clip.Moved(CPoint() - ToDevice(CPoint()));
}

}  // namespace vela
