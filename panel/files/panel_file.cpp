// A whole panel as a row of archives, and what it exchanges with the host on the way.
#include <veladraw/data_request.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "tools/analysis/auto_trend_line.h"

namespace vela {
namespace {

// In the order in which hosts expect them.
constexpr int kControlIDs[] = {1, 0, 2, 3, 4};

// A value is stored at the position its id has in kHostControlIDs, not at the id itself. The id
// must be in that list, or the slot lies past the values.
int& ControlValue(SChartProperty& settings, int id) {
    const auto slot = std::ranges::find(kHostControlIDs, id) - kHostControlIDs.begin();
    return settings.hostControlValues[slot];
}

// With trend lines off the archive stays empty but keeps its place in the row, so the simulation
// after it is still found.
void StoreTrendLines(SPanel& panel, CLmArchive& archive) {
    if (panel.chartProperty->useAutoTrendLine && panel.autoTrendLine)
        panel.autoTrendLine->Store(archive);
}

void LoadTrendLines(SPanel& panel, CLmArchive& archive) {
    if (!panel.autoTrendLine)
        panel.autoTrendLine = std::make_unique<SAutoTrendLine>(&panel);
    panel.autoTrendLine->Load(archive);
}

// Relies on systemFormulaApply, which the user's answer may have changed while LoadChartSetting
// read a system index; the areas must therefore be loaded first.
void LoadSimulation(SPanel& panel, CLmArchive& archive) {
    SSimulation& simulation = *panel.simulation;
    simulation.Load(archive);
    simulation.resetFlag = 1;
    // A file alone never starts placing orders.
    if (panel.useSystemTrading != 1 || !panel.systemFormulaApply)
        simulation.setting.autoOrder = SignalAction::Test;
}

struct PanelArchiveSlot {
    void (*store)(SPanel&, CLmArchive&);
    void (*load)(SPanel&, CLmArchive&);
};

// The position here is the position of the archive in the file, so a changed order would hand
// stored archives to the wrong loader. Areas come before tools, because LoadChartSetting deletes
// all areas and LoadDrawingTool looks up the area that each tool belongs to.
constexpr PanelArchiveSlot kSlots[] = {
    {[](SPanel& panel, CLmArchive& archive) { panel.chartProperty->Store(archive); },
     [](SPanel& panel, CLmArchive& archive) { panel.chartProperty->Load(archive); }},
    {[](SPanel& panel, CLmArchive& archive) { panel.priceDataList.Store(archive); },
     [](SPanel& panel, CLmArchive& archive) { panel.priceDataList.Load(archive); }},
    {[](SPanel& panel, CLmArchive& archive) { panel.StoreChartSetting(archive); },
     [](SPanel& panel, CLmArchive& archive) { panel.LoadChartSetting(archive); }},
    {[](SPanel& panel, CLmArchive& archive) { panel.StoreDrawingTool(archive); },
     [](SPanel& panel, CLmArchive& archive) { panel.LoadDrawingTool(archive); }},
    {StoreTrendLines, LoadTrendLines},
    {[](SPanel& panel, CLmArchive& archive) { panel.simulation->Store(archive); }, LoadSimulation},
};
// Load counts up to kPanelArchiveCount while indexing this table, and returns a position based on
// it.
static_assert(std::size(kSlots) == kPanelArchiveCount);

// Other programs keep archives too; a panel's begin with its display settings.
bool HoldsPanel(CLmArchiveArray& archives) {
    // A default property object is stored only to learn the category name it uses; the first
    // archive must have keys under that name.
    CLmArchive sample;
    SChartProperty().Store(sample);
    archives[0].SetCategory(sample.GetCategory());
    return archives[0].GetKeyCount() > 0;
}

template <std::size_t kSize>
void CopyCut(char (&field)[kSize], const CString& text) {
    // Writes no terminator, so the field must be zeroed beforehand, as RecordOf does by leaving it
    // out of the braces. A field of 8 takes at most 7 characters.
    text.Std().copy(field, kSize - 1);
}

DataRequestRecord RecordOf(int id, IndexKind kind, const CString& name, ChartPeriod period, double cycle) {
    DataRequestRecord record{
        .id = id, .kind = static_cast<int>(kind), .period = static_cast<int>(period), .cycle = cycle};
    CopyCut(record.name, name);
    return record;
}

void RequestData(SPanel& panel) {
    std::vector<DataRequestRecord> records;
    for (const auto& data : panel.priceDataList) {
        records.push_back(RecordOf(data->symbolID, IndexKind::Price, data->symbolName, data->period, data->cycle));
        CopyCut(records.back().code, data->symbolCode);
        records.back().tickSize = data->tickSize;
    }
    ForEachIndex(panel, [&](const SIndex& index) {
        // Only indices of this kind are asked for, under their userIndexID where prices use the
        // symbolID.
        if (index.kind == IndexKind::User)
            records.push_back(RecordOf(index.userIndexID, index.kind, index.name, index.period, index.cycle));
    });
    // Taken once all records are in, since a growing vector moves them. Request and records end
    // with this function, so a host must copy what it wants to keep.
    DataRequest request{static_cast<int>(records.size()), records.data()};
    panel.Notify(WM_CHART_DATA_REQUEST, &request);
}

}  // namespace

bool SPanel::Store(const char* path) try {
    // The inner Store catches its own exceptions, so a failure shows only as a change in this
    // count.
    const int refusedBefore = refusedCalls;
    CLmArchiveArray archives;
    Store(archives);
    // A file without some of the panel would take the place of a whole one.
    return refusedCalls == refusedBefore && archives.Store(path);
} catch (...) {
    return Refused(*this, false);
}

bool SPanel::Load(const char* path) try {
    CLmArchiveArray archives;
    // Both tests come before the panel is changed, so a file of another kind leaves it as it was.
    if (!archives.Load(path) || !HoldsPanel(archives))
        return false;
    const int refusedBefore = refusedCalls;
    Load(archives, 0);
    return refusedCalls == refusedBefore;
} catch (...) {
    return Refused(*this, false);
}

void SPanel::Store(CLmArchiveArray& archives) try {
    // Fetches the host's values into chartProperty first, because the first slot stores them.
    UpdateControl(1);
    for (const PanelArchiveSlot& slot : kSlots)
        slot.store(*this, archives[archives.Add()]);
} catch (...) {
    Refused(*this);
}

// Returns where the next panel's archives begin, even after a refusal, so a caller reading several
// panels keeps its place. A negative start comes back unchanged.
int SPanel::Load(CLmArchiveArray& archives, int first) try {
    if (first < 0)
        return first;
    // Stops early when the row is short: with 8 archives and first at 6, slots 0 and 1 are loaded
    // and the result is still 12.
    for (int slot = 0; slot < kPanelArchiveCount && slot < archives.GetSize() - first; ++slot)
        kSlots[slot].load(*this, archives[first + slot]);
    UpdateControl(0);
    RequestData(*this);
    // Added as double, since the sum of two ints could overflow for a large first.
    return ToInt(static_cast<double>(first) + kPanelArchiveCount);
} catch (...) {
    return Refused(*this, first < 0 ? first : ToInt(static_cast<double>(first) + kPanelArchiveCount));
}

void SPanel::UpdateControl(int store) {
    Notify(WM_CHART_CONTROL_BLOCK, store, &chartProperty->hostControlBlock);
    for (const int id : kControlIDs) {
        int& value = ControlValue(*chartProperty, id);
        // When fetching, the id travels alone and the answer is the value. When handing out, the
        // id is the low word and the value the high word: id 3 with value 2 goes as 0x00020003, so
        // 16 bits of the value arrive.
        if (store)
            value = static_cast<int>(Notify(WM_CHART_CONTROL_VALUE, store, id));
        else
            Notify(WM_CHART_CONTROL_VALUE, 0, MAKELPARAM(id, value));
    }
}

}  // namespace vela
