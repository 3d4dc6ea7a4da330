/*
 * Fills in font records, keeping the face name within its fixed field and turning points into
 * pixels.
 */
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/text.h>

#include <algorithm>
#include <iterator>

namespace vela {

std::string_view LOGFONT::Face() const {
    return {std::begin(lfFaceName), std::find(std::begin(lfFaceName), std::end(lfFaceName), '\0')};
}

void LOGFONT::SetFace(const char* face) {
    // By way of a copy, because `face` may be this very field.
    char name[LF_FACESIZE] = {};
    // One byte stays free for the closing zero, and null gives an empty name.
    CutToWidth(face ? face : "", LF_FACESIZE - 1).copy(name, LF_FACESIZE - 1);
    std::copy_n(name, LF_FACESIZE, lfFaceName);
}

CFont::CFont(const char* face, int points, int weight) {
    constexpr int kPointsPerInch = 72;
    constexpr int kMaxPoints = 10000;
    // In GDI a negative height means the characters without internal leading. 72 points make one
    // inch, so they give -kPixelsPerInch.
    record_.lfHeight = -MulDiv(std::clamp(points, 0, kMaxPoints), kPixelsPerInch, kPointsPerInch);
    record_.lfWeight = weight;
    record_.SetFace(face);
}

}  // namespace vela
