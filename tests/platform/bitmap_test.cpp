#include <veladraw/platform/gdi.h>

#include <gmock/gmock.h>

#include <climits>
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

}  // namespace
}  // namespace vela
