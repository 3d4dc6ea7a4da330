/*
 * Follows user indices, lines whose values are fed in from outside by ID, from being added to
 * being deleted. Values reach an index in two ways: appended straight to its series, or gathered
 * in buffers of the panel and put in front of the series by InsertUserIndexDataEnd. Each test
 * starts with one price area of five bars. Two tests make allocations fail and use the panel's
 * refusedCalls to prove that a value is either stored or counted as refused.
 */
#include <limits>

#include "tests/support/failing_memory.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HostWindow;

constexpr int kClose = static_cast<int>(PriceField::Close);

class UserIndices : public PanelTest {
protected:
    UserIndices() { ShowBars(5); }

    int Add(const char* name, int chartNo = kNewArea, int kind = 10) { return panel.AddUserIndex(name, chartNo, kind); }
    std::vector<double> Line(int id, int line = 0) { return ValuesOf(panel.GetUserIndexProp(id)->values[line]); }
};

TEST_F(UserIndices, AreAnnouncedAndFoundByID) {
    const int first = Add("First");
    panel.loading = 1;
    const int second = Add("Second", 1);
    // Area 1 is asked for, yet the layout below shows the index beside Price: kind 11 goes to the
    // price area.
    const int signals = Add("Signals", 1, 11);
    EXPECT_EQ(Layout(), "Price,Signals|First,Second");
    const std::vector<Notice> added = TakeNotices({WM_CHART_USERINDEX_ADDED});
    ASSERT_EQ(added.size(), 3u);
    // The ID travels in the high word. The low word is 1 for the first index, which opened an area
    // while loading was 0, and 0 for the second, which joined an area while loading was 1.
    EXPECT_EQ(added[0].wParam, static_cast<WPARAM>(first << 16 | 1));
    EXPECT_EQ(added[1].wParam, static_cast<WPARAM>(second << 16));

    int chartNo = 0;
    int indexNo = 0;
    panel.GetUserIndexPosByID(second, &chartNo, &indexNo);
    EXPECT_EQ(std::pair(chartNo, indexNo), std::pair(1, 1));
    // An unknown ID overwrites both outputs with -1, so the position found before cannot be
    // mistaken for an answer.
    panel.GetUserIndexPosByID(99, &chartNo, &indexNo);
    EXPECT_EQ(std::pair(chartNo, indexNo), std::pair(-1, -1));

    CUIntArray ids;
    EXPECT_EQ(panel.GetUserIndexID("Second", ids, 0), 1);
    EXPECT_THAT(ids, ElementsAre(second));
    // The array still holds the ID found above; each lookup replaces its content instead of adding
    // to it.
    EXPECT_EQ(panel.GetAllUserIndexID(ids), 1);
    EXPECT_THAT(ids, ElementsAre(first, second, signals));
    EXPECT_EQ(panel.GetUserIndexID("Third", ids, 0), 0);
}

TEST_F(UserIndices, RefusedOneLeavesNoAreaEvenInAnEmptyPanel) {
    EXPECT_EQ(Add("Old", 0, 9), -1);
    // Names are compared without regard to case, so this one clashes with Price.
    EXPECT_EQ(Add("price", 0), -1);
    // A reply of 0 to the announcement is a veto. The area opened for the index has to go with it,
    // and the reply still stands for the empty panel below.
    host.Reply(WM_CHART_USERINDEX_ADDED, LRESULT{0});
    EXPECT_EQ(Add("Mine"), -1);
    EXPECT_EQ(Layout(), "Price");

    panel.DeleteAllChart();
    EXPECT_EQ(Add("Mine"), -1);
    EXPECT_EQ(Add("Signals", kNewArea, 11), -1);
    EXPECT_EQ(panel.chartCount, 0);
    EXPECT_EQ(panel.userIndexList.GetSize(), 0);
}

TEST_F(UserIndices, ValuesAreAppendedUpdatedAndPutInFront) {
    const int id = Add("Mine");
    for (const int n : {2, 3}) {
        panel.AddUserIndexDate(id, DayKey(n));
        panel.AddUserIndexData(id, 4, n);
    }
    // Updating rewrites the newest entry: the dates 2, 3 become 2, 4 and the values 2, 3 become 2,
    // 9.
    panel.UpdateUserIndexData(id, 4, 9);
    panel.UpdateUserIndexDate(id, DayKey(4));
    for (const int n : {0, 1}) {
        // The ID given while gathering does not matter. The unknown 99 in the End call below
        // leaves the buffers alone, the next call puts 0 and 1 in front of 2 and 9, and the last
        // finds them empty and adds nothing.
        panel.InsertUserIndexDataDate(99, DayKey(n));
        panel.InsertUserIndexData(99, 4, n);
    }
    panel.InsertUserIndexDataEnd(99);
    panel.InsertUserIndexDataEnd(id);
    panel.InsertUserIndexDataEnd(id);
    EXPECT_THAT(Line(id, 4), ElementsAre(0, 1, 2, 9));
    EXPECT_THAT(ValuesOf(panel.GetUserIndexProp(id)->ownDates),
                ElementsAre(DayKey(0), DayKey(1), DayKey(2), DayKey(4)));

    // Positions count back from the newest value, so 0 is the 9 and 1 is the 2. With four values,
    // 4 back is one too far; that, negative positions and lines outside 0 to 4 all read as 0.
    EXPECT_EQ(panel.GetUserIndexData(id, 4, 1), 2);
    for (const auto& [line, back] : {std::pair{4, 4}, {4, -1}, {4, std::numeric_limits<int>::min()}, {5, 0}, {-1, 0}})
        EXPECT_EQ(panel.GetUserIndexData(id, line, back), 0.0);
    panel.ClearUserIndexData(id);
    EXPECT_THAT(Line(id, 4), IsEmpty());
}

// With memory out, no value is lost unnoticed: each one that its series has no room for is a refusal, as with AddData.
TEST_F(UserIndices, AValueThatItsSeriesHasNoRoomForIsARefusal) {
    // Pairs a feeding call with the series that it lengthens, so that one loop can test them all.
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr.
    struct Member {
        const char* name;
        void (*call)(SPanel& panel, int id, int n);
        const SVector& (*series)(SPanel& panel, int id);
    };
    constexpr Member kMembers[] = {
        {"AddData", [](SPanel& panel, int, int n) { panel.AddData(0, kClose, n); },
         [](SPanel& panel, int) -> const SVector& { return panel.GetBasePriceData()->close; }},
        {"AddUserIndexData", [](SPanel& panel, int id, int n) { panel.AddUserIndexData(id, 0, n); },
         [](SPanel& panel, int id) -> const SVector& { return panel.GetUserIndexProp(id)->values[0]; }},
        {"AddUserIndexDate", [](SPanel& panel, int id, int n) { panel.AddUserIndexDate(id, n); },
         [](SPanel& panel, int id) -> const SVector& { return panel.GetUserIndexProp(id)->ownDates; }},
        {"InsertUserIndexData", [](SPanel& panel, int id, int n) { panel.InsertUserIndexData(id, 0, n); },
         [](SPanel& panel, int) -> const SVector& { return panel.userInsertValues[0]; }},
        {"InsertUserIndexDataDate", [](SPanel& panel, int id, int n) { panel.InsertUserIndexDataDate(id, n); },
         [](SPanel& panel, int) -> const SVector& { return panel.userInsertDates; }},
        {"AddFooterString", [](SPanel& panel, int, int) { panel.AddFooterString("x"); },
         [](SPanel& panel, int) -> const SVector& { return panel.GetBasePriceData()->dateTime; }},
    };
    // Small series, and large ones, whose storage the system maps.
    constexpr int kSizes[] = {1000, 250'000};
    // Ends the loop below even if no call is ever refused; the checks after it then fail instead
    // of the test hanging.
    constexpr int kMostCalls = 1'000'000;
    const int id = Add("Mine");
    for (const int filled : kSizes) {
        if (filled < kSizes[1] && !FailsSmallSeries())
            continue;
        for (const Member& member : kMembers) {
            const SVector& series = member.series(panel, id);
            // Filling goes through the member under test, and the large round carries on from what
            // the small one left.
            while (series.GetSize() < filled)
                member.call(panel, id, series.GetSize());
            const int size = series.GetSize();
            const int refused = panel.refusedCalls;
            FailAllocation(0, true);
            // Until one finds no room, and a few more.
            int calls = 0;
            // The counter rises on the first refusal and on each call after it, so the loop stops
            // two calls after the first refusal.
            for (int after = 0; after < 3 && calls < kMostCalls; ++calls) {
                member.call(panel, id, size + calls);
                after += panel.refusedCalls != refused;
            }
            // Disarm tells whether an allocation really failed; without one the counts below would
            // prove nothing.
            ASSERT_TRUE(Disarm()) << member.name << ", " << filled;
            EXPECT_GT(panel.refusedCalls, refused) << member.name << ", " << filled;
            // Each call must either lengthen the series by one or be counted. With spare room for
            // 24 values, 24 stored and 3 refused make 27 calls.
            EXPECT_EQ(series.GetSize() - size + panel.refusedCalls - refused, calls) << member.name << ", " << filled;
        }
    }
    // The five bars of the fixture brought no strings. Every later slot needs exactly one, so a
    // refused string may not leave a slot behind, nor a slot its string.
    EXPECT_EQ(panel.footerStrings.GetSize(), Prices().GetBarCount() - 5);
}

// History in front goes into every line and the dates, or into none and waits for the next try.
TEST_F(UserIndices, HistoryInFrontGoesInWholeOrWaits) {
    if (!FailsSmallSeries()) {
        GTEST_SKIP() << "a sanitizer keeps malloc and realloc for itself; the release build runs this test";
    }
    constexpr int kOlder = 3000;
    const int id = Add("Mine");
    // One current entry in the dates and in two lines means that the history has three series to
    // lengthen, and that a failure can strike after some have already grown.
    panel.AddUserIndexDate(id, DayKey(kOlder));
    panel.AddUserIndexData(id, 0, kOlder);
    panel.AddUserIndexData(id, 1, kOlder);
    for (int n = 0; n < kOlder; ++n) {
        panel.InsertUserIndexDataDate(id, DayKey(n));
        panel.InsertUserIndexData(id, 0, n);
        panel.InsertUserIndexData(id, 1, n);
    }
    const SIndexProp& index = *panel.GetUserIndexProp(id);
    // Each round fails one allocation later than the round before. When the insertion needs no
    // more than n allocations, nothing fails, Disarm says so, and that last try is the one that
    // put the history in.
    for (std::int64_t n = 0;; ++n) {
        const int refused = panel.refusedCalls;
        FailAllocation(n);
        panel.InsertUserIndexDataEnd(id);
        if (!Disarm())
            break;
        EXPECT_EQ(panel.refusedCalls, refused + 1) << n;
        EXPECT_EQ(index.ownDates.GetSize(), 1) << n;
        EXPECT_EQ(index.values[0].GetSize(), 1) << n;
        EXPECT_EQ(index.values[1].GetSize(), 1) << n;
        // The gathered history must outlive a failed try, because the next round inserts the same
        // 3,000 entries again.
        EXPECT_EQ(panel.userInsertDates.GetSize(), kOlder) << n;
    }
    ASSERT_EQ(index.ownDates.GetSize(), kOlder + 1);
    EXPECT_EQ(index.values[0].GetSize(), kOlder + 1);
    EXPECT_EQ(index.values[1].GetSize(), kOlder + 1);
    EXPECT_EQ(index.ownDates[0], DayKey(0));
    // The entry that was there first now stands last, behind the 3,000 older ones.
    EXPECT_EQ(index.values[1][kOlder], kOlder);
    EXPECT_EQ(panel.userInsertDates.GetSize(), 0);
}

TEST_F(UserIndices, ValuesGoToTheBarOfTheirDate) {
    const int id = Add("Mine");
    panel.AddUserIndexData(id, 0, 5);
    // Replaces the single value by a zero for each of the five bars, so that results can be
    // written by date.
    panel.InitUserIndexResult(id, 0);
    EXPECT_EQ(panel.InsertUserIndexResultAtDate(id, 0, DayKey(3), 7), 1);
    // No bar has this date; the call reports 0 and changes no slot.
    EXPECT_EQ(panel.InsertUserIndexResultAtDate(id, 0, DayKey(9), 8), 0);
    EXPECT_THAT(Line(id), ElementsAre(0, 0, 0, 7, 0));

    const SVector& line = panel.GetUserIndexProp(id)->values[0];
    panel.SetUserDataStartByDate(-1, id, DayKey(2));
    // A date without a bar leaves the start at 2, where the call before put it. The call below,
    // with 5 as its first argument, sets it back to 0 although its date has a bar.
    panel.SetUserDataStartByDate(0, id, DayKey(9));
    EXPECT_EQ(line.GetStartIndex(), 2);
    panel.SetUserDataStartByDate(5, id, DayKey(2));
    EXPECT_EQ(line.GetStartIndex(), 0);
}

TEST_F(UserIndices, StyleAndScaleAreSetByID) {
    const int first = Add("First");
    const int second = Add("Second", 1);
    for (const int line : {1, 5, -1}) {
        panel.SetExpName(second, line, "Net");
        panel.SetUserDataColor(second, line, kTeal);
        panel.SetUserIndexDispType(second, line, 1);
    }
    panel.SetSharedUserIndex(first, second);
    panel.SetLeftLabelIndex(second);

    const SIndexProp& index = *panel.GetUserIndexProp(second);
    EXPECT_EQ(index.expression[1], "Net");
    EXPECT_EQ(std::pair(index.lineColor[1], index.displayType[1]), std::pair(kTeal, IndexDisplayType::Bar));
    EXPECT_EQ(std::pair(panel.GetUserIndexProp(first)->shareGroup, index.shareGroup), std::pair(second, second));
    // The label is set by ID, but the area keeps the position of the index within it, here 1
    // because First stands at 0.
    EXPECT_EQ(Area(1).leftLabelIndex, 1);
    EXPECT_GT(Area(1).leftLabelWidth, 0);
}

TEST_F(UserIndices, DeletionIsAnnouncedOnceAndTakesAnEmptiedArea) {
    const int id = Add("Mine");
    // Drops the notices of the adding, so that the list below holds those of the deletion alone.
    TakeNotices();
    EXPECT_EQ(panel.DeleteUserIndex(id), 1);
    EXPECT_THAT(TakeNotices(),
                ElementsAre(Sent(Panel, WM_CHART_USERINDEX_REMOVED, id, 0, "Mine"),
                            Sent(Frame, WM_CHART_VISIBLE_COUNT, 120), Posted(Frame, WM_CHART_AREA_DELETED, 1)));
    EXPECT_EQ(panel.DeleteUserIndex(id), 0);
}

TEST_F(UserIndices, LastIndexOfThePanelStaysButIsNoLongerRegistered) {
    panel.DeleteAllChart();
    const int first = Add("First");
    // The panel keeps its last index, so both ways of deleting it report 0.
    EXPECT_EQ(panel.DeleteUserIndex(first), 0);
    EXPECT_EQ(panel.DeleteIndex(0, 0, 0), 0);

    Add("Second", 0);
    Add("Third");
    panel.DeleteAllUserIndex();
    EXPECT_EQ(Layout(), "First");
    // First is still drawn, but its ID no longer leads to it.
    EXPECT_EQ(panel.GetUserIndexProp(first), nullptr);
}

}  // namespace
}  // namespace vela::test
