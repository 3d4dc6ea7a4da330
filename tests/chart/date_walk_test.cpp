/*
 * Checks which elements of a value series a view shows and on which bars, when a symbol's dates
 * can have gaps, end early or be outrun by shifted values. A first table states the pairs of slot
 * and element by hand. A random test then takes the bar-by-bar walk as its reference and compares
 * it with the walk by pixel columns, over many sizes, gaps and scales.
 */
#include "chart/date_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace vela {
namespace {

template <class Walk>
auto Collect(const Walk& walk) {
    // The element type is taken from what dereferencing gives, so the iterator has to return a
    // value: a vector cannot hold references.
    std::vector<decltype(*walk.begin())> steps;
    for (const auto step : walk)
        steps.push_back(step);
    return steps;
}

// The contents do not matter, only the size and the index of the first valid element.
SVector Values(int size, int start = 0) {
    SVector values;
    values.SetSize(size);
    values.SetStartIndex(start);
    return values;
}

using Items = std::vector<VisibleItem>;

TEST(DateWalk, PutsEachElementOnTheBarOfItsKey) {
    const SVector axis{11, 12, 13, 14, 15, 16};
    const struct {
        const char* what;
        SVector dates;
        SVector values;
        int firstBar;
        int lastBar;
        // Pairs of slot, counted from firstBar, and element. In "gaps" the view starts at key 12,
        // so key 14 is slot 2 and element 1. Elements beyond the last date go on bar by bar: in
        // the last case elements 3 and 4 lie on bars 3 and 4.
        Items expected;
    } cases[] = {
        {"aligned", axis, Values(6), 3, 5, {{0, 3}, {1, 4}, {2, 5}}},
        {"starts late", axis, Values(6, 4), 2, 5, {{2, 4}, {3, 5}}},
        {"starts after the view", axis, Values(6, 4), 0, 3, {}},
        {"gaps", {11, 14, 16}, Values(3), 1, 5, {{2, 1}, {4, 2}}},
        {"ended before the view", {11, 12}, Values(2), 3, 5, {}},
        {"a key that the axis lacks", {11, 11.5, 12}, Values(3), 0, 5, {{0, 0}, {1, 2}}},
        {"a key that is no number", {11, NAN, 13}, Values(3), 0, 5, {{0, 0}, {2, 2}}},
        {"fewer values than dates", axis, Values(2), 0, 5, {{0, 0}, {1, 1}}},
        {"no values", axis, {}, 0, 5, {}},
        {"shifted past the axis", axis, Values(8), 4, 9, {{0, 4}, {1, 5}, {2, 6}, {3, 7}}},
        {"view starts at the last date", axis, Values(8), 5, 9, {{0, 5}, {1, 6}, {2, 7}}},
        {"view starts past the last date", axis, Values(8), 7, 9, {{0, 7}}},
        {"shifted, and the symbol ends early", {11, 12}, Values(5), 3, 5, {{0, 3}, {1, 4}}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Collect(DateWalk(axis, each.dates, each.values, each.firstBar, each.lastBar)), each.expected)
            << each.what;
}

TEST(DateWalk, CanStopAtTheLastDate) {
    const SVector axis{11, 12, 13};
    // Elements 3 and 4 have no date and would otherwise follow on slots 2 and 3.
    EXPECT_EQ(Collect(DateWalk(axis, axis, Values(5), 1, 4).WithinDates()), (Items{{0, 1}, {1, 2}}));
}

std::vector<VisibleColumn> ColumnsBarByBar(const DateWalk& walk, const BarScale& scale) {
    std::vector<VisibleColumn> columns;
    for (const auto [slot, item] : walk) {
        // Slots rise, so elements that share a centre are neighbours, and comparing with the last
        // column is enough to merge them.
        if (columns.empty() || columns.back().x != scale.Centre(slot))
            columns.push_back({scale.Centre(slot), item, item});
        columns.back().lastItem = item;
    }
    return columns;
}

TEST(DateWalk, ColumnsHoldWhatTheBarByBarWalkVisits) {
    // A fixed seed with a plain remainder repeats the same rounds with any standard library, which
    // uniform_int_distribution does not promise.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 400; ++round) {
        const int bars = 1 + below(400);
        const int skippedPercent = round % 3 * 40;
        // In odd rounds the limit lies past the last bar and cuts nothing; in even rounds the
        // symbol's dates end early.
        const int lastDatedBar = round % 2 ? bars : below(bars);
        SVector axis;
        SVector dates;
        SVector starts;
        SVector widths;
        for (int bar = 0; bar < bars; ++bar) {
            axis.Add(20240000 + bar);
            if (bar <= lastDatedBar && below(100) >= skippedPercent)
                dates.Add(axis[bar]);
            starts.Add(starts.Last() + widths.Last());
            widths.Add(1 + below(50));
        }
        // Half of the rounds have 26 values more than dates, like a line shifted forward.
        const SVector values = Values(dates.GetSize() + below(2) * 26, below(20));
        const int first = below(bars + 10);
        const int last = first + below(bars + 30);

        BarWidths variable{&starts, &widths, 25.0, first, last - first + 1, 1.0, 40};
        // The total is computed from the other fields, so they have to be filled in first.
        variable.visibleTotal = VisibleTotalOf(variable, last);
        const DateWalk walk(axis, dates, values, first, last);
        for (const BarScale& scale :
             {BarScale(41, (1 + below(300)) * 0.001), BarScale(1, 0.1), BarScale(1, 2.5), BarScale(1, variable)})
            ASSERT_EQ(Collect(walk.Columns(scale)), ColumnsBarByBar(walk, scale)) << "round " << round;
    }
}

}  // namespace
}  // namespace vela
