// The switches of what the panel finds in the prices by itself.
#include <veladraw/panel.h>
#include <veladraw/pattern.h>

#include <memory>

#include "panel/refusal.h"
#include "siblings/velascr/auto_trend_dialog.h"
#include "siblings/velascr/common_fields.h"
#include "tools/analysis/auto_trend_line.h"

namespace vela {

// The pattern object is made at the first switch-on and kept when the switch goes off, so a later
// switch-on finds the same object.
void SPanel::SetUsePattern(int on) try {
    usePattern = on;
    if (on && !pattern)
        pattern = std::make_unique<SPattern>(this);
} catch (...) {
    Refused(*this);
}

void SPanel::SetUseAutoTrendLine(int use) try {
    if (use) {
        if (!autoTrendLine)
            autoTrendLine = std::make_unique<SAutoTrendLine>(this);
        // The dialog edits a copy of the horizons. Cancelling it returns before the switch is
        // stored, so both stay as they were. Switching off asks nothing.
        TrendHorizons& horizons = *autoTrendLine;
        CFrmAutoTrendLine dialog(nullptr);
        dialog.horizons = horizons;
        if (!Confirmed(dialog))
            return;
        horizons = dialog.horizons;
    }
    chartProperty->useAutoTrendLine = use ? 1 : 0;
    Draw();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
