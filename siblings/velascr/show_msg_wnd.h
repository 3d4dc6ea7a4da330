#pragma once

#include <veladraw/platform/window.h>

namespace vela {

// A line of text over the middle of a window, which takes no input and goes away by itself.
class CLmShowMsgWnd : public CWnd {
public:
    // Takes the place of a message that is still on show. Nothing happens without a window.
    static void ShowMessage(CWnd* over, const char* text, int milliseconds);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CDC& dc) override;
};

}  // namespace vela
