/*
 * Builds the View menu, covering zoom, the arrangement of areas, labels, grids, the marker line
 * and the language. Ticks show the state at the time the menu is built, and changes go through the
 * panel's methods or, for the language, through a setting shared by the whole program.
 */
#include "host/menus/menu.h"

namespace vela::host {
namespace {

Menu Arrangements(SPanel& panel) {
    const auto arrangement = [&](const MenuText& text, ChartAlign align) {
        return Choice(text, panel.GetChartProperty()->align == align, [&panel, align] {
            panel.SetAlign(static_cast<int>(align));
            // The areas are laid out again after the new alignment is set, so that the layout
            // follows it.
            panel.ResizeChart();
        });
    };
    return {
        arrangement({"위아래로", "Stacked"}, ChartAlign::Stacked),
        arrangement({"좌우로", "Side by side"}, ChartAlign::SideBySide),
        arrangement({"열 바둑판", "Grid by columns"}, ChartAlign::Columns),
        arrangement({"행 바둑판", "Grid by rows"}, ChartAlign::Rows),
    };
}

Menu Languages() {
    const auto language = [](const char* name, int code) {
        // The same name is given for both languages, so a reader can find their own whichever is
        // active.
        return Choice({name, name}, GetLangType() == code, [code] { SetLangType(code); });
    };
    return {language("한국어", kKorean), language("English", kEnglish)};
}

// It is put on the middle bar in view.
void ShowMarker(SPanel& panel, int on) {
    // With a start index of 100 and a last index of 199 the marker goes to 149, as the division
    // drops the half. The position is set before the line is shown, and also when it is switched
    // off. The date axis must have an entry there.
    panel.SetVerticalLineValue(panel.dateAxis[(panel.GetStartIndex() + panel.GetLastDataIndex()) / 2]);
    panel.ShowVerticalLine(on);
}

}  // namespace

// The settings are read directly for the ticks but changed through the panel's setters, unlike the
// cross-hair switches, which write to their fields.
Menu ViewMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    SChartProperty& settings = *panel.GetChartProperty();
    return {
        Command({"확대", "Zoom in"}, "Ctrl+=", [&] { panel.Grow(); }),
        Command({"축소", "Zoom out"}, "Ctrl+-", [&] { panel.Shrink(); }),
        Switch({"전체 보기", "All bars"}, panel.IsShowAll(), [&](int on) { panel.ShowAll(on); }),
        Command({"최근 봉으로", "Go to the newest bar"}, [&] { panel.MoveToLastIndex(); }),
        Separator(),
        Submenu({"영역 배치", "Arrange areas"}, Arrangements(panel)),
        Switch({"왼쪽 눈금", "Left labels"}, settings.showLeftLabel, [&](int on) { panel.SetShowLeftLabel(on); }),
        Switch({"오른쪽 눈금", "Right labels"}, settings.showRightLabel, [&](int on) { panel.SetShowRightLabel(on); }),
        Switch({"시간축", "Time axis"}, settings.showFooter, [&](int on) { panel.SetShowFooter(on); }),
        Switch({"세로 격자", "Vertical grid"}, settings.xGrid, [&](int on) { panel.SetXGrid(on); }),
        Switch({"가로 격자", "Horizontal grid"}, settings.yGrid, [&](int on) { panel.SetYGrid(on); }),
        Switch({"기준 수직선", "Marker line"}, panel.IsVerticalLineVisible(), [&](int on) { ShowMarker(panel, on); }),
        Separator(),
        Submenu({"언어 (Language)", "Language (언어)"}, Languages()),
    };
}

}  // namespace vela::host
