#pragma once

namespace vela {

class SPanel;

// After every redraw, so that a data track lists what the chart now holds: the bar under the point of its last pass,
// or from new data on (and at the right end, as the settings may ask) the newest bar in view; in special mode the
// newest column or point likewise. Without a bar it is emptied.
void RefreshDataTrack(SPanel& panel, bool newData);

}  // namespace vela
