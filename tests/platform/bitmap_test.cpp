#include <veladraw/platform/gdi.h>

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

// The PNG of `picture` whose header claims another size; its data stays that of the picture.
std::vector<unsigned char> PngClaiming(const CBitmap& picture, std::uint32_t width, std::uint32_t height) {
    std::vector<unsigned char> bytes = picture.ToPng();
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    std::uint32_t crc = 0xFFFFFFFF;  // of the chunk's type and data
    for (int i = 12; i < 29; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    return bytes;
}

std::vector<COLORREF> Colours(const CBitmap& strip) {
    std::vector<COLORREF> colours;
    for (int x = 0; x < strip.Width(); ++x)
        colours.push_back(strip.GetPixel(x, 0));
    return colours;
}

TEST(Bitmap, RefusedSizeLeavesThePicture) {
    CBitmap bitmap(2, 1, kRed);
    for (const CSize size : {CSize(0, 5), CSize(5, -1), CSize(INT_MAX, INT_MAX)})
        EXPECT_FALSE(bitmap.Create(size.cx, size.cy));
    EXPECT_THAT(Colours(bitmap), ElementsAre(kRed, kRed));
    EXPECT_EQ(bitmap.Row(0)[0], 0xFFFF0000);
    EXPECT_EQ(bitmap.GetPixel(2, 0), CLR_INVALID);
}

TEST(BlockCopy, CombinesByItsOperation) {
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
    to.BitBlt(0, 0, INT_MAX, INT_MAX, &from, -1, 0, SRCCOPY);
    to.BitBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, &from, INT_MAX, INT_MIN, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(9, 1, 2, 9));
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
    CDC(target).StretchBlt(4, 0, -4, 1, &from, 0, 0, 2, 1, SRCCOPY);
    EXPECT_THAT(Colours(target), ElementsAre(2, 2, 1, 1));
}

TEST(ImageList, DrawsOneImageWithoutItsMaskColour) {
    const CImageList images(Strip({1, 2, kMagenta, 4}), 2, kMagenta);
    CBitmap target = Strip({9, 9, 9, 9});
    CDC dc(target);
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
    EXPECT_FALSE(bitmap.SavePng("/dev/null/picture.png"));
}

TEST(Png, HeaderClaimingMoreThanItsDataHoldsCostsNoMemory) {
    const std::vector<unsigned char> bytes = PngClaiming(CBitmap(1, 1, kRed), CBitmap::kMaxSide, CBitmap::kMaxSide);
    ASSERT_LT(bytes.size(), 100U);
    const std::int64_t before = PeakMemory();
    EXPECT_TRUE(CBitmap::FromPng(bytes).IsEmpty());
    EXPECT_LT(PeakMemory() - before, 64 << 20);
}

TEST(Png, PictureCompressedAsFarAsItGoesStillDecodes) {
    const CBitmap plain(2000, 2000, kTeal);
    const std::vector<unsigned char> bytes = plain.ToPng();
    EXPECT_GT(bytes.size() * 900, 2000U * 2000 * 4) << "deflate squeezed it less than it can";
    EXPECT_TRUE(CBitmap::FromPng(bytes).LooksLike(plain));
}

}  // namespace
}  // namespace vela
