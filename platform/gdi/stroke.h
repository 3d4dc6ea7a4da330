// A pen, made ready for drawing.
#pragma once

#include <veladraw/platform/gdi_objects.h>

#include <algorithm>
#include <cstdint>

#include "platform/gdi/canvas.h"

namespace vela {

// A repeating pattern along a path, counted in steps: one pixel along the axis on which the path moves faster.
struct Dashes {
    std::uint32_t marks = 1;  // bit n: whether cell n is drawn
    int cells = 1;
    int cellLength = 1;

    // Cells grow with the pen, so that a dot is never shorter than it is wide.
    static constexpr Dashes Of(int penStyle, int penWidth) {
        const int length = std::max(3, penWidth);
        switch (penStyle) {
            case PS_DASH: return {0b00111111, 8, length};
            case PS_DOT: return {0b01, 2, length};
            case PS_DASHDOT: return {0b00100111, 8, length};
            case PS_DASHDOTDOT: return {0b01010111, 8, length};
            default: return {};
        }
    }
    static constexpr Dashes EveryNth(int step) { return {1, std::max(step, 1), 1}; }

    constexpr bool IsSolid() const { return cells == 1; }
    constexpr bool IsCellOn(std::int64_t cell) const { return cell < 32 && (marks >> cell & 1) != 0; }
    // `step` is not negative.
    constexpr bool IsOn(std::int64_t step) const { return IsCellOn(step / cellLength % cells); }
};

struct Stroke {
    Ink ink;
    int width = 1;  // 0: draws nothing
    Dashes dashes;

    static constexpr Stroke Of(const CPen& pen, int rop) {
        const int width = pen.style == PS_NULL ? 0 : std::clamp(pen.width, 1, kMaxPenWidth);
        return {Ink::Of(pen.colour, rop), width, Dashes::Of(pen.style, width)};
    }

    // What a pen covers that runs along the outermost pixels of `box`. An even width leans up and to the left.
    // No pen at all leaves the box a pixel short on the right and at the bottom.
    constexpr CRect Around(const CRect& box) const {
        const int before = width / 2;
        const int after = width - before - 1;
        return {box.left - before, box.top - before, box.right + after, box.bottom + after};
    }
};

}  // namespace vela
