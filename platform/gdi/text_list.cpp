/*
 * Keeps texts in the order they were added; adding the same text in the same box replaces the old
 * one, and all texts within an area can be removed together. Two indexes point into texts_: cells_
 * by the grid cell that holds the corner of the shown part, byBox_ by a hash of text and box.
 * Removal takes a text out of both indexes but only marks it in texts_, so other positions hold
 * until Compact closes the gaps and renumbers.
 */
#include <veladraw/platform/text_list.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace vela {
namespace {

// About as large as a short label, so that a cell holds a few texts however many the picture shows.
constexpr int kCellSide = 32;
// Fewer removed texts than this, or fewer than those kept, stay in place until the list is read.
constexpr std::size_t kLeastCompaction = 256;

// Rounds down, where plain division would put -1 into cell 0: (-1 + 1) / 32 - 1 is -1, and -33
// gives -2.
int CellOf(int coordinate) {
    return coordinate >= 0 ? coordinate / kCellSide : (coordinate + 1) / kCellSide - 1;
}

// The inner casts keep the sign of a negative row from spreading into the column's half.
std::uint64_t CellKey(int column, int row) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

std::uint64_t CellKeyOf(const CRect& shown) {
    return CellKey(CellOf(shown.left), CellOf(shown.top));
}

std::size_t BoxKeyOf(const DrawnText& text) {
    std::size_t key = std::hash<std::string_view>()(text.text);
    for (const int side : {text.box.left, text.box.top, text.box.right, text.box.bottom})
        key = key * 1'000'003 ^ std::hash<int>()(side);
    return key;
}

bool Within(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

const std::vector<DrawnText>& TextList::InOrder() {
    if (removedCount_ > 0)
        Compact();
    return texts_;
}

void TextList::Clear() {
    *this = TextList();
}

void TextList::Add(DrawnText text) {
    // Different texts may share a key, so a match is confirmed by comparing box and text.
    const std::size_t boxKey = BoxKeyOf(text);
    const auto [first, last] = byBox_.equal_range(boxKey);
    const auto same = std::find_if(first, last, [&](const auto& entry) {
        const DrawnText& old = texts_[entry.second];
        return old.box == text.box && old.text == text.text;
    });
    const bool replaces = same != last;
    const Index replaced = replaces ? same->second : 0;

    // Every step that allocates is undone when the next one cannot allocate.
    const auto at = static_cast<Index>(texts_.size());
    const std::uint64_t cellKey = CellKeyOf(text.shown);
    // Makes room for Compact while a failure still leaves the list as it was, so that compacting
    // at the end of Add need not allocate.
    if (newPlaces_.capacity() <= texts_.size())
        newPlaces_.reserve(std::max<std::size_t>(2 * newPlaces_.capacity(), 64));
    texts_.push_back(std::move(text));
    try {
        removed_.push_back(false);
        try {
            std::vector<Index>& cell = cells_[cellKey];
            try {
                cell.push_back(at);
                byBox_.emplace(boxKey, at);
            } catch (...) {
                // If push_back itself failed, the last entry is not the new index and must stay. A
                // cell left empty is erased, as everywhere in this class.
                if (!cell.empty() && cell.back() == at)
                    cell.pop_back();
                if (cell.empty())
                    cells_.erase(cellKey);
                throw;
            }
        } catch (...) {
            removed_.pop_back();
            throw;
        }
    } catch (...) {
        texts_.pop_back();
        throw;
    }

    if (replaces) {
        // The old text is looked up by its own shown part, which may differ from the new one's
        // although the boxes are equal.
        const auto cell = cells_.find(CellKeyOf(texts_[replaced].shown));
        std::erase(cell->second, replaced);
        if (cell->second.empty())
            cells_.erase(cell);
        Forget(replaced);
    }
    CompactWhenMostlyRemoved();
}

void TextList::RemoveWithin(const CRect& area) {
    if (area.IsRectEmpty() || texts_.size() == removedCount_)
        return;
    // A text lies within the area only if the corner of its shown part does.
    const auto visit = [&](Cells::iterator cell) {
        std::vector<Index>& texts = cell->second;
        for (std::size_t k = 0; k < texts.size();) {
            if (!Within(texts_[texts[k]].shown, area)) {
                ++k;
                continue;
            }
            Forget(texts[k]);
            // The last index fills the gap and is tested next, so `k` stays. Order within a cell
            // has no meaning.
            texts[k] = texts.back();
            texts.pop_back();
        }
        return texts.empty() ? cells_.erase(cell) : std::next(cell);
    };
    // Right and bottom lie outside the area, hence the - 1. An area of 100 by 40 at the origin
    // touches 4 * 2 = 8 cells; if fewer are in use, visiting all of those is less work.
    const long long columns = static_cast<long long>(CellOf(area.right - 1)) - CellOf(area.left) + 1;
    const long long rows = static_cast<long long>(CellOf(area.bottom - 1)) - CellOf(area.top) + 1;
    if (columns * rows > static_cast<long long>(cells_.size())) {
        for (auto cell = cells_.begin(); cell != cells_.end();)
            cell = visit(cell);
    } else {
        for (int row = CellOf(area.top); row <= CellOf(area.bottom - 1); ++row)
            for (int column = CellOf(area.left); column <= CellOf(area.right - 1); ++column)
                if (const auto cell = cells_.find(CellKey(column, row)); cell != cells_.end())
                    visit(cell);
    }
    CompactWhenMostlyRemoved();
}

// Leaves the entry in cells_ to the caller. The key is computed anew, so a stored text and its box
// must not change.
void TextList::Forget(Index at) {
    const auto [first, last] = byBox_.equal_range(BoxKeyOf(texts_[at]));
    byBox_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == at; }));
    removed_[at] = true;
    ++removedCount_;
}

void TextList::CompactWhenMostlyRemoved() {
    if (removedCount_ >= kLeastCompaction && removedCount_ * 2 > texts_.size())
        Compact();
}

void TextList::Compact() {
    newPlaces_.resize(texts_.size());
    Index kept = 0;
    for (std::size_t at = 0; at < texts_.size(); ++at) {
        // With text 1 of 0, 1, 2 removed, the places are 0, 1, 1 and text 2 moves to 1. The place
        // of a removed text is not looked up, as neither index holds it any more.
        newPlaces_[at] = kept;
        if (removed_[at])
            continue;
        if (kept != at)
            texts_[kept] = std::move(texts_[at]);
        ++kept;
    }
    for (auto& [key, texts] : cells_)
        for (Index& at : texts)
            at = newPlaces_[at];
    for (auto& [key, at] : byBox_)
        at = newPlaces_[at];
    texts_.erase(texts_.begin() + kept, texts_.end());
    removed_.assign(kept, false);
    removedCount_ = 0;
}

}  // namespace vela
