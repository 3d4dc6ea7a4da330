#pragma once

#include <veladraw/platform/window.h>

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QSinglePointEvent;

namespace vela::qt {

// What the last mouse event said, and the cursor.
class Mouse {
public:
    void Note(QWidget& widget, const QSinglePointEvent& event);
    // The mouse has left the widget, or a dialog is about to cover it.
    void Lose() { widget_ = nullptr; }

    CPoint Position() const { return position_; }
    bool IsOver(const QWidget* widget) const;

    // On the widget that had the last event.
    void ShowCursor(int id);
    int ShownCursor() const { return cursor_; }

    // Runs an event loop until the left button is released; nothing when the drag was cancelled.
    std::optional<CPoint> Track(QWidget& widget, const std::function<void(CPoint)>& onMove);

private:
    const QCursor& CursorOf(int id);

    QPointer<QWidget> widget_;
    CPoint position_;
    bool leftDown_ = false;
    int cursor_ = IDC_ARROW;
    std::map<int, QCursor> cursors_;
};

}  // namespace vela::qt
