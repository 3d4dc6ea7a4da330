/*
 * Cuts one strip of pictures into an image list and offers them in a grid of nine columns. Paint
 * and Pick both rely on CellOf, so what is drawn and what answers a click stay in step. A click
 * marks its picture and goes to onPick as a tool type.
 */
#include "siblings/velascr/stamps.h"

#include <veladraw/foundation/language.h>
#include <veladraw/velalib/tool_types.h>

#include <string_view>

#include "foundation/resources.h"

namespace vela {
namespace {

constexpr LangText kTitle{"기호 선택", "Select a stamp"};
constexpr LangText kStamps{"기호", "Stamp"};

constexpr int kColumns = 9;
constexpr int kCellMargin = 6;
constexpr int kCellSide = kStampSide + 2 * kCellMargin;
constexpr COLORREF kPickedColour = RGB(204, 224, 255);

CBitmap ReadStrip() {
    const std::string_view png = Resource("stamps.png");
    return CBitmap::FromPng({reinterpret_cast<const unsigned char*>(png.data()), png.size()}, kMagenta);
}

// Cells run left to right, then down: picture 10 is in column 10 % 9 = 1 of row 10 / 9 = 1.
CRect CellOf(int picture) {
    return {CPoint(picture % kColumns * kCellSide, picture / kColumns * kCellSide), CSize(kCellSide, kCellSide)};
}

}  // namespace

const CImageList& StampPictures() {
    static const CImageList pictures(ReadStrip(), kStampSide, kMagenta);
    return pictures;
}

void CLmIconPickDlg::Declare(Form& form) {
    form.SetTitle(kTitle);
    form.CloseOnly();
    const CSize size(kColumns * kCellSide, CellOf(StampPictures().GetImageCount() - 1).bottom);
    form.Picture(kStamps, size, [this](CDC& dc, const CRect&) { Paint(dc); }).OnClick([this](CPoint at) { Pick(at); });
}

void CLmIconPickDlg::Paint(CDC& dc) const {
    for (int picture = 0; picture < StampPictures().GetImageCount(); ++picture) {
        const CRect cell = CellOf(picture);
        if (picture == picked_)
            dc.FillSolidRect(cell, kPickedColour);
        StampPictures().Draw(&dc, picture, cell.TopLeft() + CPoint(kCellMargin, kCellMargin));
    }
}

void CLmIconPickDlg::Pick(CPoint at) {
    // Right of the last column this sum would name a picture of the next row, and a small negative
    // coordinate is rounded to 0, so the cell must also contain the point.
    const int picture = at.y / kCellSide * kColumns + at.x / kCellSide;
    if (picture < 0 || picture >= StampPictures().GetImageCount() || !CellOf(picture).PtInRect(at))
        return;
    picked_ = picture;
    // A copy, because whoever hears of it may delete this window.
    if (const auto tell = onPick)
        tell(static_cast<int>(DrawingToolType::Stamp) + picture);
}

}  // namespace vela
