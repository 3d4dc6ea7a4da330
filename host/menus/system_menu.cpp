/*
 * Builds the Systems menu, which supplies sample accounts, applies a trading system, selects what
 * happens on a signal and switches the equity curve. The panel holds all the state; the menu reads
 * it for its ticks and writes it back when an item is chosen.
 */
#include <veladraw/velacalc/simulation.h>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

void UseSampleAccounts(SPanel& panel) {
    CStringArray numbers;
    CStringArray names;
    // Numbers and names are paired by position: "12345678901" goes with "Sample 1" and
    // "12345678902" with "Sample 2".
    for (int n = 1; n <= 2; ++n) {
        numbers.Add(Formatted("1234567890%d", n));
        names.Add(Formatted("%s %d", LangText{"예제", "Sample"}.c_str(), n));
    }
    panel.SetAccountList(numbers, names);
}

}  // namespace

Menu SystemMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    // At most one of the three choices is ticked, as each compares the panel's present action with
    // its own code.
    const auto action = [&](const MenuText& text, SignalAction wanted) {
        const int code = static_cast<int>(wanted);
        return Choice(text, panel.GetSignalAction() == code, [&panel, code] { panel.SetSignalAction(code); });
    };
    // Read once while the menu is built; any nonzero result ticks the equity curve.
    const bool showsEquity = panel.GetFirstIndex(static_cast<int>(IndexKind::ProfitGraph), nullptr, nullptr);
    return {
        Command({"예제 계좌 사용", "Use sample accounts"}, [&] { UseSampleAccounts(panel); }),
        Command({"시스템 적용...", "Apply a system..."},
                [&] { panel.ShowFrmChartChange(static_cast<int>(IndexKind::System)); }),
        Separator(),
        action({"시험 적용", "Test only"}, SignalAction::Test),
        action({"주문창 연동", "Open the order window"}, SignalAction::OrderWindow),
        action({"자동 주문", "Order automatically"}, SignalAction::AutoOrder),
        Command({"매수 신호 보내기", "Send a buy signal"},
                [&] { panel.SetPacket(static_cast<int>(SignalKind::Buy), "By hand"); }),
        Separator(),
        Switch({"수익 곡선", "Equity curve"}, showsEquity, [&](int on) { panel.SetEquityCurve(on); }),
        Command({"수익 곡선 다시 계산", "Update the equity curve"}, [&] { panel.CalcEquityCurve(); }),
    };
}

}  // namespace vela::host
