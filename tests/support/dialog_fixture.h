// A panel with bars whose dialogs are worked by scripts.
#pragma once

#include <utility>

#include "tests/support/panel_fixture.h"

namespace vela::test {

class DialogTest : public PanelTest {
public:
    DialogTest() { ShowBars(); }

    // For the next dialog: `fill` works it, and then OK or Cancel is pressed.
    void Confirm(HeadlessDesktop::FormScript fill = nullptr) { host.GetDesktop().ScriptForm(std::move(fill)); }
    void Cancel(HeadlessDesktop::FormScript fill) {
        Confirm([fill = std::move(fill)](FormUser& user) {
            fill(user);
            user.Cancel();
        });
    }

    // Those that have closed, oldest first.
    const std::vector<HeadlessDesktop::FormRun>& Forms() { return host.GetDesktop().Asked().forms; }
    // Why the last one refused OK.
    std::string Refusal() { return Forms().empty() ? "" : Forms().back().problem.Std(); }
};

}  // namespace vela::test
