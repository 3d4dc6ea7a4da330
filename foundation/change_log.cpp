/*
 * Tells each reader the lowest position changed since it last asked. Advance first turns the
 * pending position into an entry. Positions and revisions both rise along the entries, so the
 * first entry newer than the reader's mark holds the lowest changed position.
 */
#include <veladraw/foundation/change_log.h>

#include <span>
#include <utility>

namespace vela {

int ChangeLog::Advance(Mark& mark) {
    static std::uint64_t lastId = 0;
    if (id_ == 0)
        id_ = ++lastId;
    CommitPending();

    const Mark since = std::exchange(mark, {id_, revision_});
    // A mark from a different log says nothing about this one, so everything from 0 on counts as
    // changed.
    if (since.log != id_)
        return 0;
    for (const Entry& entry : std::span(entries_).first(count_)) {
        if (entry.revision > since.revision)
            return entry.position;
    }
    return kNone;
}

void ChangeLog::CommitPending() {
    if (pending_ == kNone)
        return;
    // With entries at 3, 8 and 12, a pending 8 leaves 3 and adds a newer 8, which covers the two
    // dropped.
    while (count_ > 0 && entries_[count_ - 1].position >= pending_)
        --count_;
    if (count_ == std::ssize(entries_))
        MergeClosestEntries();
    entries_[count_++] = {++revision_, std::exchange(pending_, kNone)};
}

// The closest pair costs a late reader the fewest needless bars.
void ChangeLog::MergeClosestEntries() {
    const auto gapBefore = [this](int i) { return entries_[i].position - entries_[i - 1].position; };
    int closest = 1;
    for (int i = 2; i < count_; ++i) {
        if (gapBefore(i) < gapBefore(closest))
            closest = i;
    }
    // The lower position takes the newer revision, so a reader may be told too much but not too
    // little.
    entries_[closest - 1].revision = entries_[closest].revision;
    std::copy(entries_.begin() + closest + 1, entries_.end(), entries_.begin() + closest);
    --count_;
}

}  // namespace vela
