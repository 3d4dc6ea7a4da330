// Systems, accounts, orders and alarms.
#include <veladraw/foundation/packet.h>
#include <veladraw/velacalc/simulation.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

const char* Accounts(Rig& rig) {
    // One account to a line, its number and name parted by a tab. One time in three any text takes
    // its place.
    return rig.dice.OneIn(3) ? Text(rig) : "111\tFirst\n222\tSecond\n";
}

const char* SystemName(Rig& rig) {
    // Four times in five the same system, so that the actions on signals, orders and statistics
    // often have one to work with.
    return rig.dice.OneIn(5) ? IndexName(rig) : "MA Cross";
}

// The text is read into a local and dropped; only the calls themselves matter.
void ReadSystemInfo(SPanel& panel) {
    CString info;
    panel.GetSystemInfo(info);
    panel.GetSignalAction();
}

// One flag chooses between two dialogs that take the same argument. The simulation object is new
// for each call and gone afterwards, so nothing carries over to the next.
void PrepareOptimisation(SPanel& panel, int logic) {
    SSimulationMain main;
    if (logic)
        panel.ShowFrmOptimizeLogic(main);
    else
        panel.ShowFrmOptimizeTime(main);
}

void PrepareVariableOptimisation(SPanel& panel) {
    SSimulationMain main;
    panel.ShowFrmOptimizeVariable(main);
}

// Numbers and names that need not pair up.
void ReplaceAccounts(Rig& rig, int numberCount, int nameCount) {
    CStringArray numbers;
    CStringArray names;
    // The two loops have separate counts, so there can be two numbers and no name. Numbers can
    // repeat or be empty.
    for (int n = 0; n < numberCount; ++n)
        numbers.Add(rig.dice.OneOf<const char*>({"111", "222", "", "333"}));
    for (int n = 0; n < nameCount; ++n)
        names.Add(Text(rig));
    // The array arguments select this overload; the table's SetAccountList entry uses the one for
    // two strings.
    rig.panel->SetAccountList(numbers, names);
}

// Gives the panel an empty list to fill, and drops the result.
void OfferAccounts(SPanel& panel, int marketType) {
    CUIntArray positions;
    panel.GetAccountIndexList(marketType, positions);
}

void FillPacket(SPanel& panel, const char* digit, const char* label, int signals) {
    CPacket packet;
    // Signals count from 1, and all go into the same packet, so later ones meet what earlier ones
    // wrote. A count of zero makes no call.
    for (int n = 1; n <= signals; ++n)
        panel.SetPacket(&packet, digit, label, n);
}

// So few numbers that SetOrdInfo often meets an order it already has, and DelOrdInfo one that
// exists. The empty one names no order.
const char* OrderNo(Rig& rig) {
    return rig.dice.OneOf({"1", "2", "3", "4", ""});
}

// The Korean words for buy and sell, or no side at all.
const char* Side(Rig& rig) {
    return rig.dice.OneOf<const char*>({"매수"_kr, "매도"_kr, ""});
}

const char* Account(Rig& rig) {
    // The number is the first one in the list from Accounts, so orders and the current account can
    // refer to an account the panel knows.
    return rig.dice.OneIn(6) ? "111" : "";
}

double StopOrLimit(Rig& rig) {
    // SetOrdInfo draws this twice, independently, so an order can have both values, either one or
    // neither.
    return rig.dice.OneIn(2) ? 0.0 : Price(rig);
}

// These four names each pick one overload by its type, because the bare member name would be
// ambiguous as an argument of Call. The first two belong to the same member and appear in the
// table under the same label.
constexpr void (SPanel::*kShowOneOrder)(int, int) = &SPanel::ShowFrmOrdInfoDlg;
constexpr void (SPanel::*kShowPickedOrders)() = &SPanel::ShowFrmOrdInfoDlg;
constexpr void (SPanel::*kAddAccounts)(CString, CString) = &SPanel::SetAccountList;
constexpr void (SPanel::*kSendSignal)(int, const char*) = &SPanel::SetPacket;

}  // namespace

// The actions share no state here but the panel's own. They meet through the small sets of names
// and numbers above: an order set by one can be shown, moved or deleted by another. Since any
// order is possible, each member is also called before there is a system, an account or an order.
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
        Call("ShowFrmOptimizeVariable", PrepareVariableOptimisation),
        Call("SetMargin", &SPanel::SetMargin, Step),
        Call("SetUseMargin", &SPanel::SetUseMargin, Flag),
        Call("fill a packet", FillPacket, Text, Text, Few<3>),
        Call("WriteSystemResults", &SPanel::WriteSystemResults).Seldom(),
        Call("CalcStat", &SPanel::CalcStat).Seldom(),

        Call("SetAccountList", kAddAccounts, Accounts, Text),
        Do("replace the accounts", ReplaceAccounts, Few<3>, Few<3>),
        Call("GetAccountIndexList", OfferAccounts, Below<8>),
        Call("SetAccountListFromFile", &SPanel::SetAccountListFromFile, FileName).Seldom(),
        Call("ShowFrmSelAccListDlg", &SPanel::ShowFrmSelAccListDlg).Seldom(),

        Call("SetOrdInfo", &SPanel::SetOrdInfo, OrderNo, SymbolCode, Count, Side, Price, Key, Account, Below<3>,
             StopOrLimit, StopOrLimit, Text, Text)
            .Often(),
        Call("DelOrdInfo", &SPanel::DelOrdInfo, OrderNo),
        Call("DeleteOrderInfoAll", &SPanel::DeleteOrderInfoAll).Seldom(),
        Call("SetCurFXAcctNo", &SPanel::SetCurFXAcctNo, Account),
        Call("SetOrdInfoShow", &SPanel::SetOrdInfoShow, MostlyOn).Often(2),
        Call("SetOrdEntryPosShow", &SPanel::SetOrdEntryPosShow, MostlyOn),
        Call("SetOrdUnClearPosShow", &SPanel::SetOrdUnClearPosShow, MostlyOn),
        Call("SetOrdPriceLineShow", &SPanel::SetOrdPriceLineShow, MostlyOn),
        Call("SetChartOrdPosStart", &SPanel::SetChartOrdPosStart, Flag),
        Call("SendOrdInfoPos", &SPanel::SendOrdInfoPos, Flag),
        Call("IsOrdInfoDoubleClicked", &SPanel::IsOrdInfoDoubleClicked),
        Call("ShowFrmOrdInfoDlg", kShowOneOrder, AreaNo, Below<4>),
        Call("ShowFrmOrdInfoDlg", kShowPickedOrders),
        Call("DeleteOrderInfo", &SPanel::DeleteOrderInfo),

        Call("SetSRLineValue", &SPanel::SetSRLineValue, SymbolID, Below<kSRLineCount>, Price).Often(2),
        Call("SetAlarmClose", &SPanel::SetAlarmClose, SymbolID, Price),
        Call("CalcAlarmLine", &SPanel::CalcAlarmLine, SymbolID),
        Call("CalcAlarmAlert", &SPanel::CalcAlarmAlert, SymbolID),
        Call("CreateDestroyAlarmMsg", &SPanel::CreateDestroyAlarmMsg, Flag),
        Call("ShowAlarmMsg", &SPanel::ShowAlarmMsg, Flag),
    };
}

}  // namespace vela::driver
