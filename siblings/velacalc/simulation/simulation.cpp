/*
 * Holds the settings of a trading simulation, stores them, and adds stop exits to the signals of a
 * system. ProcessStop reads the bars from the system's own price data or else from the series
 * handed in earlier, and lets one StopExits per side write into that side's exit series. The
 * progress is kept in the system, so a later call with the same system goes on from there.
 * SignalPrice and StopColorOf take apart the signals written that way, which carry the kind of
 * stop and the price in one number.
 */
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "siblings/velacalc/records/stored_fields.h"
#include "siblings/velacalc/simulation/stops.h"

namespace vela {
namespace {

constexpr const char* kCategory = "Simulation";

// The signs let one algorithm serve both sides: for the short side prices are negated, so a
// falling price counts as a gain.
struct BothSides {
    StopExits buySide{1.0};
    StopExits sellSide{-1.0};
};

void ListCost(FieldList& field, const CString& key, double& cost, AmountUnit& unit) {
    field(key, cost);
    ListCode(field, key + "Type", unit, AmountUnit::Points);
}

// One key serves two fields: "StopLoss" stores its switch as "BlStopLoss" and its distance as
// "StopLoss".
void ListStop(FieldList& field, const CString& key, int& on, double& distance) {
    ListSwitch(field, "Bl" + key, on);
    field(key, distance);
}

}  // namespace

double SignalPrice(double signal) {
    // A stop exit is its kind times kStopKindUnit plus the price, so the remainder is the price.
    // Other signals are prices already.
    return IsStopExit(signal) ? std::fmod(signal, kStopKindUnit) : signal;
}

std::optional<COLORREF> SSimulationSetting::StopColorOf(double signal) const {
    const int kind = ToInt(signal / kStopKindUnit);
    // Kinds count from 1 and colours from 0. A plain exit gives kind 0 and has no stop colour.
    return kind >= 1 && kind <= kStopKindCount ? std::optional(stopColor[kind - 1]) : std::nullopt;
}

void SSimulationSetting::ListFields(FieldList& field) {
    // Leaves the quantities without an upper limit, so that just negative ones are refused.
    constexpr int kAny = std::numeric_limits<int>::max();
    ListCode(field, "Direction", direction, TradeDirection::Both);
    ListSwitch(field, "BlExitNeedsPosition", exitNeedsPosition);
    ListSwitch(field, "BlSignalOnCurrentBar", signalOnCurrentBar);
    ListCode(field, "AutoOrder", autoOrder, SignalAction::AutoOrder);
    field.Within("EntryQuantity", entryQuantity, 0, kAny);
    field.Within("ExitQuantity", exitQuantity, 0, kAny);
    field("PriceSetting", priceSetting);
    for (int n = 0; n < std::ssize(orderOptions); ++n) {
        field.Within("OrderOptionType" + SString(n), orderOptions[n].type, 0, 9);
        field("OrderOptionValue" + SString(n), orderOptions[n].value);
    }
    ListSwitch(field, "BlSound", soundOn);
    field("SoundFile", soundFile);
    ListCost(field, "Commission", commission, commissionType);
    ListCost(field, "ExitCommission", exitCommission, exitCommissionType);
    ListCost(field, "Slippage", slippage, slippageType);
    ListStop(field, "StopLoss", useStopLoss, stopLoss);
    ListStop(field, "ProfitTarget", useProfitTarget, profitTarget);
    ListStop(field, "TrailingStop", useTrailingStop, trailingStop);
    ListCode(field, "StopUnit", stopUnit, AmountUnit::Points);
    for (int n = 0; n < kStopKindCount; ++n)
        ListColor(field, "StopColor" + SString(n), stopColor[n]);
}

// Keeps the addresses, not copies, so the vectors must live on until the last ProcessStop that
// reads them.
void SSimulation::SetVariable(const SVector& close, const SVector& open, const SVector& high, const SVector& low,
                              const SVector& volume, const SVector& dateTime, const SVector& openInterest,
                              const SVector& amount, const SVector& series8) {
    SetVariablePointer(&close, &open, &high, &low, &volume, &dateTime, &openInterest, &amount, &series8);
}

void SSimulation::SetVariablePointer(const SVector* close, const SVector* open, const SVector* high, const SVector* low,
                                     const SVector* volume, const SVector* dateTime, const SVector* openInterest,
                                     const SVector* amount, const SVector* series8) {
    // ProcessStop picks the series by position, and the first six follow the member order of Bars.
    series_ = {close, open, high, low, volume, dateTime, openInterest, amount, series8};
}

void SSimulation::SetIndex(const SIndex& system) {
    index = system;
    index.ClearData();
    index.values = {};
}

void SSimulation::ProcessStop(SIndex* system) const {
    if (!system)
        return;
    const SPriceData* prices = system->GetCurPriceData();
    // Without its own price data a system needs all nine series set, even those that the stops do
    // not read.
    if (!prices && (system->BoundList() || std::ranges::count(series_, nullptr) > 0))
        return;
    const Bars bars =
        prices ? Bars::Of(*prices) : Bars{*series_[0], *series_[1], *series_[2], *series_[3], *series_[4], *series_[5]};

    // Created once per system and then kept: it remembers which exits were written, so they can be
    // taken back when bars change.
    if (!system->stopProgress_.has_value())
        system->stopProgress_ = BothSides();
    // Has to be a reference; a copy would lose the progress made in this call.
    auto& sides = std::any_cast<BothSides&>(system->stopProgress_);
    auto& [buy, buyClear, sell, sellClear, unused] = system->values;
    const StopRules rules = StopRules::Of(setting);
    sides.buySide.Update(rules, bars, buy, buyClear);
    sides.sellSide.Update(rules, bars, sell, sellClear);
}

void SSimulation::Store(CLmArchive& archive) const {
    archive.SetCategory(kCategory);
    StoreFields(archive, setting);
}

void SSimulation::Load(CLmArchive& archive) {
    // Starts from default settings, so a stored value that makes no sense gives the default and
    // not the previous setting. The symbol name is not among the listed fields and is carried over
    // by hand.
    SSimulationSetting loaded;
    loaded.symbolName = setting.symbolName;
    archive.SetCategory(kCategory);
    LoadFields(archive, loaded);
    setting = loaded;
}

}  // namespace vela
