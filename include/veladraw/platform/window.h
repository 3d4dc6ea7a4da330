// Windows, their messages, and what a person is asked through them. All of it belongs to one thread.
#pragma once

#include <veladraw/platform/gdi.h>
#include <veladraw/platform/text.h>
#include <veladraw/platform/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

class CWnd;

// ---- Messages

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;  // lParam: MAKELPARAM(width, height)
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_KEYDOWN = 0x0100;  // wParam: a VK_ code
constexpr UINT WM_TIMER = 0x0113;    // wParam: the timer's id
constexpr UINT WM_HSCROLL = 0x0114;  // wParam: the new position; lParam: the CRangeControl* that was moved
// Mouse messages carry MK_ flags in wParam and the client point in lParam.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  // see WheelDeltaOf
constexpr UINT WM_MOUSELEAVE = 0x02A3;  // no parameters
constexpr UINT WM_USER = 0x0400;

constexpr UINT MK_LBUTTON = 0x1;
constexpr UINT MK_RBUTTON = 0x2;
constexpr UINT MK_MBUTTON = 0x10;
constexpr UINT MK_SHIFT = 0x4;
constexpr UINT MK_CONTROL = 0x8;

constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_DELETE = 0x2E;

constexpr int WHEEL_DELTA = 120;

constexpr WORD LOWORD(WPARAM value) {
    return static_cast<WORD>(value);
}
constexpr WORD HIWORD(WPARAM value) {
    return static_cast<WORD>(value >> 16);
}
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(static_cast<DWORD>(low & 0xFFFF) | static_cast<DWORD>(high & 0xFFFF) << 16);
}
// The point of a mouse message; negative left of and above the window.
constexpr CPoint PointOf(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}
// WHEEL_DELTA for each notch away from the user.
constexpr int WheelDeltaOf(WPARAM wParam) {
    return static_cast<std::int16_t>(HIWORD(wParam));
}

// Delivers what waits: posted messages in order, then due timers, then paints. What a handler posts
// meanwhile waits for the next call. A desktop with an event loop calls this by itself.
VELA_API void PumpMessages();

// ---- Windows

// A window with neither of the first two is a frame, which its host shows or keeps to itself.
constexpr DWORD WS_CHILD = 0x40000000;    // lies inside its parent, in the parent's client coordinates
constexpr DWORD WS_POPUP = 0x80000000;    // floats above its parent, in screen coordinates
constexpr DWORD WS_CAPTION = 0x00C00000;  // a popup with a title bar, which a person can move, size and close
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;  // takes no input: the mouse goes through to the parent

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Points at a window until that window is destroyed, and at nothing from then on.
class VELA_API WindowRef {
public:
    WindowRef() = default;
    WindowRef(const CWnd* window);

    CWnd* Get() const { return target_ ? *target_ : nullptr; }
    CWnd* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<CWnd*> target_;
};

// A rectangle that owns its pixels and receives messages. Before Create and after DestroyWindow
// nothing is sent, posted or shown. A window may be destroyed or deleted inside its own handler.
class VELA_API CWnd {
public:
    using Handler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // False when the window exists already, or a child has no parent that does.
    bool Create(CWnd* parent, const CRect& rect, DWORD style = WS_CHILD | WS_VISIBLE, int id = 0);
    // Sends WM_DESTROY and takes the children, timers and waiting messages with it. Deletes no object.
    void DestroyWindow();
    bool IsWindow() const { return self_ != nullptr; }
    DWORD GetStyle() const { return style_; }

    // ---- Family

    CWnd* GetParent() const { return parent_; }
    const std::vector<CWnd*>& Children() const { return children_; }
    // The owner recorded with SetOwner while it lives, else the parent.
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner) { owner_ = owner; }
    // The child created with this id, or null.
    CWnd* GetDlgItem(int id) const;
    // Does nothing without such a child.
    void SetDlgItemText(int id, const char* text);

    // ---- Place and state

    // Sends WM_SIZE and invalidates when the size changes; the pixels then start afresh.
    void MoveWindow(const CRect& rect);
    // As given to Create or MoveWindow.
    const CRect& Placement() const { return rect_; }
    CRect GetClientRect() const { return {CPoint(), rect_.Size()}; }
    // In screen coordinates.
    CRect GetWindowRect() const { return {ClientToScreen({}), rect_.Size()}; }
    [[nodiscard]] CPoint ClientToScreen(CPoint point) const;
    [[nodiscard]] CPoint ScreenToClient(CPoint point) const { return point - ClientToScreen({}); }

    virtual void ShowWindow(int command);
    // A child is visible only while its parent is.
    bool IsWindowVisible() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return IsWindow() && !(style_ & WS_DISABLED); }
    void SetWindowText(const char* text);
    const CString& GetWindowText() const { return text_; }

    // ---- Pixels

    // What the window shows. Draw into it with a CClientDC.
    CBitmap& Pixels();
    // Asks for one WM_PAINT at the next pump, or once the window is visible.
    void Invalidate();
    // Sends the WM_PAINT that Invalidate asked for at once.
    void UpdateWindow();

    // ---- Keyboard and mouse

    void SetFocus();
    static CWnd* GetFocus();
    // Mouse messages come here wherever the mouse is, until ReleaseCapture.
    void SetCapture();
    static CWnd* GetCapture();
    // Whether the last mouse event happened over this window and no other.
    bool IsUnderMouse() const;
    // Follows the held left button, telling onMove each client point, and takes the release for itself.
    // Returns where it was released; nothing when Escape or the right button cancelled the drag.
    std::optional<CPoint> TrackMouse(const std::function<void(CPoint)>& onMove);

    // ---- Messages

    // Receives the messages of a window that does not override WindowProc.
    void SetHandler(Handler handler);
    // Calls WindowProc now and returns its reply; 0 when there is no window.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message for PumpMessages. False when there is no window or 10,000 messages wait.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Whether the message being handled was posted rather than sent.
    static bool InPostedMessage();
    // Sends WM_TIMER with the id at every interval. Setting an id again restarts it.
    void SetTimer(UINT id, int milliseconds);
    // False when no such timer runs.
    bool KillTimer(UINT id);

protected:
    // Calls the handler. Without one, WM_PAINT goes to OnPaint and WM_CLOSE destroys the window.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // For windows that paint themselves; any other keeps the pixels it has.
    virtual void OnPaint(CDC&) {}

private:
    friend class WindowRef;
    friend class CClientDC;
    friend class MessageQueue;

    void SetStyle(DWORD bit, bool on);
    void InvalidateFamily();

    std::shared_ptr<CWnd*> self_;
    std::shared_ptr<const Handler> handler_;
    CWnd* parent_ = nullptr;
    std::vector<CWnd*> children_;
    WindowRef owner_;
    CRect rect_;
    DWORD style_ = 0;
    int id_ = 0;
    CString text_;
    std::shared_ptr<CBitmap> pixels_;
    bool destroying_ = false;
};

// Draws into a window's pixels; the screen catches up when it goes out of scope. Of a null or destroyed
// window it has no surface and draws nothing. Of a window that is not visible its clip box is empty.
class VELA_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

private:
    WindowRef window_;
    std::shared_ptr<CBitmap> pixels_;  // the window may die during a drag that holds this context
};

VELA_API void ReleaseCapture();
// Where the last mouse event happened, in screen coordinates.
VELA_API CPoint GetMessagePos();

// ---- Scroll bar and slider

// A horizontal control with a position that stays inside its range.
class VELA_API CRangeControl : public CWnd {
public:
    int GetRangeMin() const { return min_; }
    int GetRangeMax() const { return max_; }
    // The largest position; less than the maximum when there is a page.
    int GetLimit() const { return max_ - std::max(page_ - 1, 0); }
    int GetPos() const { return position_; }
    void SetPos(int position);
    // A maximum below the minimum becomes the minimum.
    void SetRange(int min, int max) { SetRangeAndPage(min, max, page_); }
    // What a person does: moves the control and sends WM_HSCROLL to its owner.
    void DragTo(int position);

protected:
    CRangeControl() = default;
    void SetRangeAndPage(int min, int max, int page);
    int GetPage() const { return page_; }

private:
    int min_ = 0;
    int max_ = 100;
    int page_ = 0;
    int position_ = 0;
};

class VELA_API CScrollBar : public CRangeControl {
public:
    int GetScrollPos() const { return GetPos(); }
    void SetScrollPos(int position) { SetPos(position); }
    void SetScrollRange(int min, int max) { SetRange(min, max); }
    // The page is the number of positions in view, at most the whole range.
    using CRangeControl::GetPage;
    using CRangeControl::SetRangeAndPage;
};

class VELA_API CSliderCtrl : public CRangeControl {
public:
    // Positions from one tick mark to the next; 0 for none.
    void SetTicFreq(int frequency);
    int GetTicFreq() const { return ticFrequency_; }

private:
    int ticFrequency_ = 0;
};

// ---- Cursors

constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_NO = 32648;

struct VELA_API CursorImage {
    CSize size;
    CPoint hotSpot;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row

    // One line of text a row: '#' is black, 'o' white and anything else clear. The hot spot is marked
    // '@' where it is black and '+' where it is clear.
    static CursorImage FromArt(std::string_view art);
};

// Gives an id of the caller's choice its picture.
VELA_API void RegisterCursor(int id, CursorImage image);
// Null for the system's cursors and for unknown ids.
VELA_API const CursorImage* FindCursor(int id);
// An IDC_ constant or a registered id; any other shows the arrow.
VELA_API void SetCursor(int id);
VELA_API int GetCursor();

// ---- Asking and telling a person

// The language of the standard buttons and of a form's refusals. It follows the library's language switch.
enum class InterfaceLanguage { Korean, English };
VELA_API void SetInterfaceLanguage(InterfaceLanguage language);

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;

// Modal; returns the button chosen. The owner may be null.
VELA_API int MessageBox(CWnd* owner, const char* text, const char* caption, UINT style = MB_OK);
// A warning under the application's own name.
VELA_API int AfxMessageBox(const char* text, UINT style = MB_OK);

struct FileRequest {
    CWnd* owner = nullptr;
    bool save = false;    // to write; the person is asked before an existing file is chosen
    CString filterName;   // "Sounds (*.wav)"; empty for all files
    CString pattern;      // "*.wav"
    std::string initial;  // the file or folder to start at
};

// Modal; nothing when it was cancelled.
VELA_API std::optional<std::string> ChooseFile(const FileRequest& request);

// Starts a sound file in place of the one playing and returns at once. A missing file or device is silence.
VELA_API void PlaySound(const char* path);

}  // namespace vela
