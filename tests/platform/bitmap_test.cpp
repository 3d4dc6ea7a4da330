/*
 * Checks bitmaps at the level of single pixels: creation, block copies, image lists, and writing
 * and reading PNG. Strips one pixel high with small colour numbers let a whole picture be compared
 * as a short list. The PNG tests rewrite headers or insert chunks with matching checksums, so that
 * the decoder meets the false claim itself and not a checksum error. Memory is judged by the peak
 * of the process before and after decoding.
 */
#include <veladraw/platform/gdi.h>

#include <gmock/gmock.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace vela {
namespace {

using testing::ElementsAre;

CBitmap Strip(const std::vector<COLORREF>& colours) {
    CBitmap bitmap(static_cast<int>(colours.size()), 1);
    for (int x = 0; x < bitmap.Width(); ++x)
        CDC(bitmap).SetPixel({x, 0}, colours[x]);
    return bitmap;
}

// The most memory that the process has held at once, in bytes.
std::int64_t PeakMemory() {
    // Linux gives ru_maxrss in kilobytes. The value is a high-water mark that never falls, so
    // callers compare a reading before with one after.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

// A PNG chunk's check: the CRC of its type and data.
std::uint32_t ChunkCrc(std::span<const unsigned char> typeAndData) {
    // This is the CRC-32 of PNG: it starts from all ones, takes the low bit first and is inverted
    // at the end. In the inner loop, 0 - (crc & 1) is all ones or zero, so the polynomial is
    // applied only when a one is shifted out.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : typeAndData) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, so the vector must already reach to at + 3.
void PutBigEndian(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The PNG of `picture` whose header claims another size, and another bit depth and colour type when given; its data
// stays that of the picture.
std::vector<unsigned char> PngClaiming(const CBitmap& picture, std::uint32_t width, std::uint32_t height, int depth = 0,
                                       int colourType = -1) {
    std::vector<unsigned char> bytes = picture.ToPng();
    // Offsets follow the fixed start of a PNG: 8 bytes of signature, 4 of length and 4 of type put
    // the width at 16, the height at 20, the depth at 24 and the colour type at 25.
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    if (depth > 0)
        bytes[24] = static_cast<unsigned char>(depth);
    if (colourType >= 0)
        bytes[25] = static_cast<unsigned char>(colourType);
    // The checksum covers the 4 bytes of the type and the 13 of the data, from 12 to 28, and must
    // be renewed after all other changes.
    PutBigEndian(bytes, 29, ChunkCrc(std::span(bytes).subspan(12, 17)));
    return bytes;
}

// Puts a chunk into the file at that offset, which must be where another one begins.
void InsertChunk(std::vector<unsigned char>& bytes, std::size_t at, std::string_view type, std::string_view data) {
    std::vector<unsigned char> chunk(4);
    // The length counts the data alone, without type and checksum.
    PutBigEndian(chunk, 0, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.resize(chunk.size() + 4);
    // The 8 bytes left out are the length in front and the checksum itself at the end.
    PutBigEndian(chunk, chunk.size() - 4, ChunkCrc(std::span(chunk).subspan(4, chunk.size() - 8)));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
}

std::vector<COLORREF> Colours(const CBitmap& strip) {
    std::vector<COLORREF> colours;
    for (int x = 0; x < strip.Width(); ++x)
        colours.push_back(strip.GetPixel(x, 0));
    return colours;
}

TEST(Bitmap, RefusedSizeLeavesThePicture) {
    CBitmap bitmap(2, 1, kRed);
    // An empty side, a negative one and a size whose product overflows are refused before the old
    // pixels are given up.
    for (const CSize size : {CSize(0, 5), CSize(5, -1), CSize(INT_MAX, INT_MAX)})
        EXPECT_FALSE(bitmap.Create(size.cx, size.cy));
    EXPECT_THAT(Colours(bitmap), ElementsAre(kRed, kRed));
    // Rows hold alpha, red, green and blue from the top byte down, while a COLORREF has red in its
    // lowest byte.
    EXPECT_EQ(bitmap.Row(0)[0], 0xFFFF0000);
    EXPECT_EQ(bitmap.GetPixel(2, 0), CLR_INVALID);
}

TEST(BlockCopy, CombinesByItsOperation) {
    // Source 1100 and target 1010 contain each pairing of two bits, so the result spells out the
    // operation: AND 1000, OR 1110, XOR 0110, and target without source 0010.
    const std::pair<DWORD, COLORREF> cases[] = {
        {SRCCOPY, 0xC}, {SRCAND, 0x8}, {SRCPAINT, 0xE}, {SRCINVERT, 0x6}, {kDestinationAndNotSource, 0x2}};
    for (const auto& [rop, result] : cases) {
        CBitmap source(1, 1, 0xC);
        CBitmap target(1, 1, 0xA);
        const CDC from(source);
        EXPECT_TRUE(CDC(target).BitBlt(0, 0, 1, 1, &from, 0, 0, rop));
        EXPECT_EQ(target.Row(0)[0], PixelOf(result)) << rop;
    }
}

TEST(BlockCopy, KeepsToWhatBothSidesHave) {
    CBitmap source = Strip({1, 2});
    CBitmap target = Strip({9, 9, 9, 9});
    const CDC from(source);
    CDC to(target);
    // Column 0 would come from source column -1, which does not exist. The colours 1 and 2 land in
    // columns 1 and 2, and column 3 is past the source.
    to.BitBlt(0, 0, INT_MAX, INT_MAX, &from, -1, 0, SRCCOPY);
    // Here the corners and sizes would overflow int if simply added; nothing overlaps, so nothing
    // may change.
    to.BitBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, &from, INT_MAX, INT_MIN, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(9, 1, 2, 9));
    // Source and target overlap. 9, 1, 2 move one column to the right, and copying from the left
    // in place would smear the first 9 over the rest.
    to.BitBlt(1, 0, 4, 1, &to, 0, 0, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(9, 9, 1, 2));
    EXPECT_FALSE(to.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

TEST(BlockCopy, StretchesAndMirrors) {
    CBitmap source = Strip({1, 2});
    CBitmap target(4, 1);
    const CDC from(source);
    CDC(target).StretchBlt(0, 0, 4, 1, &from, 0, 0, 2, 1, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(1, 1, 2, 2));
    // A negative width runs leftwards from column 4 and so mirrors the source.
    CDC(target).StretchBlt(4, 0, -4, 1, &from, 0, 0, 2, 1, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(2, 2, 1, 1));
}

TEST(ImageList, DrawsOneImageWithoutItsMaskColour) {
    const CImageList images(Strip({1, 2, kMagenta, 4}), 2, kMagenta);
    CBitmap target = Strip({9, 9, 9, 9});
    CDC dc(target);
    // Image 1 consists of magenta and 4. At x = 1 the magenta leaves the 9 below it, and the 4
    // lands in column 2.
    EXPECT_TRUE(images.Draw(&dc, 1, {1, 0}));
    EXPECT_FALSE(images.Draw(&dc, 2, {0, 0}));
    EXPECT_THAT(Colours(target), ElementsAre(9, 9, 4, 9));
}

TEST(Png, KeepsEveryPixelAndRefusesDamage) {
    CBitmap bitmap(37, 9, kTeal);
    CDC(bitmap).Ellipse(1, 1, 30, 8);
    std::vector<unsigned char> bytes = bitmap.ToPng();
    EXPECT_TRUE(CBitmap::FromPng(bytes).LooksLike(bitmap));
    bytes.resize(bytes.size() / 2);
    EXPECT_TRUE(CBitmap::FromPng(bytes).IsEmpty());
    EXPECT_TRUE(CBitmap::FromPng({}).IsEmpty());
    // /dev/null is not a directory, so no file can be created under it.
    EXPECT_FALSE(bitmap.SavePng("/dev/null/picture.png"));
}

TEST(Png, HeaderClaimingMoreThanItsDataHoldsCostsNoMemory) {
    // The header claims the largest square while the data still holds one pixel. A decoder that
    // reserved memory by the header alone would exceed the limit below.
    const std::vector<unsigned char> bytes = PngClaiming(CBitmap(1, 1, kRed), CBitmap::kMaxSide, CBitmap::kMaxSide);
    ASSERT_LT(bytes.size(), 100U);
    const std::int64_t before = PeakMemory();
    EXPECT_TRUE(CBitmap::FromPng(bytes).IsEmpty());
    EXPECT_LT(PeakMemory() - before, 64 << 20);
}

// What the header claims is bounded by the image data alone, however long other chunks make the file.
TEST(Png, HeaderClaimingMoreThanItsImageDataHoldsCostsNoMemory) {
    // One bit of grey a pixel: the least that the claimed rows take is 32 MB.
    std::vector<unsigned char> bytes = PngClaiming(CBitmap(1, 1, kRed), CBitmap::kMaxSide, CBitmap::kMaxSide, 1, 0);
    // 8 bytes of signature and 25 of the header chunk, which are length, type, 13 bytes of data
    // and checksum.
    constexpr std::size_t kAfterTheHeader = 33;
    // Deflate expands by at most about 1032 to 1, so 40,000 bytes could stand for some 41 MB. A
    // bound taken from the length of the whole file would therefore accept the claimed 32 MB.
    InsertChunk(bytes, kAfterTheHeader, "tEXt", "Comment" + std::string(1, '\0') + std::string(40'000, 'x'));
    ASSERT_GT(bytes.size(), 40'000U);
    const std::int64_t before = PeakMemory();
    EXPECT_TRUE(CBitmap::FromPng(bytes).IsEmpty());
    EXPECT_LT(PeakMemory() - before, 64 << 20);

    // Text in a sound file changes nothing.
    const CBitmap picture(300, 200, kTeal);
    std::vector<unsigned char> commented = picture.ToPng();
    InsertChunk(commented, kAfterTheHeader, "tEXt", "Comment" + std::string(1, '\0') + std::string(40'000, 'x'));
    EXPECT_TRUE(CBitmap::FromPng(commented).LooksLike(picture));
}

TEST(Png, PictureCompressedAsFarAsItGoesStillDecodes) {
    // One flat colour, 16,000,000 bytes unpacked, compresses extremely well; the bound on claimed
    // sizes must still let such a picture through.
    const CBitmap plain(2000, 2000, kTeal);
    const std::vector<unsigned char> bytes = plain.ToPng();
    EXPECT_GT(bytes.size() * 900, 2000U * 2000 * 4) << "deflate squeezed it less than it can";
    EXPECT_TRUE(CBitmap::FromPng(bytes).LooksLike(plain));
}

}  // namespace
}  // namespace vela
