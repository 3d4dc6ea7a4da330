/*
 * Draws lines, outlines, filled shapes and a close button into the selected bitmap. Coordinates
 * are first moved to the device, then CanvasWithin() yields the visible part and marks it as
 * changed, and the raster functions set the pixels. Pen shapes take their stroke and fill from the
 * current pen, brush and raster operation, while the solid fills and frames ignore that operation.
 * LineTo() carries the current position and the dash phase from call to call. Rectangle() and
 * FillSolidRect() also forget recorded texts that they paint over.
 */
#include <veladraw/platform/column_painter.h>
#include <veladraw/platform/dc.h>

#include <algorithm>
#include <optional>

#include "platform/gdi/dc_device.h"
#include "platform/gdi/raster.h"

namespace vela {
namespace {

constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kPushedButtonFace = RGB(208, 208, 208);

// The box that holds both pixels.
CRect Spanning(CPoint a, CPoint b) {
    // Right and bottom lie one past the last pixel. The points (2, 5) and (7, 5) give columns 2 to
    // 8 and rows 5 to 6, so even a level line has a box that is not empty.
    const CRect box = CRect(a, b).Normalized();
    return {box.left, box.top, box.right + 1, box.bottom + 1};
}

CRect Spanning(std::span<const CPoint> points, CPoint origin) {
    if (points.empty())
        return {};
    CPoint low = points.front();
    CPoint high = low;
    for (const CPoint point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Only the two extremes need the origin, as it moves all points alike.
    return Spanning(Offset(low, origin), Offset(high, origin));
}

// No value means that the inside is left alone, as with a hollow brush.
std::optional<Ink> FillOf(const CBrush& brush, int rop) {
    return brush.hollow ? std::nullopt : std::optional(Ink::Of(brush.colour, rop));
}

void DrawPolygon(Canvas& canvas, std::span<const CPoint> points, CPoint origin, const Stroke& stroke,
                 std::optional<Ink> fill) {
    // The outline wins over the fill: by coming last where inks cover, by coming first where they mix.
    const bool covers = stroke.ink.Covers() && (!fill || fill->Covers());
    if (!covers) {
        // Now the first ink to reach a pixel keeps it, so the fill that follows spares the
        // outline. Without this, an inverting ink would undo itself wherever the two overlap.
        canvas.PaintEachPixelOnce();
        StrokePath(canvas, points, origin, true, stroke);
    }
    if (fill)
        FillPolygon(canvas, points, origin, *fill);
    if (covers)
        StrokePath(canvas, points, origin, true, stroke);
}

void DrawRectangle(Canvas& canvas, const CRect& box, const Stroke& stroke, std::optional<Ink> fill) {
    const CRect outer = stroke.Around(box);
    // The frame takes the outer band and the fill takes only this rest. They share no pixel, so
    // mixing inks need no special order here.
    const CRect inside = outer.Inflated(-stroke.width, -stroke.width);
    // Dashes have to run along a path, so such an outline is drawn as a polygon. If the stroke
    // leaves no inside, the dashes are dropped and the box is framed in one piece.
    if (!stroke.dashes.IsSolid() && !inside.IsRectEmpty()) {
        // The corners are pixels, not edges: a box from 0 to 10 has its last corner at 9.
        const int right = box.right - 1;
        const int bottom = box.bottom - 1;
        const CPoint corners[] = {box.TopLeft(), {right, box.top}, {right, bottom}, {box.left, bottom}};
        return DrawPolygon(canvas, corners, {}, stroke, fill);
    }
    // With one ink for both, a single fill does the work of frame and inside.
    if (fill == stroke.ink)
        return canvas.Fill(outer, stroke.ink);
    canvas.Frame(outer, stroke.width, stroke.ink);
    if (fill)
        canvas.Fill(inside, *fill);
}

// Two diagonals, each two pixels wide, in the middle of a button.
void DrawCloseCross(Canvas& canvas, const CRect& button, int shift) {
    // The cross takes half the shorter side. In a button 21 pixels square, `side` is 10 and 11
    // pixels are left over: 5 go to the left and, rounded up, 6 above.
    const int side = std::min(button.Width(), button.Height()) / 2;
    const int left = button.left + (button.Width() - side) / 2 + shift;
    const int top = button.top + (button.Height() - side + 1) / 2 + shift;
    const Stroke stroke = Stroke::Of(CPen::Solid(kBlack), R2_COPYPEN);
    const int rows = side - 1;
    for (const int x : {left, left + 1}) {
        StrokeLine(canvas, {x, top}, {x + rows, top + rows}, stroke, 0);
        StrokeLine(canvas, {x + rows - 1, top}, {x - 1, top + rows}, stroke, 0);
    }
}

}  // namespace

bool CDC::LineTo(CPoint to) {
    // The position moves on even if nothing can be drawn, so the next line starts in the right
    // place.
    const CPoint start = ToDevice(std::exchange(position_, to));
    const CPoint end = ToDevice(to);
    // A chart is mostly tens of thousands of short plain lines, which cost less to draw than to prepare.
    if (pen_.style == PS_SOLID && pen_.width <= 1 && rop_ == R2_COPYPEN) {
        const CRect clip = DeviceClip();
        // A clip is a rectangle, so a line with both ends inside it lies inside entirely and needs
        // no clipping. Without a bitmap the clip is empty and holds no point, so `bitmap_` is set
        // beyond this test.
        if (clip.PtInRect(start) && clip.PtInRect(end)) {
            // The short cut goes round CanvasWithin(), so the change has to be marked here.
            bitmap_->MarkChanged(Spanning(start, end));
            dashPhase_ += DrawPlainLine(*bitmap_, start, end, PixelOf(pen_.colour));
            return true;
        }
    }
    const Stroke stroke = Stroke::Of(pen_, rop_);
    Canvas canvas = CanvasWithin(stroke.Around(Spanning(start, end)));
    // Called even when the canvas is empty, because the next line takes up its dashes at the phase
    // returned here.
    dashPhase_ = StrokeLine(canvas, start, end, stroke, dashPhase_);
    return bitmap_ != nullptr;
}

void CDC::Polyline(std::span<const CPoint> points) {
    const Stroke stroke = Stroke::Of(pen_, rop_);
    if (Canvas canvas = CanvasWithin(stroke.Around(Spanning(points, origin_)))) {
        // Neighbouring segments share a pixel at the joint, which a mixing ink must not paint
        // twice.
        if (!stroke.ink.Covers())
            canvas.PaintEachPixelOnce();
        StrokePath(canvas, points, origin_, false, stroke);
    }
}

void CDC::Arc(const CRect& box, CPoint start, CPoint end) {
    const CRect bounds = ToDevice(box).Normalized();
    const Stroke stroke = Stroke::Of(pen_, rop_);
    // The stroke's margin may give even an empty box something visible, so the box is tested as
    // well.
    if (Canvas canvas = CanvasWithin(stroke.Around(bounds)); canvas && !bounds.IsRectEmpty())
        DrawArc(canvas, bounds, ToDevice(start), ToDevice(end), stroke);
}

void CDC::DottedLine(CPoint from, CPoint to, COLORREF colour, int step) {
    const CPoint start = ToDevice(from);
    const CPoint end = ToDevice(to);
    Canvas canvas = CanvasWithin(Spanning(start, end));
    // Takes its own colour and a width of 1 instead of the pen, but keeps the raster operation.
    // The dots start afresh at `from` and leave the phase of LineTo() alone.
    StrokeLine(canvas, start, end, {Ink::Of(colour, rop_), 1, Dashes::EveryNth(step)}, 0);
}

void CDC::Rectangle(const CRect& box) {
    const CRect bounds = ToDevice(box).Normalized();
    const Stroke stroke = Stroke::Of(pen_, rop_);
    const std::optional<Ink> fill = FillOf(brush_, rop_);
    if (Canvas canvas = CanvasWithin(stroke.Around(bounds)); canvas && !bounds.IsRectEmpty()) {
        DrawRectangle(canvas, bounds, stroke, fill);
        // A hollow or mixing fill lets older text show, so only a covering one drops the records.
        if (fill && fill->Covers())
            bitmap_->ForgetTextsWithin(canvas.Clip());
    }
}

void CDC::Ellipse(const CRect& box) {
    const CRect bounds = ToDevice(box).Normalized();
    const Stroke stroke = Stroke::Of(pen_, rop_);
    if (Canvas canvas = CanvasWithin(stroke.Around(bounds)); canvas && !bounds.IsRectEmpty())
        DrawEllipse(canvas, bounds, stroke, FillOf(brush_, rop_));
}

void CDC::Polygon(std::span<const CPoint> points) {
    const Stroke stroke = Stroke::Of(pen_, rop_);
    if (Canvas canvas = CanvasWithin(stroke.Around(Spanning(points, origin_))))
        DrawPolygon(canvas, points, origin_, stroke, FillOf(brush_, rop_));
}

void CDC::FillSolidRect(const CRect& box, COLORREF colour) {
    if (Canvas canvas = CanvasWithin(ToDevice(box).Normalized())) {
        canvas.Fill(canvas.Clip(), Ink::Plain(colour));
        bitmap_->ForgetTextsWithin(canvas.Clip());
    }
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour) {
    FillSolidRect(RectAt({x, y}, {width, height}), colour);
}

ColumnPainter CDC::PaintColumns(CPoint origin) {
    // The whole visible area is marked as changed in advance, since it is not yet known which
    // columns will be painted.
    const Canvas canvas = CanvasWithin(DeviceClip());
    return canvas ? ColumnPainter(*bitmap_, canvas.Clip(), ToDevice(origin)) : ColumnPainter();
}

void CDC::FrameRect(const CRect& box, const CBrush& brush) {
    const CRect bounds = ToDevice(box).Normalized();
    if (Canvas canvas = CanvasWithin(bounds); canvas && !brush.hollow)
        canvas.Frame(bounds, 1, Ink::Plain(brush.colour));
}

void CDC::Draw3dRect(const CRect& box, COLORREF topLeft, COLORREF bottomRight) {
    const CRect bounds = ToDevice(box).Normalized();
    if (Canvas canvas = CanvasWithin(bounds)) {
        // All four sides get the first colour, then the right and bottom ones are painted over.
        // The order gives the top right and bottom left corners to `bottomRight`.
        canvas.Frame(bounds, 1, Ink::Plain(topLeft));
        canvas.Fill({bounds.right - 1, bounds.top, bounds.right, bounds.bottom}, Ink::Plain(bottomRight));
        canvas.Span(bounds.bottom - 1, bounds.left, bounds.right, Ink::Plain(bottomRight));
    }
}

void CDC::DrawFocusRect(const CRect& box) {
    const CRect bounds = ToDevice(box).Normalized();
    Canvas canvas = CanvasWithin(bounds);
    // Inverting makes the drawing its own eraser: a second call with the same box restores the
    // pixels. The dots depend on device position alone, so both calls hit the same ones.
    const Ink invert = Ink::Of(kBlack, R2_NOT);
    for (int y = canvas.Clip().top; y < canvas.Clip().bottom; ++y) {
        const auto dots = [&](int left, int right) {
            canvas.SpanWhere(y, left, right, invert, [y](int x) { return (x + y) % 2 == 0; });
        };
        // In a box one pixel wide, the left and right sides are the same column. Drawing both
        // would invert each dot twice and leave nothing.
        if (y == bounds.top || y == bounds.bottom - 1 || bounds.Width() == 1) {
            dots(bounds.left, bounds.right);
        } else {
            dots(bounds.left, bounds.left + 1);
            dots(bounds.right - 1, bounds.right);
        }
    }
}

bool CDC::DrawFrameControl(const CRect& box, UINT type, UINT state) {
    // Only the close button is known, pushed or flat or both. With any other flag nothing is drawn
    // and the caller is told so.
    if (type != DFC_CAPTION || (state & ~(DFCS_PUSHED | DFCS_FLAT)) != DFCS_CAPTIONCLOSE)
        return false;
    const bool pushed = (state & DFCS_PUSHED) != 0;
    const bool flat = (state & DFCS_FLAT) != 0;
    FillSolidRect(box, pushed ? kPushedButtonFace : kButtonFace);
    // A raised button is white at the top left and grey at the bottom right, a pushed one the
    // reverse, and a flat one grey all round.
    Draw3dRect(box, flat || pushed ? kGrey : kWhite, flat || !pushed ? kGrey : kWhite);
    // The calls above move the box to the device themselves, but DrawCloseCross() expects device
    // coordinates.
    const CRect bounds = ToDevice(box).Normalized();
    Canvas canvas = CanvasWithin(bounds);
    DrawCloseCross(canvas, bounds, pushed ? 1 : 0);
    return true;
}

void CDC::SetPixel(CPoint at, COLORREF colour) {
    FillSolidRect(at.x, at.y, 1, 1, colour);
}

COLORREF CDC::GetPixel(CPoint at) const {
    const CPoint pixel = ToDevice(at);
    // Without a bitmap the clip is empty, so this test also guards the pointer.
    return DeviceClip().PtInRect(pixel) ? bitmap_->GetPixel(pixel.x, pixel.y) : CLR_INVALID;
}

}  // namespace vela
