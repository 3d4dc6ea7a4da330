// Which signals of the system are new, and sending them. Each goes out once for its bar and kind.
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "panel/areas/lookup.h"
#include "panel/live/trading_day.h"
#include "panel/refusal.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

// Within a bar a position is closed before the opposite one is opened; the entry that an exit closes is older.
constexpr SignalKind kSendingOrder[] = {SignalKind::BuyClear, SignalKind::SellClear, SignalKind::Buy, SignalKind::Sell};
constexpr LangText kKindLabels[] = {label::kBuy, label::kBuyClear, label::kSell, label::kSellClear};
constexpr std::size_t kFullPacket = 2;

// A minute or tick bar of a date before the market date closed with its day, so it neither forms nor closes while the
// system watches: it is history, whenever the system first sees it. A day, week or month bar is keyed by a day of its
// own and closes at the next bar.
bool EndedWithItsDay(const SPriceData& prices, int bar, int marketDate) {
    const int date = GetLongDate(prices.dateTime[bar]);
    return IsIntraday(prices.period) && date != 0 && date < marketDate;
}

// The signals to send, in the order of their bars.
struct NewSignals {
    SPanel& panel;
    const SSimulationSetting& setting;
    const SIndex& system;
    const SPriceData& prices;
    int marketDate = MarketDateOf(panel, prices);
    std::vector<SignalKind> found;

    // Of a bar that has closed every signal counts; of the one still forming a stop, or any in current-bar mode.
    void LookAt(int bar, bool closed) {
        if (EndedWithItsDay(prices, bar, marketDate))
            return;
        for (const SignalKind kind : kSendingOrder)
            LookAt(kind, bar, closed);
    }

    void LookAt(SignalKind kind, int bar, bool closed) {
        const SVector& signals = system.values[static_cast<int>(kind)];
        int& sideOpen = IsLongSide(kind) ? panel.longOpen : panel.shortOpen;
        if (!signals.HasValue(bar) || (!IsEntry(kind) && setting.exitNeedsPosition == 1 && !sideOpen))
            return;
        const double signal = signals[bar];
        // A stop does not wait for its bar to close.
        const bool stop = !IsEntry(kind) && setting.UsesStops() && IsStopExit(signal);
        const bool onCurrentBar = setting.signalOnCurrentBar == 1;
        double& signalledBar = panel.lastSignalBar[static_cast<int>(kind)];
        if (signal == 0.0 || signalledBar == bar || !(closed || stop || onCurrentBar))
            return;
        signalledBar = bar;
        if (!Allows(setting.direction, kind))
            return;
        found.push_back(kind);
        if (IsEntry(kind) || (onCurrentBar && !stop))
            sideOpen = 1;
    }
};

// The first of the bars that have closed since the last run. A tick may close more than one, and the host calculates
// when it likes; but bars that the system finds when it starts to follow a symbol are history to it, and what it
// remembers having sent was of other bars.
int TakeClosedBars(SPanel& panel, SPriceData& prices, int lastBar) {
    SSimulation& simulation = *panel.simulation;
    const int followed = std::exchange(simulation.followedSymbol, prices.close.IsEmpty() ? -1 : prices.symbolID);
    if (followed != prices.symbolID)
        panel.lastSignalBar.fill(-1.0);
    const int first = followed == prices.symbolID ? std::min(simulation.closedBars, lastBar) : lastBar;
    simulation.closedBars = lastBar;
    prices.newBar = 0;
    return first;
}

CPacket SystemSignalPacket(SPanel& panel, std::span<const SignalKind> kinds) {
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
    panel.simulation->closedBars += count;
}

void ForgetSignalledBars(SPanel& panel, const SPriceData& prices) {
    SSimulation& simulation = *panel.simulation;
    if (simulation.followedSymbol != prices.symbolID)
        return;
    simulation.followedSymbol = -1;
    simulation.closedBars = 0;
    panel.lastSignalBar.fill(-1.0);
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
    NewSignals signals{*this, setting, *system, *prices};
    const int firstClosed = TakeClosedBars(*this, *prices, lastBar);
    if (setting.signalOnCurrentBar != 1)
        for (int bar = firstClosed; bar < lastBar; ++bar)
            signals.LookAt(bar, true);
    signals.LookAt(lastBar, false);
    // What a full packet leaves over follows at once: by the next run its bar may be past.
    std::vector<CPacket> packets;
    for (std::span<const SignalKind> rest = signals.found; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), kFullPacket);
        packets.push_back(SystemSignalPacket(*this, rest.first(count)));
        rest = rest.subspan(count);
    }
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
