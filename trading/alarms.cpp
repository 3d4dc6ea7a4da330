// Alarms on a symbol's support and resistance lines.
#include <veladraw/panel.h>
#include <veladraw/velalib/resource_scope.h>
#include <veladraw/velascr/alarm_window.h>

#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

// A negative ID means the symbol selected now, while an ID that the list does not know gives null,
// so callers test the result.
SPriceData* SymbolOf(const SPanel& panel, int symbolID) {
    if (symbolID < 0)
        return panel.priceDataList.GetCurSlectedData();
    const int n = panel.priceDataList.GetSymbolNoFromID(symbolID);
    return n >= 0 ? &panel.priceDataList[n] : nullptr;
}

// Null both for an unknown symbol and for one that has no lines yet. The pointer is borrowed from
// the symbol's data.
SSRLines* LinesOf(const SPanel& panel, int symbolID) {
    SPriceData* data = SymbolOf(panel, symbolID);
    return data && data->srLines ? &*data->srLines : nullptr;
}

}  // namespace

void SPanel::SetSRLineValue(int symbolID, int line, double value) {
    if (SPriceData* data = SymbolOf(*this, symbolID))
        data->SetSRLineValue(line, value);
}

void SPanel::SetAlarmClose(int symbolID, double close) {
    if (SSRLines* lines = LinesOf(*this, symbolID))
        lines->SetClose(close);
}

void SPanel::CalcAlarmLine(int symbolID) try {
    if (SSRLines* lines = LinesOf(*this, symbolID))
        lines->CalcAlarmLine();
} catch (...) {
    Refused(*this);
}

void SPanel::CalcAlarmAlert(int symbolID) try {
    SSRLines* lines = LinesOf(*this, symbolID);
    if (!lines || !lines->useAlarm)
        return;
    lines->Calc();
    CreateDestroyAlarmMsg(1);

    // One pass can fire several alerts, and the window is enabled and shown once, after the last
    // of them.
    bool fired = false;
    for (int alert = 0; alert < kSRAlertCount; ++alert) {
        if (const SString text = lines->GetAlertMessage(alert); !text.IsEmpty()) {
            // SymbolOf cannot give null here, since the lines were found through the same ID.
            alarmMsgWnd->AddAlarmMsg(SymbolOf(*this, symbolID)->symbolName, text);
            fired = true;
        }
    }
    if (fired) {
        alarmMsgWnd->EnableWindow(true);
        ShowAlarmMsg(1);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::CreateDestroyAlarmMsg(int create) try {
    if (!create) {
        if (alarmMsgWnd)
            alarmMsgWnd->DestroyWindow();
        // This drops the object and its alerts, whereas a window that is merely closed or hidden
        // keeps them.
        alarmMsgWnd.reset();
        return;
    }
    // The scope lasts to the end of the function, so it covers both the constructor and Create.
    const SET_RESOURCE_HANDLE resources(kDialogModule);
    if (!alarmMsgWnd)
        alarmMsgWnd = std::make_unique<CFrmAlarmMsg>(nullptr);
    // A window that was closed comes back with the alerts that it had.
    if (!alarmMsgWnd->IsWindow())
        alarmMsgWnd->Create(wnd);
} catch (...) {
    Refused(*this);
}

void SPanel::ShowAlarmMsg(int show) try {
    if (show) {
        CreateDestroyAlarmMsg(1);
        // Null when memory ran out before it was made.
        if (!alarmMsgWnd)
            return;
        alarmMsgWnd->ShowWindow(SW_SHOW);
        alarmMsgWnd->EndSetting();
    } else if (alarmMsgWnd) {
        // Hiding leaves the window and its alerts in place, and a window that was never made is
        // not made just to be hidden.
        alarmMsgWnd->ShowWindow(SW_HIDE);
    }
} catch (...) {
    Refused(*this);
}

}  // namespace vela
