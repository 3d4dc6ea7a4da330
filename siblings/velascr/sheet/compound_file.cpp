#include "siblings/velascr/sheet/compound_file.h"

#include <algorithm>
#include <cstdint>

#include "siblings/velascr/sheet/bytes.h"

namespace vela {
namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kLinksPerSector = kSectorSize / 4;
constexpr std::size_t kTableSectorsInHeader = 109;
constexpr std::size_t kDirectoryEntrySize = 128;
// Anything shorter would have to live in a second, finer allocation table.
constexpr std::size_t kMinStreamSize = 4096;

constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kTableSector = 0xFFFFFFFD;
constexpr std::uint32_t kIndexSector = 0xFFFFFFFC;

enum class EntryType : std::uint8_t { Unused = 0, Stream = 2, Root = 5 };

std::size_t BlocksFor(std::size_t count, std::size_t perBlock) {
    return (count + perBlock - 1) / perBlock;
}

// Sectors in file order: the stream, one for the directory, the allocation table, the index of the table.
struct Layout {
    explicit Layout(std::size_t streamSize) : directory(BlocksFor(streamSize, kSectorSize)) {
        // The table also lists its own sectors and those of its index.
        while (tableCount * kLinksPerSector < FirstIndex() + indexCount) {
            ++tableCount;
            indexCount = BlocksFor(tableCount - std::min(tableCount, kTableSectorsInHeader), kLinksPerSector - 1);
        }
    }

    std::size_t FirstTable() const { return directory + 1; }
    std::size_t FirstIndex() const { return FirstTable() + tableCount; }
    std::size_t Table(std::size_t n) const { return n < tableCount ? FirstTable() + n : kFree; }
    std::size_t Index(std::size_t n) const { return n < indexCount ? FirstIndex() + n : kEndOfChain; }

    std::size_t directory;
    std::size_t tableCount = 0;
    std::size_t indexCount = 0;
};

void PutHeader(Bytes& file, const Layout& layout) {
    file.Raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").Raw(std::string(16, '\0'));
    file.U16(0x3E).U16(3).U16(0xFFFE);              // version and byte order
    file.U16(9).U16(6).Raw(std::string(10, '\0'));  // sector sizes as powers of two
    file.U32(layout.tableCount).U32(layout.directory).U32(0);
    file.U32(kMinStreamSize).U32(kEndOfChain).U32(0);  // no short streams
    file.U32(layout.Index(0)).U32(layout.indexCount);
    for (std::size_t n = 0; n < kTableSectorsInHeader; ++n)
        file.U32(layout.Table(n));
}

void PutEntry(Bytes& file, std::u16string_view name, EntryType type, std::size_t size) {
    const bool used = type != EntryType::Unused;
    const bool root = type == EntryType::Root;
    file.Raw(Bytes().Utf16(name).U16(0).Align(64).View()).U16(used ? 2 * (name.size() + 1) : 0);
    file.U8(static_cast<std::uint8_t>(type)).U8(used ? 1 : 0);  // a black node of the directory tree
    file.U32(kFree).U32(kFree).U32(root ? 1 : kFree);           // left, right, child
    file.Raw(std::string(36, '\0')).U32(root ? kEndOfChain : 0).U32(size).Align(kDirectoryEntrySize);
}

void PutTable(Bytes& file, const Layout& layout) {
    for (std::size_t next = 1; next < layout.directory; ++next)
        file.U32(next);
    file.U32(kEndOfChain).U32(kEndOfChain);  // the stream's last sector and the directory
    for (std::size_t n = 0; n < layout.tableCount + layout.indexCount; ++n)
        file.U32(n < layout.tableCount ? kTableSector : kIndexSector);
    file.Align(kSectorSize, '\xFF');
}

void PutIndex(Bytes& file, const Layout& layout) {
    std::size_t table = kTableSectorsInHeader;
    for (std::size_t n = 0; n < layout.indexCount; ++n) {
        for (std::size_t link = 1; link < kLinksPerSector; ++link)
            file.U32(layout.Table(table++));
        file.U32(layout.Index(n + 1));
    }
}

}  // namespace

std::string CompoundFile(std::u16string_view streamName, std::string_view stream) {
    const std::size_t size = std::max(stream.size(), kMinStreamSize);
    const Layout layout(size);
    Bytes file;
    PutHeader(file, layout);
    file.Raw(stream).Raw(std::string(size - stream.size(), '\0')).Align(kSectorSize);
    PutEntry(file, u"Root Entry", EntryType::Root, 0);
    PutEntry(file, streamName, EntryType::Stream, size);
    while (file.Size() % kSectorSize != 0)
        PutEntry(file, u"", EntryType::Unused, 0);
    PutTable(file, layout);
    PutIndex(file, layout);
    return file.Take();
}

}  // namespace vela
