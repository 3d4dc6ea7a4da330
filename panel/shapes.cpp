// Plain shapes that a host draws on a surface.
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include "chart/boxes.h"

namespace vela {

// A null surface draws nothing, here and in the other shapes, so a host may call them before it
// has one.
void SPanel::Line(CLmMemDC* dc, int x1, int y1, int x2, int y2) {
    if (dc)
        dc->Line(Saturated({x1, y1}), Saturated({x2, y2}));
}

void SPanel::Cross(CLmMemDC* dc, int x1, int y1, int x2, int y2) {
    if (dc)
        DrawDiagonals(*dc, ShapeBox(Saturated({x1, y1}), Saturated({x2, y2})));
}

void SPanel::FillRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) {
    if (dc)
        dc->Rectangle(InclusiveBox(Saturated({x1, y1}), Saturated({x2, y2})));
}

void SPanel::FrameRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) {
    // The border takes the surface's current brush, not its pen, so its colour is set by selecting
    // a brush beforehand.
    if (dc)
        dc->FrameRect(InclusiveBox(Saturated({x1, y1}), Saturated({x2, y2})), dc->GetCurrentBrush());
}

void SPanel::Ellipse(CLmMemDC* dc, int x1, int y1, int x2, int y2) {
    if (dc)
        dc->Ellipse(ShapeBox(Saturated({x1, y1}), Saturated({x2, y2})));
}

void SPanel::TextOutA(CLmMemDC* dc, int x, int y, SString text) {
    if (dc)
        dc->TextOut(x, y, text, text.Length());
}

void SPanel::DrawTextA(CLmMemDC* dc, const char* text, int length, RECT* rect, UINT format) {
    if (dc)
        dc->DrawText(text, length, rect, format);
}

int SPanel::GetTextHeight(CLmMemDC* dc, SString text) {
    // 0 stands for a missing surface.
    return dc ? dc->GetTextExtent(text, text.Length()).cy : 0;
}

void SPanel::BitBlt(CLmMemDC* dest, int x, int y, int width, int height, CLmMemDC* source, int sourceX, int sourceY,
                    DWORD rop) {
    // Only the destination is checked. Raster operations such as BLACKNESS need no source, so the
    // source goes through as it is given, null included.
    if (dest)
        dest->BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

}  // namespace vela
