// The dialogs behind a double click, and what confirming them does. Each needs a KeepAlive, and does nothing more once
// the host has deleted the index.
#pragma once

namespace vela {

class SChart;
class SIndex;

void EditPriceChart(SChart& area, SIndex& index);
void EditTechnicalIndex(SChart& area, SIndex& index);
// A search or a bull/bear index.
void EditMarks(SChart& area, SIndex& index);
// The first line's pen, and perhaps its display type. Does not redraw.
void EditLineStyle(SIndex& index, bool withDisplayType);
// Explains the pattern that a candle-pattern index found at a bar.
void ShowCandlePattern(const SIndex& index, int line, int bar);

}  // namespace vela
