/*
 * Plays the part of a desktop and its user without a screen. Drags, buttons, files and form input
 * come from scripts queued beforehand, one entry for each request, and the requests are recorded.
 * Time is a counter that Advance moves from one requested pump to the next.
 */
#include <veladraw/platform/headless_desktop.h>

#include <algorithm>
#include <utility>

namespace vela {
namespace {

// An empty script gives nullopt, which callers turn into no movement, a dismissal or no file.
template <class Answer>
std::optional<Answer> TakeNext(std::deque<Answer>& script) {
    if (script.empty())
        return std::nullopt;
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
}

bool TakesMouseAt(const CWnd& window, CPoint point) {
    return window.IsWindowVisible() && window.IsWindowEnabled() && window.GetWindowRect().PtInRect(point);
}

}  // namespace

// Pumps at the start, at the times asked for and at the end. With a 30 ms timer just set,
// Advance(100) pumps at 0, 30, 60, 90 and 100; Advance(0) pumps once.
void HeadlessDesktop::Advance(int milliseconds) {
    const Milliseconds end = now_ + Milliseconds(milliseconds);
    for (;;) {
        nextPump_.reset();
        PumpMessages();
        if (now_ >= end)
            return;
        // Time moves on even for a handler that posts to itself for ever.
        now_ = std::clamp(nextPump_.value_or(end), now_ + Milliseconds(1), end);
    }
}

void HeadlessDesktop::RequestPump(Milliseconds delay) {
    // The latest request replaces the one before, which works because the message queue works out
    // the delay anew from all that waits.
    nextPump_ = now_ + delay;
}

std::vector<CDialog*> HeadlessDesktop::OpenDialogs() const {
    std::vector<CDialog*> open;
    // WindowChanged lets in CDialog windows alone, which the cast below relies on.
    for (const WindowRef& dialog : dialogs_)
        if (dialog && dialog->IsWindowVisible())
            open.push_back(static_cast<CDialog*>(dialog.Get()));
    return open;
}

void HeadlessDesktop::WindowChanged(CWnd& window, WindowChange change) {
    if (change != WindowChange::State || !dynamic_cast<CDialog*>(&window))
        return;
    // A window destroyed and created again has a new identity, so its old entry is dropped here
    // and it joins at the end.
    std::erase_if(dialogs_, [](const WindowRef& dialog) { return !dialog; });
    if (std::ranges::find(dialogs_, &window, &WindowRef::Get) == dialogs_.end())
        dialogs_.emplace_back(&window);
}

// Frames do not hide each other, so that any number of hosts can sit at the origin.
bool HeadlessDesktop::IsUnderMouse(const CWnd& window) const {
    // A visible, enabled child at the point takes the mouse from its parent; a hidden or disabled
    // one lets it through.
    return TakesMouseAt(window, mouse_) &&
           std::ranges::none_of(window.Children(), [&](const CWnd* child) { return TakesMouseAt(*child, mouse_); });
}

std::optional<CPoint> HeadlessDesktop::TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) {
    ++records_.drags;
    // onMove may destroy the window, after which `window` must not be touched. The drag then ends
    // without a point of release.
    const WindowRef alive(&window);
    std::optional<CPoint> last;
    for (const CPoint point : TakeNext(drags_).value_or(std::vector<CPoint>())) {
        mouse_ = window.ClientToScreen(point);
        last = point;
        onMove(point);
        if (!alive)
            return std::nullopt;
    }
    return last;
}

int HeadlessDesktop::ShowMessage(const MessageRequest& request) {
    Record(records_.messageBoxes, request);
    return TakeNext(buttons_).value_or(request.Dismissal());
}

std::optional<std::string> HeadlessDesktop::ChooseFile(const FileRequest& request) {
    Record(records_.fileRequests, request);
    return TakeNext(files_);
}

void HeadlessDesktop::RunForm(Form& form, CWnd*) {
    FormRun run{.title = form.Title()};
    // Without a script the form is just cancelled. A script that holds no function still confirms
    // the form, with its values as they were.
    if (const auto script = TakeNext(formScripts_)) {
        FormUser user(form);
        if (*script)
            (*script)(user);
        if (!form.IsCloseOnly())
            form.Confirm();
        // Read before Cancel() below, so the record shows what the confirmation left.
        run.problem = form.Problem();
    }
    form.Cancel();
    run.confirmed = form.GetOutcome() == Form::Outcome::Confirmed;
    Record(records_.forms, std::move(run));
}

void HeadlessDesktop::PlaySound(const std::string& path) {
    Record(records_.sounds, path);
}

}  // namespace vela
