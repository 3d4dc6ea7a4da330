/*
 * Fills in the picture of an area when its redraw ends and hands out the scales stored there, so
 * that later lookups use what was drawn and not the present settings.
 */
#include "chart/drawn_ranges.h"

#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>

namespace vela {

std::optional<AreaPicture::Scale> AreaPicture::ScaleOf(const SChart& chart, int n) const {
    // Comparing the pointers catches an index that was deleted or moved to another position since
    // the redraw; its old scale must not be applied to whatever stands at n now.
    if (n < 0 || n >= kMaxIndices || !scales[n] || n >= chart.indexCount || chart.indices[n] != indices[n])
        return std::nullopt;
    const ScaleInForce& scale = *scales[n];
    const ScaleStyle style{.log = scale.logScale != 0, .inverted = scale.invertScale != 0};
    return Scale{{scale.range.min, scale.range.max, scaleTop, scaleRows, style}, scale.range};
}

DrawnRanges::Redraw::~Redraw() {
    ranges_.drawing_ = false;
    AreaPicture& picture = ranges_.picture_.emplace();
    picture.bounds = CRect(chart_.Origin(), CSize(chart_.width, chart_.height));
    picture.plot = chart_.PlotClip();
    picture.plotRight = chart_.PlotRight();
    picture.scaleTop = chart_.panel->titleHeight + 1;
    picture.scaleRows = chart_.GetChartHeight();
    std::ranges::copy(chart_.indices, picture.indices.begin());
    // Copied, not referred to, because Forget empties the kept scales whenever the index list
    // changes while the picture stays valid.
    picture.scales = ranges_.scales_;
}

const AreaPicture* SChart::Picture() const {
    return drawnRanges_->Picture();
}

void SChart::ForgetPicture() {
    drawnRanges_->ForgetPicture();
}

}  // namespace vela
