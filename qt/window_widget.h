#pragma once

#include <QFocusEvent>
#include <QWidget>

#include <memory>

#include "qt/mouse.h"
#include "qt/window_view.h"

namespace vela::qt {

// Shows a window's pixels and turns events into its messages.
class WindowWidget : public QWidget, public WindowView {
public:
    WindowWidget(CWnd& window, Placing placing, std::shared_ptr<Mouse> mouse, QWidget* parent);

    // Repaints what was drawn since the last call.
    void ShowPixels();
    QSize sizeHint() const override { return firstSize_; }

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { MoveWindowAfterWidget(); }
    void moveEvent(QMoveEvent*) override { MoveWindowAfterWidget(); }
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Not the inherited one, which repaints the whole widget.
    void focusOutEvent(QFocusEvent* event) override { event->accept(); }

    void SendButton(const QMouseEvent& event, UINT left, UINT right);
    void SendMouse(UINT message, const QSinglePointEvent& event, int wheelDelta = 0);

    std::shared_ptr<Mouse> mouse_;
    QSize firstSize_;
};

}  // namespace vela::qt
