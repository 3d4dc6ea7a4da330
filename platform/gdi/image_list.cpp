/*
 * Treats one bitmap as a row of images of equal width and draws a chosen one, leaving out the mask
 * colour.
 */
#include <veladraw/platform/dc.h>
#include <veladraw/platform/image_list.h>

#include <utility>

namespace vela {

CImageList::CImageList(CBitmap strip, int imageWidth, COLORREF maskColour)
    : strip_(std::move(strip)), imageWidth_(imageWidth), maskColour_(maskColour) {}

int CImageList::GetImageCount() const {
    // A remainder is not counted: a strip of 50 with images of 16 holds 3.
    return imageWidth_ > 0 ? strip_.Width() / imageWidth_ : 0;
}

bool CImageList::Draw(CDC* dc, int image, CPoint at) const {
    if (!dc || image < 0 || image >= GetImageCount())
        return false;
    return dc->TransparentBlt(at, strip_, CRect({image * imageWidth_, 0}, ImageSize()), maskColour_);
}

}  // namespace vela
