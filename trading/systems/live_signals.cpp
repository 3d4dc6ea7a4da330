// Which signals of the system are new, and sending them. Each goes out once for its bar and kind.
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

// A position is closed before the opposite one is opened.
constexpr SignalKind kSendingOrder[] = {SignalKind::BuyClear, SignalKind::SellClear, SignalKind::Buy, SignalKind::Sell};
constexpr LangText kKindLabels[] = {label::kBuy, label::kBuyClear, label::kSell, label::kSellClear};
constexpr std::size_t kFullPacket = 2;

struct NewSignals {
    SPanel& panel;
    const SSimulationSetting& setting;
    int lastBar;
    bool barJustClosed;
    std::vector<SignalKind> found;

    void LookFor(SignalKind kind, const SVector& signals) {
        int& sideOpen = IsLongSide(kind) ? panel.longOpen : panel.shortOpen;
        if (!signals.HasValue(lastBar) || (!IsEntry(kind) && setting.exitNeedsPosition == 1 && !sideOpen))
            return;
        double& signalledBar = panel.lastSignalBar[static_cast<int>(kind)];
        const bool onCurrentBar = setting.signalOnCurrentBar == 1;
        const int bar = onCurrentBar ? lastBar : lastBar - 1;

        // A stop does not wait for its bar to close.
        const bool stopped = !IsEntry(kind) && setting.UsesStops() && IsStopExit(signals[lastBar]);
        const bool newStop = stopped && signalledBar != lastBar;
        const bool due = onCurrentBar ? !stopped : barJustClosed && signals.HasValue(bar);
        const bool newSignal = due && signals[bar] != 0.0 && signalledBar != bar;

        // The later bar is the one to remember, or the next tick would send the stop again.
        if (newStop || newSignal)
            signalledBar = stopped ? lastBar : bar;
        if (!Allows(setting.direction, kind))
            return;
        found.insert(found.end(), newStop + newSignal, kind);
        if (newSignal && (IsEntry(kind) || onCurrentBar))
            sideOpen = 1;
    }
};

// Loading history raises the new-bar flag too, but no bar of it has closed under the system's eyes.
bool TakeBarClose(SSimulation& simulation, SPriceData& prices) {
    const int followed = std::exchange(simulation.followedSymbol, prices.close.IsEmpty() ? -1 : prices.symbolID);
    return std::exchange(prices.newBar, 0) != 0 && followed == prices.symbolID;
}

CPacket SystemSignalPacket(SPanel& panel, const std::vector<SignalKind>& kinds) {
    CPacket packet;
    for (int count = 0; const SignalKind kind : kinds) {
        const int code = static_cast<int>(kind);
        panel.SetPacket(&packet, SString(code), kKindLabels[code].c_str(), ++count);
    }
    return packet;
}

}  // namespace

void PlaySignalSound(const SSimulationSetting& setting) {
    if (setting.soundOn && !setting.soundFile.IsEmpty())
        PlaySound(setting.soundFile);
}

void MoveSignalledBars(SPanel& panel, const SPriceData& prices, int count) {
    const SIndex* system = FirstOfKind(panel, IndexKind::System).index;
    if (&prices != (system ? system->GetCurPriceData() : panel.priceDataList.GetCurSlectedData()))
        return;
    for (double& bar : panel.lastSignalBar)
        if (bar >= 0)
            bar += count;
}

void SPanel::CalcSimulationReal() try {
    SIndex* system = FirstOfKind(*this, IndexKind::System).index;
    if (!system) {
        systemTrading = 0;
        return;
    }
    SPriceData* prices = system->GetCurPriceData();
    if (!prices)
        return;
    const SSimulationSetting& setting = simulation->setting;
    if (std::exchange(simulation->resetFlag, 0))
        ClearExcludedSide(*system, setting.direction);
    UsePrices(*simulation, *prices);
    simulation->ProcessStop(system);

    // All is settled before the host hears of it, since it may feed, calculate or delete in return.
    const int lastBar = std::max(prices->close.GetSize() - 1, 0);
    NewSignals signals{*this, setting, lastBar, TakeBarClose(*simulation, *prices), {}};
    std::vector<CPacket> packets;
    for (const SignalKind kind : kSendingOrder) {
        signals.LookFor(kind, system->values[static_cast<int>(kind)]);
        // What a full packet leaves over follows at once: by the next run its bar may be past.
        if (signals.found.size() >= kFullPacket)
            packets.push_back(SystemSignalPacket(*this, std::exchange(signals.found, {})));
    }
    if (!signals.found.empty())
        packets.push_back(SystemSignalPacket(*this, signals.found));
    if (packets.empty())
        return;

    for (const CPacket& packet : packets)
        if (setting.autoOrder != SignalAction::Test)
            Notify(WM_CHART_SIGNAL, packet.GetContents(), kSystemSignal);
    PlaySignalSound(setting);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
