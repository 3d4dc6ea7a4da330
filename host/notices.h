// The panel's notices as lines of text.
#pragma once

#include <veladraw/platform/text.h>
#include <veladraw/platform/types.h>

#include <optional>

namespace vela::host {

// Call it while the message is being handled, since it may carry pointers. Nothing for a message that is no
// notice, and for the two that come with every move of the mouse.
std::optional<CString> DescribeNotice(UINT message, WPARAM wParam, LPARAM lParam);
// Of a signal tool's fired notice whose last field asks for the alarm window: the tool's name, the time and the
// price, as an alarm lists them. Nothing for any other message.
std::optional<CString> SignalAlarm(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vela::host
