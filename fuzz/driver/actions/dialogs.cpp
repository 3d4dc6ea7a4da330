// The members that open a dialog; RandomPerson answers it.
#include <veladraw/velascr/chart_property_dialog.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// Runs the property dialog as a host would that owns it, instead of leaving that to
// ShowFrmChartProperty.
void RunOwnPropertyDialog(SPanel& panel) {
    CFrmChartProperty dialog;
    // Has to come before DoModal, so that the dialog opens with the panel's present settings.
    dialog.CopyFromProperty(*panel.GetChartProperty());
    // The dialog closes before the panel is called, and it is still alive while the panel reads
    // it. Any answer but IDOK passes null.
    panel.ApplyFrmChartProperty(dialog.DoModal() == IDOK ? &dialog : nullptr);
}

UINT BoxStyle(Rig& rig) {
    // The last choice sets every bit of the button and icon fields, a style that matches no
    // defined box.
    return rig.dice.OneOf<UINT>(
        {MB_OK, MB_OKCANCEL | MB_ICONQUESTION, MB_YESNO | MB_ICONEXCLAMATION, MB_TYPEMASK | MB_ICONMASK});
}

void ShowMessageBox(SPanel& panel, const char* text) {
    panel.ShowAfxMessageBox(text);
}

}  // namespace

// A dialog runs inside the call that opens it, so each of these actions ends only once its dialog
// has been answered.
Actions DialogActions() {
    return {
        Call("ShowFrmChartProperty", &SPanel::ShowFrmChartProperty).Often(2),
        Call("ApplyFrmChartProperty", RunOwnPropertyDialog),
        Call("ShowFrmPriceProperty", &SPanel::ShowFrmPriceProperty, SymbolID).Often(2),
        Call("ShowFrmAlarm", &SPanel::ShowFrmAlarm),
        Call("ShowFrmScreenSetting", &SPanel::ShowFrmScreenSetting),
        Call("ShowFrmIndexSetting", &SPanel::ShowFrmIndexSetting, AreaNo, IndexNo).Often(4),
        Call("ShowFrmSideBarSetting", &SPanel::ShowFrmSideBarSetting, Kind, IndexName, SymbolID),
        Call("ShowFrmChartChange", &SPanel::ShowFrmChartChange, Below<4>),
        Call("ShowInsertIndex", &SPanel::ShowInsertIndex, Point),
        Call("ShowReplaceIndex", &SPanel::ShowReplaceIndex, AreaNo),
        Call("ShowFrmChartSetting", &SPanel::ShowFrmChartSetting),
        Call("ShowFrmEqManager", &SPanel::ShowFrmEqManager),
        Call("ShowFrmEditPriceData", &SPanel::ShowFrmEditPriceData),
        Call("ShowFrmTextWindow", &SPanel::ShowFrmTextWindow),
        Call("SaveLowDataGrid", &SPanel::SaveLowDataGrid).Seldom(),
        Call("Alert", &SPanel::Alert, Text, BoxStyle),
        Call("ShowAfxMessageBox", ShowMessageBox, Text),
    };
}

}  // namespace vela::driver
