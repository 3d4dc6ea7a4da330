/*
 * Feeds closes one at a time against a line at 100 and checks that an alert comes only when the
 * price has passed to the other side.
 */
#include <veladraw/platform/text.h>
#include <veladraw/velascr/alarm_window.h>

#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using AlarmLines = PanelTest;

TEST_F(AlarmLines, ACloseThatTouchesALineDoesNotCrossIt) {
    ShowBars();
    panel.SetSRLineValue(-1, static_cast<int>(SRLine::User1), 100.0);
    Prices().srLines->useAlarm = 1;
    (*Prices().srLines)[SRLine::User1].alarm = 1;

    std::vector<std::string> alerts;  // "close: text"
    // Closes up to 100 stay on the lower side until 101 crosses; the next 100 only touches, and 99
    // crosses back.
    for (const double close : {99.0, 100.0, 99.5, 100.0, 99.5, 100.0, 101.0, 100.0, 99.0}) {
        panel.SetAlarmClose(-1, close);
        panel.CalcAlarmAlert(-1);
        const auto& shown = panel.alarmMsgWnd->Alerts();
        // The window keeps its earlier alerts, so only those behind the ones already collected
        // belong to this close.
        for (auto alert = shown.begin() + static_cast<std::ptrdiff_t>(alerts.size()); alert != shown.end(); ++alert)
            alerts.push_back(std::to_string(static_cast<int>(close)) + ": " + ToUtf8((*alert)[1]));
    }
    EXPECT_THAT(alerts, testing::ElementsAre("101: User specified value 1 100 crossed upward",
                                             "99: User specified value 1 100 crossed downward"));
}

}  // namespace
}  // namespace vela::test
