#pragma once

#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/types.h>

namespace vela {

// Equally wide pictures, side by side in one bitmap.
class VELA_API CImageList {
public:
    // Pixels of `maskColour` are transparent.
    CImageList(CBitmap strip, int imageWidth, COLORREF maskColour);

    int GetImageCount() const;
    CSize ImageSize() const { return {imageWidth_, strip_.Height()}; }
    // `at` is the top-left corner. False for an image that is not in the list.
    bool Draw(CDC* dc, int image, CPoint at) const;

private:
    CBitmap strip_;
    int imageWidth_;
    COLORREF maskColour_;
};

}  // namespace vela
