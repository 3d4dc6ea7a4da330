#pragma once

namespace vela {

class SPanel;

// After a redraw has wiped it: puts a cross-hair that always follows the mouse back under the mouse.
void RestoreCrossHair(SPanel& panel);

}  // namespace vela
