/*
 * Puts Qt's horizontal scroll bar and slider in front of the platform's controls. ShowState copies
 * range, position and steps from control to widget, while valueChanged carries moves back through
 * DragTo. The showing_ flag is shared by both paths and keeps the first from setting off the
 * second.
 */
#pragma once

#include <QScrollBar>
#include <QSlider>

#include <algorithm>

#include "qt/window_view.h"

namespace vela::qt {

inline void ShowOwnState(QScrollBar& widget, const CScrollBar& bar) {
    // A page of 0 becomes 1, so that a page step still moves the bar.
    widget.setPageStep(std::max(bar.GetPage(), 1));
}

inline void ShowOwnState(QSlider& widget, const CSliderCtrl& slider) {
    widget.setTickPosition(slider.GetTicFreq() > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
    widget.setTickInterval(slider.GetTicFreq());
    widget.setPageStep(std::max(slider.GetTicFreq(), 1));
}

// Qt's scroll bar or slider, standing for ours. Only a person's moves are reported back.
template <class Widget, class Control>
class RangeWidget : public Widget, public WindowView {
public:
    RangeWidget(Control& control, Placing placing, QWidget* parent)
        : Widget(Qt::Horizontal, parent), WindowView(*this, control, placing) {
        QObject::connect(this, &Widget::valueChanged, this, [this](int value) {
            // The window may already be gone while the widget waits to be deleted.
            if (Window() && !showing_)
                GetControl().DragTo(value);
        });
    }

    void ShowState() override {
        WindowView::ShowState();
        const Control& control = GetControl();
        showing_ = true;
        // Narrowing the range can itself change the value: at 80, a new limit of 50 makes Qt move
        // to 50 and signal it. The flag must therefore be up before this line, not just around
        // setValue.
        this->setRange(control.GetRangeMin(), control.GetLimit());
        this->setValue(control.GetPos());
        ShowOwnState(*this, control);
        showing_ = false;
    }

private:
    Control& GetControl() const { return static_cast<Control&>(*Window()); }

    bool showing_ = false;
};

using ScrollBarWidget = RangeWidget<QScrollBar, CScrollBar>;
using SliderWidget = RangeWidget<QSlider, CSliderCtrl>;

}  // namespace vela::qt
