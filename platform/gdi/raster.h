// Turns shapes into pixels. A shape sets the same pixels whatever the clip, and only its visible piece is walked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/canvas.h"
#include "platform/gdi/stroke.h"

namespace vela {

// `phase` is how many steps the path has behind it; returns how many it has after this line.
std::int64_t StrokeLine(Canvas& canvas, CPoint from, CPoint to, const Stroke& stroke, std::int64_t phase);
// StrokeLine for a thin solid pen that covers, when both ends lie in the bitmap. Answers the number of steps.
int DrawPlainLine(CBitmap& bitmap, CPoint from, CPoint to, Pixel colour);

// The points count from `origin`.
void StrokePath(Canvas& canvas, std::span<const CPoint> points, CPoint origin, bool closed, const Stroke& stroke);
void FillPolygon(Canvas& canvas, std::span<const CPoint> points, CPoint origin, Ink ink);

void DrawEllipse(Canvas& canvas, const CRect& box, const Stroke& stroke, std::optional<Ink> fill);
void DrawArc(Canvas& canvas, const CRect& box, CPoint start, CPoint end, const Stroke& stroke);

}  // namespace vela
