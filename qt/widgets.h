#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <unordered_map>

#include "qt/mouse.h"
#include "qt/window_view.h"

namespace vela::qt {

// Which widget stands for which window.
class Widgets {
public:
    explicit Widgets(std::shared_ptr<Mouse> mouse) : mouse_(std::move(mouse)) {}
    ~Widgets();
    Widgets(const Widgets&) = delete;
    Widgets& operator=(const Widgets&) = delete;

    QWidget* Find(const CWnd* window) const;
    // The application's window around this one or its nearest owner; else the active one, or null.
    QWidget* TopLevelFor(const CWnd* window) const;

    QWidget* Create(CWnd& window, Placing placing, QWidget* parent);
    // Brings the window's widget up to date, making one if the window is due for it.
    void ShowState(CWnd& window);
    void Remove(const CWnd& window);

private:
    QWidget* NewWidget(CWnd& window, Placing placing, QWidget* parent) const;

    std::shared_ptr<Mouse> mouse_;
    std::unordered_map<const CWnd*, QPointer<QWidget>> widgets_;
};

}  // namespace vela::qt
