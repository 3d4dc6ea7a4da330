#pragma once

#include <veladraw/platform/types.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vela {

// Remembers, in constant space, the lowest position of a series that was overwritten since any given
// moment. An answer may be too low for a reader who looks rarely; it is never too high.
class VELA_API ChangeLog {
public:
    static constexpr int kNone = INT32_MAX;

    struct Mark {
        std::uint64_t log = 0;
        std::uint64_t revision = 0;
    };

    void Note(int position) { pending_ = std::min(pending_, position); }
    // Answers for the time since the mark and moves the mark to now; 0 for another log's mark.
    int Advance(Mark& mark);

private:
    struct Entry {
        std::uint64_t revision;
        int position;
    };

    void CommitPending();
    void MergeClosestEntries();

    std::uint64_t id_ = 0;  // given out on first use
    std::uint64_t revision_ = 0;
    int pending_ = kNone;
    int count_ = 0;
    std::array<Entry, 6> entries_ = {};  // rising in revision and in position
};

}  // namespace vela
