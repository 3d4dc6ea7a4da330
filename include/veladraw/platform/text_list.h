// The texts that a picture shows.
#pragma once

#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vela {

// One line of text in a bitmap, in that bitmap's coordinates.
struct DrawnText {
    std::string text;  // code page 949
    CRect box;         // the whole line, before clipping
    CRect shown;       // what clipping left of it
    COLORREF colour = kBlack;
    LOGFONT font;

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// In the order of drawing. A text is filed under the cell of a grid that holds the corner of its shown part, and
// under its box and words, so that neither a fill nor a text drawn again looks through the texts elsewhere: a chart
// that draws thousands of texts pays for a fill what lies under it.
class VELA_API TextList {
public:
    // Those removed since the last call leave the list here.
    const std::vector<DrawnText>& InOrder();
    void Clear();
    // Takes the place of the same words drawn before in the same box.
    void Add(DrawnText text);
    // Removes the texts whose shown part lies within the area.
    void RemoveWithin(const CRect& area);

private:
    using Index = std::uint32_t;
    using Cells = std::unordered_map<std::uint64_t, std::vector<Index>>;

    // Leaves the text in its cell.
    void Forget(Index at);
    void CompactWhenMostlyRemoved();
    // Allocates nothing, so that a picture keeps a true list when memory runs out.
    void Compact();

    std::vector<DrawnText> texts_;
    std::vector<bool> removed_;
    std::size_t removedCount_ = 0;
    Cells cells_;
    std::unordered_multimap<std::size_t, Index> byBox_;
    std::vector<Index> newPlaces_;  // kept as large as the list, for Compact
};

}  // namespace vela
