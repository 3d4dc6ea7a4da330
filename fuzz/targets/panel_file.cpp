/*
 * Loads the input as a stored panel and uses it as a host would: it feeds data, draws, sends
 * ticks, confirms one dialog, grows the panel and stores it again. Input that Load refuses ends
 * the run at once. Data is fed before anything is shown or traded, so the later steps work on
 * filled panels. The seeds go the other way: panels are built and shown here, stored to a file and
 * taken from there.
 */
#include <veladraw/chart.h>
#include <veladraw/velalib/archive.h>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {
namespace {

constexpr int kToolsPerSeed = 3;

// What a host does when a loaded panel asks for data.
void FeedAll(SPanel& panel) {
    CUIntArray ids;
    panel.GetAllPriceDataID(ids);
    for (const UINT id : ids)
        FeedBars(panel, static_cast<int>(id));
    panel.GetAllUserIndexID(ids);
    for (const UINT id : ids)
        panel.InitUserIndexResult(static_cast<int>(id), 0);
}

void Trade(SPanel& panel) {
    panel.SetReplayDate("20300102");
    for (const int time : {90005, 91000}) {
        const tagChartRealData tick{.time = time, .price = 50000.0, .volume = 1.0};
        panel.UpdateReplayRealPriceData(panel.GetBasePriceDataID(), &tick, 0);
    }
}

// A dialog shows what the file gave, and writes it back.
void ConfirmADialog(Stage& stage, SPanel& panel, std::size_t choice) {
    // The dialogs below need the first area or the number of the last one, and without charts
    // there is neither.
    if (panel.GetChartCount() == 0)
        return;
    stage.host.GetDesktop().ScriptForm();
    SChart& area = *panel.Area(0);
    // The choice is the input's size, so repeating an input opens the same dialog.
    switch (choice % 4) {
        case 0: panel.ShowFrmChartProperty(); break;
        case 1: panel.ShowFrmPriceProperty(panel.GetBasePriceDataID()); break;
        case 2: panel.ShowFrmIndexSetting(panel.GetChartCount() - 1, 0); break;
        default: area.selectedTool = area.Tools().empty() ? -1 : 0; area.DoubleClickedDrawingTool(0, 0);
    }
}

void AddExtra(Stage& stage, SPanel& panel, int choice) {
    switch (choice % 6) {
        case 0: panel.AddIndex("MACD", kNewArea, IndexKind::Technical, kSelectedSymbol); break;
        case 1: stage.AddFormula(panel, "MA Cross", IndexKind::System); break;
        case 2: panel.AddIndex("MA Trend", kAreaByKind, IndexKind::BullBear, kSelectedSymbol); break;
        case 3: panel.AddUserIndex("Host's", kNewArea, static_cast<int>(IndexKind::User)); break;
        case 4: panel.AddDataSet(0); break;
        default: panel.AddIndex("Ichimku_Indicator", 0, IndexKind::Technical, kSelectedSymbol);
    }
}

}  // namespace

bool RunPanelFile(Stage& stage, std::string_view input) {
    const InputFile file(stage.PathOf("panel"), input);
    const auto panel = stage.EmptyPanel();
    if (!panel->Load(file.Path()))
        return false;
    FeedAll(*panel);
    Show(*panel);
    Trade(*panel);
    ConfirmADialog(stage, *panel, input.size());
    panel->Calc();
    panel->Grow();
    CLmArchiveArray again;
    panel->Store(again);
    return true;
}

// Between them they hold every tool and every price type.
Seeds PanelFileSeeds(Stage& stage) {
    Seeds seeds;
    // The first half of the rounds places tools, three in each: n = 4 places tools 12, 13 and 14.
    // The second half places none and goes through the price types from 0 instead.
    for (int n = 0; n < 2 * kPriceChartTypeCount; ++n) {
        const bool withTools = n < kPriceChartTypeCount;
        const auto panel = stage.PricePanel(n % 4 == 1 ? ChartPeriod::Minute : ChartPeriod::Day);
        AddExtra(stage, *panel, n);
        Show(*panel);
        for (int tool = 0; withTools && tool < kToolsPerSeed; ++tool)
            PlaceTool(*panel, n * kToolsPerSeed + tool);
        if (!withTools)
            panel->SetChartPriceType(n - kPriceChartTypeCount);
        if (n % 12 == 0) {
            stage.host.GetDesktop().ScriptForm();
            panel->SetUseAutoTrendLine(1);
        }
        panel->Store(stage.PathOf("panel"));
        // Taken at once, because the next round stores to the same path.
        seeds.push_back(TakeFile(stage.PathOf("panel")));
    }
    return seeds;
}

}  // namespace vela::fuzz
