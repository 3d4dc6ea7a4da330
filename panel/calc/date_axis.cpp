/*
 * Merges the keys of several series into one time axis, and on later calls redoes only what lies
 * behind the last checkpoint that still holds. The stages form a chain: each merges the result so
 * far with the next source, and the last one writes into the axis, while a single source is simply
 * copied. Watches on inputs and outputs carry the state between calls. An output's watch is read
 * again after writing, so that the next update does not take its own work for a change from
 * elsewhere.
 */
#include "panel/calc/date_axis.h"

#include <algorithm>
#include <cstddef>

namespace vela {
namespace {

bool AtEnd(const KeyMerge::Cursor& at, const SVector& a, const SVector& b) {
    return at.a >= a.GetSize() && at.b >= b.GetSize();
}

// Needs a key left in at least one series. Equal keys move both cursors but come out once: 1, 3
// and 3, 4 give 1, 3, 4.
double TakeNextKey(KeyMerge::Cursor& at, const SVector& a, const SVector& b) {
    if (at.a >= a.GetSize())
        return b[at.b++];
    if (at.b >= b.GetSize() || a[at.a] < b[at.b])
        return a[at.a++];
    if (a[at.a] == b[at.b])
        ++at.a;
    return b[at.b++];
}

}  // namespace

SVector MergedKeys(const SVector& a, const SVector& b) {
    SVector merged;
    for (KeyMerge::Cursor at{a.GetStartIndex(), b.GetStartIndex()}; !AtEnd(at, a, b);)
        merged.Add(TakeNextKey(at, a, b));
    return merged;
}

void KeyMerge::Update(SVector& out, const SVector& a, const SVector& b) {
    // Both watches are read on every update, even one that starts over, so that neither reports an
    // old change later.
    const Cursor changed{a_.TakeChange(a), b_.TakeChange(b)};
    if (out_.TakeChange(out) != SeriesWatch::kUnchanged)
        checkpoints_.clear();
    else if (std::min(changed.a, changed.b) == SeriesWatch::kUnchanged)
        return;

    // On its way to a checkpoint the merge may have looked at the two keys under the cursor, but no further.
    while (!checkpoints_.empty() && (checkpoints_.back().a >= changed.a || checkpoints_.back().b >= changed.b))
        checkpoints_.pop_back();

    Cursor at{a.GetStartIndex(), b.GetStartIndex()};
    if (checkpoints_.empty()) {
        out.ClearData();
    } else {
        at = checkpoints_.back();
        // Each checkpoint stands for kStride keys of output, so 3 of them keep 96. The count below
        // can therefore start at 1 again and still meet the same multiples.
        out.SetSize(static_cast<int>(checkpoints_.size()) * kStride);
    }
    for (int taken = 1; !AtEnd(at, a, b); ++taken) {
        out.Add(TakeNextKey(at, a, b));
        if (taken % kStride == 0)
            checkpoints_.push_back(at);
    }
    // The key of the bar that the next tick may open then finds its room.
    out.Reserve(out.GetSize() + 1);
    out_.TakeChange(out);
}

void DateAxisMerger::Update(SVector& axis, std::span<const SVector* const> sources) {
    stages_.resize(sources.size() - 1);
    if (stages_.empty())
        return Copy(axis, *sources.front());

    const SVector* merged = sources.front();
    for (std::size_t k = 0; k < stages_.size(); ++k) {
        // With three sources, the first stage fills its own keys and the second reads those and
        // writes the axis.
        SVector& out = k + 1 < stages_.size() ? stages_[k].keys : axis;
        stages_[k].merge.Update(out, *merged, *sources[k + 1]);
        merged = &out;
    }
}

void DateAxisMerger::Copy(SVector& axis, const SVector& source) {
    const int changed = std::min(source_.TakeChange(source), axis_.TakeChange(axis));
    if (changed == SeriesWatch::kUnchanged)
        return;
    // Only the part before the first change in either series is kept: one key added to 100 keeps
    // 100 and appends 1.
    const int kept = std::min({changed, axis.GetSize(), source.GetSize()});
    axis.SetSize(kept);
    axis.Append(source.Values().subspan(kept));
    axis.Reserve(axis.GetSize() + 1);
    if (axis.GetStartIndex() != source.GetStartIndex())
        axis.SetStartIndex(source.GetStartIndex());
    axis_.TakeChange(axis);
}

}  // namespace vela
