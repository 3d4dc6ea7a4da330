/*
 * Shows the pixels a window has drawn and turns Qt's input into window messages. Painting first
 * lets the window finish its drawing, then copies the damaged part of its image. Mouse events pass
 * through SendMouse, which notes them in the shared Mouse and picks the receiver; keys are looked
 * up in a table. A message can end the window, so handlers ask Window() again rather than keep its
 * pointer across a call.
 */
#include "qt/window_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "qt/convert.h"

namespace vela::qt {
namespace {

constexpr std::pair<int, UINT> kKeys[] = {
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},     {Qt::Key_Delete, VK_DELETE},
};

UINT FlagsOf(const QSinglePointEvent& event) {
    return (event.buttons() & Qt::LeftButton ? MK_LBUTTON : 0) | (event.buttons() & Qt::RightButton ? MK_RBUTTON : 0) |
           (event.modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0) |
           (event.modifiers() & Qt::ControlModifier ? MK_CONTROL : 0);
}

Qt::WindowFlags FrameOf(const CWnd& window, Placing placing) {
    if (placing != Placing::Popup)
        return Qt::Widget;
    // A popup with a caption gets a title bar that the person can drag; one without is frameless.
    return window.GetStyle() & WS_CAPTION ? Qt::Tool : Qt::ToolTip;
}

}  // namespace

// QWidget has to be the first base, since the WindowView constructor may already call hide() on
// it. The size hint is the window's size at this moment and does not follow later changes.
WindowWidget::WindowWidget(CWnd& window, Placing placing, std::shared_ptr<Mouse> mouse, QWidget* parent)
    : QWidget(parent, FrameOf(window, placing)),
      WindowView(*this, window, placing),
      mouse_(std::move(mouse)),
      firstSize_(ToQRect(window.Placement()).size()) {
    // Qt no longer clears the background, so paintEvent must cover the whole damaged region
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating, placing == Placing::Popup);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // With no minimum hint of its own, a widget that may shrink can go down to nothing.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void WindowWidget::ShowPixels() {
    if (Window())
        update(ToQRect(Window()->Pixels().TakeChanged()));
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    if (Window())
        Window()->UpdateWindow();
    const QImage image = Window() ? ImageOver(Window()->Pixels()) : QImage();
    QPainter painter(this);
    for (const QRect& shown : event->region() & image.rect())
        painter.drawImage(shown, image, shown);
    // Covers what the image does not reach: with a widget 300 wide and an image 280 wide, the last
    // 20 columns get the window colour. With no window the image is empty and everything is
    // filled.
    for (const QRect& bare : event->region() - image.rect())
        painter.fillRect(bare, palette().window());
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    if (GetPlacing() != Placing::Popup || !Window())
        return;
    Window()->SendMessage(WM_CLOSE);
    // The window may refuse to close. The event is accepted only if the window is now gone or
    // hidden; otherwise the widget stays open.
    event->setAccepted(!Window() || !Window()->IsWindowVisible());
}

// While a button is held Qt keeps the events with the pressed widget, even outside the application. Capture
// therefore needs no grab, which a window that forgot to release it would turn into a frozen screen.
void WindowWidget::SendMouse(UINT message, const QSinglePointEvent& event, int wheelDelta) {
    mouse_->Note(*this, event);
    CWnd* target = CWnd::GetCapture() ? CWnd::GetCapture() : Window();
    if (!target)
        return;
    // The receiver may be a different window from this widget's own, so the point is worked out
    // from the global position and not taken from the event.
    const CPoint point = target->ScreenToClient(mouse_->Position());
    // Flags go in the low half and the wheel delta in the high half. A delta of -120 is stored
    // there as 65416, which the receiver must read as a signed 16-bit number.
    const auto wParam = static_cast<WPARAM>(MAKELPARAM(static_cast<int>(FlagsOf(event)), wheelDelta));
    target->SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
}

void WindowWidget::SendButton(const QMouseEvent& event, UINT left, UINT right) {
    // Other buttons are dropped before SendMouse, so they are not noted either.
    if (event.button() == Qt::LeftButton || event.button() == Qt::RightButton)
        SendMouse(event.button() == Qt::LeftButton ? left : right, event);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    SendButton(*event, WM_LBUTTONDOWN, WM_RBUTTONDOWN);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    SendButton(*event, WM_LBUTTONUP, WM_RBUTTONUP);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press. For the right button it is passed on as an
    // ordinary press, so quick clicks are not lost.
    SendButton(*event, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    SendMouse(WM_MOUSEMOVE, *event);
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    // A purely sideways scroll has no vertical delta and sends nothing.
    if (const int delta = event->angleDelta().y())
        SendMouse(WM_MOUSEWHEEL, *event, delta);
}

void WindowWidget::leaveEvent(QEvent*) {
    // Sent while the window still counts as under the mouse, so that it can take its cross-hair away.
    const auto mouse = mouse_;
    // The local copy of the pointer keeps the Mouse alive for the last line, even if this message
    // destroys the widget.
    if (Window())
        Window()->SendMessage(WM_MOUSELEAVE);
    mouse->Lose();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    // Key events arrive accepted. Ignoring first lets a key that is not in the table go on to the
    // parent widget.
    event->ignore();
    for (const auto& [key, code] : kKeys) {
        if (key == event->key() && Window()) {
            event->accept();
            Window()->SendMessage(WM_KEYDOWN, code);
            return;
        }
    }
}

void WindowWidget::focusInEvent(QFocusEvent*) {
    if (Window())
        Window()->SetFocus();
}

}  // namespace vela::qt
