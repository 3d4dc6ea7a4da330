// The host's own access to the trading settings.
#include <veladraw/panel.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "panel/refusal.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

// Each item ends with a bar.
SAnsiStringList ItemsOf(const CString& text) {
    SAnsiStringList items;
    for (int from = 0, end = 0; (end = text.Find('|', from)) >= 0; from = end + 1)
        items.Add(text.Mid(from, end - from));
    return items;
}

}  // namespace

void UsePrices(SSimulation& simulation, SPriceData& prices) {
    std::apply([&](auto*... series) { simulation.SetVariablePointer(series...); }, prices.FormulaVariableOrder());
}

int SPanel::GetSignalAction() {
    return static_cast<int>(simulation->setting.autoOrder);
}

void SPanel::SetSignalAction(int action) try {
    const auto wanted = static_cast<SignalAction>(action);
    if (wanted < SignalAction::Test || wanted > SignalAction::AutoOrder)
        return;
    simulation->setting.autoOrder = wanted;
    if (wanted == SignalAction::Test)
        systemAcctPosition = -1;
    Calc();
    Draw();
} catch (...) {
    Refused(*this);
}

double SPanel::GetCommission(double price) {
    const SSimulationSetting& setting = simulation->setting;
    const double sum = setting.slippage + setting.commission;
    return setting.commissionType == AmountUnit::OfPrice ? sum * bigPointValue * price : sum;
}

void SPanel::SetCommissionNSlip(double commission, int commissionType, double slippage, int slippageType) {
    const auto unit = [](int type) { return type == 0 ? AmountUnit::OfPrice : AmountUnit::Points; };
    SSimulationSetting& setting = simulation->setting;
    setting.commission = setting.exitCommission = commission;
    setting.commissionType = setting.exitCommissionType = unit(commissionType);
    setting.slippage = slippage;
    setting.slippageType = unit(slippageType);
}

int SPanel::GetSystemTradingModeOnLoad(CString accounts, CString selections) try {
    if (!useSystemTrading)
        return 0;
    const SAnsiStringList stored = ItemsOf(accounts);
    const auto isStored = [&](const SString& account) { return std::ranges::count(stored, account) > 0; };
    if (stored.GetSize() != accountList.GetSize()) {
        Alert("계좌의 개수가 잘못되었습니다.\n다시 확인하여 주시기 바랍니다."_kr, MB_OK | MB_ICONEXCLAMATION);
    } else if (!std::ranges::all_of(accountList, isStored)) {
        Alert("계좌의 정보가 잘못 되었습니다.\n다시 확인하여 주시기 바랍니다."_kr, MB_OK | MB_ICONEXCLAMATION);
    } else {
        // Whole or not at all.
        SAnsiStringList taken = ItemsOf(selections);
        taken.SetSize(stored.GetSize());
        accountSelectionList = std::move(taken);
    }
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

void SPanel::ShowFrmOptimizeLogic(SSimulationMain& main) try {
    SPriceData& prices = *priceDataList.GetCurSlectedData();
    UsePrices(*simulation, prices);
    simulation->SetFunction(FunctionList);
    simulation->SetName(prices.symbolName);
    simulation->SetSymbolName(prices.symbolName);
    simulation->SetBigPointValue(bigPointValue);
    if (useMargin)
        simulation->SetMargin(margin);
    simulation->index.SetData(priceDataList, prices.symbolID);
    main.SetBigPointValue(bigPointValue);
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmOptimizeTime(SSimulationMain& main) try {
    ShowFrmOptimizeLogic(main);
    if (useMargin)
        main.SetMargin(margin);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
