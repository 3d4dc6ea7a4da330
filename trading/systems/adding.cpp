// Putting a system or a search on the panel, and changing a system's settings.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/simulation_dialog.h"
#include "trading/accounts.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

// Without such an area, or room in it, the user is told and the answer is null.
SChart* RequireRoom(SPanel& panel, int chartNo) {
    if (SChart* area = panel.Area(chartNo); area && area->indexCount < kMaxIndices)
        return area;
    panel.Alert(AreaFullText(), MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
}

// True when the user confirmed, and the panel has taken the settings and the account.
bool AskForSettings(SPanel& panel, const SString& name, int marketType) {
    CFrmSimulationReal dialog;
    CUIntArray positions;
    panel.GetAccountIndexList(marketType, positions);
    for (const int position : positions) {
        dialog.accountNumbers.Add(EntryOf(panel.accountList, position));
        dialog.accountNames.Add(EntryOf(panel.accountNameList, position));
        dialog.accountPasswords.Add(EntryOf(panel.accountPasswordList, position));
    }
    dialog.accountSelections = panel.accountSelectionList;
    dialog.multiAccountMode = panel.multiAccountMode;
    dialog.indexName = name;
    dialog.marketType = marketType;
    dialog.accountPosition = panel.systemAcctPosition;
    SSimulationSetting& setting = panel.simulation->setting;
    dialog.CopyFromProperty(setting);
    if (!Confirmed(dialog))
        return false;

    dialog.CopyToProperty(setting);
    panel.systemAcctNum = dialog.accountNumber;
    panel.systemAcctPassword = dialog.accountPassword;
    panel.systemAcctPosition = dialog.accountPosition;
    panel.accountSelectionList = dialog.accountSelections;
    // At once: whatever becomes of the system, no order may leave without an account.
    if (panel.systemAcctNum.IsEmpty())
        setting.autoOrder = SignalAction::Test;
    return true;
}

void Activate(SPanel& panel, SIndex& system) {
    panel.systemTrading = 1;
    ClearExcludedSide(system, panel.simulation->setting.direction);
    panel.simulation->SetIndex(system);
}

}  // namespace

void ClearExcludedSide(SIndex& system, TradeDirection direction) {
    for (int line = 0; line < kSignalKindCount; ++line) {
        if (!Allows(direction, static_cast<SignalKind>(line))) {
            system.SetExpression(line, "");
            system.values[line].ClearData();
        }
    }
}

void EditSystem(SPanel& panel, SIndex& system) {
    const SPriceData* prices = system.GetCurPriceData();
    if (!prices || !AskForSettings(panel, system.name, prices->marketType) || !Locate(panel, &system))
        return;
    // Brings back a side that an earlier direction had emptied.
    system.ReadExpression(SString(system.name), "", "");
    Activate(panel, system);
    panel.SetCalcInit();
    panel.Calc();
    panel.Draw();
}

int SPanel::AddSystem(const char* name, int /*chartNo*/, int kind, int symbolID) try {
    const KeepAlive keepAlive(*this);
    const SString formula = name;
    SChart* area = RequireRoom(*this, GetPriceChartNo(symbolID));
    const SPriceData* prices = priceDataList.GetCurData(std::max(symbolID, -1));
    if (!area || !prices)
        return -1;
    symbolID = prices->symbolID;
    simulation->SetSymbolName(prices->symbolName);
    if (!AskForSettings(*this, formula, prices->marketType))
        return -1;

    auto old = CollectIndices(*this, [](const SIndex& index) { return index.kind == IndexKind::System; });
    std::ranges::reverse(old);
    DeleteIndices(*this, old);
    // The host has had a word since, and may have dropped the area or the symbol.
    SPriceData* traded = priceDataList.GetCurData(symbolID);
    if (!traded || AreaNo(area) < 0 || !area->AddIndex(formula, kind, symbolID))
        return -1;

    if (const IndexPlace system = FirstOfKind(*this, IndexKind::System))
        Activate(*this, *system.index);
    selectedChart = AreaNo(area);
    UsePrices(*simulation, *traded);
    Calc();
    return AreaNo(area);
} catch (...) {
    return Refused(*this, -1);
}

int SPanel::AddSearch(const char* name, int chartNo, int kind, int symbolID) try {
    const KeepAlive keepAlive(*this);
    SChart* area = chartCount > 0 ? RequireRoom(*this, chartNo) : nullptr;
    const SPriceData* prices = priceDataList.GetCurData(std::max(symbolID, -1));
    if (!area || !prices || !area->AddIndex(name, kind, prices->symbolID))
        return -1;
    // The host has heard of a user signal index by now, and may have moved or dropped the area.
    chartNo = AreaNo(area);
    if (chartNo >= 0)
        selectedChart = chartNo;
    return chartNo;
} catch (...) {
    return Refused(*this, -1);
}

}  // namespace vela
