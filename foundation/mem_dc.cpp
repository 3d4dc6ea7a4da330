/*
 * A drawing context that owns the bitmap it draws on. The constructor selects a first bitmap and
 * font, and SetBitmapSize replaces the bitmap when a side outgrows it. Dotted pens take a path of
 * their own through DrawDotLine.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>

#include <algorithm>
#include <climits>

namespace vela {
namespace {

constexpr CSize kFirstSize{200, 150};
constexpr int kFirstFontPoints = 12;

// A window that is dragged larger does not get a new bitmap for every pixel.
int RoundedUpSide(int side) {
    constexpr int kGrain = 20;
    // A side of 201 becomes 220, capped at kMaxSide; a side already beyond the cap is passed on
    // uncut.
    return side > CBitmap::kMaxSide ? side : std::min((side + kGrain - 1) / kGrain * kGrain, CBitmap::kMaxSide);
}

}  // namespace

void DrawDotLine(CDC* dc, CPoint from, CPoint to, COLORREF colour, int step) {
    if (dc)
        dc->DottedLine(from, to, colour, step);
}

CLmMemDC::CLmMemDC(CDC* reference) : requestedSize_(kFirstSize) {
    ownBitmap_.CreateCompatibleBitmap(reference, kFirstSize.cx, kFirstSize.cy);
    SelectObject(&ownBitmap_);
    SetFont(FontFaceText, kFirstFontPoints, FW_NORMAL);
}

CLmMemDC::~CLmMemDC() = default;

int CLmMemDC::SetBitmapSize(int width, int height) try {
    requestedSize_ = {width, height};
    if (width < 1 || height < 1)
        return 0;
    // A smaller request keeps the larger bitmap, so only growth costs a new one.
    if (width <= ownBitmap_.Width() && height <= ownBitmap_.Height())
        return 1;
    if (!ownBitmap_.Create(RoundedUpSide(width), RoundedUpSide(height)))
        return 0;
    SelectObject(&ownBitmap_);
    return 1;
} catch (...) {
    return 0;
}

void CLmMemDC::SetFont(const char* face, int points, int weight) try {
    SelectObject(CFont(face, points, weight));
} catch (...) {
    // The font in force stays.
}

CPoint CLmMemDC::LineTo(CPoint to) {
    const CPen& pen = GetCurrentPen();
    if (pen.style != kDottedPenStyle)
        return {CDC::LineTo(to) ? 1 : 0, 0};
    DrawDotLine(this, lineStart_, to, pen.colour, kDotStep);
    return {};
}

void CLmMemDC::Line(CPoint from, CPoint to) {
    // A line from a point to itself is stretched by one pixel, so 5,5 to 5,5 ends at 6,5. At
    // INT_MAX that step would overflow.
    if (from == to && to.x < INT_MAX)
        ++to.x;
    MoveTo(from);
    LineTo(to);
}

}  // namespace vela
