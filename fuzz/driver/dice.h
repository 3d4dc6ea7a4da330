#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace vela::driver {

// A seed gives the same throws with every standard library, which the standard's distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // 0 .. count - 1; 0 when there is nothing to choose from.
    int Below(int count) { return count > 0 ? static_cast<int>(engine_() % static_cast<unsigned>(count)) : 0; }
    // Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return From(choices);
    }
    auto From(const auto& choices) { return std::begin(choices)[Below(static_cast<int>(std::size(choices)))]; }

private:
    std::mt19937 engine_;
};

}  // namespace vela::driver
