#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/files.h>

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/gdi/canvas.h"

namespace vela {
namespace {

// The bytes of a Pixel as they lie in memory.
constexpr png_uint_32 kPixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

struct PngImage : png_image {
    PngImage() : png_image() { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

png_int_32 RowBytes(const CBitmap& bitmap) {
    return static_cast<png_int_32>(bitmap.Stride() * sizeof(Pixel));
}

// Deflate spends at least two bits on a run of 258 bytes, so no stream inflates to more than this many times its size.
constexpr std::uint64_t kMostInflation = 1032;

std::uint32_t BigEndian32(std::span<const unsigned char> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The least the compressed rows of a PNG inflate to, interlaced or not: the bits of its pixels, by its header, which
// libpng has already read and checked (the signature, then the IHDR chunk: width, height, depth, colour type).
std::uint64_t LeastInflatedSize(std::span<const unsigned char> png) {
    const std::uint64_t width = BigEndian32(png.subspan(16));
    const std::uint64_t height = BigEndian32(png.subspan(20));
    const std::uint64_t depth = png[24];
    const unsigned colourType = png[25];
    const std::uint64_t channels =
        (colourType & PNG_COLOR_MASK_PALETTE) != 0
            ? 1
            : ((colourType & PNG_COLOR_MASK_COLOR) != 0 ? 3 : 1) + ((colourType & PNG_COLOR_MASK_ALPHA) != 0 ? 1 : 0);
    return (width * height * channels * depth + 7) / 8;
}

// The compressed rows that the file holds: the data of its IDAT chunks, as far as the file goes. Other chunks, as
// text, may make a file long without a byte of image.
std::uint64_t ImageDataSize(std::span<const unsigned char> png) {
    constexpr std::uint64_t kSignature = 8;
    constexpr std::uint64_t kLengthAndType = 8;
    constexpr std::uint64_t kCrc = 4;
    std::uint64_t total = 0;
    for (std::uint64_t at = kSignature; at + kLengthAndType <= png.size();) {
        const std::uint64_t held =
            std::min<std::uint64_t>(BigEndian32(png.subspan(at)), png.size() - at - kLengthAndType);
        const std::string_view type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        if (type == "IDAT")
            total += held;
        else if (type == "IEND")
            break;
        at += kLengthAndType + held + kCrc;
    }
    return total;
}

}  // namespace

bool CBitmap::SavePng(const std::string& path) const {
    const std::vector<unsigned char> bytes = ToPng();
    return !bytes.empty() && WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::vector<unsigned char> CBitmap::ToPng() const {
    if (IsEmpty())
        return {};
    PngImage image;
    image.width = static_cast<png_uint_32>(Width());
    image.height = static_cast<png_uint_32>(Height());
    image.format = kPixelFormat;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<unsigned char> bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, Row(0), RowBytes(*this), nullptr) == 0)
        return {};
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

CBitmap CBitmap::FromPng(std::span<const unsigned char> bytes, COLORREF background) {
    PngImage image;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return {};
    // A header may claim more pixels than its image data can hold; a bitmap of that size would be wasted.
    if (LeastInflatedSize(bytes) > kMostInflation * ImageDataSize(bytes))
        return {};
    image.format = kPixelFormat;
    CBitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (bitmap.IsEmpty() || png_image_finish_read(&image, nullptr, bitmap.Row(0), RowBytes(bitmap), nullptr) == 0)
        return {};
    for (Pixel& pixel : bitmap.pixels_)
        pixel = Blend(pixel, PixelOf(background), pixel >> 24);
    return bitmap;
}

}  // namespace vela
