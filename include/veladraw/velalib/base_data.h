#pragma once

#include <veladraw/foundation/vector.h>

#include <array>
#include <cstdint>

namespace vela {

// The nine series of one symbol, one element a bar.
class VELA_API SBaseData {
public:
    static constexpr int kSeriesCount = 9;

    SBaseData() = default;
    SBaseData(const SBaseData&) = default;
    SBaseData& operator=(const SBaseData&) = default;
    virtual ~SBaseData() = default;

    // In the order in which formulas receive them: high before low, unlike the fields below.
    std::array<SVector*, kSeriesCount> FormulaVariableOrder() {
        return {&close, &open, &high, &low, &volume, &dateTime, &series6, &series7, &series8};
    }

    SVector close;
    SVector open;
    SVector low;
    SVector high;
    SVector volume;
    SVector dateTime;  // yyyymmdd, or yyyymmdd * 1000000 + hhmmss
    SVector series6;
    SVector series7;
    SVector series8;

    std::uint64_t liveTicks = 0;  // counts the real-time records taken, which tells their bars from history
};

}  // namespace vela
