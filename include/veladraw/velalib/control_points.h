// What a drawing tool leaves behind of each piece it draws, so that the mouse can find the piece.
#pragma once

#include <veladraw/platform/types.h>

#include <vector>

namespace vela {

enum class HitShape {
    Line = 0,  // from a to b
    Arc = 4,   // around a and through b: the upper half circle when b is not below a, else the lower one
    Box = 5,   // with the corners a and b, inside included
};

// Where a line goes on without end.
enum class LineExtension { None, BeyondA, BeyondB, Both };

struct VELA_API SControlPoint {
    CPoint a;
    CPoint b;
    HitShape shape = HitShape::Line;
    LineExtension extension = LineExtension::None;

    friend bool operator==(const SControlPoint&, const SControlPoint&) = default;
    // Within kLineReach pixels.
    bool ContainsPoint(CPoint point) const;
};

class VELA_API SControlPointList {
public:
    void Add(CPoint a, CPoint b, HitShape shape = HitShape::Line, LineExtension extension = LineExtension::None) {
        pieces_.push_back({a, b, shape, extension});
    }
    void Clear() { pieces_.clear(); }
    // Whether any piece does.
    bool ContainsPoint(CPoint point) const;

    int GetSize() const { return static_cast<int>(pieces_.size()); }
    auto begin() const { return pieces_.begin(); }
    auto end() const { return pieces_.end(); }

private:
    std::vector<SControlPoint> pieces_;
};

}  // namespace vela
