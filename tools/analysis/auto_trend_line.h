// Support and resistance lines that the panel draws by itself, through the swings of its first symbol.
#pragma once

#include <array>

#include "siblings/velalib/trend_horizons.h"
#include "tools/analysis/swing_points.h"

namespace vela {

class CLmArchive;

class SAutoTrendLine : public TrendHorizons {
public:
    // The panel must outlive it.
    explicit SAutoTrendLine(SPanel* owner) : owner_(owner) {}
    virtual ~SAutoTrendLine() = default;

    // The horizons, in category "AutoTrendLine".
    void Load(CLmArchive& archive);
    void Store(CLmArchive& archive) const;

    // The swings of the present prices for those widths in bars; valid until the next call.
    const SwingPoints& CalcSwingPoints(int right, int left);
    // Into the panel's surface. The host hears of the removal of the tool that it uses.
    void Draw();
    // Turns the start and the end of a tool from bars of price data 0 into points of the panel.
    void SetToolPoints(SDrawingTool* tool) const;

private:
    SPanel* owner_;
    std::array<SwingPoints, 3> swings_;  // enough for the horizons; the one last asked for comes first
};

}  // namespace vela
