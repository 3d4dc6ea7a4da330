// Storing and loading. Both panels use the same few files, so each loads what the other stored.
#include <veladraw/velalib/archive.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// For a pair of members that store into an archive and load from it.
Action RoundTrip(const char* name, auto store, auto load) {
    return Call(name, [=](SPanel& panel) {
        CLmArchive archive;
        std::invoke(store, panel, archive);
        std::invoke(load, panel, archive);
    });
}

void LoadFromPosition(SPanel& panel, int first) {
    CLmArchiveArray archives;
    panel.Store(archives);
    panel.Load(archives, first);
}

constexpr bool (SPanel::*kStore)(const char*) = &SPanel::Store;
constexpr bool (SPanel::*kLoad)(const char*) = &SPanel::Load;

}  // namespace

Actions FileActions() {
    return {
        Call("Store", kStore, FileName),
        Call("Load", kLoad, FileName),
        Call("Load from a position", LoadFromPosition, Below<2>).Seldom(),
        RoundTrip("LoadChartSetting", &SPanel::StoreChartSetting, &SPanel::LoadChartSetting).Seldom(),
        RoundTrip("LoadDrawingTool", &SPanel::StoreDrawingTool, &SPanel::LoadDrawingTool).Seldom(),
        Call("UpdateControl", &SPanel::UpdateControl, Flag),
        Call("ReadDB", &SPanel::ReadDB, Text, Text).Seldom(),
        Call("WriteIndexDBToFile", &SPanel::WriteIndexDBToFile, FileName, Kind, FileName).Seldom(),
    };
}

}  // namespace vela::driver
