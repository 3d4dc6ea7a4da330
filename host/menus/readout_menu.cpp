/*
 * Builds the Read-outs menu, with the cross-hair switches, the data track, the data grid and the
 * export. The cross-hair settings are changed in place, while the two read-outs need their window
 * and the panel changed together.
 */
#include "host/menus/menu.h"

namespace vela::host {
namespace {

constexpr LangText kDataTrackTitle{"데이터 추적", "Data track"};
constexpr CRect kDataTrackPlace({20, 40}, CSize(280, 400));

void ShowDataTrack(Terminal& terminal, int on) {
    CFrmDataTrack& track = terminal.DataTrack();
    SPanel& panel = terminal.Panel();
    track.DestroyWindow();
    // The old window is already destroyed here, so switching on starts with a new one and
    // switching off detaches the panel from it.
    panel.SetDataTrack(on ? &track : nullptr);
    if (!on)
        return;
    CWnd& chart = terminal.ChartWindow();
    // A popup is placed in screen coordinates. With the chart's client origin at (500, 300), the
    // window opens at (520, 340).
    track.Create(&chart, kDataTrackPlace.Moved(chart.ClientToScreen({})), WS_POPUP | WS_CAPTION | WS_VISIBLE);
    track.SetWindowText(kDataTrackTitle);
    terminal.RefreshReadOuts();
}

void ShowDataGrid(Terminal& terminal, int on) {
    SPanel& panel = terminal.Panel();
    // The flag gives the menu its tick, so it has to change along with the window's visibility.
    panel.showDataGrid = on;
    terminal.DataGrid().ShowWindow(on ? SW_SHOW : SW_HIDE);
    if (on)
        terminal.RefreshReadOuts();
}

}  // namespace

Menu ReadoutMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    SChartProperty& settings = *panel.GetChartProperty();
    return {
        Switch({"십자선", "Cross-hair"}, settings.crossHairAlways),
        Switch({"끌 때만 십자선", "Cross-hair while dragging"}, settings.crossHairOnDrag),
        Separator(),
        Switch(kDataTrackTitle, terminal.DataTrack().IsWindow(), [&](int on) { ShowDataTrack(terminal, on); }),
        Switch({"데이터 표", "Data grid"}, panel.showDataGrid, [&](int on) { ShowDataGrid(terminal, on); }),
        Separator(),
        Command({"엑셀로 내보내기...", "Export to a spreadsheet..."}, [&] { panel.SaveLowDataGrid(); }),
    };
}

}  // namespace vela::host
