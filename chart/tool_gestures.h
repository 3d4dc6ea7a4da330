// What the mouse does to the drawing tools of an area. Points count from the area's corner.
// The caller holds a KeepAlive.
#pragma once

#include <veladraw/platform/types.h>

#include <optional>

namespace vela {

class SChart;

// Whether the tools took the press: one was created, continued, copied or picked up.
bool PressTools(SChart& chart, UINT flags, CPoint at);
// Whether they took the move; nothing when it is no concern of theirs and the order lines may have it.
std::optional<bool> MoveTools(SChart& chart, UINT flags, CPoint at);
// Whether the release ended a step of the selected tool.
bool ReleaseTools(SChart& chart, CPoint at);

// Ends the drag of a signal tool whose release never came, where the tool is now. Left in motion it would never fire.
void PutDownSignalTool(SChart& chart);

}  // namespace vela
