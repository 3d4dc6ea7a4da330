// Whatever needs a screen or a person goes through the current Desktop.
#pragma once

#include <veladraw/platform/window.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vela {

class Form;

struct MessageRequest {
    CWnd* owner = nullptr;
    CString text;
    CString caption;  // empty for the application's name
    UINT style = MB_OK;

    // What closing the box without a choice means.
    int Dismissal() const {
        const UINT buttons = style & MB_TYPEMASK;
        return buttons == MB_OKCANCEL ? IDCANCEL : buttons == MB_YESNO ? IDNO : IDOK;
    }
};

// In the language of SetInterfaceLanguage: the text of IDOK, IDCANCEL, IDYES, IDNO or IDCLOSE.
VELA_API CString ButtonText(int button);

// Likewise, what a file chooser calls its parts.
struct FileChooserWords {
    CString open;  // also the title of a chooser that opens
    CString save;
    CString lookIn;
    CString fileName;
    CString fileType;
};
VELA_API FileChooserWords FileChooserWording();

enum class WindowChange {
    State,  // created, moved, shown, hidden, enabled or renamed; a control's range or position
    Pixels,
    Focus,
    Destroyed,
};

// The library calls the members of CWnd and the functions of window.h, never these.
// The newest living desktop is the current one; with none, a headless one stands in.
class VELA_API Desktop {
public:
    using Milliseconds = std::chrono::milliseconds;

    static Desktop& Current();
    virtual ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // ---- Windows

    virtual void WindowChanged(CWnd& window, WindowChange change) = 0;
    // Of the window's first pixel; nothing when this desktop does not place the window itself.
    virtual std::optional<CPoint> ScreenOrigin(const CWnd& window) const = 0;

    // ---- Time

    // Since any fixed moment.
    virtual Milliseconds Now() const = 0;
    // PumpMessages will next have work to do after this delay; replaces the request before.
    virtual void RequestPump(Milliseconds delay) = 0;

    // ---- Mouse

    virtual CPoint MousePosition() const = 0;
    virtual bool IsUnderMouse(const CWnd& window) const = 0;
    virtual void ShowCursor(int id) = 0;
    virtual int ShownCursor() const = 0;
    virtual std::optional<CPoint> TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) = 0;

    // ---- The person

    virtual int ShowMessage(const MessageRequest& request) = 0;
    virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
    // Returns once the form is closed; the form knows how.
    virtual void RunForm(Form& form, CWnd* owner) = 0;
    virtual void PlaySound(const std::string& path) = 0;

protected:
    Desktop();
};

}  // namespace vela
