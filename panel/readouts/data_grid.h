#pragma once

namespace vela {

class SPanel;

// After every redraw, so that a grid on show lists what the chart now holds: the bars that the mouse last pointed at,
// or from new data on the newest bar in view; in special mode the newest column or point. Without one it is emptied.
void RefreshDataGrid(SPanel& panel, bool newData);

}  // namespace vela
