/*
 * Remembers what the last mouse event said and runs drags as a nested event loop. Note stores the
 * widget, position and left button; IsOver, ShowCursor and Track work from that stored state, so
 * an event has to be noted before they are called. During a drag the filter passes the widget's
 * mouse events back through Note, so the state stays current until the loop ends.
 */
#include "qt/mouse.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>

#include <iterator>

#include "qt/convert.h"

namespace vela::qt {
namespace {

QCursor MakeCursor(int id) {
    const CursorImage* image = FindCursor(id);
    // QImage reads width times height pixels from a bare pointer, so the count must match exactly:
    // a 32 by 32 image needs 1024. The product is taken in 64 bits so that it cannot overflow an
    // int. An image that fails the test falls through to the stock shapes.
    if (image && !image->pixels.empty() && std::ssize(image->pixels) == qint64{image->size.cx} * image->size.cy) {
        const QImage picture(reinterpret_cast<const uchar*>(image->pixels.data()), image->size.cx, image->size.cy,
                             QImage::Format_ARGB32);
        // The QImage only borrows the pixels; copy() gives it memory of its own.
        return QCursor(QPixmap::fromImage(picture.copy()), image->hotSpot.x, image->hotSpot.y);
    }
    switch (id) {
        case IDC_WAIT: return Qt::WaitCursor;
        case IDC_CROSS: return Qt::CrossCursor;
        case IDC_NO: return Qt::ForbiddenCursor;
        default: return Qt::ArrowCursor;
    }
}

// Takes a widget's mouse events, and all keys, until the drag is over.
class Drag : public QObject {
public:
    Drag(Mouse& mouse, QWidget& widget, const std::function<void(CPoint)>& onMove)
        : mouse_(mouse), widget_(widget), onMove_(onMove) {}

    std::optional<CPoint> Run() {
        // Without this the loop would go on waiting for the release over a widget that no longer
        // exists.
        connect(&widget_, &QObject::destroyed, &loop_, &QEventLoop::quit);
        // On the application rather than on the widget, so that keys meant for other objects are
        // seen too. Qt drops the filter when the Drag is destroyed.
        qApp->installEventFilter(this);
        loop_.exec();
        return released_;
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!loop_.isRunning())
            return false;
        if (event->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                loop_.quit();
            return true;
        }
        if (target != &widget_)
            return false;
        // Neither event is consumed: it is no mouse event, so the function returns false and the
        // widget still gets it.
        if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked)
            loop_.quit();
        const auto* moved = dynamic_cast<QMouseEvent*>(event);
        if (moved)
            Follow(*moved);
        return moved != nullptr;
    }

    void Follow(const QMouseEvent& event) {
        mouse_.Note(widget_, event);
        // A right button cancels: the loop ends before released_ is set, so Run returns nothing.
        if (event.buttons() & Qt::RightButton)
            return loop_.quit();
        const CPoint point = ToPoint(event.position().toPoint());
        onMove_(point);
        // Judged by the buttons rather than by the event's type, in case the release went astray.
        if (!(event.buttons() & Qt::LeftButton)) {
            released_ = point;
            loop_.quit();
        }
    }

    Mouse& mouse_;
    QWidget& widget_;
    const std::function<void(CPoint)>& onMove_;
    QEventLoop loop_;
    std::optional<CPoint> released_;
};

}  // namespace

void Mouse::Note(QWidget& widget, const QSinglePointEvent& event) {
    widget_ = &widget;
    position_ = ToPoint(widget.mapToGlobal(event.position().toPoint()));
    leftDown_ = event.buttons() & Qt::LeftButton;
}

bool Mouse::IsOver(const QWidget* widget) const {
    // The stored point is global and is mapped back now, so a widget that has moved since the
    // event is tested at its present place.
    return widget && widget == widget_ && widget->rect().contains(widget->mapFromGlobal(ToQPoint(position_)));
}

const QCursor& Mouse::CursorOf(int id) {
    const auto found = cursors_.find(id);
    // Adding to a std::map leaves references to its other entries valid, so a returned cursor
    // outlives later calls.
    return found != cursors_.end() ? found->second : cursors_.emplace(id, MakeCursor(id)).first->second;
}

void Mouse::ShowCursor(int id) {
    cursor_ = id;
    if (widget_ && widget_->cursor() != CursorOf(id))
        widget_->setCursor(CursorOf(id));
}

std::optional<CPoint> Mouse::Track(QWidget& widget, const std::function<void(CPoint)>& onMove) {
    // With the button already up there would be no release to end the loop.
    return leftDown_ ? Drag(*this, widget, onMove).Run() : std::nullopt;
}

}  // namespace vela::qt
