// What the data track and the data grid have in common to the eye.
#pragma once

#include <veladraw/foundation/labels.h>
#include <veladraw/platform/gdi.h>

namespace vela::table {

constexpr int kRowHeight = 18;
constexpr int kCellPadding = 6;
constexpr COLORREF kHeadingColour = RGB(236, 239, 244);
constexpr COLORREF kRuleColour = RGB(218, 222, 229);

// Clears the window and selects the font.
inline void Begin(CDC& dc, const CRect& window) {
    constexpr int kPoints = 9;
    dc.FillSolidRect(window, kWhite);
    dc.SelectObject(CFont(FontFaceText, kPoints));
    dc.SetTextColor(RGB(32, 36, 44));
    dc.SetBkMode(TRANSPARENT);
}

inline void DrawCell(CDC& dc, const CRect& cell, const char* text, UINT align) {
    dc.DrawText(text, cell.Inflated(-kCellPadding, 0), align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.FillSolidRect(cell.left, cell.bottom - 1, cell.Width(), 1, kRuleColour);
}

}  // namespace vela::table
