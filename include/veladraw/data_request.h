// What a panel asks of its host after loading: WM_CHART_DATA_REQUEST.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vela {

// One series to be fed. The texts are cut to fit, and always terminated.
struct DataRequestRecord {
    std::int32_t id = 0;    // symbol ID, or user index ID
    std::int32_t kind = 0;  // IndexKind::Price or IndexKind::User
    char name[100] = {};
    char code[20] = {};       // empty for a user index
    std::int32_t period = 0;  // a ChartPeriod
    std::int32_t reserved = 0;
    double cycle = 0.0;     // ticks or minutes per bar
    double tickSize = 0.0;  // 0 for a user index
};

static_assert(sizeof(DataRequestRecord) == 152);
static_assert(offsetof(DataRequestRecord, name) == 8 && offsetof(DataRequestRecord, code) == 108);
static_assert(offsetof(DataRequestRecord, period) == 128 && offsetof(DataRequestRecord, cycle) == 136);

// The symbols first, then the user indices. Good only during the message.
struct DataRequest {
    std::int32_t count = 0;
    DataRequestRecord* records = nullptr;
};

}  // namespace vela
