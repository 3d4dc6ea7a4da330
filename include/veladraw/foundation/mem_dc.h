#pragma once

#include <veladraw/platform/gdi.h>

namespace vela {

// The pen style with which the lines of a CLmMemDC set every second pixel. Other shapes draw it as solid.
constexpr int kDottedPenStyle = 7;
constexpr int kDotStep = 2;

// Every `step`-th pixel from `from` up to, but without, `to`, under the raster operation of `dc`.
VELA_API void DrawDotLine(CDC* dc, CPoint from, CPoint to, COLORREF colour, int step);

// The off-screen surface in which a picture is composed before it goes to the window in one copy.
// It starts 200 x 150 with a thin black pen, a white brush and the language's face at 12 points.
class VELA_API CLmMemDC : public CDC {
public:
    // `reference` is the context that the picture is meant for; it may be null and is not kept.
    explicit CLmMemDC(CDC* reference);
    ~CLmMemDC() override;

    // Makes room for width x height. The bitmap is replaced, and its picture lost, only when a side does not fit;
    // both sides are then rounded up to a multiple of 20. Returns 0 for a side below 1 or a size that cannot be had.
    int SetBitmapSize(int width, int height);
    // What SetBitmapSize was last asked for, granted or not.
    CSize GetBitmapSize() const { return requestedSize_; }

    // The surface's own pen, brush and font; each is selected at once.
    void SetPen(int style, int width, COLORREF colour) { SetPen({style, width, colour}); }
    void SetPen(const CPen& pen) { SelectObject(ownPen_ = pen); }
    void SetBrush(COLORREF colour) { SelectObject(ownBrush_ = CBrush(colour)); }
    void SetFont(const char* face, int points, int weight);
    void SetPenMode(int mode) { SetROP2(mode); }

    // A caller's pen or brush for a while (null changes nothing), and back to the surface's own.
    void SelectPen(const CPen* pen) { SelectObject(pen ? *pen : GetCurrentPen()); }
    void SelectBrush(const CBrush* brush) { SelectObject(brush ? *brush : GetCurrentBrush()); }
    void ReleasePen() { SelectObject(ownPen_); }
    void ReleaseBrush() { SelectObject(ownBrush_); }

    // These hide the members of CDC. With a pen of kDottedPenStyle, LineTo draws from the point of the last MoveTo,
    // moves nothing and returns (0, 0); with any other it draws as CDC does and returns its success in x.
    CPoint MoveTo(CPoint to) { return CDC::MoveTo(lineStart_ = to); }
    CPoint MoveTo(int x, int y) { return MoveTo({x, y}); }
    CPoint LineTo(CPoint to);
    CPoint LineTo(int x, int y) { return LineTo({x, y}); }

    // MoveTo and LineTo, except that a line of no length still shows as one pixel.
    void Line(CPoint from, CPoint to);

private:
    CBitmap ownBitmap_;
    CSize requestedSize_;
    CPen ownPen_;
    CBrush ownBrush_;
    CPoint lineStart_;
};

}  // namespace vela
