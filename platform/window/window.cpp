/*
 * Implements windows as a tree of raw parent and child pointers, with a shared cell in self_
 * through which a WindowRef learns that its window is gone. Create fills the cell and
 * DestroyWindow clears it; the object itself may outlive both and be created again. Changes are
 * told to the current desktop, while messages, timers and paints go through the MessageQueue.
 * Handlers may destroy the window they run for, so code that goes on after calling one must check
 * a WindowRef first.
 */
#include <veladraw/platform/desktop.h>
#include <veladraw/platform/window.h>

#include <algorithm>
#include <utility>

#include "platform/window/message_queue.h"

namespace vela {
namespace {

// A dying window clears these.
CWnd* focusWindow = nullptr;
CWnd* captureWindow = nullptr;

void Tell(CWnd& window, WindowChange change) {
    if (window.IsWindow())
        Desktop::Current().WindowChanged(window, change);
}

}  // namespace

// Shares the cell the window has now. A reference taken before Create is empty and stays so.
WindowRef::WindowRef(const CWnd* window) : target_(window ? window->self_ : nullptr) {}

// ---- Life

CWnd::CWnd() : pixels_(std::make_shared<CBitmap>()) {}

CWnd::~CWnd() {
    // What would handle WM_DESTROY is already gone.
    destroying_ = true;
    DestroyWindow();
}

bool CWnd::Create(CWnd* parent, const CRect& rect, DWORD style, int id) {
    // A parent not yet created counts as none, which a child window cannot do without. A second
    // Create fails until the window is destroyed.
    if (parent && !parent->IsWindow())
        parent = nullptr;
    if (IsWindow() || ((style & WS_CHILD) && !parent))
        return false;
    // Comes before Invalidate and Tell, which do nothing for an object that is not a window.
    self_ = std::make_shared<CWnd*>(this);
    parent_ = parent;
    rect_ = rect.Normalized();
    style_ = style;
    id_ = id;
    if (parent)
        parent->children_.push_back(this);
    Invalidate();
    Tell(*this, WindowChange::State);
    return true;
}

void CWnd::DestroyWindow() {
    // Any handler on the way may destroy or delete this window.
    const WindowRef alive(this);
    // The flag keeps WM_DESTROY to one: if its handler calls DestroyWindow again, that inner call
    // does the whole teardown and `alive` turns empty for this one.
    if (alive && !std::exchange(destroying_, true))
        SendMessage(WM_DESTROY);
    // Each child takes itself off the list as it goes, so the loop asks for the last one afresh
    // and copes with handlers that remove others.
    while (alive && !children_.empty())
        children_.back()->DestroyWindow();
    if (!alive)
        return;

    if (captureWindow == this)
        ReleaseCapture();
    if (focusWindow == this)
        focusWindow = nullptr;
    // The desktop hears of it while this still counts as a window. Forget follows, so that
    // anything queued in response is dropped as well.
    Tell(*this, WindowChange::Destroyed);
    MessageQueue::Instance().Forget(*this);
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->children_, this);
    *std::exchange(self_, nullptr) = nullptr;
    // Lets the object be created again and get WM_DESTROY the next time too.
    destroying_ = false;
}

// ---- Family

CWnd* CWnd::GetOwner() const {
    // An owner that has died reads as empty, and the parent takes its place.
    return owner_ ? owner_.Get() : parent_;
}

CWnd* CWnd::GetDlgItem(int id) const {
    // Looks at direct children only; of several with the same id the one created first wins.
    const auto found = std::ranges::find(children_, id, &CWnd::id_);
    return found == children_.end() ? nullptr : *found;
}

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

// ---- Place and state

void CWnd::MoveWindow(const CRect& rect) {
    const CRect before = std::exchange(rect_, rect.Normalized());
    if (rect_ == before)
        return;
    Tell(*this, WindowChange::State);
    // A mere move keeps the pixels. WM_SIZE goes last, since its handler may delete this window.
    if (rect_.Size() != before.Size()) {
        Invalidate();
        SendMessage(WM_SIZE, 0, MAKELPARAM(rect_.Width(), rect_.Height()));
    }
}

CPoint CWnd::ClientToScreen(CPoint point) const {
    // The desktop may know the place itself. Otherwise offsets add up through the parents: (5, 5)
    // in a child at (10, 20) of a frame at (100, 100) becomes (15, 25), then (115, 125).
    if (const auto origin = Desktop::Current().ScreenOrigin(*this))
        return point + *origin;
    point = point + rect_.TopLeft();
    return (style_ & WS_CHILD) && parent_ ? parent_->ClientToScreen(point) : point;
}

void CWnd::SetStyle(DWORD bit, bool on) {
    const DWORD before = std::exchange(style_, on ? style_ | bit : style_ & ~bit);
    if (style_ != before)
        Tell(*this, WindowChange::State);
}

void CWnd::ShowWindow(int command) {
    const bool show = command != SW_HIDE;
    // Paints that came up while hidden were dropped, for the children too, so the whole family is
    // queued again. Nothing is painted until a later pump or UpdateWindow, when the style is set.
    if (show && !(style_ & WS_VISIBLE))
        InvalidateFamily();
    if (!show && captureWindow == this)
        ReleaseCapture();
    SetStyle(WS_VISIBLE, show);
}

bool CWnd::IsWindowVisible() const {
    // A child shows only if its whole chain of parents does. A window without WS_CHILD does not
    // depend on its parent.
    return IsWindow() && (style_ & WS_VISIBLE) && (!(style_ & WS_CHILD) || parent_->IsWindowVisible());
}

void CWnd::EnableWindow(bool enable) {
    SetStyle(WS_DISABLED, !enable);
}

void CWnd::SetWindowText(const char* text) {
    text_ = text;
    Tell(*this, WindowChange::State);
}

// ---- Pixels

CBitmap& CWnd::Pixels() {
    // Made when first needed: most frames are never drawn into.
    const CSize size(std::min(rect_.Width(), CBitmap::kMaxSide), std::min(rect_.Height(), CBitmap::kMaxSide));
    // A new size discards the old drawing for white. The bitmap is replaced in place, so holders
    // of the shared pointer see the new one.
    if (pixels_->Size() != size) {
        // The fresh bitmap knows nothing of this setting, so it is carried over.
        const bool tracksTexts = pixels_->TracksTexts();
        *pixels_ = CBitmap(size.cx, size.cy, kWhite);
        pixels_->TrackTexts(tracksTexts);
    }
    return *pixels_;
}

void CWnd::Invalidate() {
    if (IsWindow())
        MessageQueue::Instance().Invalidate(*this);
}

void CWnd::InvalidateFamily() {
    Invalidate();
    for (CWnd* child : children_)
        child->InvalidateFamily();
}

void CWnd::UpdateWindow() {
    // Paints now instead of at the next pump, and does nothing if no paint is waiting.
    MessageQueue::Instance().PaintIfInvalid(this);
}

CClientDC::CClientDC(CWnd* window) : window_(window) {
    if (!window_)
        return;
    // Pixels() comes first, as it may resize the bitmap. The shared pointer then keeps the bitmap
    // alive should the window die before this context.
    SelectObject(&window->Pixels());
    pixels_ = window->pixels_;
    if (!window->IsWindowVisible())
        Confine({});
}

CClientDC::~CClientDC() {
    // The window may have died during drawing, and a context that changed nothing is not worth
    // telling.
    if (window_ && !pixels_->Changed().IsRectEmpty())
        Tell(*window_.Get(), WindowChange::Pixels);
}

// ---- Keyboard and mouse

void CWnd::SetFocus() {
    if (!IsWindowEnabled())
        return;
    focusWindow = this;
    Tell(*this, WindowChange::Focus);
}

CWnd* CWnd::GetFocus() {
    return focusWindow;
}

void CWnd::SetCapture() {
    if (IsWindow())
        captureWindow = this;
}

CWnd* CWnd::GetCapture() {
    return captureWindow;
}

void ReleaseCapture() {
    // Frees the mouse whichever window holds it.
    captureWindow = nullptr;
}

CPoint GetMessagePos() {
    return Desktop::Current().MousePosition();
}

bool CWnd::IsUnderMouse() const {
    return IsWindowVisible() && Desktop::Current().IsUnderMouse(*this);
}

std::optional<CPoint> CWnd::TrackMouse(const std::function<void(CPoint)>& onMove) {
    if (!IsWindow())
        return std::nullopt;
    SetCapture();
    const auto released = Desktop::Current().TrackMouse(*this, onMove);
    // onMove may have deleted this window, so nothing from here on touches a member.
    ReleaseCapture();
    return released;
}

// ---- Messages

void CWnd::SetHandler(Handler handler) {
    // An empty handler brings back the built-in treatment in WindowProc.
    handler_ = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

// A handler takes over every message: with one set, WM_PAINT does not reach OnPaint and WM_CLOSE
// does not destroy the window unless the handler sees to it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The copy keeps a handler alive that replaces itself or deletes this window.
    if (const auto handler = handler_)
        return (*handler)(message, wParam, lParam);
    if (message == WM_PAINT) {
        // Painting runs from the host's loop, which must never see an exception: a window that runs out of
        // memory while it paints shows its old pixels until the next paint.
        try {
            // Its destructor tells the desktop of the changed pixels once OnPaint is done.
            CClientDC dc(this);
            OnPaint(dc);
        } catch (...) {
            return 0;
        }
    } else if (message == WM_CLOSE) {
        DestroyWindow();
    }
    return 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs the handler before returning, so this window may be gone afterwards. Without a created
    // window the answer is 0.
    return IsWindow() ? MessageQueue::Instance().Send({this, message, wParam, lParam}) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // False means the message will not arrive: there is no window, or the queue is full.
    return IsWindow() && MessageQueue::Instance().Post({this, message, wParam, lParam});
}

bool CWnd::InPostedMessage() {
    return MessageQueue::Instance().InPostedMessage();
}

void CWnd::SetTimer(UINT id, int milliseconds) {
    if (IsWindow())
        MessageQueue::Instance().SetTimer(*this, id, Desktop::Milliseconds(milliseconds));
}

bool CWnd::KillTimer(UINT id) {
    // Needs no check for a window, since the queue only compares the pointer and destruction has
    // removed its timers.
    return MessageQueue::Instance().KillTimer(*this, id);
}

}  // namespace vela
