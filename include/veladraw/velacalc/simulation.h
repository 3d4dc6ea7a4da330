// System trading: its settings, and the stop exits that they add to the signals of a system index.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/index.h>

#include <array>
#include <optional>

namespace vela {

class CLmArchive;
class FieldList;
class SFunctionList;

// The value series of a system index, in order. A signal's value is its trade price; 0 is no signal.
enum class SignalKind { Buy, BuyClear, Sell, SellClear };
constexpr int kSignalKindCount = 4;

enum class SignalAction { Test, OrderWindow, AutoOrder };
enum class TradeDirection { Long, Short, Both };

// How a cost or the distance of a stop is measured.
enum class AmountUnit { OfPrice, Points };

// The kinds that the simulation writes. A host's own signals may use the others, up to kStopKindCount.
enum class StopKind { StopLoss = 1, ProfitTarget, TrailingStop };
constexpr int kStopKindCount = 8;

// A stop exit is its kind times this, plus its price.
constexpr double kStopKindUnit = 1e8;

constexpr bool IsStopExit(double signal) {
    return signal > kStopKindUnit;
}
// The trade price of any signal, stop exits included.
VELA_API double SignalPrice(double signal);

// Passed to the host with every signal; what it means is the host's affair.
struct OrderOption {
    int type = 0;  // one digit
    int value = 0;
};

struct VELA_API SSimulationSetting {
    SString symbolName;

    TradeDirection direction = TradeDirection::Both;
    int exitNeedsPosition = 0;
    int signalOnCurrentBar = 0;  // 1: on the bar still forming, otherwise on the one just closed
    SignalAction autoOrder = SignalAction::Test;
    int entryQuantity = 1;
    int exitQuantity = 1;
    int priceSetting = 0;  // the host's order price kind
    std::array<OrderOption, 2> orderOptions;
    int soundOn = 0;
    CString soundFile;

    // OfPrice makes a cost a share of the price: 0.001 is a tenth of a percent.
    double commission = 0.0;
    AmountUnit commissionType = AmountUnit::OfPrice;
    double exitCommission = 0.0;
    AmountUnit exitCommissionType = AmountUnit::OfPrice;
    double slippage = 0.0;
    AmountUnit slippageType = AmountUnit::OfPrice;

    // A stop works while its switch is 1 and its distance is above 0. OfPrice makes the distances percentages.
    int useStopLoss = 0;
    int useProfitTarget = 0;
    int useTrailingStop = 0;
    double stopLoss = 3.0;      // against the position, from its entry price
    double profitTarget = 6.0;  // in its favour, from its entry price
    double trailingStop = 3.0;  // against it, from the best price of the bars that have closed since
    AmountUnit stopUnit = AmountUnit::OfPrice;
    // Of stop kinds 1 to 8.
    std::array<COLORREF, kStopKindCount> stopColor = {
        RGB(0, 102, 204), RGB(220, 40, 40), RGB(230, 130, 0), kGreen, RGB(128, 0, 160), kTeal, RGB(140, 80, 20), kGrey,
    };

    void SetDefaultValue() { *this = {}; }
    bool UsesStops() const { return useStopLoss == 1 || useProfitTarget == 1 || useTrailingStop == 1; }
    // Nothing for a signal that carries no stop kind from 1 to 8.
    std::optional<COLORREF> StopColorOf(double signal) const;
    void ListFields(FieldList& field);
};

// The simulation of a panel. It borrows the series and the function list that it is given, and so does a copy.
class VELA_API SSimulation {
public:
    SSimulationSetting setting;
    // The system for the host's optimisation runs.
    SIndex index;
    SString name;
    double tickSize = 1.0;
    double bigPointValue = 1.0;
    double margin = 1.0;
    // The kind of index that shows the results, once there is one.
    int resultKind = 0;
    // The settings were loaded, and the side that their direction excludes has yet to be cleared.
    int resetFlag = 0;
    // The ID of the price data whose bars the system has been through; -1 while they are still history to it.
    int followedSymbol = -1;
    // How many of those bars had closed at the last run.
    int closedBars = 0;

    void SetVariable(const SVector& close, const SVector& open, const SVector& high, const SVector& low,
                     const SVector& volume, const SVector& dateTime, const SVector& openInterest, const SVector& amount,
                     const SVector& series8);
    void SetVariablePointer(const SVector* close, const SVector* open, const SVector* high, const SVector* low,
                            const SVector* volume, const SVector* dateTime, const SVector* openInterest,
                            const SVector* amount, const SVector* series8);
    // Copies the system's formulas and settings into `index`, without its values.
    void SetIndex(const SIndex& system);
    void SetFunction(const SFunctionList& functions) { index.SetFunction(&functions); }
    void SetName(const SString& text) { name = text; }
    void SetSymbolName(const SString& text) { setting.symbolName = text; }
    void SetBigPointValue(double value) { bigPointValue = value; }
    void SetMargin(double value) { margin = value; }

    // Writes the stop exits into the exit series of a calculated system, from the lowest bar that changed since the
    // last call, and takes back those that no longer hold. A stop fills at its level, or at the open of a bar that
    // jumps it; the formula's own exits from then to the next entry are withdrawn.
    // The prices are the system's own; those of SetVariable serve a system that belongs to no list.
    void ProcessStop(SIndex* system) const;

    // The settings, except the symbol name. A key that is missing or out of range loads as its default.
    void Store(CLmArchive& archive) const;
    void Load(CLmArchive& archive);

private:
    std::array<const SVector*, 9> series_{};
};

// The parameters of an optimisation run, which the host carries out.
struct SSimulationMain {
    double bigPointValue = 1.0;
    double margin = 1.0;

    void SetBigPointValue(double value) { bigPointValue = value; }
    void SetMargin(double value) { margin = value; }
};

}  // namespace vela
