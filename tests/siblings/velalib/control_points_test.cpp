/*
 * Checks, for table rows of one control point each, a pixel that its shape must report as hit and
 * one that it must not.
 */
#include <veladraw/velalib/control_points.h>

#include <gtest/gtest.h>

namespace vela {
namespace {

TEST(HitRecords, EachShapeIsHitWhereItIsDrawnAndNowhereElse) {
    using enum HitShape;
    using enum LineExtension;
    struct Case {
        SControlPoint piece;
        CPoint hit;
        CPoint miss;
    };
    // Lines reach 3 pixels sideways and past an open end. The arcs have radius 50, the distance
    // from (100, 100) to (70, 60); that second point picks the upper or lower half, so (100, 150)
    // misses the first arc and hits the second.
    const Case cases[] = {
        {{{10, 10}, {50, 10}, Line, None}, {30, 13}, {30, 14}},
        {{{10, 10}, {50, 10}, Line, None}, {53, 10}, {54, 10}},
        {{{10, 10}, {20, 20}, Line, BeyondA}, {-500, -500}, {500, 500}},
        {{{10, 10}, {20, 20}, Line, BeyondB}, {500, 500}, {-500, -500}},
        {{{10, 0}, {10, 10}, Line, Both}, {12, -9000}, {14, 5}},
        {{{10, 10}, {10, 10}, Line, Both}, {10, 12}, {10, 90}},
        {{{100, 100}, {70, 60}, Arc}, {100, 52}, {100, 150}},
        {{{100, 100}, {70, 140}, Arc}, {100, 150}, {100, 120}},
        {{{90, 80}, {10, 20}, Box}, {50, 50}, {50, 84}},
        {{{-kMaxPixel, -kMaxPixel}, {kMaxPixel, kMaxPixel}, Line, None}, {7, 7}, {7, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.piece.ContainsPoint(c.hit)) << &c - cases;
        EXPECT_FALSE(c.piece.ContainsPoint(c.miss)) << &c - cases;
    }
}

}  // namespace
}  // namespace vela
