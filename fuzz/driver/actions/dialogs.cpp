// The members that open a dialog; RandomPerson answers it.
#include <veladraw/velascr/chart_property_dialog.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

void RunOwnPropertyDialog(SPanel& panel) {
    CFrmChartProperty dialog;
    dialog.CopyFromProperty(*panel.GetChartProperty());
    panel.ApplyFrmChartProperty(dialog.DoModal() == IDOK ? &dialog : nullptr);
}

}  // namespace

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
    };
}

}  // namespace vela::driver
