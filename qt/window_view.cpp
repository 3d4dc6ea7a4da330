/*
 * Keeps one widget and one window in step. ShowState copies placement, title, enabled state and
 * visibility to the widget, and MoveWindowAfterWidget carries the widget's geometry back. Both
 * rely on placed_, the last placement passed across, to tell a real change from an echo.
 */
#include "qt/window_view.h"

#include <utility>

#include "qt/convert.h"

namespace vela::qt {

// A hosted widget is left to appear with the application's window, like any other.
WindowView::WindowView(QWidget& widget, CWnd& window, Placing placing)
    : widget_(widget), window_(&window), placing_(placing), shown_(placing == Placing::Hosted) {
    if (!shown_)
        widget.hide();
}

void WindowView::ShowState() {
    const CWnd& window = *Window();
    if (placing_ != Placing::Hosted && std::exchange(placed_, window.Placement()) != window.Placement())
        widget_.setGeometry(ToQRect(placed_));
    if (placing_ == Placing::Popup)
        widget_.setWindowTitle(ToQt(window.GetWindowText()));
    widget_.setEnabled(window.IsWindowEnabled());
    // A disabled Qt widget still swallows mouse events; with this attribute they reach the widget
    // beneath.
    widget_.setAttribute(Qt::WA_TransparentForMouseEvents, !window.IsWindowEnabled());

    const bool show = window.GetStyle() & WS_VISIBLE;
    if (std::exchange(shown_, show) == show)
        return;
    if (show && placing_ == Placing::Child)
        widget_.raise();
    widget_.setVisible(show);
}

void WindowView::Detach() {
    // Cleared before hide(), so that events set off by hiding find no window.
    window_ = {};
    if (placing_ == Placing::Hosted) {
        widget_.update();
    } else {
        widget_.hide();
        // The window may be dying inside one of this widget's events.
        widget_.deleteLater();
    }
}

void WindowView::MoveWindowAfterWidget() {
    if (!window_ || placing_ == Placing::Child)
        return;
    const CRect rect = ToRect(widget_.geometry());
    // A hosted window keeps its own corner and takes only the size: at (10, 10), with a widget of
    // 300 by 200, it stays at (10, 10) and becomes 300 by 200. Storing the result before
    // MoveWindow lets a ShowState called from there see no change.
    placed_ = placing_ == Placing::Popup ? rect : CRect(window_->Placement().TopLeft(), rect.Size());
    window_->MoveWindow(placed_);
}

}  // namespace vela::qt
