/*
 * Gives a panel three nested windows to live in and keeps a record of the messages that reach
 * them. The handler of each window leads to Receive, which adds the text a message points to,
 * records it and returns what the responder set for its id answers. Reading or clearing the record
 * first pumps posted messages, so these are in it too. A host with a formula folder also switches
 * the shared index folder while it lives.
 */
#include <veladraw/headless.h>
#include <veladraw/messages.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/paths.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace vela {
namespace {

// The formula folder before the first host, then that of each living host. They may die in any order.
std::vector<CString>& FormulaFolders() {
    // Never destroyed, so a host that dies during program exit can still use it.
    static auto* const folders = new std::vector<CString>;
    return *folders;
}

void UseFormulaFolder(const CString& folder) {
    auto& folders = FormulaFolders();
    // At most the starting folder is left, so no host is registered; the folder now in force
    // becomes the new starting point.
    if (folders.size() <= 1)
        folders = {getIndexDir()};
    folders.push_back(folder);
    SetIndexDir(folder);
}

void LeaveFormulaFolder(const CString& folder) {
    auto& folders = FormulaFolders();
    std::erase(folders, folder);
    // With start A and hosts B, then C, the death of B leaves C in force; when C dies too, the
    // last entry is A.
    if (getIndexDir() == folder)
        SetIndexDir(folders.back());
}

// Copies the text as the message arrives, since the address in it may be invalid by the time the
// record is read.
std::string TextOf(const HostMessage& message) {
    const auto at = [](auto address) { return CString(reinterpret_cast<const char*>(address)).Std(); };
    switch (message.id) {
        case WM_CHART_TOOLTIP:
        case WM_CHART_TOOL_SIGNAL: return at(message.wParam);
        case WM_CHART_ADD_INDEX_QUERY:
        case WM_CHART_USERINDEX_REMOVED: return at(message.lParam);
        case WM_CHART_ORDER_DIALOG:
            return message.wParam ? reinterpret_cast<const CString*>(message.wParam)->Std() : "";
        default: return {};
    }
}

}  // namespace

HeadlessHost::HeadlessHost(int width, int height) {
    if (!Folder().IsEmpty()) {
        UseFormulaFolder(Folder());
        InstallStockFormulas();
    }

    const CRect area(0, 0, std::max(width, 0), std::max(height, 0));
    frame_.Create(nullptr, area, WS_VISIBLE);
    parent_.Create(&frame_, area);
    window_.Create(&parent_, area);
    window_.Pixels().TrackTexts();
    Listen(frame_, HostWindow::Frame);
    Listen(parent_, HostWindow::Parent);
    Listen(window_, HostWindow::Panel);
    // A message without a responder is answered with 0; this one gets 1 until another reply is
    // set.
    Reply(WM_CHART_USERINDEX_ADDED, 1);
}

HeadlessHost::~HeadlessHost() {
    if (!Folder().IsEmpty())
        LeaveFormulaFolder(Folder());
}

void HeadlessHost::Resize(int width, int height) {
    for (CWnd* window : {&frame_, &parent_, &window_})
        window->MoveWindow({0, 0, std::max(width, 0), std::max(height, 0)});
}

void HeadlessHost::Listen(CWnd& window, HostWindow target) {
    // The handler holds this host's address, so the host must stay where it is while its windows
    // can receive messages.
    window.SetHandler([this, target](UINT id, WPARAM wParam, LPARAM lParam) {
        return Receive({target, id, wParam, lParam, CWnd::InPostedMessage()});
    });
}

LRESULT HeadlessHost::Receive(HostMessage message) {
    message.text = TextOf(message);
    // Painting stays out of the record, but a responder set for it is still called.
    if (message.id != WM_PAINT)
        HeadlessDesktop::Record(messages_, message);
    const auto found = responders_.find(message.id);
    // A copy, since a responder may replace itself.
    const Responder responder = found == responders_.end() ? nullptr : found->second;
    return responder ? responder(message) : 0;
}

// The reference is to the live record: later messages show up in it, and ClearMessages empties it.
const std::vector<HostMessage>& HeadlessHost::Messages() {
    PumpMessages();
    return messages_;
}

std::vector<HostMessage> HeadlessHost::Messages(UINT id) {
    std::vector<HostMessage> found;
    std::ranges::copy_if(Messages(), std::back_inserter(found), [id](const auto& message) { return message.id == id; });
    return found;
}

void HeadlessHost::ClearMessages() {
    // Without the pump, messages already posted would turn up in the record after it was cleared.
    PumpMessages();
    messages_.clear();
}

void HeadlessHost::Reply(UINT id, Responder responder) {
    responders_[id] = std::move(responder);
}

}  // namespace vela
