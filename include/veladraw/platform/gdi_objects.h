// Pens, brushes, fonts and regions. All are plain values: making, copying and selecting one allocates nothing,
// and a device context keeps its own copy of what is selected.
#pragma once

#include <veladraw/platform/types.h>

#include <string>
#include <string_view>

namespace vela {

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// A width below 1 draws as 1 and an unknown style as solid. The gaps between dashes are left untouched.
struct CPen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = kBlack;

    constexpr CPen() = default;
    constexpr CPen(int penStyle, int penWidth, COLORREF penColour)
        : style(penStyle), width(penWidth), colour(penColour) {}
    friend constexpr bool operator==(const CPen&, const CPen&) = default;

    static constexpr CPen Solid(COLORREF colour, int width = 1) { return {PS_SOLID, width, colour}; }
    static constexpr CPen Null() { return {PS_NULL, 1, kBlack}; }
};

struct CBrush {
    COLORREF colour = kWhite;
    bool hollow = false;

    constexpr CBrush() = default;
    constexpr explicit CBrush(COLORREF fill) : colour(fill) {}
    friend constexpr bool operator==(const CBrush&, const CBrush&) = default;

    // Fills nothing.
    static constexpr CBrush Null() {
        CBrush brush;
        brush.hollow = true;
        return brush;
    }
};

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE HANGEUL_CHARSET = 129;
constexpr int LF_FACESIZE = 32;

// Every surface has this resolution, so a picture does not depend on the screen.
constexpr int kPixelsPerInch = 96;

// value * numerator / denominator, rounded half away from zero; -1 when that is no int.
constexpr int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = (product < 0) == (denominator < 0) ? denominator / 2 : -(denominator / 2);
    const std::int64_t result = (product + half) / denominator;
    return result < INT32_MIN || result > INT32_MAX ? -1 : static_cast<int>(result);
}

// Height, weight, the three switches and the face decide the look; the other fields are only carried along.
struct VELA_API LOGFONT {
    int lfHeight = 0;  // pixels: negative for the size of the letters, positive for the line height, 0 for 9 points
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = HANGEUL_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;

    // The height in points, rounded; 0 when it is left to the default.
    int Points() const { return MulDiv(lfHeight, lfHeight < 0 ? -72 : 72, kPixelsPerInch); }
    std::string_view Face() const;
    // Keeps at most 31 bytes, and never half a character.
    void SetFace(const char* face);
};

// A face that is not installed resolves to the nearest one, and so does each character that the face lacks.
class VELA_API CFont {
public:
    CFont() = default;
    explicit CFont(const LOGFONT& record) : record_(record) {}
    CFont(const char* face, int points, int weight = FW_NORMAL);
    friend bool operator==(const CFont&, const CFont&) = default;

    const LOGFONT& GetLogFont() const { return record_; }

private:
    LOGFONT record_;
};

// Why no text can be drawn on this machine; empty when a usable font is installed. Without one, the first
// text reports this on standard error and every character is drawn as a hollow box.
VELA_API std::string FontError();

// Pixels.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
};

// A clip region; always one rectangle.
class CRgn {
public:
    constexpr CRgn() = default;
    constexpr explicit CRgn(const CRect& box) : box_(box.Normalized()) {}

    constexpr void CreateRectRgn(int left, int top, int right, int bottom) { *this = CRgn({left, top, right, bottom}); }
    constexpr void DeleteObject() { box_ = {}; }
    constexpr const CRect& Box() const { return box_; }

private:
    CRect box_;
};

}  // namespace vela
