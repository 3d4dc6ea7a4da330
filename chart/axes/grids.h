#pragma once

namespace vela {

class SChart;

// Around the area and around its plot, in the border colour, whose pen and brush stay selected.
void DrawFrames(const SChart& chart);

void UseVerticalGridPen(const SChart& chart);

}  // namespace vela
