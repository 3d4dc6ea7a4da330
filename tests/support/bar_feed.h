// Bars for tests of the calculations that follow a changing history.
#pragma once

#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/bars.h"

namespace vela {

// Grows and alters an SPriceData as a feed would, writing straight into its series. AppendBar adds
// one value to each of six series, so that an index means the same bar in all of them, and the
// other functions add their bars at the end through it. ChangeAtRandom draws only from the
// generator it is handed, so a seed repeats the same run of changes.
struct TestBar {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 1.0;
    double key = 0.0;  // 0: the minute after the last bar
};

inline void AppendBar(SPriceData& data, const TestBar& bar) {
    // Keys read as yyyymmddhhmmss: an empty history starts on 2 January 2024 at 09:00:00.
    const double next = data.dateTime.IsEmpty() ? 20240102090000.0 : GetNextTime(data.dateTime.Last(), 1);
    data.dateTime.Add(bar.key != 0.0 ? bar.key : next);
    data.open.Add(bar.open);
    data.high.Add(bar.high);
    data.low.Add(bar.low);
    data.close.Add(bar.close);
    data.volume.Add(bar.volume);
}

inline void AppendCloses(SPriceData& data, const std::vector<double>& closes) {
    for (const double close : closes)
        AppendBar(data, {close, close, close, close});
}

using test::ValuesOf;

// One change as a feed makes them: mostly new bars and ticks, now and then a correction or older history.
inline void ChangeAtRandom(SPriceData& data, std::mt19937& random) {
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const int count = data.close.GetSize();
    // An empty history has no bar to follow or correct, so choice 0 forces an ordinary first bar.
    const int choice = count == 0 ? 0 : below(100);
    if (choice < 60) {
        const double open = count == 0 ? 1000.0 : data.close.Last();
        const double close = open + below(21) - 10;
        const double key = count == 0 ? 0.0 : GetNextTime(data.dateTime.Last(), 1 + below(25));
        // Now and then a bar brings only a close, with zeros for its other prices and its volume.
        if (choice == 1)
            AppendBar(data, {0, 0, 0, close, 0, key});
        else
            AppendBar(data, {open, std::max(open, close) + below(4), std::min(open, close) - below(4), close,
                             1.0 + below(50), key});
    } else if (choice < 98) {
        // Choices 60 to 91 change the last bar, as a tick does; 92 to 97 pick any bar, the last
        // included.
        const int bar = choice < 92 ? count - 1 : below(count);
        const double close = data.close[bar] + below(41) - 20;
        data.close.SetAt(bar, close);
        data.high.SetAt(bar, close + below(20));
        data.low.SetAt(bar, close - below(20));
        data.volume.SetAt(bar, below(50));
    } else {
        const double close = data.close[0] + below(41) - 20;
        // An older bar goes in front of all six series, so every existing bar moves up by one
        // index.
        data.dateTime.Insert(0, GetNextTime(data.dateTime[0], -200));
        for (SVector* series : {&data.open, &data.high, &data.low, &data.close, &data.volume})
            series->Insert(0, close);
    }
}

}  // namespace vela
