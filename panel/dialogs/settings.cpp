// The dialogs that change how the panel and its prices look.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velascr/chart_property_dialog.h>

#include "panel/areas/lookup.h"
#include "panel/dialogs/price_dialog.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/choice_dialogs.h"
#include "siblings/velascr/settings/price_dialogs.h"
#include "siblings/velascr/settings/table_dialogs.h"

namespace vela {
namespace {

// The host's control that switches the cross-hair.
constexpr int kCrossHairControl = 5;

}  // namespace

void SPanel::ShowFrmChartProperty() try {
    const int symbolID = GetBasePriceDataID();
    CFrmChartProperty dialog(wnd);
    dialog.CopyFromProperty(*chartProperty);
    // The dialog is filled from the panel's settings, and they are not written back until it is
    // accepted and ApplyFrmChartProperty runs.
    dialog.SetPricePropery(GetBasePriceData()->priceProperty);
    dialog.showPricePage = chartProperty->chartMode != kDisplayOnlyChartMode;
    if (!Confirmed(dialog))
        return;
    // A symbol that the host has selected meanwhile must not get the type and scale of the other.
    if (GetBasePriceDataID() != symbolID)
        dialog.SetPricePropery(GetBasePriceData()->priceProperty);
    ApplyFrmChartProperty(&dialog);
} catch (...) {
    Refused(*this);
}

// Takes over the dialog's values and then does the costlier follow-up work only where an option
// really changed. A null dialog changes nothing.
void SPanel::ApplyFrmChartProperty(CFrmChartProperty* dialog) try {
    if (!dialog)
        return;
    // A full copy, made before CopyToProperty overwrites the settings; the comparisons below need
    // the old values.
    const SChartProperty before = *chartProperty;
    SPriceData& selected = *GetBasePriceData();
    dialog->CopyToProperty(*chartProperty);
    dialog->GetPriceProperty(selected.priceProperty);
    chartProperty->CalcFontMetric();
    // With this option on, the style chosen for the selected symbol is passed on to every price
    // data in the list.
    if (chartProperty->buildDefaultLayout)
        for (const auto& data : priceDataList)
            data->priceProperty.AssignStyle(selected.priceProperty);

    const bool correctsPricesAnew = chartProperty->correctionOption1 != before.correctionOption1;
    // A change of either correction option marks the selected prices and recalculates, but only
    // correctionOption1 is reported to the host. Changing correctionOption2 alone leads to Calc
    // without WM_CHART_CORRECTION_CHANGED.
    if (correctsPricesAnew || chartProperty->correctionOption2 != before.correctionOption2) {
        selected.correctionMark = 1;
        SetCalcInit();
        Calc();
    }
    if (correctsPricesAnew)
        Notify(WM_CHART_CORRECTION_CHANGED);
    Notify(WM_CHART_CROSSHAIR_SETTING, kCrossHairControl, chartProperty->crossHairAlways);
    // The window keeps its size; the message repeats the present width and height so that the
    // layout is worked out again under the new option. Without a window there is no size to send.
    if (wnd && chartProperty->hostLayoutOption != before.hostLayoutOption) {
        const CRect window = wnd->GetWindowRect();
        Notify(WM_SIZE, 0, MAKELPARAM(window.Width(), window.Height()));
    }

    ResizeChart();
    SetLabelWidth();
    SetDataSize(visibleCount);
    Draw();
} catch (...) {
    Refused(*this);
}

SPriceData* RunPriceDialog(SPanel& panel, int symbolID) {
    SPriceData* data = panel.priceDataList.GetCurData(symbolID);
    if (!data)
        return nullptr;
    // The caller may pass -1 for the selected symbol, so the real ID is noted here. After the
    // dialog the data is looked up anew by it: the selection may have moved, and the old pointer
    // may no longer be valid.
    const int id = data->GetID();
    panel.PricePropertyOptionValue(data);
    CFrmPriceProperty dialog;
    dialog.Fill(*data, *panel.chartProperty);

    // A cancel and a symbol that has gone both become null, so one test below covers them.
    data = Confirmed(dialog) ? panel.GetPriceData(id) : nullptr;
    if (!data)
        return nullptr;
    dialog.CopyTo(*data);
    // The indices that share the price chart's axis keep the switches too, and an area draws by theirs.
    panel.SetLogY(id, data->priceProperty.logScale);
    // Goes by the noted ID, like the call before it, so both switches reach the symbol that was
    // edited.
    panel.SetInvertY(id, data->priceProperty.invertScale);
    return data;
}

void SPanel::ShowFrmPriceProperty(int symbolID) try {
    const int selectedID = GetBasePriceDataID();
    // Must be read before RunPriceDialog, which writes the chosen type straight into the price
    // data.
    const PriceChartType shown = GetBasePriceData()->priceProperty.chartType;
    if (const SPriceData* data = RunPriceDialog(*this, symbolID)) {
        // Copied before the shown type is put back, since data may be the very object that is
        // reset next.
        const PriceChartType chosen = data->priceProperty.chartType;
        // The dialog has written the chosen type already; the host is to hear the one that was shown before.
        if (GetBasePriceDataID() == selectedID)
            GetBasePriceData()->priceProperty.chartType = shown;
        SetChartPriceType(static_cast<int>(chosen));
        Calc();
        Draw();
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmAlarm() try {
    SPriceData* data = GetBasePriceData();
    const int symbolID = data->GetID();
    // Gives the symbol a set of lines when it has none, as the dialog's copy below is made by
    // dereferencing srLines.
    if (!data->srLines)
        data->SetSRLineValue(SRLine::PreviousOpen, 0.0);
    CFrmAlarm dialog;
    dialog.tickSize = data->tickSize;
    dialog.srLines = *data->srLines;
    // Preset in the dialog's copy only; after a cancel the symbol's own alarm setting is
    // unchanged.
    dialog.srLines.useAlarm = 1;

    data = Confirmed(dialog) ? GetPriceData(symbolID) : nullptr;
    // The lines are tested again because they may have been dropped while the dialog was open,
    // even if the symbol is still there.
    if (data && data->srLines) {
        data->srLines->AssignSettings(dialog.srLines);
        Draw();
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmScreenSetting() try {
    // Pairs the number of bars now shown with the number that the selected symbol has.
    SScreenSetting setting{visibleCount, GetBasePriceData()->GetBarCount()};
    CFrmDisplayScreen dialog;
    dialog.CopyFromProperty(setting);
    if (!Confirmed(dialog))
        return;
    dialog.CopyToProperty(setting);
    scrollJumpByQuarter = 1;
    // Another number of bars ends the show-all state. Accepting the dialog with the count
    // unchanged, say 60 and still 60, keeps it.
    if (setting.visibleCount != visibleCount)
        showAll = 0;
    // For an XY chart the chosen count is not applied, though the two flags above are still set.
    if (!IsXYChart(SelectedType(*this)))
        SetDataSize(setting.visibleCount);
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmEditPriceData() try {
    const int symbolID = GetBasePriceDataID();
    CFrmEditPriceData dialog;
    dialog.SetData(*GetBasePriceData());
    // The edits go to the symbol the dialog was filled from, even if the host has selected another
    // meanwhile. A cancel or a missing symbol skips the whole block.
    if (SPriceData* data = Confirmed(dialog) ? GetPriceData(symbolID) : nullptr) {
        dialog.GetData(*data);
        Calc();
        // Comes after Calc and before Draw, so the view moves over recalculated values and is
        // painted once, in its final place.
        MoveToLastIndex();
        Draw();
    }
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmIndexSetting(int chartNo, int indexNo) try {
    // Numbers that match no index give an empty place, and nothing happens.
    if (const IndexPlace place = PlaceAt(*this, chartNo, indexNo)) {
        place.area->selectedIndex = indexNo;
        // Takes the same path as a double click, at a point just inside the plot's left edge. The
        // index is selected first so that the handler finds it as the current one.
        place.area->DoubleClickedIndexNo(place.area->PlotLeft() + 1, 1);
    }
} catch (...) {
    Refused(*this);
}

}  // namespace vela
