// The swing highs and lows of a symbol, and the trend lines through them.
#pragma once

#include <veladraw/foundation/vector.h>

#include <optional>
#include <vector>

#include "tools/analysis/bar_lines.h"

namespace vela {

// An edge swing has fewer bars on its left than were asked for.
enum class SwingMark { High = 100, Low = 101, EdgeHigh = 200, EdgeLow = 201 };

struct SwingPoint {
    BarPoint at;
    SwingMark mark = SwingMark::High;

    bool IsHigh() const { return mark == SwingMark::High || mark == SwingMark::EdgeHigh; }
    friend bool operator==(const SwingPoint&, const SwingPoint&) = default;
};

// Through two rising lows or two falling highs, and on for ten times as far.
struct SwingLine {
    BarPoint from;
    BarPoint to;

    friend bool operator==(const SwingLine&, const SwingLine&) = default;
};

// A swing is not passed by `right` bars after it and `left` bars before it. Between two of a kind, the opposite
// extreme counts as one too.
class SwingPoints {
public:
    SwingPoints() = default;
    SwingPoints(int right, int left) : right_(right), left_(left) {}

    bool HasWidths(int right, int left) const { return right == right_ && left == left_; }
    // Looks only at the bars that a change since the last call can affect.
    void Update(const SVector& high, const SVector& low);

    // Oldest first.
    std::vector<SwingPoint> Points() const;
    // The lines that reach into those bars.
    std::vector<SwingLine> LinesOver(BarRange bars) const;

private:
    enum class Origin { Found, Between, Repeated };  // a repeated one follows its like at once, and does not count
    struct Entry {
        SwingPoint point;
        Origin origin;
        std::optional<SwingLine> line;  // from the swing of its kind before it
        int reach;                      // the last bar of this line or of any earlier one

        // A halted bar has no price.
        bool CarriesLines() const { return origin != Origin::Repeated && point.at.value != 0.0; }
    };

    void Rewind(int bar);
    void Take(SwingPoint found, const SVector& high, const SVector& low);
    void Append(SwingPoint point, Origin origin);

    int right_ = 0;
    int left_ = 0;
    std::vector<Entry> entries_;
    int nextBar_ = 0;
    SeriesWatch highWatch_;
    SeriesWatch lowWatch_;
};

}  // namespace vela
