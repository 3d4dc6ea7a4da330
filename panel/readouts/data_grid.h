#pragma once

namespace vela {

class SPanel;

// After the first redraw of new data: fills a grid that follows the panel, whichever bar it showed before.
void RefreshDataGrid(SPanel& panel);

}  // namespace vela
