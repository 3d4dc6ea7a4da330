#include "panel/refusal.h"

#include <veladraw/panel.h>

namespace vela {

void Refused(SPanel& panel) noexcept {
    // Neither of these allocates.
    panel.SetCalcInit();
    panel.dirty = 1;
    panel.paintPending = 1;
    ++panel.refusedCalls;
}

}  // namespace vela
