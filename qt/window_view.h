#pragma once

#include <veladraw/platform/window.h>

#include <QWidget>

namespace vela::qt {

enum class Placing {
    Hosted,  // by the application's layout; the window follows the widget
    Child,   // by the window, inside its parent's widget
    Popup,   // by the window and by the person, on the screen
};

// The half of a widget that knows which window it stands for, and keeps the two in step.
class WindowView {
public:
    virtual ~WindowView() = default;

    // Null once the window is destroyed.
    CWnd* Window() const { return window_.Get(); }
    Placing GetPlacing() const { return placing_; }

    virtual void ShowState();
    // The window is gone, or has another widget now. A widget that nobody else owns goes too.
    void Detach();

protected:
    WindowView(QWidget& widget, CWnd& window, Placing placing);

    // For the widget's move and resize events.
    void MoveWindowAfterWidget();

private:
    QWidget& widget_;
    WindowRef window_;
    Placing placing_;
    CRect placed_;
    bool shown_;
};

}  // namespace vela::qt
