// Between a control point's bar and its date.
#pragma once

#include <veladraw/foundation/vector.h>
#include <veladraw/velalib/tool_style.h>

namespace vela {

class SDrawingTool;

// From a point to the edge of the square by which it is shown and grabbed.
constexpr int kHandleReach = 2;

// Sets pos, date and jump.
void PutAtBar(ToolPoint& point, int pos, const SVector& axis);
// Finds the point's bar again by its date, on an axis that may have grown or changed its period.
void FindBar(const SDrawingTool& tool, ToolPoint& point);
// Sets the point's data from its own pixel, which may lie left of the view.
void TakeOwnPixel(SDrawingTool& tool, ToolPoint& point);

}  // namespace vela
