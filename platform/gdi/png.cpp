#include <veladraw/platform/bitmap.h>
#include <veladraw/platform/files.h>

#include <png.h>

#include <bit>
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
    image.format = kPixelFormat;
    CBitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (bitmap.IsEmpty() || png_image_finish_read(&image, nullptr, bitmap.Row(0), RowBytes(bitmap), nullptr) == 0)
        return {};
    for (Pixel& pixel : bitmap.pixels_)
        pixel = Blend(pixel, PixelOf(background), pixel >> 24);
    return bitmap;
}

}  // namespace vela
