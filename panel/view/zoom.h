// The two zoom gestures of the mouse.
#pragma once

namespace vela {

class SPanel;

// The band runs from where it was pressed to where it was released, in panel coordinates. Dragged to the right it
// zooms into its bars; dragged to the left, or only a little, it shows every bar. Either way the panel is redrawn.
// False, with nothing done, for a band so narrow that it counts as a click.
bool ZoomToBand(SPanel& panel, int pressX, int releaseX);

// Goes back to the view before the last zoom, if there was one; takes the focus and redraws.
void UndoZoom(SPanel& panel);

}  // namespace vela
