// The desktop on Qt 6 Widgets.
//
//     QApplication application(argc, argv);
//     QtDesktop desktop;
//     layout->addWidget(desktop.CreateWidget(panelWindow));
//     layout->addWidget(desktop.CreateWidget(scrollBar));
#pragma once

#include <veladraw/platform/desktop.h>

#include <QString>
#include <QWidget>

#include <memory>

namespace vela {

// Between the code page and Qt. What the code page lacks becomes '?'.
VELA_API QString ToQt(const char* text);
VELA_API CString FromQt(const QString& text);

// The current desktop while it lives, which must be within the life of the QApplication. Popups, modeless
// dialogs and the children of a shown window get their widgets by themselves; Qt's event loop pumps the messages.
class VELA_API QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    // A widget, the caller's to place and to own, for a created window: a QScrollBar for a CScrollBar, a QSlider
    // for a CSliderCtrl, and for any other one that shows its pixels and sends it size, paint, mouse and key
    // messages. The window follows the widget's size. Either may die first.
    QWidget* CreateWidget(CWnd& window, QWidget* parent = nullptr);
    // Null when the window has none.
    QWidget* WidgetOf(const CWnd* window) const;

    void WindowChanged(CWnd& window, WindowChange change) override;
    std::optional<CPoint> ScreenOrigin(const CWnd& window) const override;
    Milliseconds Now() const override;
    void RequestPump(Milliseconds delay) override;
    CPoint MousePosition() const override;
    bool IsUnderMouse(const CWnd& window) const override;
    void ShowCursor(int id) override;
    int ShownCursor() const override;
    std::optional<CPoint> TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) override;
    int ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> ChooseFile(const FileRequest& request) override;
    void RunForm(Form& form, CWnd* owner) override;
    void PlaySound(const std::string& path) override;

private:
    struct Parts;
    // The window that a modal dialog for this owner goes in front of.
    QWidget* BeginModal(const CWnd* owner);

    std::unique_ptr<Parts> parts_;
};

}  // namespace vela
