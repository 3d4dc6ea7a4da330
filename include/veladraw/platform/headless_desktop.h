#pragma once

#include <veladraw/platform/desktop.h>
#include <veladraw/platform/form_user.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vela {

// A desktop without a screen. It records what was asked and answers from a script; each scripted answer
// is used once, in order, and what has none is cancelled. Its clock stands still until it is advanced.
class VELA_API HeadlessDesktop : public Desktop {
public:
    using FormScript = std::function<void(FormUser&)>;

    struct FormRun {
        CString title;
        bool confirmed = false;
        CString problem;  // why it refused OK, if it did
    };

    // Oldest first; forms enter as they close.
    struct Records {
        std::vector<MessageRequest> messageBoxes;
        std::vector<FileRequest> fileRequests;
        std::vector<FormRun> forms;
        std::vector<std::string> sounds;
        int drags = 0;
    };

    // Of a list that outgrows the limit the older half is forgotten, so that a long run does not fill the memory.
    static constexpr std::size_t kMaxRecords = 20000;
    template <class Entry>
    static void Record(std::vector<Entry>& list, Entry entry) {
        if (list.size() >= kMaxRecords)
            list.erase(list.begin(), list.begin() + kMaxRecords / 2);
        list.push_back(std::move(entry));
    }

    HeadlessDesktop() = default;

    // ---- The script

    // Fills the next modal form. If the form is still open afterwards OK is pressed, and if it refuses, Cancel.
    void ScriptForm(FormScript fill = nullptr) { formScripts_.push_back(std::move(fill)); }
    void ScriptButton(int button) { buttons_.push_back(button); }
    void ScriptFile(std::string path) { files_.push_back(std::move(path)); }
    // The next TrackMouse passes through these client points and is released at the last.
    void ScriptDrag(std::vector<CPoint> path) { drags_.push_back(std::move(path)); }

    // ---- The surroundings

    // In screen coordinates; (0, 0) at first.
    void MoveMouse(CPoint point) { mouse_ = point; }
    // Lets time pass, pumping messages whenever a timer falls due.
    void Advance(int milliseconds);

    const Records& Asked() const { return records_; }
    void ForgetAsked() { records_ = {}; }
    // The modeless dialogs on show, oldest first; work one with FormUser(dialog->GetForm()).
    std::vector<CDialog*> OpenDialogs() const;

    // ---- Desktop

    void WindowChanged(CWnd& window, WindowChange change) override;
    std::optional<CPoint> ScreenOrigin(const CWnd&) const override { return std::nullopt; }
    Milliseconds Now() const override { return now_; }
    void RequestPump(Milliseconds delay) override;
    CPoint MousePosition() const override { return mouse_; }
    bool IsUnderMouse(const CWnd& window) const override;
    void ShowCursor(int id) override { cursor_ = id; }
    int ShownCursor() const override { return cursor_; }
    std::optional<CPoint> TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) override;
    int ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> ChooseFile(const FileRequest& request) override;
    void RunForm(Form& form, CWnd* owner) override;
    void PlaySound(const std::string& path) override;

private:
    std::deque<FormScript> formScripts_;
    std::deque<int> buttons_;
    std::deque<std::string> files_;
    std::deque<std::vector<CPoint>> drags_;
    Records records_;
    std::vector<WindowRef> dialogs_;
    CPoint mouse_;
    int cursor_ = IDC_ARROW;
    Milliseconds now_{};
    std::optional<Milliseconds> nextPump_;
};

}  // namespace vela
