// The panel's dialogs.
#include <veladraw/velacalc/formula_store.h>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

// Lists the technical formulas and then the system formulas in one flat menu, without a heading
// between them. With nothing stored the submenu is empty.
Menu StoredFormulas(SPanel& panel) {
    Menu menu;
    for (const IndexKind kind : {IndexKind::Technical, IndexKind::System})
        for (const FormulaEntry& formula : ListFormulas(kind))
            menu.push_back(Command(formula.name, [&panel, kind, name = formula.name] {
                // The kind and name were copied when the menu was built, but the price data ID is
                // asked for now, so the dialog gets the base series of the moment it opens.
                panel.ShowFrmSideBarSetting(static_cast<int>(kind), name, panel.GetBasePriceDataID());
            }));
    return menu;
}

// The defaults come first, so that the label width and then the layout are worked out with the
// restored settings in place.
void RestoreDefaults(SPanel& panel) {
    panel.SetDefaultProperty();
    panel.SetLabelWidth();
    panel.ResizeChart();
}

}  // namespace

// The price chart command likewise looks up the base series when it is chosen, not when the menu
// is built.
Menu SettingsMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    return {
        Command({"차트 환경...", "Colours, fonts and axes..."}, [&] { panel.ShowFrmChartProperty(); }),
        Command({"가격 차트...", "Price chart..."}, [&] { panel.ShowFrmPriceProperty(panel.GetBasePriceDataID()); }),
        Command({"지지·저항선...", "Support and resistance..."}, [&] { panel.ShowFrmAlarm(); }),
        Command({"화면의 봉 개수...", "Bars in view..."}, [&] { panel.ShowFrmScreenSetting(); }),
        Command({"영역 구성...", "Areas..."}, [&] { panel.ShowFrmChartSetting(); }),
        Command({"기본 환경으로", "Restore the default look"}, [&] { RestoreDefaults(panel); }),
        Separator(),
        Command({"수식 관리자...", "Formula manager..."}, [&] { panel.ShowFrmEqManager(); }),
        Submenu({"수식 기본값", "Defaults of a formula"}, StoredFormulas(panel)),
        Separator(),
        Command({"가격 데이터 편집...", "Edit prices..."}, [&] { panel.ShowFrmEditPriceData(); }),
        Command({"수치 조회...", "Table of values..."}, [&] { panel.ShowFrmTextWindow(); }),
    };
}

}  // namespace vela::host
