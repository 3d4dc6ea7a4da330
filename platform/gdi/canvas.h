// The pixels that one shape may touch, in the bitmap's own coordinates.
#pragma once

#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/dc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vela {

constexpr int kMaxPenWidth = 4096;

// Any two coordinates, widened by a pen, are less than 2^31 apart, and two such distances multiply in 64 bits.
constexpr int kMaxCoordinate = (1 << 30) - 2 * kMaxPenWidth;

constexpr int ClampedCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

constexpr CPoint Offset(CPoint point, CPoint by) {
    return {ClampedCoordinate(std::int64_t{point.x} + by.x), ClampedCoordinate(std::int64_t{point.y} + by.y)};
}

constexpr CRect RectAt(CPoint corner, CSize size) {
    return {corner, Offset(corner, {size.cx, size.cy})};
}

// `divisor` is positive.
constexpr std::int64_t DivideUp(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor > 0 ? 1 : 0);
}

// All ones where bit `index` of a raster operation's truth table is set.
constexpr Pixel TruthMask(unsigned table, int index) {
    return (table >> index & 1) != 0 ? ~Pixel{0} : 0;
}

// A colour under a raster operation. Every one of them comes down to an and followed by an xor.
struct Ink {
    Pixel keep = 0;
    Pixel flip = kOpaque;

    static constexpr Ink Plain(COLORREF colour) { return {0, PixelOf(colour)}; }

    static constexpr Ink Of(COLORREF colour, int rop) {
        return rop == R2_COPYPEN ? Plain(colour) : FromTable(PixelOf(colour), static_cast<unsigned>(rop - 1));
    }

    // Bit 2 * source + destination of `table` is the result for those two bits.
    static constexpr Ink FromTable(Pixel source, unsigned table) {
        const Pixel overZeros = (source & TruthMask(table, 2)) | (~source & TruthMask(table, 0));
        const Pixel overOnes = (source & TruthMask(table, 3)) | (~source & TruthMask(table, 1));
        return {(overZeros ^ overOnes) & ~kOpaque, overZeros | kOpaque};
    }

    constexpr bool Covers() const { return keep == 0; }
    constexpr Pixel Over(Pixel pixel) const { return (pixel & keep) ^ flip; }
    friend constexpr bool operator==(Ink, Ink) = default;
};

// `coverage` runs from 0, none of the ink, to 255, all of it.
constexpr Pixel Blend(Pixel ink, Pixel under, unsigned coverage) {
    const unsigned share = coverage + (coverage >> 7);  // of 256
    const auto mix = [&](Pixel channels) {
        return ((ink & channels) * share + (under & channels) * (256 - share)) >> 8 & channels;
    };
    return kOpaque | mix(0xFF00FF) | mix(0x00FF00);
}

class Canvas {
public:
    Canvas() = default;
    // `clip` lies within the bitmap.
    Canvas(CBitmap& bitmap, const CRect& clip) : pixels_(bitmap.Row(0)), stride_(bitmap.Stride()), clip_(clip) {}

    explicit operator bool() const { return pixels_ != nullptr; }
    const CRect& Clip() const { return clip_; }
    std::ptrdiff_t Stride() const { return stride_; }
    Pixel* At(int x, int y) const { return pixels_ + y * stride_ + x; }

    // For a shape whose pieces overlap: from now on the first ink to reach a pixel is the only one.
    void PaintEachPixelOnce();
    bool PaintsOnce() const { return !painted_.empty(); }

    // These clip by themselves; `right` is left out.
    void Dot(int x, int y, Ink ink);
    void Span(int y, int left, int right, Ink ink) { Fill({left, y, right, y + 1}, ink); }
    void Fill(const CRect& box, Ink ink);
    // The ring of that thickness just inside `box`.
    void Frame(const CRect& box, int thickness, Ink ink);

    template <class Predicate>
    void SpanWhere(int y, int left, int right, Ink ink, Predicate isOn) {
        for (int x = std::max(left, clip_.left); x < std::min(right, clip_.right); ++x) {
            if (isOn(x))
                Dot(x, y, ink);
        }
    }

private:
    Pixel* pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    CRect clip_;
    std::vector<bool> painted_;
};

}  // namespace vela
