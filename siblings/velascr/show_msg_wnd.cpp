#include "siblings/velascr/show_msg_wnd.h"

#include <veladraw/platform/gdi.h>

namespace vela {
namespace {

constexpr UINT kTimeIsUp = 1;
constexpr CSize kPadding{12, 8};
constexpr COLORREF kPaper = RGB(255, 255, 225);

}  // namespace

void CLmShowMsgWnd::ShowMessage(CWnd* over, const char* text, int milliseconds) {
    // Never deleted: at exit the desktop that it would report to may be gone.
    static CLmShowMsgWnd& shown = *new CLmShowMsgWnd;
    shown.DestroyWindow();
    if (!over)
        return;

    const CSize size = CDC().GetTextExtent(text);
    const CSize room = over->GetClientRect().Size();
    const CRect box({(room.cx - size.cx) / 2, (room.cy - size.cy) / 2}, size);
    if (!shown.Create(over, box.Inflated(kPadding.cx, kPadding.cy), WS_CHILD | WS_VISIBLE | WS_DISABLED))
        return;
    shown.SetWindowText(text);
    shown.SetTimer(kTimeIsUp, milliseconds);
    shown.Invalidate();
    shown.UpdateWindow();
}

LRESULT CLmShowMsgWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return CWnd::WindowProc(message, wParam, lParam);
    DestroyWindow();
    return 0;
}

void CLmShowMsgWnd::OnPaint(CDC& dc) {
    const ScopedBrush paper(dc, CBrush(kPaper));
    dc.Rectangle(GetClientRect());
    const ScopedBkMode transparent(dc, TRANSPARENT);
    dc.TextOut(kPadding.cx, kPadding.cy, GetWindowText());
}

}  // namespace vela
