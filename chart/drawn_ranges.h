// The value scales of an area's last redraw, so that each is worked out once and hit tests see what the user sees.
#pragma once

#include <veladraw/foundation/extremes.h>
#include <veladraw/velacalc/chart_prop.h>

#include <array>
#include <optional>

namespace vela {

struct ScaleInForce {
    ValueRange range;
    ValueRange percentRange;
    int logScale = 0;
    int invertScale = 0;
};

class DrawnRanges {
public:
    // Marks one redraw, during which no setting changes.
    class [[nodiscard]] Redraw {
    public:
        explicit Redraw(DrawnRanges& ranges) : ranges_(ranges) {
            ranges.Forget();
            ranges.drawing_ = true;
        }
        Redraw(const Redraw&) = delete;
        Redraw& operator=(const Redraw&) = delete;
        ~Redraw() { ranges_.drawing_ = false; }

    private:
        DrawnRanges& ranges_;
    };

    bool IsDrawing() const { return drawing_; }
    // Null when index n has none.
    const ScaleInForce* Find(int n) const { return n >= 0 && n < kMaxIndices && scales_[n] ? &*scales_[n] : nullptr; }
    void Keep(int n, const ScaleInForce& scale) { scales_[n] = scale; }
    void Forget() { scales_.fill(std::nullopt); }

private:
    std::array<std::optional<ScaleInForce>, kMaxIndices> scales_;
    bool drawing_ = false;
};

}  // namespace vela
