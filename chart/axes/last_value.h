// A value in a coloured box in the right label strip.
#pragma once

#include <veladraw/platform/text.h>
#include <veladraw/platform/types.h>

#include <optional>

namespace vela {

class SChart;

// Where the box's text goes, on the scale and in the font in force. Nothing while last values or the strip are
// switched off, and for a value outside the area, whose box would land on a neighbour's labels.
std::optional<CRect> ValueBoxAt(const SChart& chart, double value);

// The text is that of the value. When the box cannot hold it, the value is shown in thousands, millions or billions.
void DrawValueBox(SChart& chart, const CRect& box, double value, const CString& text, COLORREF fill,
                  COLORREF textColour);

}  // namespace vela
