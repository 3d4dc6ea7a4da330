/*
 * Draws trend lines through the swing points of the chart's first symbol for up to three horizons,
 * keeping the swing points between calls and updating them from the highs and lows before each
 * use.
 */
#include "tools/analysis/auto_trend_line.h"

#include <veladraw/velalib/archive.h>

#include <algorithm>

namespace vela {
namespace {

constexpr const char* kCategory = "AutoTrendLine";

}  // namespace

void SAutoTrendLine::Load(CLmArchive& archive) {
    // Resets the horizons first, so that no earlier value remains where the archive sets none.
    TrendHorizons& horizons = *this;
    horizons = {};
    archive.SetCategory(kCategory);
    LoadFields(archive, horizons);
}

void SAutoTrendLine::Store(CLmArchive& archive) const {
    archive.SetCategory(kCategory);
    StoreFields<TrendHorizons>(archive, *this);
}

const SwingPoints& SAutoTrendLine::CalcSwingPoints(int right, int left) {
    // swings_ is ordered by last use. If no entry has these widths, the last one, unused for
    // longest, is replaced; the rotation then brings the entry to the front. A later call may
    // replace what the returned reference shows.
    auto known =
        std::ranges::find_if(swings_, [&](const SwingPoints& swings) { return swings.HasWidths(right, left); });
    if (known == swings_.end())
        *--known = SwingPoints(right, left);
    std::rotate(swings_.begin(), known, known + 1);

    const SPriceData& prices = owner_->priceDataList[0];
    swings_.front().Update(prices.high, prices.low);
    return swings_.front();
}

void SAutoTrendLine::Draw() {
    const SPriceData& prices = owner_->priceDataList[0];
    if (prices.high.GetSize() - prices.high.GetStartIndex() < 2 || prices.IsOneTick())
        return;
    BarLines painter(*owner_);
    const BarRange view = painter.BarsInView();
    for (const TrendHorizon& horizon : {shortTerm, midTerm, longTerm}) {
        if (!horizon.use)
            continue;
        for (const SwingLine& line : CalcSwingPoints(horizon.count, horizon.count).LinesOver(view))
            painter.Draw(line.from, line.to, CPen::Solid(horizon.color));
    }
}

void SAutoTrendLine::SetToolPoints(SDrawingTool* tool) const {
    if (tool)
        BarsToPoints(*owner_, *tool);
}

}  // namespace vela
