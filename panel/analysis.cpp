// The switches of what the panel finds in the prices by itself.
#include <veladraw/panel.h>
#include <veladraw/pattern.h>
#include <veladraw/velalib/resource_scope.h>

#include <memory>

#include "panel/refusal.h"
#include "siblings/velascr/auto_trend_dialog.h"
#include "tools/analysis/auto_trend_line.h"

namespace vela {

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
        TrendHorizons& horizons = *autoTrendLine;
        CFrmAutoTrendLine dialog(nullptr);
        dialog.horizons = horizons;
        if (const SET_RESOURCE_HANDLE resources("VELASCR.DLL"); dialog.DoModal() != IDOK)
            return;
        horizons = dialog.horizons;
    }
    chartProperty->useAutoTrendLine = use ? 1 : 0;
    Draw();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
