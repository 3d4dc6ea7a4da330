/*
 * Resizes one block up and down and compares the count and bytes of mapped memory with the figures
 * from before the test.
 */
#include <veladraw/platform/memory.h>

#include <gtest/gtest.h>

#include <cstring>

namespace vela::test {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(MappedBlocks, AreCountedFromMappingToRelease) {
    const MappedBlocks before = MappedInUse();
    const auto expect = [&](std::int64_t count, std::int64_t megabytes) {
        EXPECT_EQ(MappedInUse().count - before.count, count);
        EXPECT_EQ(MappedInUse().bytes - before.bytes, megabytes * static_cast<std::int64_t>(kMegabyte));
    };
    void* block = ResizeBlock(nullptr, 0, kMegabyte);
    ASSERT_NE(block, nullptr);
    // One megabyte is not mapped, so neither figure moves yet; one byte more maps 2 MB, 5 MB map 6
    // and 3 MB map 4.
    expect(0, 0);
    std::memset(block, 7, kMegabyte);

    // Rounded up to whole large pages.
    block = ResizeBlock(block, kMegabyte, kMegabyte + 1);
    ASSERT_NE(block, nullptr);
    expect(1, 2);
    block = ResizeBlock(block, kMegabyte + 1, 5 * kMegabyte);
    ASSERT_NE(block, nullptr);
    expect(1, 6);
    // Shrinking gives the mapping up again, and the bytes that still fit must keep their values.
    block = ResizeBlock(block, 5 * kMegabyte, 1000);
    ASSERT_NE(block, nullptr);
    expect(0, 0);
    EXPECT_EQ(static_cast<unsigned char*>(block)[999], 7);
    FreeBlock(block, 1000);

    block = ResizeBlock(nullptr, 0, 3 * kMegabyte);
    ASSERT_NE(block, nullptr);
    expect(1, 4);
    FreeBlock(block, 3 * kMegabyte);
    expect(0, 0);
}

}  // namespace
}  // namespace vela::test
