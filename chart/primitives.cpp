// Lines, boxes and texts in an area's own coordinates.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velacalc/chart_property.h>

#include "chart/boxes.h"

namespace vela {
namespace {

int WeightOf(bool bold) {
    return bold ? FW_BOLD : FW_NORMAL;
}

}  // namespace

// Colour, width and style come in another order than in the call on dc. All three are integers, so
// a swapped pair still compiles.
void SChart::SetPen(CLmMemDC* dc, COLORREF colour, int penWidth, int style) const {
    dc->SetPen(style, penWidth, colour);
}

// The mode stays in dc until the next call, so drawing that must simply overwrite sets R2_COPYPEN
// itself first, as ClearScreen does.
void SChart::SetPenMode(CLmMemDC* dc, int rop) const {
    dc->SetROP2(rop);
}

void SChart::SetBrush(CLmMemDC* dc, COLORREF colour) const {
    dc->SetBrush(colour);
}

void SChart::SetBitmapFont(CLmMemDC* dc, const SString& face, int points, int weight) const {
    dc->SetFont(face, points, weight);
}

void SChart::SetBkMode(CLmMemDC* dc, int mode) const {
    dc->SetBkMode(mode);
}

void SChart::SetBkColor(CLmMemDC* dc, COLORREF colour) const {
    dc->SetBkColor(colour);
}

void SChart::SetTextColor(CLmMemDC* dc, COLORREF colour) const {
    dc->SetTextColor(colour);
}

// Sets pen and brush together because FillRect outlines with the one and fills with the other.
// With only the brush changed, a box would keep a border in the previous colour.
void SChart::UseColour(COLORREF colour) const {
    memDC->SetPen(CPen::Solid(colour));
    memDC->SetBrush(colour);
}

void SChart::UseLabelFont(bool bold) const {
    memDC->SetFont(Settings().labelFontFace, Settings().labelFontSize, WeightOf(bold));
}

// Shares the face with UseLabelFont and differs in size alone, so a new label face changes the
// titles too.
void SChart::UseTitleFont(bool bold) const {
    memDC->SetFont(Settings().labelFontFace, Settings().titleFontSize, WeightOf(bold));
}

// Without a box nothing is drawn. The text is laid out in a moved copy, so the caller's box stays
// as it was even when the format asks for measuring. DT_NOPREFIX keeps an ampersand as a
// character: "A&B" would otherwise show as an underlined B after the A.
void SChart::DrawTextA(CLmMemDC* dc, const char* text, int length, const RECT* box, UINT format) const {
    if (!box)
        return;
    CRect moved = box->Moved(Origin());
    dc->DrawText(text, length, &moved, format | DT_NOPREFIX);
}

// The length of -1 means that the text runs to its terminating zero, so it must have one.
void SChart::DrawTextIn(const char* text, const CRect& box, UINT format) const {
    DrawTextA(memDC, text, -1, &box, format);
}

void SChart::TextOutA(CLmMemDC* dc, int atX, int atY, const SString& text) const {
    dc->TextOut(x + atX, y + atY, text, text.GetLength());
}

// Measures in the font that dc holds at the moment: select the font before measuring, and keep it
// until the text is drawn, or the alignment will be off.
int SChart::GetTextWidth(CLmMemDC* dc, const SString& text) const {
    return dc->GetTextExtent(text, text.GetLength()).cx;
}

int SChart::GetTextHeight(CLmMemDC* dc, const SString& text) const {
    return dc->GetTextExtent(text, text.GetLength()).cy;
}

void SChart::Line(CLmMemDC* dc, int x1, int y1, int x2, int y2) const {
    dc->Line({x + x1, y + y1}, {x + x2, y + y2});
}

// Takes no colour: border and inside come from the pen and brush in dc, so UseColour belongs
// before it. FillSolidRect is the one to use when the colour is at hand and the selected tools
// should not matter.
void SChart::FillRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) const {
    dc->Rectangle(InclusiveBox({x1, y1}, {x2, y2}).Moved(Origin()));
}

void SChart::FillSolidRect(CLmMemDC* dc, int x1, int y1, int x2, int y2, COLORREF colour) const {
    dc->FillSolidRect(InclusiveBox({x1, y1}, {x2, y2}).Moved(Origin()), colour);
}

// The border comes from the current brush, and the pen plays no part in it.
void SChart::FrameRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) const {
    dc->FrameRect(InclusiveBox({x1, y1}, {x2, y2}).Moved(Origin()), dc->GetCurrentBrush());
}

void SChart::Draw3dRect(CLmMemDC* dc, int x1, int y1, int x2, int y2, COLORREF topLeft, COLORREF bottomRight) const {
    dc->Draw3dRect(InclusiveBox({x1, y1}, {x2, y2}).Moved(Origin()), topLeft, bottomRight);
}

void SChart::Ellipse(CLmMemDC* dc, int x1, int y1, int x2, int y2) const {
    dc->Ellipse(ShapeBox({x1, y1}, {x2, y2}).Moved(Origin()));
}

// Uses the same box as Ellipse, so equal corners put the diagonals into the box of that ellipse.
void SChart::Cross(CLmMemDC* dc, int x1, int y1, int x2, int y2) const {
    DrawDiagonals(*dc, ShapeBox({x1, y1}, {x2, y2}).Moved(Origin()));
}

void SChart::ClearScreen(CLmMemDC* dc) {
    // The plain fill has to come first: it covers the whole area and would wipe out what
    // ClearScreenBullBear paints.
    ClearScreen(dc, Settings().backColor);
    ClearScreenBullBear(dc);
}

// Pen, brush and mode stay selected afterwards. Drawing that follows without choosing its own
// colour comes out in the background colour and cannot be seen.
void SChart::ClearScreen(CLmMemDC* dc, COLORREF colour) const {
    dc->SetPen(CPen::Solid(colour));
    dc->SetBrush(colour);
    dc->SetROP2(R2_COPYPEN);
    FillSolidRect(dc, 0, 0, width, height, colour);
}

// Unlike the shapes above, positions go to dc as they are, without the area's origin added. A null
// dc or source draws nothing, so callers may pass a buffer that does not exist yet. StretchBlt
// keeps to both rules.
void SChart::BitBlt(CLmMemDC* dc, int atX, int atY, int cx, int cy, CLmMemDC* source, int sourceX, int sourceY,
                    DWORD rop) const {
    if (dc && source)
        dc->BitBlt(atX, atY, cx, cy, source, sourceX, sourceY, rop);
}

void SChart::StretchBlt(CLmMemDC* dc, int atX, int atY, int cx, int cy, CLmMemDC* source, int sourceX, int sourceY,
                        int sourceCx, int sourceCy, DWORD rop) const {
    if (dc && source)
        dc->StretchBlt(atX, atY, cx, cy, source, sourceX, sourceY, sourceCx, sourceCy, rop);
}

void SChart::DrawTransparent(CLmMemDC* dc, CLmMemDC* source, int /*atX*/, int /*atY*/, COLORREF transparent) const {
    // The bitmap is dereferenced in the call, so a source that holds none is turned away here
    // together with the null pointers.
    if (dc && source && source->GetCurrentBitmap())
        dc->TransparentBlt({0, 0}, *source->GetCurrentBitmap(), {0, 0, width, height}, transparent);
}

}  // namespace vela
