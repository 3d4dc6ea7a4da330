#pragma once

#include <veladraw/qt/desktop.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace vela {

// The widget that a form shows for this label.
template <class Widget>
Widget& Labelled(const QWidget& dialog, const QString& label) {
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->accessibleName() == label)
            return *widget;
    throw std::invalid_argument("No widget for " + label.toStdString());
}

// Acts on the next modal dialog once it is on the screen, and fails if that leaves it open.
inline void WhenModal(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        act(*dialog);
        if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); })) {
            ADD_FAILURE() << "The dialog is still open";
            dialog->reject();
        }
    });
}

// To whichever widget has the focus.
inline void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}
inline void Type(std::string_view keys) {
    for (const char key : keys)
        QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace vela
