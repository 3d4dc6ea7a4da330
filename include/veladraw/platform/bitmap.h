#pragma once

#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/text_list.h>
#include <veladraw/platform/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vela {

class CDC;

// 0xFFRRGGBB, which image toolkits show without conversion.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xFF000000;

constexpr Pixel PixelOf(COLORREF colour) {
    return kOpaque | (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}
constexpr COLORREF ColourOfPixel(Pixel pixel) {
    return PixelOf(pixel) & ~kOpaque;
}

// The colour of a pixel that does not exist.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class VELA_API CBitmap {
public:
    static constexpr int kMaxSide = 16384;

    CBitmap() = default;
    // Empty when Create would refuse.
    CBitmap(int width, int height, COLORREF fill = kBlack) { Create(width, height, fill); }

    // New pixels, all in one colour. False, with nothing changed, for a side outside 1..kMaxSide or without memory.
    bool Create(int width, int height, COLORREF fill = kBlack);
    // Create, and track texts if the bitmap of `reference` does.
    bool CreateCompatibleBitmap(const CDC* reference, int width, int height);

    bool IsEmpty() const { return pixels_.empty(); }
    int Width() const { return IsEmpty() ? 0 : size_.cx; }
    int Height() const { return IsEmpty() ? 0 : size_.cy; }
    CSize Size() const { return {Width(), Height()}; }
    CRect Bounds() const { return {CPoint(), Size()}; }

    // CLR_INVALID outside.
    COLORREF GetPixel(int x, int y) const { return Bounds().PtInRect({x, y}) ? ColourOfPixel(Row(y)[x]) : CLR_INVALID; }

    // Rows run from the top and lie Stride() pixels apart, which may be more than Width(). `y` is not checked.
    const Pixel* Row(int y) const { return pixels_.data() + y * stride_; }
    Pixel* Row(int y) { return pixels_.data() + y * stride_; }
    std::ptrdiff_t Stride() const { return stride_; }

    // The same size and the same pixels.
    bool LooksLike(const CBitmap& other) const;

    // --- What a screen has to show again ---

    // A rectangle around everything drawn since the last TakeChanged.
    const CRect& Changed() const { return changed_; }
    CRect TakeChanged() { return std::exchange(changed_, {}); }
    // For those who write through Row; a device context does it by itself.
    void MarkChanged(const CRect& area) { changed_ = changed_.United(area); }

    // --- The texts in the picture ---

    // From now on, keep a list of the texts that the picture shows. A text enters the list when it is drawn or
    // arrives with a SRCCOPY from another tracking bitmap, and leaves it when a filled rectangle or such a copy
    // covers it. Costs nothing while off; while on, a fill costs what it covers, whatever the number of texts.
    void TrackTexts(bool on = true);
    bool TracksTexts() const { return tracksTexts_; }
    // In the order of drawing.
    const std::vector<DrawnText>& Texts() const { return texts_.InOrder(); }
    void NoteText(DrawnText text);
    void ForgetTextsWithin(const CRect& area);

    // --- PNG ---

    // False when the bitmap is empty or the file cannot be written; an old file then stays whole.
    bool SavePng(const std::string& path) const;
    // The bytes of a PNG file; none for an empty bitmap.
    std::vector<unsigned char> ToPng() const;
    // Empty for anything but a PNG. Transparent pixels are laid over `background`.
    static CBitmap FromPng(std::span<const unsigned char> bytes, COLORREF background = kWhite);

private:
    std::vector<Pixel> pixels_;
    CSize size_;
    std::ptrdiff_t stride_ = 0;
    CRect changed_;
    bool tracksTexts_ = false;
    mutable TextList texts_;  // tidied when read
};

}  // namespace vela
