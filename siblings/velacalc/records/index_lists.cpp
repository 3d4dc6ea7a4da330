/*
 * Keeps indices in order, as copies in one list and as plain pointers in the other. The pointer
 * list looks an index up by position, by ID or by address, and its callers get null or -1 for what
 * is not there. GetNextID proposes an ID and Add files an index under the one it carries, so an
 * index needs its ID before it is added.
 */
#include <veladraw/velacalc/index.h>

#include <algorithm>

namespace vela {
namespace {

// The host is told an ID in the high word of a message parameter.
constexpr int kUserIndexIDCount = 1 << 16;

auto HasID(int id) {
    return [id](const SIndex* index) { return index->userIndexID == id; };
}

}  // namespace

int SIndexList::Add(const SIndex& index) {
    indices_.push_back(index);
    return GetSize() - 1;
}

SIndex* SUserIndexList::operator[](int position) const {
    return position >= 0 && position < GetSize() ? indices_[position] : nullptr;
}

// The counter moves on at each try, so a freed ID comes round again only after the others: after
// 65535 it goes back to 0. With all 65536 IDs taken the result is -1, which Add refuses.
int SUserIndexList::GetNextID() {
    for (int tried = 0; tried < kUserIndexIDCount; ++tried) {
        const int id = nextID_;
        nextID_ = (nextID_ + 1) % kUserIndexIDCount;
        if (!GetIndex(id))
            return id;
    }
    return -1;
}

// An index with an ID already in the list takes over that position, so no ID occurs twice and the
// order stays.
void SUserIndexList::Add(SIndex* index) {
    if (!index || index->userIndexID < 0)
        return;
    const auto same = std::ranges::find_if(indices_, HasID(index->userIndexID));
    if (same == indices_.end())
        indices_.push_back(index);
    else
        *same = index;
}

SIndex* SUserIndexList::GetIndex(int id) const {
    const auto found = std::ranges::find_if(indices_, HasID(id));
    return found == indices_.end() ? nullptr : *found;
}

int SUserIndexList::Find(const SIndex* index) const {
    const auto found = std::ranges::find(indices_, index);
    return found == indices_.end() ? -1 : static_cast<int>(found - indices_.begin());
}

// Drops the pointer only; the index itself is not deleted.
void SUserIndexList::RemoveIndex(int id) {
    std::erase_if(indices_, HasID(id));
}

}  // namespace vela
