#pragma once

#include <veladraw/platform/desktop.h>
#include <veladraw/platform/window.h>

#include <deque>
#include <vector>

namespace vela {

// What waits for the next pump: posted messages, timers and paints.
class MessageQueue {
public:
    struct Message {
        CWnd* window;
        UINT id;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    static MessageQueue& Instance();

    LRESULT Send(const Message& message) { return Deliver(message, false); }
    bool Post(const Message& message);
    bool InPostedMessage() const { return inPosted_; }

    void SetTimer(CWnd& window, UINT id, Desktop::Milliseconds interval);
    bool KillTimer(const CWnd& window, UINT id);

    void Invalidate(CWnd& window);
    void PaintIfInvalid(CWnd* window);

    // Every window calls this as it dies, so no pointer in here dangles.
    void Forget(const CWnd& window);
    void Pump();

private:
    struct Timer {
        CWnd* window;
        UINT id;
        Desktop::Milliseconds interval;
        Desktop::Milliseconds due;
    };

    LRESULT Deliver(const Message& message, bool posted);
    void FireDueTimers();
    void RequestNextPump() const;

    std::deque<Message> posted_;
    std::vector<Timer> timers_;
    std::vector<CWnd*> invalid_;
    bool inPosted_ = false;
};

}  // namespace vela
