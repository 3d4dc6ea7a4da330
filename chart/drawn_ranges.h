// The value scales of an area's last redraw, each worked out once, and the picture that the redraw left.
#pragma once

#include <veladraw/foundation/extremes.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/chart_prop.h>

#include <array>
#include <optional>

#include "chart/scales.h"

namespace vela {

class SChart;

struct ScaleInForce {
    ValueRange range;
    ValueRange percentRange;
    int logScale = 0;
    int invertScale = 0;
};

// What the window shows of an area: where the last Draw put it on the surface and the scales that it drew there. It
// holds until the next Draw, whatever is calculated, moved or resized meanwhile, and so the mouse deals in it.
struct AreaPicture {
    struct Scale {
        ValueScale rows;
        ValueRange range;
    };

    CRect bounds;       // in the panel, right and bottom edges included
    CRect plot;         // the plot's clip, in the panel
    int plotRight = 0;  // from the area's left, as SChart::PlotRight
    int scaleTop = 0;   // the rows of the value scale, from the area's top
    int scaleRows = 1;
    std::array<const SIndex*, kMaxIndices> indices{};  // of the scales, each in its place then
    std::array<std::optional<ScaleInForce>, kMaxIndices> scales;

    // The point in the area's own coordinates of then.
    CPoint InArea(CPoint inPanel) const { return inPanel - bounds.TopLeft(); }
    bool Holds(CPoint inArea) const {
        return inArea.x >= 0 && inArea.x <= bounds.Width() && inArea.y >= 0 && inArea.y <= bounds.Height();
    }
    bool IsScaleRow(int row) const { return row >= scaleTop && row - scaleTop < scaleRows; }
    // The scale drawn for index n of the chart, provided that it is still the index drawn there; none without one.
    std::optional<Scale> ScaleOf(const SChart& chart, int n) const;
};

class DrawnRanges {
public:
    // Marks one redraw, during which no setting changes, and takes its picture at the end.
    class [[nodiscard]] Redraw {
    public:
        Redraw(DrawnRanges& ranges, const SChart& chart) : ranges_(ranges), chart_(chart) {
            ranges.Forget();
            ranges.drawing_ = true;
        }
        Redraw(const Redraw&) = delete;
        Redraw& operator=(const Redraw&) = delete;
        ~Redraw();

    private:
        DrawnRanges& ranges_;
        const SChart& chart_;
    };

    bool IsDrawing() const { return drawing_; }
    // Null when index n has none.
    const ScaleInForce* Find(int n) const { return n >= 0 && n < kMaxIndices && scales_[n] ? &*scales_[n] : nullptr; }
    void Keep(int n, const ScaleInForce& scale) { scales_[n] = scale; }
    void Forget() { scales_.fill(std::nullopt); }

    const AreaPicture* Picture() const { return picture_ ? &*picture_ : nullptr; }
    void ForgetPicture() { picture_.reset(); }

private:
    std::array<std::optional<ScaleInForce>, kMaxIndices> scales_;
    bool drawing_ = false;
    std::optional<AreaPicture> picture_;
};

}  // namespace vela
