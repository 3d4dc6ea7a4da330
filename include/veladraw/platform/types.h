// The plain values that drawing and windows are made of.
#pragma once

#include <algorithm>
#include <cstdint>

// Marks what a shared library exports; everything else is hidden.
#define VELA_API __attribute__((visibility("default")))

namespace vela {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int GetGValue(COLORREF colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int GetBValue(COLORREF colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}
constexpr COLORREF InvertedColour(COLORREF colour) {
    return ~colour & 0xFFFFFF;
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kSilver = RGB(192, 192, 192);

// Far outside any screen, yet small enough that a few coordinates add up without overflow.
constexpr int kMaxPixel = 1 << 28;

// Cuts toward zero and saturates at the limit; NaN gives 0.
constexpr int ToInt(double value, int limit = INT32_MAX) {
    if (value >= limit)
        return limit;
    if (value > -limit)
        return static_cast<int>(value);
    return value < 0 ? -limit : 0;
}

// The one way from a double to a coordinate.
constexpr int ToPixel(double value) {
    return ToInt(value, kMaxPixel);
}

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}
    friend constexpr bool operator==(CSize, CSize) = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int atX, int atY) : x(atX), y(atY) {}
    friend constexpr bool operator==(CPoint, CPoint) = default;
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
};

// For a point from outside, before anything is added to it.
constexpr CPoint Saturated(CPoint point) {
    return {std::clamp(point.x, -kMaxPixel, kMaxPixel), std::clamp(point.y, -kMaxPixel, kMaxPixel)};
}

// Right and bottom lie just outside the rectangle.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint a, CPoint b) : CRect(a.x, a.y, b.x, b.y) {}
    constexpr CRect(CPoint at, CSize size) : CRect(at.x, at.y, at.x + size.cx, at.y + size.cy) {}
    friend constexpr bool operator==(const CRect&, const CRect&) = default;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    [[nodiscard]] constexpr CRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    [[nodiscard]] constexpr CRect Moved(CPoint by) const { return {TopLeft() + by, BottomRight() + by}; }
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    // Empty when the two do not meet.
    [[nodiscard]] constexpr CRect Intersected(const CRect& other) const {
        const CRect shared(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom));
        return shared.IsRectEmpty() ? CRect() : shared;
    }
    // The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] constexpr CRect United(const CRect& other) const {
        if (IsRectEmpty() || other.IsRectEmpty())
            return IsRectEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

using POINT = CPoint;
using RECT = CRect;

}  // namespace vela
