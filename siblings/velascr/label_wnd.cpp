#include "siblings/velascr/label_wnd.h"

#include <algorithm>
#include <utility>

namespace vela {
namespace {

constexpr CSize kPadding{5, 1};

// How far `from`..`to` has to move to lie within `min`..`max`.
int ShiftInto(int from, int to, int min, int max) {
    return std::max(min - from, std::min(max - to, 0));
}

}  // namespace

void CLabelWnd::CreateLabel(int kind, COLORREF textColour, COLORREF backColour) {
    kind_ = kind;
    SetColor(textColour, backColour);
}

void CLabelWnd::SetLabelFont(const CFont* font) {
    if (font)
        font_ = *font;
}

void CLabelWnd::SetColor(COLORREF textColour, COLORREF backColour) {
    textColour_ = textColour;
    backColour_ = backColour;
}

void CLabelWnd::SetLabel(const char* text, UINT format, CDC* dc) {
    text_ = text;
    format_ = (text_.Find('\n') < 0 ? format : format & ~DT_SINGLELINE) | DT_NOPREFIX;
    CRect box;
    if (dc) {
        const ScopedFont font(*dc, font_);
        dc->DrawText(text_, -1, &box, format_ | DT_CALCRECT);
    }
    textSize_ = box.Size();
}

void CLabelWnd::MoveLabelWindow(int x, int y, int width, int height) {
    if (kind_ == kTimeLabel) {
        width = textSize_.cx + 2 * kPadding.cx;
        place_ = {CPoint(x - width / 2, y), CSize(width, height)};
    } else {
        height = textSize_.cy + 2 * kPadding.cy;
        place_ = {CPoint(kind_ == kLeftValueLabel ? x - width : x, y - height / 2), CSize(width, height)};
    }
}

void CLabelWnd::ShowWnd(int show, CDC* dc, const CDC* backBuffer) {
    if (!dc)
        return;
    const CRect old = std::exchange(painted_, {});
    if (!old.IsRectEmpty())
        dc->BitBlt(old.left, old.top, old.Width(), old.Height(), backBuffer, old.left, old.top, SRCCOPY);
    if (!show || text_.IsEmpty() || place_.IsRectEmpty())
        return;

    // It slides along its strip to stay in view, and never leaves the strip: the cross-hair is next door.
    const CRect view = dc->GetClipBox();
    painted_ =
        place_.Moved(kind_ == kTimeLabel ? CPoint(ShiftInto(place_.left, place_.right, view.left, view.right), 0)
                                         : CPoint(0, ShiftInto(place_.top, place_.bottom, view.top, view.bottom)));
    const ScopedFont font(*dc, font_);
    const ScopedTextColour ink(*dc, textColour_);
    const ScopedBkMode transparent(*dc, TRANSPARENT);
    dc->FillSolidRect(painted_, backColour_);
    dc->FrameRect(painted_, CBrush(textColour_));
    dc->DrawText(text_, painted_, format_);
}

}  // namespace vela
