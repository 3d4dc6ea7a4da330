// The time axis as the merge of several series of keys.
#pragma once

#include <veladraw/foundation/vector.h>

#include <deque>
#include <span>
#include <vector>

namespace vela {

// Of rising keys the result rises and holds each key once. Any other keys still all come out.
SVector MergedKeys(const SVector& a, const SVector& b);

// Keeps `out` equal to MergedKeys(a, b), at a cost that follows what changed since the last update.
class KeyMerge {
public:
    // The next unread position in each series.
    struct Cursor {
        int a = 0;
        int b = 0;
    };

    void Update(SVector& out, const SVector& a, const SVector& b);

private:
    static constexpr int kStride = 32;

    // Where the merge stood after each kStride keys. Unlike a search, these also hold for keys that do not rise.
    std::vector<Cursor> checkpoints_;
    SeriesWatch a_;
    SeriesWatch b_;
    SeriesWatch out_;
};

class DateAxisMerger {
public:
    // Makes the axis the first source, merged with each of the others in turn. There must be at least one.
    void Update(SVector& axis, std::span<const SVector* const> sources);

private:
    struct Stage {
        KeyMerge merge;
        SVector keys;  // the last stage writes into the axis instead
    };

    void Copy(SVector& axis, const SVector& source);

    std::deque<Stage> stages_;
    SeriesWatch source_;
    SeriesWatch axis_;
};

}  // namespace vela
