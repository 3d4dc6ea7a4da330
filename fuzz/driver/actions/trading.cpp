// Systems, accounts, orders and alarms.
#include <veladraw/velacalc/simulation.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

const char* Accounts(Rig& rig) {
    return rig.dice.OneIn(3) ? Text(rig) : "111\tFirst\n222\tSecond\n";
}

const char* SystemName(Rig& rig) {
    return rig.dice.OneIn(5) ? IndexName(rig) : "MA Cross";
}

void ReadSystemInfo(SPanel& panel) {
    CString info;
    panel.GetSystemInfo(info);
    panel.GetSignalAction();
}

void PrepareOptimisation(SPanel& panel, int logic) {
    SSimulationMain main;
    if (logic)
        panel.ShowFrmOptimizeLogic(main);
    else
        panel.ShowFrmOptimizeTime(main);
}

constexpr void (SPanel::*kAddAccounts)(CString, CString) = &SPanel::SetAccountList;
constexpr void (SPanel::*kSendSignal)(int, const char*) = &SPanel::SetPacket;

}  // namespace

Actions TradingActions() {
    return {
        Call("AddSystem", &SPanel::AddSystem, SystemName, AreaNo, Kind, SymbolID).Often(3),
        Call("AddSearch", &SPanel::AddSearch, IndexName, AreaNo, Kind, SymbolID),
        Call("CalcSimulationReal", &SPanel::CalcSimulationReal),
        Call("SetPacket", kSendSignal, Below<4>, Text),
        Call("GetSystemInfo", ReadSystemInfo),
        Call("SetSignalAction", &SPanel::SetSignalAction, Below<4>).Often(2),
        Call("SetUseSystemTrading", &SPanel::SetUseSystemTrading, MostlyOn),
        Call("GetSystemTradingModeOnLoad", &SPanel::GetSystemTradingModeOnLoad, Text, Text),
        Call("SetCommissionNSlip", &SPanel::SetCommissionNSlip, Step, Flag, Step, Flag),
        Call("GetCommission", &SPanel::GetCommission, Price),
        Call("SetBigPointValue", &SPanel::SetBigPointValue, Step),
        Call("CalcEquityCurve", &SPanel::CalcEquityCurve),
        Call("prepare an optimisation", PrepareOptimisation, Flag),
        Call("WriteSystemResults", &SPanel::WriteSystemResults).Seldom(),
        Call("CalcStat", &SPanel::CalcStat).Seldom(),

        Call("SetAccountList", kAddAccounts, Accounts, Text),
        Call("SetAccountListFromFile", &SPanel::SetAccountListFromFile, FileName).Seldom(),
        Call("ShowFrmSelAccListDlg", &SPanel::ShowFrmSelAccListDlg).Seldom(),
    };
}

}  // namespace vela::driver
