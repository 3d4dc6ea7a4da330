#pragma once

#include <veladraw/platform/gdi.h>
#include <veladraw/platform/text.h>

namespace vela {

enum LabelKind : int { kLeftValueLabel, kRightValueLabel, kTimeLabel };

// A small box of text on an axis strip. It is painted over a window and has no pixels of its own, so the next
// copy of the back buffer takes it away.
class CLabelWnd {
public:
    void CreateLabel(int kind, COLORREF textColour, COLORREF backColour);
    // The font is copied.
    void SetLabelFont(const CFont* font);
    void SetColor(COLORREF textColour, COLORREF backColour);
    // `dc` measures the text, which may have several lines.
    void SetLabel(const char* text, UINT format, CDC* dc);
    // A value label is centred on y and ends (left) or begins (right) at x. The time label is centred on x and
    // hangs from y. The side that runs along the strip follows the text, whatever is given.
    void MoveLabelWindow(int x, int y, int width, int height);
    // Takes the label off its last place with the pixels of the back buffer, then paints it if `show` is set.
    void ShowWnd(int show, CDC* dc, const CDC* backBuffer);

private:
    int kind_ = kLeftValueLabel;
    CFont font_;
    COLORREF textColour_ = kBlack;
    COLORREF backColour_ = kWhite;
    CString text_;
    UINT format_ = 0;
    CSize textSize_;
    CRect place_;
    CRect painted_;
};

}  // namespace vela
