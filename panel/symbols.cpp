// The names and settings of the panel's symbols.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Applies one of the area's setters to each price chart of the symbol. A chart is located only
// when its turn comes, so area and number are those that hold at the moment of the call.
void SetScaleSwitch(SPanel& panel, int symbolID, void (SChart::*set)(int, int), int on) {
    for (const SIndex* chart : CollectIndices(panel, IsPriceChartOf(symbolID))) {
        const IndexPlace place = Locate(panel, chart);
        (place.area->*set)(place.indexNo, on);
    }
}

// The first price chart found answers for the symbol, as the setter gives them all the same value.
// 0 also means that there is no such chart.
int GetScaleSwitch(const SPanel& panel, int symbolID, int (SChart::*get)(int) const) {
    const IndexPlace place = FindIndex(panel, IsPriceChartOf(symbolID));
    return place ? (place.area->*get)(place.indexNo) : 0;
}

// The price against which others are measured, by the mode in chartProperty. A symbol without
// reference lines falls back to its first close.
double BasePrice(const SPanel& panel, const SPriceData& data) {
    const SVector& close = data.close;
    switch (panel.chartProperty->basePriceMode) {
        case BasePriceMode::FirstClose: return close[0];
        case BasePriceMode::ReferencePrice: return data.srLines ? data.srLines->referencePrice : close[0];
        case BasePriceMode::FirstOpen: return data.open[close.GetStartIndex()];
        case BasePriceMode::LastClose: return close.Last();
        case BasePriceMode::FirstVisibleClose: {
            // The symbol may have other bars than the panel, so the first visible bar is looked up
            // by date. If its date is at position 35 of the symbol, close[35] counts; if it is
            // missing, the first close does.
            const int bar = data.dateTime.FindPos(panel.dateAxis[panel.GetStartIndex()]);
            return close[bar >= 0 ? bar : 0];
        }
    }
    // Reached only with a mode outside the cases above.
    return 1.0;
}

}  // namespace

SPriceProperty* SPanel::GetPriceProperty(int symbolID) {
    SPriceData* data = GetPriceData(symbolID);
    return data ? &data->priceProperty : nullptr;
}

SPriceData* SPanel::GetBasePriceData() {
    return priceDataList.GetCurSlectedData();
}

int SPanel::GetBasePriceDataID() {
    return GetBasePriceData()->symbolID;
}

// Overwrites the whole block of the selected symbol, chart type and fraction128 included.
void SPanel::SetPriceProperty(SPriceProperty* from) {
    if (from)
        GetBasePriceData()->priceProperty = *from;
}

void SPanel::ShowCandle(int on) {
    GetBasePriceData()->showPriceChart = on;
}

void SPanel::SelectPriceData(int symbolID) try {
    priceDataList.selectedSymbol = symbolID;
    for (const auto& area : Areas())
        area->selectedIndex = -1;
    Draw();
} catch (...) {
    Refused(*this);
}

int SPanel::GetAllPriceDataID(CUIntArray& ids) {
    return GetPriceDataID("", ids, 1);
}

// Answers whether any ID was found. With all set the name is not looked at, which is why
// GetAllPriceDataID can pass an empty one.
int SPanel::GetPriceDataID(const char* name, CUIntArray& ids, int all) try {
    ids.RemoveAll();
    for (const auto& data : priceDataList)
        if (all || data->lookupName.CompareNoCase(name) == 0)
            ids.Add(static_cast<UINT>(data->symbolID));
    return !ids.IsEmpty();
} catch (...) {
    // A list filled halfway would look complete to the caller.
    ids.RemoveAll();
    return Refused(*this, 0);
}

// Appends to what the list already holds, unlike GetPriceDataID. The try block is inside the body
// because the handler needs countBefore, and a function try block cannot see the body's locals.
void SPanel::GetRequestSymbolID(CUIntArray& ids) {
    const int countBefore = ids.GetSize();
    try {
        for (const auto& data : priceDataList)
            ids.Add(static_cast<UINT>(data->symbolID));
    } catch (...) {
        ids.SetSize(countBefore);
        Refused(*this);
    }
}

void SPanel::SetSymbolName(int symbolID, const char* name) try {
    SPriceData* data = GetPriceData(symbolID);
    if (!data)
        return;
    data->symbolName = name;
    // The simulation runs on the first symbol, so its copy of the name has to change along with
    // it.
    if (data == &priceDataList[0])
        simulation->SetSymbolName(data->symbolName);
} catch (...) {
    Refused(*this);
}

void SPanel::SetSymbolCode(int symbolID, const char* code) try {
    if (SPriceData* data = GetPriceData(symbolID))
        data->symbolCode = code;
} catch (...) {
    Refused(*this);
}

void SPanel::SetTickSize(int symbolID, double tick) {
    SPriceData* data = GetPriceData(symbolID);
    if (!data)
        return;
    // A tick of 0 is stored as 1, and the simulation below gets the corrected value, not the
    // argument.
    data->tickSize = tick == 0.0 ? 1.0 : tick;
    if (data == &priceDataList[0])
        simulation->tickSize = data->tickSize;
}

void SPanel::SetChartPeriod(int symbolID, int period) {
    // The panel's own period changes with that of any symbol, so the last call decides it. An
    // unknown ID leaves both alone.
    if (SPriceData* data = GetPriceData(symbolID))
        chartPeriod = data->period = static_cast<ChartPeriod>(period);
}

void SPanel::SetChartCycle(int symbolID, double cycle) {
    if (SPriceData* data = priceDataList.GetCurData(symbolID))
        data->cycle = cycle;
}

int SPanel::SetMarketType(int type, int symbolID) {
    SPriceData* data = priceDataList.GetCurData(symbolID);
    if (data)
        data->marketType = type;
    return data != nullptr;
}

int SPanel::SetUse128Scale(int symbolID, int on) {
    SPriceData* data = priceDataList.GetCurData(symbolID);
    if (data)
        data->priceProperty.fraction128 = on;
    return data != nullptr;
}

int SPanel::GetUse128Scale(int symbolID) {
    const SPriceData* data = priceDataList.GetCurData(symbolID);
    return data ? data->priceProperty.fraction128 : 0;
}

void SPanel::SetPriceLineColor(int symbolID, COLORREF colour) {
    if (SPriceProperty* property = GetPriceProperty(symbolID))
        property->Style(PriceChartType::CloseLine).risingColor = colour;
}

void SPanel::SetLogY(int symbolID, int on) {
    SetScaleSwitch(*this, symbolID, &SChart::SetLogY, on);
}

void SPanel::SetInvertY(int symbolID, int on) {
    SetScaleSwitch(*this, symbolID, &SChart::SetInvertY, on);
}

int SPanel::GetLogY(int symbolID) {
    return GetScaleSwitch(*this, symbolID, &SChart::GetLogY);
}

int SPanel::GetInvertY(int symbolID) {
    return GetScaleSwitch(*this, symbolID, &SChart::GetInvertY);
}

// The answer is never 0 and can serve as a divisor: a base of 0 becomes 100, and missing data
// gives 1.
double SPanel::GetPriceBaseData(SPriceData* data) {
    constexpr double kInPlaceOfZero = 100.0;
    const double base = data ? BasePrice(*this, *data) : 1.0;
    return base == 0.0 ? kInPlaceOfZero : base;
}

}  // namespace vela
