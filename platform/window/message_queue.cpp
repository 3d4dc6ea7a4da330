/*
 * Holds what windows wait for and hands it out when the host pumps: posted messages first, then
 * due timers, then paints. Sent messages skip the queue and reach WindowProc at once. There is no
 * loop here; when work is added or left over, the desktop is asked for another pump. Window
 * pointers are raw, which holds because a dying window calls Forget.
 */
#include "platform/window/message_queue.h"

#include <algorithm>
#include <utility>

namespace vela {
namespace {

using Milliseconds = Desktop::Milliseconds;

// A host that never pumps must not fill the memory.
constexpr std::size_t kMaxPosted = 10000;

}  // namespace

MessageQueue& MessageQueue::Instance() {
    // Never destroyed: a window with static lifetime may die later than it would.
    static auto* const queue = new MessageQueue;
    return *queue;
}

LRESULT MessageQueue::Deliver(const Message& message, bool posted) {
    // Puts the flag back even if the handler throws. A message sent from inside a posted one reads
    // false while it runs, and the outer handler then sees true again.
    struct Scope {
        bool& flag;
        bool before;
        ~Scope() { flag = before; }
    } const scope{inPosted_, std::exchange(inPosted_, posted)};
    return message.window->WindowProc(message.id, message.wParam, message.lParam);
}

bool MessageQueue::Post(const Message& message) {
    if (posted_.size() >= kMaxPosted)
        return false;
    posted_.push_back(message);
    RequestNextPump();
    return true;
}

void MessageQueue::SetTimer(CWnd& window, UINT id, Milliseconds interval) {
    KillTimer(window, id);
    // With an interval of 0 a timer would be due again at once and FireDueTimers would never
    // return.
    interval = std::max(interval, Milliseconds(1));
    timers_.push_back({&window, id, interval, Desktop::Current().Now() + interval});
    RequestNextPump();
}

bool MessageQueue::KillTimer(const CWnd& window, UINT id) {
    return std::erase_if(timers_, [&](const Timer& timer) { return timer.window == &window && timer.id == id; }) > 0;
}

void MessageQueue::Invalidate(CWnd& window) {
    // A window is listed once however often it is invalidated, so many changes end in one paint.
    if (std::ranges::find(invalid_, &window) == invalid_.end())
        invalid_.push_back(&window);
    RequestNextPump();
}

void MessageQueue::PaintIfInvalid(CWnd* window) {
    // A hidden window is invalidated again when it is shown.
    if (std::erase(invalid_, window) > 0 && window->IsWindowVisible())
        Send({window, WM_PAINT});
}

void MessageQueue::Forget(const CWnd& window) {
    std::erase_if(posted_, [&](const Message& message) { return message.window == &window; });
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == &window; });
    std::erase(invalid_, &window);
}

void MessageQueue::Pump() {
    // Any handler may open a dialog, whose event loop pumps again and must be woken for what is left.
    for (auto count = posted_.size(); count > 0 && !posted_.empty(); --count) {
        // Copied and removed before delivery, since the handler may post, pump or destroy windows.
        // The count was fixed at the start, so a handler that posts to itself cannot hold up this
        // loop for ever.
        const Message message = posted_.front();
        posted_.pop_front();
        RequestNextPump();
        Deliver(message, true);
    }
    FireDueTimers();
    // Walks a copy, as painting may change the list. A window that died meanwhile is no longer in
    // invalid_, so PaintIfInvalid does not touch its pointer.
    for (CWnd* window : std::vector(invalid_))
        PaintIfInvalid(window);
    RequestNextPump();
}

void MessageQueue::FireDueTimers() {
    // Read once, so a timer fires at most once in a pass. Missed rounds are not made up: a 30 ms
    // timer due at 30 but pumped at 100 fires once and is next due at 130.
    const Milliseconds now = Desktop::Current().Now();
    for (;;) {
        const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
        if (next == timers_.end() || next->due > now)
            return;
        next->due = now + next->interval;
        // Rescheduled and copied first: the handler may kill or set timers, which leaves `next`
        // invalid. The search therefore starts afresh each round.
        const Message message{next->window, WM_TIMER, next->id};
        RequestNextPump();
        Deliver(message, true);
    }
}

void MessageQueue::RequestNextPump() const {
    Desktop& desktop = Desktop::Current();
    if (!posted_.empty() || !invalid_.empty()) {
        desktop.RequestPump(Milliseconds(0));
    } else if (!timers_.empty()) {
        const Milliseconds due = std::ranges::min_element(timers_, {}, &Timer::due)->due;
        // An overdue timer would give a negative delay; it asks for a pump at once instead.
        desktop.RequestPump(std::max(due - desktop.Now(), Milliseconds(0)));
    }
}

void PumpMessages() {
    MessageQueue::Instance().Pump();
}

}  // namespace vela
