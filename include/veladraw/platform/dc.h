#pragma once

#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace vela {

class ColumnPainter;
// How pen and brush combine with what is there (SetROP2).
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_COPYPEN = 13;

// How a block copy combines with what is there.
constexpr DWORD SRCCOPY = 0xCC0020;
constexpr DWORD SRCPAINT = 0xEE0086;
constexpr DWORD SRCAND = 0x8800C6;
constexpr DWORD SRCINVERT = 0x660046;
constexpr DWORD kDestinationAndNotSource = 0x220326;
// These read no source, and need none.
constexpr DWORD BLACKNESS = 0x000042;
constexpr DWORD WHITENESS = 0xFF0062;
constexpr DWORD PATCOPY = 0xF00021;
constexpr DWORD PATINVERT = 0x5A0049;
constexpr DWORD DSTINVERT = 0x550009;

// Whether a text fills its box with the background colour first (SetBkMode).
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT DT_TOP = 0;
constexpr UINT DT_LEFT = 0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;  // only with DT_SINGLELINE
constexpr UINT DT_BOTTOM = 0x8;   // only with DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_CALCRECT = 0x400;
constexpr UINT DT_NOPREFIX = 0x800;  // without it "&x" underlines the x and "&&" shows one ampersand

constexpr int WHITE_BRUSH = 0;
constexpr int NULL_BRUSH = 5;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

constexpr UINT DFC_CAPTION = 1;
constexpr UINT DFCS_CAPTIONCLOSE = 0;
constexpr UINT DFCS_PUSHED = 0x200;
constexpr UINT DFCS_FLAT = 0x4000;

class Canvas;
class Typeface;

// Draws into a bitmap that it does not own; without one it draws nothing but still measures text.
//
// Coordinates count from the viewport origin and may lie anywhere: a shape costs what its visible piece costs.
// A line leaves out its last pixel, a rectangle or ellipse its right and bottom edge. No shape touches a pixel
// twice, so drawing it again with R2_XORPEN or R2_NOTXORPEN removes it. Texts are in code page 949.
class VELA_API CDC {
public:
    CDC() = default;
    explicit CDC(CBitmap& bitmap) : bitmap_(&bitmap) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // --- What it draws with. Each setter returns what was set before. ---

    CBitmap* SelectObject(CBitmap* bitmap) { return std::exchange(bitmap_, bitmap); }
    CPen SelectObject(const CPen& pen) { return std::exchange(pen_, pen); }
    CBrush SelectObject(const CBrush& brush) { return std::exchange(brush_, brush); }
    CFont SelectObject(const CFont& font);
    // WHITE_BRUSH, NULL_BRUSH, BLACK_PEN or NULL_PEN; false for anything else.
    bool SelectStockObject(int object);
    // Any of the sixteen binary operations, 1..16; another value changes nothing.
    int SetROP2(int mode) { return mode >= 1 && mode <= 16 ? std::exchange(rop_, mode) : rop_; }
    COLORREF SetTextColor(COLORREF colour) { return std::exchange(textColour_, colour); }
    COLORREF SetBkColor(COLORREF colour) { return std::exchange(backColour_, colour); }
    int SetBkMode(int mode) { return std::exchange(backMode_, mode); }

    CBitmap* GetCurrentBitmap() const { return bitmap_; }
    const CPen& GetCurrentPen() const { return pen_; }
    const CBrush& GetCurrentBrush() const { return brush_; }
    const CFont& GetCurrentFont() const { return font_; }
    int GetROP2() const { return rop_; }
    COLORREF GetTextColor() const { return textColour_; }
    COLORREF GetBkColor() const { return backColour_; }
    int GetBkMode() const { return backMode_; }

    // --- Origin and clip ---

    // The bitmap's pixel that (0, 0) stands for. A clip that is already set stays on its pixels.
    CPoint SetViewportOrg(CPoint origin) { return std::exchange(origin_, origin); }
    CPoint GetViewportOrg() const { return origin_; }
    // Makes `area` the whole surface for good: its corner becomes (0, 0), and no clip reaches beyond it.
    void Confine(const CRect& area);

    // Replaces the clip; null removes it.
    void SelectClipRgn(const CRgn* region);
    void IntersectClipRect(const CRect& area);
    // What drawing can reach; all zero when that is nothing.
    CRect GetClipBox() const;

    // --- Lines: pen and raster operation ---

    // Starts a path, and its dashes, afresh. Returns the previous position.
    CPoint MoveTo(CPoint to) {
        dashPhase_ = 0;
        return std::exchange(position_, to);
    }
    CPoint MoveTo(int x, int y) { return MoveTo({x, y}); }
    // False without a bitmap.
    bool LineTo(CPoint to);
    bool LineTo(int x, int y) { return LineTo({x, y}); }
    CPoint GetCurrentPosition() const { return position_; }

    // The fastest way to draw many joined lines. Leaves the current position alone.
    void Polyline(std::span<const CPoint> points);
    // Counter-clockwise along the ellipse in `box`, from the ray through `start` to the ray through `end`;
    // the whole outline when they coincide.
    void Arc(const CRect& box, CPoint start, CPoint end);
    // Every `step`-th pixel of a thin line, beginning with the first, whatever the pen.
    void DottedLine(CPoint from, CPoint to, COLORREF colour, int step);

    // --- Shapes: outlined with the pen, filled with the brush, under the raster operation ---

    void Rectangle(const CRect& box);
    void Rectangle(int left, int top, int right, int bottom) { Rectangle({left, top, right, bottom}); }
    void Ellipse(const CRect& box);
    void Ellipse(int left, int top, int right, int bottom) { Ellipse({left, top, right, bottom}); }
    // Closes itself; where it overlaps itself, every other region is filled.
    void Polygon(std::span<const CPoint> points);

    // --- Plain pixels: pen, brush and raster operation play no part ---

    void FillSolidRect(const CRect& box, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    // Its coordinates count from `origin`. All within the clip counts as changed.
    ColumnPainter PaintColumns(CPoint origin);
    // One pixel wide, inside `box`.
    void FrameRect(const CRect& box, const CBrush& brush);
    void Draw3dRect(const CRect& box, COLORREF topLeft, COLORREF bottomRight);
    // A dotted frame that inverts what lies under it; drawn again, it is gone.
    void DrawFocusRect(const CRect& box);
    // The close button (DFC_CAPTION with DFCS_CAPTIONCLOSE), raised, DFCS_FLAT or DFCS_PUSHED; false for any other.
    bool DrawFrameControl(const CRect& box, UINT type, UINT state);
    void SetPixel(CPoint at, COLORREF colour);
    // CLR_INVALID outside the clip box.
    COLORREF GetPixel(CPoint at) const;
    COLORREF GetPixel(int x, int y) const { return GetPixel({x, y}); }

    // --- Block copies. False when either side has no bitmap. What lies outside the source is left as it is. ---

    // `rop` may be any ternary operation; its pattern is the brush. The source may be this very context. An
    // operation that reads no source (BLACKNESS, PATCOPY, DSTINVERT and the like) needs none and fills the whole block.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD rop);
    // Takes the nearest pixel; sizes of opposite sign mirror the picture.
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);
    // Copies `part` of another bitmap to `at`, but for its pixels of the `transparent` colour.
    bool TransparentBlt(CPoint at, const CBitmap& source, const CRect& part, COLORREF transparent);

    // --- Text: font, text colour and background. A length of -1 means up to the terminator. ---

    // Of one line; an empty text has no width but the font's height.
    CSize GetTextExtent(const char* text, int length = -1) const;
    TEXTMETRIC GetTextMetrics() const;
    // One line with its top-left corner at (x, y).
    void TextOut(int x, int y, const char* text, int length = -1);
    // Lays the text out in `box` by the DT_ flags and cuts it at the edges. Returns the height of the text.
    int DrawText(const char* text, CRect box, UINT format) { return DrawText(text, -1, &box, format); }
    // With DT_CALCRECT nothing is drawn and `box` takes the size of the text. 0 for a null `box`.
    int DrawText(const char* text, int length, CRect* box, UINT format);

private:
    friend class ScopedClip;

    static constexpr CRect kEverywhere{0, 0, CBitmap::kMaxSide, CBitmap::kMaxSide};

    inline CPoint ToDevice(CPoint point) const;
    inline CRect ToDevice(const CRect& box) const;
    inline CRect DeviceClip() const;
    inline Canvas CanvasWithin(const CRect& deviceBox);
    Typeface& CurrentTypeface() const;
    void PaintText(CPoint deviceAt, std::string_view text, const CRect& deviceLimit);
    // A block copy whose operation reads no source.
    void PaintBlock(const CRect& deviceBox, DWORD rop);

    CBitmap* bitmap_ = nullptr;
    CPen pen_;
    CBrush brush_;
    CFont font_;
    mutable std::shared_ptr<Typeface> typeface_;  // font_, looked up when first needed
    int rop_ = R2_COPYPEN;
    COLORREF textColour_ = kBlack;
    COLORREF backColour_ = kWhite;
    int backMode_ = OPAQUE;
    CPoint position_;
    std::int64_t dashPhase_ = 0;
    CPoint origin_;
    CRect limit_ = kEverywhere;  // in the bitmap's coordinates, like clip_
    CRect clip_ = kEverywhere;
};

}  // namespace vela
