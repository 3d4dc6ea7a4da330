// The small shapes that painters put at single points.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <initializer_list>

#include "chart/boxes.h"

namespace vela {
namespace {

// Draws small figures at single points out of lines, polygons and ellipses, mostly in the colours
// already in force on the surface. Most methods build a Sketch, which moves the surface's origin
// to the mark's point, so that corners can be written as small offsets from (0, 0). Helpers shared
// by mirrored marks multiply their vertical offsets by a Side: 1 for a body below its tip, -1 for
// one above. The shift lasts as long as the Sketch, so what is given in its coordinates must be
// drawn while it lives.
constexpr int kShaftLength = 9;
constexpr int kChevronGap = 3;
constexpr int kLeastStopRadius = 7;

// Where a mark's body lies, seen from its tip.
enum Side : int { kAbove = -1, kBelow = 1 };

// While it lives, the surface's coordinates count from a point of the area.
class Sketch {
public:
    // The new origin adds to the viewport origin already in force, so a shift that the caller made
    // still counts.
    Sketch(const SChart& chart, CPoint at)
        : dc_(*chart.memDC), origin_(dc_, dc_.GetViewportOrg() + chart.Origin() + at) {}

    void Line(CPoint from, CPoint to) { dc_.Line(from, to); }
    void Fill(std::initializer_list<CPoint> corners) { dc_.Polygon(corners); }
    void Outline(std::initializer_list<CPoint> corners) { dc_.Polyline(corners); }
    CLmMemDC* operator->() { return &dc_; }

private:
    // Must stay declared before origin_, whose initialiser uses it: members are initialised in
    // order of declaration.
    CLmMemDC& dc_;
    ScopedOrigin origin_;
};

void DrawSignalArrow(Sketch sketch, int size, Side side) {
    // Half the size, rounded up: size 5 gives a shaft of 3 to each side, with the head ending at
    // row 5 and the shaft at row 10.
    const int stem = size - size / 2;
    const int wings = side * size;
    sketch.Fill(
        {{-size, wings}, {0, 0}, {size, wings}, {stem, wings}, {stem, 2 * wings}, {-stem, 2 * wings}, {-stem, wings}});
}

void DrawHollowArrow(Sketch sketch, int size, Side side) {
    const int stem = size / 2;
    const int wings = side * size;
    const int foot = side * (5 * size / 2);
    // Polyline does not close a figure by itself, so the tip is both first and last. With size 5
    // and the body below, the head ends at row 5 and the shaft, 2 to each side, at row 12.
    sketch.Outline(
        {{0, 0}, {-size, wings}, {-stem, wings}, {-stem, foot}, {stem, foot}, {stem, wings}, {size, wings}, {0, 0}});
}

struct StopLook {
    // With a radius of 7, a value of 2 spans the circle from 7 to 21 below the point, 1 from 0 to
    // 14, and -1 from 14 above up to the point itself.
    int centreInRadii;  // below the point
    bool crossInBackground;
};

void DrawStop(const SChart& chart, CPoint at, int size, double signal, StopLook look) {
    const int radius = std::max(size, kLeastStopRadius);
    // Roughly two thirds of the radius, which brings the diagonal arms close to the circle: radius
    // 7 gives 5, and a diagonal of about 7.07.
    const int arm = radius - radius / 3;
    chart.SetStopColor(signal);

    Sketch sketch(chart, {at.x, at.y + look.centreInRadii * radius});
    sketch->Ellipse(-radius, -radius, radius, radius);
    // The pen changes after the circle is drawn, so that the outline keeps the earlier colour.
    if (look.crossInBackground)
        sketch->SetPen(CPen::Solid(chart.Settings().backColor));
    sketch.Line({-arm, -arm}, {arm, arm});
    sketch.Line({arm, -arm}, {-arm, arm});
}

void DrawDoubleArrow(Sketch sketch, int size, Side side) {
    const int reach = size + kChevronGap;
    sketch.Line({0, 0}, {-reach, side * reach});
    sketch.Line({0, 0}, {reach, side * reach});
    // The head's sides run parallel to the chevron: with size 5 the chevron goes from (0, 0) to 8
    // across and 8 down, the head from 3 down to 5 across and 8 down.
    sketch.Fill({{0, side * kChevronGap}, {-size, side * reach}, {size, side * reach}});
}

void DrawTriangleOfRows(Sketch sketch, int rows, Side side, COLORREF colour) {
    sketch->SetPen(CPen::Solid(colour));
    // A line leaves out its last pixel, hence row + 1: row 2 covers columns -2 to 2. With rows = 3
    // there are four lines, 1, 3, 5 and 7 pixels wide.
    for (int row = 0; row <= rows; ++row)
        sketch.Line({-row, side * row}, {row + 1, side * row});
}

}  // namespace

// The body hangs below the point, so the arrow points up at it; DrawSell is its mirror image.
void SChart::DrawBuy(int atX, int atY, int size) const {
    DrawSignalArrow({*this, {atX, atY}}, size, kBelow);
}

void SChart::DrawSell(int atX, int atY, int size) const {
    DrawSignalArrow({*this, {atX, atY}}, size, kAbove);
}

void SChart::DrawBuyFake(int atX, int atY, int size) const {
    DrawHollowArrow({*this, {atX, atY}}, size, kBelow);
}

void SChart::DrawSellFake(int atX, int atY, int size) const {
    DrawHollowArrow({*this, {atX, atY}}, size, kAbove);
}

// The circle begins one radius below the point, a gap that the other three stops do not leave.
void SChart::DrawBuyStop(int atX, int atY, int size, double signal) const {
    DrawStop(*this, {atX, atY}, size, signal, {.centreInRadii = 2, .crossInBackground = true});
}

void SChart::DrawSellStop(int atX, int atY, int size, double signal) const {
    DrawStop(*this, {atX, atY}, size, signal, {.centreInRadii = -1, .crossInBackground = true});
}

void SChart::DrawBuyStopFake(int atX, int atY, int size, double signal) const {
    DrawStop(*this, {atX, atY}, size, signal, {.centreInRadii = 1, .crossInBackground = false});
}

void SChart::DrawSellStopFake(int atX, int atY, int size, double signal) const {
    DrawStop(*this, {atX, atY}, size, signal, {.centreInRadii = -1, .crossInBackground = false});
}

void SChart::SetStopColor(double signal) const {
    // A signal without a colour leaves the current one in force.
    if (const auto colour = panel->simulation->setting.StopColorOf(signal))
        UseColour(*colour);
}

// The shaft's length is fixed, so size 5 reaches 5 + 9 = 14 pixels from the point. The labels of
// the extreme prices are placed by that reach.
void SChart::DrawLeftArrow(int atX, int atY, int size) const {
    Sketch sketch(*this, {atX, atY});
    sketch.Line({size, 0}, {size + kShaftLength, 0});
    sketch.Fill({{size, -size}, {0, 0}, {size, size}});
}

void SChart::DrawRightArrow(int atX, int atY, int size) const {
    Sketch sketch(*this, {atX, atY});
    sketch.Line({-size - kShaftLength, 0}, {-size, 0});
    sketch.Fill({{-size, -size}, {0, 0}, {-size, size}});
}

void SChart::DrawTopArrow(int atX, int atY, int size) const {
    Sketch sketch(*this, {atX, atY});
    sketch.Line({0, size + kShaftLength}, {0, size});
    sketch.Fill({{0, 0}, {-size, size}, {size, size}});
}

void SChart::DrawDoubleTopArrow(int atX, int atY, int size) const {
    DrawDoubleArrow({*this, {atX, atY}}, size, kBelow);
}

void SChart::DrawDoubleBotArrow(int atX, int atY, int size) const {
    DrawDoubleArrow({*this, {atX, atY}}, size, kAbove);
}

// DrawDoubleArrow turned on its side. A Side flips only up and down, so the corners are written
// out here.
void SChart::DrawDoubleLeftArrow(int atX, int atY, int size) const {
    const int reach = size + kChevronGap;
    Sketch sketch(*this, {atX, atY});
    sketch.Line({0, 0}, {reach, -reach});
    sketch.Line({0, 0}, {reach, reach});
    sketch.Fill({{kChevronGap, 0}, {reach, -size}, {reach, size}});
}

void SChart::DrawOrderRightArrow(int atX, int atY, int size) const {
    // The point is the middle of the arrow, and the tip lies `size` to its right. The temporary
    // Sketch lives to the end of the statement, so its origin holds for the Fill.
    Sketch(*this, {atX, atY}).Fill({{-size, -size}, {-size, size}, {size, 0}});
}

void SChart::DrawOrderRightCircle(int atX, int atY, int size) const {
    Ellipse(memDC, atX - size, atY - size, atX + size, atY + size);
}

void SChart::DrawSquare(int atX, int atY, int size) const {
    Sketch(*this, {atX, atY})->Rectangle(ShapeBox({-size, -size}, {size, size}));
}

void SChart::DrawUpTriangle(int atX, int atY, int rows) const {
    DrawTriangleOfRows({*this, {atX, atY}}, rows, kBelow, kRed);
}

void SChart::DrawDownTriangle(int atX, int atY, int rows) const {
    DrawTriangleOfRows({*this, {atX, atY}}, rows, kAbove, kBlue);
}

// Here the point is the top left corner of the shape's box, not its tip or centre.
void SChart::DrawShape(int atX, int atY, int size, int shape) const {
    const int middle = size / 2;
    // One past the last pixel, since lines and boxes leave out their far end: size 6 covers
    // columns 0 to 6.
    const int end = size + 1;
    Sketch sketch(*this, {atX, atY});
    const auto drawCross = [&] {
        sketch.Line({0, 0}, {end, end});
        // Runs upwards, so its end lies one row above the box for row 0 to be painted.
        sketch.Line({0, size}, {end, -1});
    };

    // A number that matches no case draws nothing.
    switch (static_cast<PointShape>(shape)) {
        case PointShape::None: return;
        case PointShape::Square: return sketch->Rectangle(0, 0, end, end);
        case PointShape::TriangleUp: return sketch.Fill({{0, size}, {middle, 0}, {size, size}});
        case PointShape::TriangleDown: return sketch.Fill({{0, 0}, {size, 0}, {middle, size}});
        case PointShape::Circle: return sketch->Ellipse(0, 0, end, end);
        case PointShape::Diamond: return sketch.Fill({{middle, 0}, {size, middle}, {middle, size}, {0, middle}});
        case PointShape::Cross: return drawCross();
        case PointShape::Star:
            drawCross();
            sketch.Line({middle, 0}, {middle, end});
            return sketch.Line({0, middle}, {end, middle});
    }
}

void SChart::DrawNews(int atX, int atY, int size) const {
    const int fold = 3 * size / 4;
    const int foot = 5 * size / 2;
    // This point counts from the surface, not from the area: Sketch adds Origin(), so it is taken
    // off first.
    Sketch sketch(*this, CPoint(atX, atY) - Origin());
    // A sheet with its top left corner folded. Size 8 gives fold 6 and foot 20: the cut runs from
    // (-2, 0) to (-8, 6), and the two lines that follow draw the flap.
    sketch.Fill({{fold - size, 0}, {size, 0}, {size, foot}, {-size, foot}, {-size, fold}});
    sketch.Line({fold - size, 0}, {fold - size, fold});
    sketch.Line({fold - size, fold}, {-size, fold});
}

}  // namespace vela
