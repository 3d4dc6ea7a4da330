#pragma once

#include <cstddef>
#include <vector>

namespace vela {

// A walk over the bars that carries a small state along and can step back. It keeps the state before the last bar,
// which is all that a tick needs, and one for every so many bars, for corrections further back.
template <class State>
class BarWalk {
public:
    explicit BarWalk(const State& start = {}) : kept_{start}, beforeLast_{0, start}, now_{0, start} {}

    // The bar that comes next, and the state before it.
    int NextBar() const { return now_.bar; }
    const State& Current() const { return now_.state; }

    // Afterwards the next bar is the given one or an earlier one.
    void Rewind(int bar) {
        if (bar >= now_.bar)
            return;
        if (bar < beforeLast_.bar) {
            kept_.erase(kept_.begin() + bar / kStride + 1, kept_.end());
            beforeLast_ = {bar / kStride * kStride, kept_.back()};
        }
        now_ = beforeLast_;
    }

    // Calls step(state, bar) for the bars up to end - 1.
    template <class Step>
    void WalkTo(int end, Step step) {
        for (; now_.bar < end; ++now_.bar) {
            if (static_cast<std::size_t>(now_.bar) == kept_.size() * kStride)
                kept_.push_back(now_.state);
            if (now_.bar == end - 1)
                beforeLast_ = now_;
            step(now_.state, now_.bar);
        }
    }

private:
    static constexpr int kStride = 256;

    struct Place {
        int bar;
        State state;
    };

    std::vector<State> kept_;
    Place beforeLast_;
    Place now_;
};

}  // namespace vela
