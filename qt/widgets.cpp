/*
 * Keeps the map from windows to widgets, and decides which kind of widget a window gets and where
 * it goes. ShowState updates an existing widget or, for a visible window, calls Create; Create
 * enters the widget in the map and passes the children to ShowState, so a tree is built from the
 * parent down. Remove takes it apart with the children first. Lookups by window go through Find,
 * which rejects an entry whose widget no longer stands for that window.
 */
#include "qt/widgets.h"

#include <veladraw/platform/form.h>

#include <QApplication>

#include <utility>
#include <vector>

#include "qt/form_dialog.h"
#include "qt/range_widget.h"
#include "qt/window_widget.h"

namespace vela::qt {
namespace {

WindowView* ViewOf(QWidget* widget) {
    return dynamic_cast<WindowView*>(widget);
}

class ModelessDialog : public FormDialog, public WindowView {
public:
    ModelessDialog(CDialog& dialog, Placing placing, QWidget* parent)
        : FormDialog(dialog.GetForm(), parent), WindowView(*this, dialog, placing) {
        // An alarm must not take the keys from someone who is typing an order.
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void ShowState() override {
        // The form is refreshed first, so that its contents are current when the second call makes
        // the dialog visible.
        ShowForm();
        WindowView::ShowState();
    }
};

}  // namespace

Widgets::~Widgets() {
    // The member is emptied before anything is deleted, so calls made during the deletions find no
    // entries. Deleting a parent also deletes its child widgets; their QPointers turn null and are
    // skipped here. Hosted widgets are left to the application's layout.
    for (const auto& [window, widget] : std::exchange(widgets_, {})) {
        WindowView* view = ViewOf(widget);
        if (view && view->GetPlacing() != Placing::Hosted)
            delete widget;
    }
}

QWidget* Widgets::Find(const CWnd* window) const {
    const auto found = widgets_.find(window);
    // The address may be that of an earlier window, which died while another desktop was current.
    const WindowView* view = found == widgets_.end() ? nullptr : ViewOf(found->second);
    return view && view->Window() == window ? found->second.data() : nullptr;
}

QWidget* Widgets::TopLevelFor(const CWnd* window) const {
    for (; window; window = window->GetParent())
        if (const QWidget* widget = Find(window))
            return widget->window();
    return QApplication::activeWindow();
}

QWidget* Widgets::NewWidget(CWnd& window, Placing placing, QWidget* parent) const {
    if (auto* bar = dynamic_cast<CScrollBar*>(&window))
        return new ScrollBarWidget(*bar, placing, parent);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(&window))
        return new SliderWidget(*slider, placing, parent);
    // A dialog without a form falls through and is shown by its pixels.
    if (auto* dialog = dynamic_cast<CDialog*>(&window); dialog && dialog->GetForm())
        return new ModelessDialog(*dialog, placing, parent);
    return new WindowWidget(window, placing, mouse_, parent);
}

QWidget* Widgets::Create(CWnd& window, Placing placing, QWidget* parent) {
    Remove(window);
    QWidget* widget = NewWidget(window, placing, parent);
    // Such a window gets a widget, but no entry in the map and no first update.
    if (!window.IsWindow())
        return widget;
    // Must be entered before ShowState, which would otherwise find no widget and call Create
    // again.
    widgets_[&window] = widget;
    ShowState(window);
    // Loops over a copy, so the list of children may change during the calls.
    for (CWnd* child : std::vector(window.Children()))
        ShowState(*child);
    return widget;
}

void Widgets::ShowState(CWnd& window) {
    if (QWidget* widget = Find(&window))
        return ViewOf(widget)->ShowState();
    const DWORD style = window.GetStyle();
    if (!(style & WS_VISIBLE))
        return;
    if (style & WS_POPUP) {
        // Never above a modal dialog, which takes its children with it when it closes.
        const QWidget* modal = QApplication::activeModalWidget();
        QWidget* above = TopLevelFor(window.GetOwner());
        Create(window, Placing::Popup, above == modal ? nullptr : above);
    } else if (QWidget* parent = Find(window.GetParent()); parent && (style & WS_CHILD)) {
        Create(window, Placing::Child, parent);
    }
}

void Widgets::Remove(const CWnd& window) {
    QWidget* widget = Find(&window);
    // Erased even when Find returned null, which clears out an entry left by an earlier window at
    // the same address.
    widgets_.erase(&window);
    if (!widget)
        return;
    // Children go first, because Detach sends this widget, and with it the widgets inside, to
    // deletion. Popups are not touched.
    for (const CWnd* child : window.Children())
        if (const WindowView* view = ViewOf(Find(child)); view && view->GetPlacing() == Placing::Child)
            Remove(*child);
    ViewOf(widget)->Detach();
}

}  // namespace vela::qt
