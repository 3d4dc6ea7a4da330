// One pixel column, filled from the front to the back, so that the surface gets each pixel once.
#pragma once

#include <veladraw/platform/types.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chart/scales.h"

namespace vela {

// `Ink` is an enumeration of the colours in use, whose `None` is 0.
template <class Ink>
class ColumnBuffer {
public:
    explicit ColumnBuffer(const CRect& reach) : top_(reach.top), rows_(reach.Height(), Ink::None) {}

    // Whether nothing between the two rows can show any more. It may fail to notice.
    bool Hides(int y1, int y2) const {
        return std::min(y1, y2) - top_ >= solid_.first && std::max(y1, y2) - top_ < solid_.end;
    }

    // Values whose rows nothing can show on any more.
    ValueRange HiddenValues(const ValueScale& scale) const {
        return solid_.first < solid_.end ? scale.ValuesOn(top_ + solid_.first, top_ + solid_.end - 1) : ValueRange();
    }

    // As on the surface, the last pixel is left out unless it is the only one.
    void LineBehind(int fromY, int toY, Ink ink) {
        const Rows line = RowsOf(fromY, toY);
        if (line.first >= line.end)
            return;
        for (int row = line.first; row < line.end; ++row)
            Put(row, ink);
        used_ = used_.With(line);
        solid_ = line.first <= solid_.end && line.end >= solid_.first ? solid_.With(line) : line;
        Grow();
    }

    // LineBehind with the dots of a one-pixel dotted pen, which count from `fromY`.
    void DottedLineBehind(int fromY, int toY, Ink ink) {
        constexpr int kDotLength = 3;
        const Rows line = RowsOf(fromY, toY);
        bool painted = false;
        for (int row = line.first; row < line.end; ++row) {
            if (std::abs(row + top_ - fromY) / kDotLength % 2 == 0) {
                Put(row, ink);
                painted = true;
            }
        }
        if (!painted)
            return;
        used_ = used_.With(line);
        if (const int start = std::clamp(fromY - top_, line.first, line.end - 1);
            solid_.first >= solid_.end && rows_[start] != Ink::None)
            solid_ = {start, start + 1};
        Grow();
    }

    // Hands over each stretch of one ink, as its top and bottom row, and starts afresh.
    template <class Paint>
    void Flush(Paint paint) {
        for (int row = used_.first; row < used_.end;) {
            const int start = row;
            const Ink ink = rows_[row];
            for (; row < used_.end && rows_[row] == ink; ++row)
                rows_[row] = Ink::None;
            if (ink != Ink::None)
                paint(top_ + start, top_ + row - 1, ink);
        }
        used_ = solid_ = {};
    }

private:
    struct Rows {
        int first = kMaxPixel;
        int end = 0;

        Rows With(Rows other) const { return {std::min(first, other.first), std::max(end, other.end)}; }
    };

    Rows RowsOf(int fromY, int toY) const {
        const int height = static_cast<int>(rows_.size());
        return {std::max((fromY <= toY ? fromY : toY + 1) - top_, 0),
                std::min((fromY < toY ? toY : fromY + 1) - top_, height)};
    }
    void Put(int row, Ink ink) { rows_[row] = rows_[row] == Ink::None ? ink : rows_[row]; }
    // Takes in the painted rows next to the solid ones.
    void Grow() {
        const int height = static_cast<int>(rows_.size());
        if (solid_.first >= solid_.end)
            return;
        while (solid_.first > 0 && rows_[solid_.first - 1] != Ink::None)
            --solid_.first;
        while (solid_.end < height && rows_[solid_.end] != Ink::None)
            ++solid_.end;
    }

    int top_;
    std::vector<Ink> rows_;
    Rows used_;
    Rows solid_;  // painted without a gap
};

}  // namespace vela
