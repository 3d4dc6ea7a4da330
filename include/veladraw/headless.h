// A host without a screen, for tests, batch jobs and pictures.
#pragma once

#include <veladraw/platform/files.h>
#include <veladraw/platform/headless_desktop.h>
#include <veladraw/platform/window.h>

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vela {

enum class HostWindow { Frame, Parent, Panel };

// A message as one of the host's windows received it.
struct HostMessage {
    HostWindow target = HostWindow::Panel;
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool posted = false;
    // A copy of the text, for the notices that always carry one. Pointers in wParam and lParam are dead by
    // the time the message is read here; to see behind them, use Reply with a function.
    std::string text;
};

// The three windows that a panel needs (frame, which is the chart parent > parent > panel window), on a
// headless desktop, with the stock formulas in a temporary folder. It must outlive its panel.
class VELA_API HeadlessHost {
public:
    using Responder = std::function<LRESULT(const HostMessage&)>;

    HeadlessHost(int width, int height);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    CWnd* Window() { return &window_; }
    CWnd* Parent() { return &parent_; }
    CWnd* Frame() { return &frame_; }
    // Scripts and records dialogs, message boxes, file choices, drags and sounds; moves the mouse and the clock.
    HeadlessDesktop& GetDesktop() { return desktop_; }
    // The formula folder. It ends in a separator, and is removed with the host.
    const CString& Folder() const { return folder_.Path(); }
    // Resizes the windows; the panel still has to be told.
    void Resize(int width, int height);

    // ---- Messages

    // Delivers what was posted, then lists all that the windows received but paints, oldest first.
    // Of a list that outgrows HeadlessDesktop::kMaxRecords, the older half is forgotten.
    const std::vector<HostMessage>& Messages();
    std::vector<HostMessage> Messages(UINT id);
    void ClearMessages();
    // The answer to every such message from now on. Unscripted, the host refuses nothing.
    void Reply(UINT id, std::integral auto reply) {
        Reply(id, [reply](const HostMessage&) { return static_cast<LRESULT>(reply); });
    }
    void Reply(UINT id, Responder responder);

    // ---- The picture in the panel window

    // CLR_INVALID outside the window.
    COLORREF Pixel(int x, int y) { return window_.Pixels().GetPixel(x, y); }
    // The texts that the picture shows now, in the order of drawing.
    const std::vector<DrawnText>& DrawnTexts() { return window_.Pixels().Texts(); }
    bool SavePng(const std::string& path) { return window_.Pixels().SavePng(path); }

private:
    void Listen(CWnd& window, HostWindow target);
    LRESULT Receive(HostMessage message);

    HeadlessDesktop desktop_;
    TemporaryFolder folder_;
    std::vector<HostMessage> messages_;
    std::map<UINT, Responder> responders_;
    CWnd frame_;
    CWnd parent_;
    CWnd window_;
};

}  // namespace vela
