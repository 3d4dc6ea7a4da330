/*
 * Creates the bitmap's pixel store, compares bitmaps by their visible pixels, and keeps notes of
 * drawn texts while tracking is on.
 */
#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/dc.h>

#include <algorithm>
#include <new>

namespace vela {
namespace {

constexpr int kPixelsPerCacheLine = 16;

// Rows an odd number of cache lines apart spread a vertical line over the whole cache.
std::ptrdiff_t StrideFor(int width) {
    const std::ptrdiff_t lines = (width + kPixelsPerCacheLine - 1) / kPixelsPerCacheLine;
    // Setting the lowest bit makes the count odd: width 100 needs 7 lines and gets 112 pixels,
    // width 128 needs 8 and gets 9, so 144.
    return (lines | 1) * kPixelsPerCacheLine;
}

}  // namespace

bool CBitmap::Create(int width, int height, COLORREF fill) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    try {
        // The new pixels are allocated before anything is replaced, so a failed allocation leaves
        // the old bitmap as it was.
        pixels_ = std::vector<Pixel>(static_cast<std::size_t>(StrideFor(width) * height), PixelOf(fill));
    } catch (const std::bad_alloc&) {
        return false;
    }
    size_ = {width, height};
    stride_ = StrideFor(width);
    changed_ = Bounds();
    // The notes described the replaced pixels. Whether texts are tracked stays as it was.
    texts_.Clear();
    return true;
}

bool CBitmap::CreateCompatibleBitmap(const CDC* reference, int width, int height) {
    if (!Create(width, height))
        return false;
    // Takes over text tracking from the bitmap selected in the reference; without a reference it
    // is off.
    const CBitmap* const model = reference ? reference->GetCurrentBitmap() : nullptr;
    TrackTexts(model && model->TracksTexts());
    return true;
}

bool CBitmap::LooksLike(const CBitmap& other) const {
    if (Size() != other.Size())
        return false;
    for (int y = 0; y < Height(); ++y) {
        // Compares Width() pixels of each row, leaving out the padding up to the stride.
        if (!std::equal(Row(y), Row(y) + Width(), other.Row(y)))
            return false;
    }
    return true;
}

void CBitmap::TrackTexts(bool on) {
    tracksTexts_ = on;
    if (!on)
        texts_.Clear();
}

void CBitmap::NoteText(DrawnText text) {
    if (!tracksTexts_)
        return;
    texts_.Add(std::move(text));
}

void CBitmap::ForgetTextsWithin(const CRect& area) {
    texts_.RemoveWithin(area);
}

}  // namespace vela
