/*
 * Checks SVector, a growable series of doubles, and SeriesWatch, which tells a reader from which
 * position a series has changed. The storage tests move series between small and large blocks,
 * with and without refused memory, and compare values and size afterwards. The search and extreme
 * tests set fast lookups against plain loops or worked tables. ChangeAtRandom feeds both the
 * extremes test and the watch test, with fixed seeds so that a failure repeats.
 */
#include <veladraw/foundation/vector.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "tests/support/failing_memory.h"

namespace vela {
namespace {

using testing::ElementsAre;

std::vector<double> Plain(const SVector& series) {
    return {series.Values().begin(), series.Values().end()};
}

// One write, append, insert or cut at a random place, mostly near the end as a feed does.
void ChangeAtRandom(SVector& series, std::mt19937& random) {
    // NaN and the infinities are mixed in because ranges and searches have to pass over them.
    constexpr double kWarts[] = {NAN, INFINITY, -INFINITY};
    const double value = random() % 20 == 0 ? kWarts[random() % 3] : static_cast<double>(random() % 100000);
    // One time in eight the position may be anywhere from 0 to the size itself; otherwise it is at
    // most 2 back from the size. The size is one past the last value, where SetAt changes nothing,
    // and in a very short series the position can be negative.
    const int reach = random() % 8 == 0 ? series.GetSize() + 1 : 3;
    const int position = series.GetSize() - static_cast<int>(random() % reach);
    switch (random() % 16) {
        case 0: series.Insert(position, value); break;
        case 1: series.SetSize(series.GetSize() - static_cast<int>(random() % 4)); break;
        case 2: series.SetSize(series.GetSize() + 2); break;
        case 3: series.Add(value); break;
        default: series.SetAt(position, value);
    }
}

TEST(Vector, CapacityGrowsByThousands) {
    SVector series(1);
    series.Add(0);
    EXPECT_EQ(series.GetCapacity(), 1);
    for (int i = 1; i <= 1000; ++i) {
        series.Add(i);
        // The first growth goes from 1 to 1000, not to 1001. Value 999 fills the thousandth place,
        // and value 1000 needs the next block.
        ASSERT_EQ(series.GetCapacity(), i < 1000 ? 1000 : 2000);
    }
    EXPECT_EQ(series[999], 999);
    series.SetSize(0);
    EXPECT_EQ(series.GetCapacity(), 2000);
}

TEST(Vector, KeepsItsValuesBetweenSmallAndLargeStorage) {
    SVector series;
    for (const int capacity : {1000, 140'000, 150'000, 900'000, 300'000, 2000}) {
        series.ReAlloc(capacity);
        // On the way down ReAlloc cuts the series to the new capacity, so this loop adds nothing
        // and the check reads values that were carried over.
        while (series.GetSize() < capacity)
            series.Add(series.GetSize());
        for (int i = 0; i < capacity; ++i)
            ASSERT_EQ(series[i], i) << capacity;
    }
}

TEST(Vector, WhatASeriesGrowsByReadsAsZeroWhereverItsStorageComesFrom) {
    struct Case {
        const char* what;
        int written;  // ones, before the series is cut to `kept`
        int kept;
        int capacity;   // given to ReAlloc after the cut, 0 for none
        bool reserved;  // the room for the padding taken before it
    };
    constexpr int kGrown = 600'000;
    // The series is filled with ones first, so anything stale left in its storage after the cut
    // would show up among the zeros.
    for (const auto [what, written, kept, capacity, reserved] :
         {Case{"new", 0, 0, 0, false},
          {"new, reserved", 0, 0, 0, true},
          {"small to large", 1000, 1000, 0, false},
          {"small to large, reserved", 1000, 1000, 0, true},
          {"cut", kGrown, 1000, 0, false},
          {"cut, reserved", kGrown, 1000, 0, true},
          {"cut within the same pages", kGrown, 560'000, 560'000, false},
          {"cut to small storage", kGrown, 1000, 1000, false},
          {"cut to small storage, reserved", kGrown, 1000, 1000, true}}) {
        SVector series;
        for (int i = 0; i < written; ++i)
            series.Add(1);
        series.SetSize(kept);
        if (capacity)
            series.ReAlloc(capacity);
        if (reserved) {
            // One more than kGrown leaves room for the 2 added at the end. Reserving must not
            // change the size.
            ASSERT_TRUE(series.ReservePadding(kGrown + 1)) << what;
            ASSERT_EQ(series.GetSize(), kept) << what;
        }
        // Taken after the reservation: growing into reserved room must not move the values, so
        // this address has to survive SetSize and Add.
        const double* const block = series.Values().data();
        series.SetSize(kGrown);
        series.Add(2);
        if (reserved) {
            EXPECT_EQ(series.Values().data(), block) << what;
        }
        const std::span<const double> values = series.Values();
        ASSERT_EQ(std::ssize(values), kGrown + 1) << what;
        EXPECT_EQ(std::count(values.begin(), values.begin() + kept, 1.0), kept) << what;
        // For "cut" that is 1000 ones, then 599,000 zeros, then the single 2.
        EXPECT_EQ(std::count(values.begin() + kept, values.end() - 1, 0.0), kGrown - kept) << what;
        EXPECT_EQ(values.back(), 2) << what;
    }
}

TEST(Vector, RefusedGrowthAndWritesOutsideChangeNothing) {
    SVector series = {1, 2, 3};
    series.SetSize(INT32_MAX);
    series.ReAlloc(INT32_MAX);
    series.Alloc(INT32_MAX);
    series.Update(9, -1);
    // The second argument counts back from the last value, so 3 points before the start of a
    // series of three, and -1 past its end.
    series.Update(9, 3);
    series.SetAt(3, 9);
    EXPECT_FALSE(series.Reserve(INT32_MAX) || series.ReservePadding(INT32_MAX));
    // Room for one value is already there; asking for less than the size succeeds and cuts
    // nothing.
    EXPECT_TRUE(series.Reserve(1) && series.ReservePadding(1));
    EXPECT_THAT(Plain(series), ElementsAre(1, 2, 3));
    EXPECT_EQ(series[-1] + series[3], 0.0);

    // Two back from the last is position 0, so {1, 2, 3} becomes {7, 2, 3} before ReAlloc cuts it
    // to two values.
    series.Update(7, 2);
    series.ReAlloc(2);
    EXPECT_THAT(Plain(series), ElementsAre(7, 2));
}

// A calculation tells by the count that a write of its own was lost, though nothing was thrown; looking ahead loses
// nothing, nor does a write outside the series, which is no growth. The series is full and large, so that Add and
// Insert must ask the system, which refuses them.
TEST(Vector, EveryGrowthThatIsRefusedCountsAsALostWrite) {
    struct Case {
        const char* what;
        void (*write)(SVector& series);
        int lost;
    };
    const Case cases[] = {
        {"Add", [](SVector& series) { series.Add(1); }, 1},
        {"Insert", [](SVector& series) { series.Insert(0, 1.0); }, 1},
        {"SetSize", [](SVector& series) { series.SetSize(INT32_MAX); }, 1},
        {"ReAlloc", [](SVector& series) { series.ReAlloc(INT32_MAX); }, 1},
        {"Alloc", [](SVector& series) { series.Alloc(INT32_MAX); }, 1},
        {"copy",
         [](SVector& series) {
             // The copy is the one that needs new storage and stays without it; the source is
             // whole, yet the loss is counted.
             SVector copy;
             copy = series;
         },
         1},
        {"Reserve", [](SVector& series) { std::ignore = series.Reserve(300'001); }, 0},
        {"ReservePadding", [](SVector& series) { std::ignore = series.ReservePadding(300'001); }, 0},
        {"SetAt outside", [](SVector& series) { series.SetAt(-1, 9); }, 0},
    };
    constexpr int kSize = 300'000;
    for (const auto& [what, write, lost] : cases) {
        SVector series(kSize);
        series.SetSize(kSize);
        // Both the watch and the count must be taken before the write. LostWrites is one total for
        // the class, so only the difference belongs to this case.
        const LostWritesWatch watch;
        const std::uint64_t before = SVector::LostWrites();
        test::FailAllocation(0, true);
        write(series);
        // Disarmed straight after the write, so that no later allocation is refused in its place.
        test::Disarm();
        EXPECT_EQ(SVector::LostWrites() - before, static_cast<std::uint64_t>(lost)) << what;
        EXPECT_EQ(watch.Lost(), lost > 0) << what;
        EXPECT_EQ(series.GetSize(), kSize) << what;
    }
}

// Each way that a series' storage changes asks the system once; refused, the series keeps every value and its size.
TEST(Vector, StorageThatTheSystemRefusesLeavesTheSeriesWhole) {
    struct Case {
        const char* what;
        int size;
        int capacity;  // given to ReAlloc
        bool small;    // its storage comes from malloc or realloc
    };
    for (const auto [what, size, capacity, small] : {Case{"small grows", 1000, 5000, true},
                                                     {"small becomes large", 1000, 300'000, false},
                                                     {"large grows", 300'000, 900'000, false},
                                                     {"large shrinks", 300'000, 200'000, false},
                                                     {"large becomes small", 300'000, 1000, true}}) {
        // Small storage comes from malloc or realloc, which cannot be made to fail in every build,
        // so those cases are skipped there.
        if (small && !test::FailsSmallSeries())
            continue;
        SVector series(size);
        // Values start at 1, so a block that lost its contents and reads as zero is noticed at
        // position 0 too.
        for (int i = 0; i < size; ++i)
            series.Add(i + 1);
        test::FailAllocation(0, true);
        series.ReAlloc(capacity);
        // Proves that the refusal really happened; otherwise a ReAlloc that never asked for memory
        // would pass.
        ASSERT_TRUE(test::Disarm()) << what;
        ASSERT_EQ(series.GetSize(), size) << what;
        for (int i = 0; i < size; ++i)
            ASSERT_EQ(series[i], i + 1) << what << ", at " << i;

        // The same call now succeeds, which shows that the refusal left the series usable. A
        // smaller capacity cuts it: 300,000 values become 200,000.
        series.ReAlloc(capacity);
        ASSERT_EQ(series.GetSize(), std::min(size, capacity)) << what;
        for (int i = 0; i < series.GetSize(); ++i)
            ASSERT_EQ(series[i], i + 1) << what << ", at " << i;
        series.SetSize(capacity);
        // After shrinking to 1000 the last value is 1000; after growing from 1000 to 5000 the last
        // place is padding and reads 0.
        EXPECT_EQ(series[capacity - 1], capacity <= size ? capacity : 0) << what;
    }
}

TEST(Vector, SearchesAnswerAlikeForAnyHint) {
    SVector keys = {5, 10, 20, 40};
    // The 5 at position 0 now lies before the start, so searches treat it as absent.
    keys.SetStartIndex(1);
    struct Case {
        double key;
        int exact, sequential, fromLast, nearest;
    };
    // For 30, the first key not below it is 40 at 3 and the last not above it is 20 at 2. It is
    // equally far from both, and the nearest search takes the earlier; 31 tips to 3. For 50 the
    // sequential search stops at the last position.
    for (auto c : {Case{5, -1, 1, -1, 1}, {20, 2, 2, 2, 2}, {30, -1, 3, 2, 2}, {31, -1, 3, 2, 3}, {50, -1, 3, 3, 3}}) {
        // Hints run from before the first position to past the last; a hint may change the way to
        // the answer but not the answer.
        for (int hint = -1; hint < 6; ++hint) {
            EXPECT_EQ(keys.FindPos(c.key, hint), c.exact) << c.key;
            EXPECT_EQ(keys.FindPosSequential(c.key, hint), c.sequential) << c.key;
        }
        EXPECT_EQ(keys.FindPosFromLast(c.key), c.fromLast) << c.key;
        EXPECT_EQ(keys.FindNearPos(c.key), c.nearest) << c.key;
    }
    EXPECT_EQ(keys.FindDatePos({20, 30}, 0), 2);
    EXPECT_EQ(SVector().FindPos(NAN), -1);
}

TEST(Vector, ExtremesEqualAPlainScanThroughAnyChanges) {
    std::mt19937 random(1);
    SVector series;
    for (int i = 0; i < 40000; ++i)
        series.Add(static_cast<double>(random() % 100000));
    for (int round = 0; round < 300; ++round) {
        ChangeAtRandom(series, random);
        // The end may equal the size and the start may be negative, so GetRange has to clamp both.
        // Odd rounds end near the last value, even ones up to 8999 places back; two rounds in
        // three may span up to 44,999 places, the third fewer than 100.
        const int to = series.GetSize() - static_cast<int>(random() % (round % 2 ? 3 : 9000));
        const int from = to - static_cast<int>(random() % (round % 3 ? 45000 : 100));
        ValueRange expected;
        int highest = -1;
        for (int i = std::max(from, 0); i <= to && i < series.GetSize(); ++i) {
            // Compared before Include raises the maximum, as afterwards no value could exceed it.
            // The strict comparison keeps the first of equal highs.
            highest = std::isfinite(series[i]) && series[i] > expected.max ? i : highest;
            expected.Include(series[i]);
        }
        ASSERT_EQ(series.GetRange(from, to), expected) << round;
        ASSERT_EQ(series.GetMaxIndex(from, to), highest) << round;

        // The bounds exclude only a few values, so the search often has to go far back. In round 0
        // they are 0 to 100,000, nothing lies outside and the answer is -1; in round 1 only values
        // below 2 or above 99,950 count.
        const ValueRange usual{round * 2.0, 100000.0 - round % 7 * 50};
        int outside = -1;
        for (int i = std::max(from, 0); i <= to && i < series.GetSize(); ++i)
            outside = std::isfinite(series[i]) && !usual.Contains(series[i]) ? i : outside;
        ASSERT_EQ(series.FindLastOutside(usual, from, to), outside) << round;
    }
}

TEST(Vector, OperatorsWorkElementByElement) {
    const SVector series = {4, 6, 2};
    // series(1) is the series one place later, so 6 meets 4 and 2 meets 6. It has nothing at
    // position 0, and the result there is 0.
    EXPECT_THAT(Plain(series >= series(1)), ElementsAre(0, 1, 0));
    // A series of one value is compared with all three elements; if missing ones read as zero, the
    // last result would be 1.
    EXPECT_THAT(Plain(series >= SVector{4}), ElementsAre(1, 1, 0));
    // Dividing by zero gives 0, not infinity.
    EXPECT_THAT(Plain(series / SVector{2, 0, 1}), ElementsAre(2, 0, 2));
    EXPECT_THAT(Plain(series(-1)), ElementsAre(6, 2, 0));

    SVector average;
    average.CalcAvg(series, 2);
    EXPECT_EQ(average.GetStartIndex(), 1);
    // A window of two is first full at position 1: (4 + 6) / 2 = 5. The place before the start
    // index reads 0.
    EXPECT_THAT(Plain(average), ElementsAre(0, 5, 4));

    SVector deviation;
    deviation.CalcStdev(series, 2);
    // Squared distances are divided by the count: 4 and 6 lie 1 from their mean of 5. Dividing by
    // one less would give about 1.41.
    EXPECT_THAT(Plain(deviation), ElementsAre(0, 1, 2));
    // 99 lies past the end, so only 6 and 2 count, each 2 away from their mean of 4.
    EXPECT_EQ(series.GetStdev(1, 99), 2);
}

TEST(SeriesWatch, NamesTheLowestChangeOnce) {
    SVector series = {1, 2, 3};
    SeriesWatch watch;
    // A watch that has seen nothing reports 0, so its reader starts with a full read.
    EXPECT_EQ(watch.TakeChange(series), 0);
    EXPECT_EQ(watch.TakeChange(series), SeriesWatch::kUnchanged);
    for (int last = 3; last < 30; ++last) {
        series.Add(0);
        EXPECT_EQ(watch.TakeChange(series), last);
        // Rewrites the last value, which sits at the same position as the Add before it.
        series.Update(1, 0);
        EXPECT_EQ(watch.TakeChange(series), last);
    }
    // A copy is another series to the watch, even with equal values, so it has to be read from the
    // start.
    EXPECT_EQ(watch.TakeChange(SVector(series)), 0);
}

TEST(SeriesWatch, ReadersAtAnyPaceMissNoChange) {
    struct Reader {
        unsigned pace;
        SeriesWatch watch;
        SVector copy;
    };
    Reader readers[] = {{1}, {3}, {40}};
    std::mt19937 random(2);
    SVector series;
    for (int step = 0; step < 3000; ++step) {
        ChangeAtRandom(series, random);
        for (Reader& reader : readers) {
            // A slow reader skips steps, about 39 in 40 for the last one, so its watch must
            // remember the lowest change over all of them.
            if (random() % reader.pace != 0)
                continue;
            if (const int from = reader.watch.TakeChange(series); from != SeriesWatch::kUnchanged) {
                // What lies before the reported position is kept and the rest is copied anew. A
                // position reported too high would leave stale or zero values below it, which the
                // comparison catches.
                reader.copy.SetSize(from);
                reader.copy.Append(series.Values().subspan(from));
            }
            // Compared as bytes, because NaN never equals itself and the series holds some.
            ASSERT_TRUE(std::ranges::equal(std::as_bytes(reader.copy.Values()), std::as_bytes(series.Values())));
        }
    }
}

}  // namespace
}  // namespace vela
