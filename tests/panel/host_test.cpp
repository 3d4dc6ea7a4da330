// Hosts that lack a window, and hosts that call back.
#include <functional>
#include <memory>
#include <random>

#include "panel/areas/lookup.h"
#include "panel/areas/move_index.h"
#include "panel/areas/replace_index.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;

using Host = PanelTest;

// The random test gives each of these a reply that may change the panel, and at its end puts a
// plain 0 in place of that reply.
constexpr UINT kSentNotices[] = {
    WM_CHART_USERINDEX_ADDED,   WM_CHART_USERINDEX_REMOVED,      WM_CHART_ADD_INDEX_QUERY, WM_CHART_VISIBLE_COUNT,
    WM_CHART_PRICETYPE_CHANGED, WM_CHART_PRICEDATA_LIST_CHANGED, WM_CHART_INIT_DONE,       WM_CHART_INIT,
};

// Calls `act` from every such notice, and refuses nothing.
void OnNotice(HeadlessHost& host, UINT id, std::function<void()> act) {
    // The answer that refuses nothing differs by notice: a new user index is accepted with 1,
    // while 1 to WM_CHART_ADD_INDEX_QUERY turns an index down. The host keeps `act` until the id
    // gets another reply, so what it captures by reference must live that long.
    host.Reply(id, [id, act = std::move(act)](const HostMessage&) -> LRESULT {
        act();
        return id == WM_CHART_USERINDEX_ADDED;
    });
}

TEST_F(Host, OwnerOfTheParentIsTheChartParent) {
    EXPECT_EQ(panel.GetChartParent(), host.Frame());
    CWnd owner;
    owner.Create(nullptr, {0, 0, 10, 10}, 0);
    // Answers 1 to the query alone, so the -1 below shows that the question reached the owner of
    // the parent and that its answer was obeyed.
    owner.SetHandler([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_CHART_ADD_INDEX_QUERY; });
    host.Parent()->SetOwner(&owner);
    EXPECT_EQ(panel.AddIndex("RSI", -1, 0, -1), -1);
}

TEST_F(Host, NoticesToMissingWindowsAreSkipped) {
    CWnd orphan;
    orphan.Create(nullptr, {0, 0, 200, 100}, WS_VISIBLE);
    // A window without a parent, the host's own parent window and no window at all: none of them
    // yields a chart parent. AddIndex still returns 1, the area after area 0, so a query that
    // nobody answers does not block the index.
    for (CWnd* window : {&orphan, host.Parent(), static_cast<CWnd*>(nullptr)}) {
        SPanel lonely(window);
        lonely.SetBounds(0, 0, 200, 100);
        lonely.InitChart(2);
        lonely.SetShowAll(1);
        EXPECT_EQ(lonely.GetChartParent(), nullptr);
        EXPECT_EQ(lonely.AddIndex("RSI", -1, 0, -1), 1);
    }
}

TEST_F(Host, MayBuildItsOwnLayoutAndFillAnIndexFromANotice) {
    // The two replies nest: InitChart raises the first, whose AddUserIndex raises the second
    // before it returns. The index must therefore already take data while its own notice is being
    // handled.
    OnNotice(host, WM_CHART_INIT_DONE, [&] { panel.AddUserIndex("Flow", -1, 10); });
    host.Reply(WM_CHART_USERINDEX_ADDED, [&](const HostMessage& message) {
        panel.AddUserIndexData(HIWORD(message.wParam), 0, 7.0);
        return LRESULT{1};
    });
    panel.InitChart(2);
    EXPECT_EQ(Layout(), "Price|Flow");
    EXPECT_EQ(Area(1).indices[0]->values[0][0], 7.0);
}

TEST_F(Host, GetsTheNumbersThatHoldAfterItsOwnChanges) {
    ShowBars();
    AddIndex("RSI");
    AddIndex("MACD");
    int calls = 0;
    OnNotice(host, WM_CHART_VISIBLE_COUNT, [&] {
        // Only the first notice deletes, since later ones would take away further areas. Area 2
        // was asked for, and once area 1 is gone the same area is number 1, which is what AddIndex
        // has to return.
        if (calls++ == 0)
            panel.DeleteChart(1);
    });
    EXPECT_EQ(panel.AddIndex("Stochastic", 2, 0, -1), 1);

    calls = 0;
    // Replaces the deleting reply, so that the steps below change the panel only from the notice
    // of a new user index.
    host.Reply(WM_CHART_VISIBLE_COUNT, LRESULT{0});
    OnNotice(host, WM_CHART_USERINDEX_ADDED, [&] {
        // Adding "Companion" raises this same notice again; the counter stops the recursion after
        // one round. The ID returned to the outer call must still lead to "Mine", not to the index
        // added in between.
        if (calls++ == 0)
            panel.AddUserIndex("Companion", 0, 10);
    });
    EXPECT_EQ(panel.GetUserIndexProp(panel.AddUserIndex("Mine", 0, 10))->name, "Mine");

    // The new index is already gone when the notice returns, so the caller gets -1 and not an ID
    // that leads nowhere.
    OnNotice(host, WM_CHART_USERINDEX_ADDED, [&] { panel.DeleteAllChart(); });
    EXPECT_EQ(panel.AddUserIndex("Doomed", 1, 10), -1);
}

TEST_F(Host, ThatDropsASymbolGetsNoIndexOfIt) {
    ShowBars();
    const int symbol = AddSymbol(DailyBars(10), 0);
    // The symbol disappears while AddIndex is still at work on it. The call has to fail and also
    // leave no empty area behind, hence the layout of "Price" alone.
    OnNotice(host, WM_CHART_VISIBLE_COUNT, [&] { panel.DeletePriceIndex(symbol); });
    EXPECT_EQ(panel.AddIndex("RSI", kNewArea, 0, symbol), -1);
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(Host, ThatRaisesTheNoticeItIsHandlingComesToAnEnd) {
    ShowBars();
    // Each resize raises the notice that calls for the next resize. Only the panel's limit on
    // nested notices ends this, and the count shows that exactly kMaxNoticeDepth of them went out.
    OnNotice(host, WM_CHART_VISIBLE_COUNT, [&] { panel.ResizeChart(); });
    panel.ResizeChart();
    EXPECT_EQ(TakeNotices().size(), static_cast<std::size_t>(kMaxNoticeDepth));
}

TEST_F(Host, FindsADyingPanelWhole) {
    auto dying = std::make_unique<SPanel>(host.Window());
    // The callback needs this reference: unique_ptr::reset clears its pointer before it runs the
    // destructor, so `*dying` would dereference null in there.
    SPanel& same = *dying;
    same.InitChart(2);
    same.AddUserIndex("First", -1, 10);
    same.AddUserIndex("Second", -1, 10);
    std::vector<std::string> removed;
    host.Reply(WM_CHART_USERINDEX_REMOVED, [&](const HostMessage& message) {
        removed.push_back(message.text);
        // Adds, calculates and draws while the destructor is still running. "Late" gets no removal
        // notice of its own, so the list ends with the two indexes that were there before.
        same.AddUserIndex("Late", -1, 10);
        same.Calc();
        same.Draw();
        return LRESULT{0};
    });
    dying.reset();
    EXPECT_THAT(removed, ElementsAre("First", "Second"));
}

// Changes the structure of a panel at random, with numbers that are sometimes out of range.
class Meddler {
public:
    Meddler(SPanel& panel, unsigned seed) : panel_(panel), random_(seed) {}

    // Gives 0 to limit - 1. The limit must be above 0, or the remainder divides by zero.
    int Below(int limit) { return static_cast<int>(random_() % limit); }

    // May be entered again from a notice that its own action raises. Each call keeps its own
    // numbers, which can be out of date by the time a nested change returns; the panel has to cope
    // with that.
    void Act() {
        constexpr const char* kNames[] = {"RSI", "Bollinger", "Price", "Mine"};
        const char* name = kNames[Below(4)];
        // Runs from one below the first area to one past the last: with 3 areas, Below(5) - 1
        // gives -1 to 3.
        const int a = Below(panel_.chartCount + 2) - 1;
        const int b = Below(panel_.chartCount + 2) - 1;
        const int n = Below(3);
        SAnsiStringList slides{name, "MACD"};
        // The lambdas read the panel and draw their further numbers only when run, so the one that
        // is picked sees the current state.
        const std::function<void()> acts[] = {
            [&] { panel_.AddIndex(name, a - Below(2), 0, Symbol()); },
            [&] { panel_.AddIndex("MA Trend", a, 2, Symbol()); },
            [&] { panel_.AddIndex("Flow", a, 10 + Below(2), Symbol()); },
            [&] { panel_.AddUserIndex("Flow", a, 10 + Below(2)); },
            [&] { Feed(panel_, DailyBars(5 + n), panel_.priceDataList.GetSymbolIDFromNo(panel_.AddDataSet(a))); },
            [&] { panel_.InsertIndex(Below(2) * 10, name, 50, Below(200) - 50); },
            [&] { panel_.InsertIndex(a, b, n); },
            [&] { panel_.InsertChart(a); },
            [&] { panel_.MoveChart(a, b); },
            [&] { panel_.SwapIndex(a, n, b, 0); },
            [&] { Move(a, b, n); },
            [&] { panel_.DeleteIndex(a, n, Below(2)); },
            [&] { panel_.DeleteChart(a); },
            [&] { panel_.DeletePriceIndex(Symbol()); },
            [&] { panel_.DeleteUserIndex(panel_.userIndexList[n] ? panel_.userIndexList[n]->userIndexID : -1); },
            [&] { panel_.SelectPriceData(Symbol()); },
            [&] { panel_.Calc(); },
            [&] { ReplaceAreaContent(panel_, a, name); },
            [&] { n ? panel_.SetSlideNext() : panel_.SetSlideList(slides); },
            [&] { n ? panel_.MergeIndex() : panel_.SplitIndex(); },
            [&] { panel_.SetChartPriceType(n ? 0 : Below(kPriceChartTypeCount)); },
            [&] { n ? panel_.SetEquityCurve(n - 1) : panel_.DeleteAllUserIndex(); },
            [&] { n ? panel_.SetAlign(Below(4)) : (Below(2) ? panel_.DeleteAllChart() : panel_.InitChart(2)); },
        };
        acts[Below(static_cast<int>(std::size(acts)))]();
    }

private:
    // Asks for one number past the last symbol now and then, so that lookups which find nothing
    // are tried as well.
    int Symbol() { return panel_.priceDataList.GetSymbolIDFromNo(Below(panel_.priceDataList.GetSize() + 1)); }

    void Move(int to, int from, int indexNo) {
        // Does nothing unless both the index and the target area exist, because the references
        // passed on need real objects.
        if (const IndexPlace place = PlaceAt(panel_, from, indexNo); place && panel_.Area(to))
            MoveWithScale(panel_, *place.index, *panel_.Area(to), {static_cast<ShareYChoice>(Below(5)), {}, Below(2)});
    }

    SPanel& panel_;
    std::mt19937 random_;
};

void ExpectConsistent(SPanel& panel) {
    for (int chartNo = 0; chartNo < kMaxAreas; ++chartNo) {
        // The areas fill the slots from 0 without a gap and each carries its slot number as id. A
        // failed ASSERT leaves only this function, so the caller checks HasFailure itself.
        ASSERT_EQ(panel.charts[chartNo] != nullptr, chartNo < panel.chartCount);
        ASSERT_TRUE(!panel.charts[chartNo] || panel.charts[chartNo]->id == chartNo);
    }
    // The maximum with 1 lets 0 stay selected in a panel without areas.
    EXPECT_LT(panel.selectedChart, std::max(panel.chartCount, 1));
    EXPECT_EQ(panel.priceDataList.GetSymbolIDFromNo(0), 0);
    EXPECT_NE(SpecialIndex(panel).GetCurPriceData(), nullptr);

    // Compares both ways: each index with an ID is found under it, and the equal count rules out
    // entries in the list whose index is in no area.
    int registered = 0;
    ForEachIndex(panel, [&](const SIndex& index) {
        EXPECT_NE(index.GetCurPriceData(), nullptr);
        if (index.userIndexID >= 0) {
            ++registered;
            EXPECT_EQ(panel.GetUserIndexProp(index.userIndexID), &index);
        }
    });
    EXPECT_EQ(panel.userIndexList.GetSize(), registered);
}

TEST(RandomChanges, LeaveThePanelConsistentEvenWhenTheHostJoinsIn) {
    for (unsigned seed = 0; seed < 6; ++seed) {
        PanelRig rig({5, 5, 160, 120});
        rig.ShowBars(20);
        Meddler meddler(rig.panel, seed);
        int callbacksLeft = 0;
        for (const UINT id : kSentNotices) {
            OnNotice(rig.host, id, [&] {
                // The budget is tested first, so a run without callbacks draws no extra random
                // numbers. It is lowered before Act, because Act can raise the next notice at
                // once.
                if (callbacksLeft > 0 && meddler.Below(2) == 0) {
                    --callbacksLeft;
                    meddler.Act();
                }
            });
        }
        for (int step = 0; step < 300 && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            // Seed 0 runs without the host joining in, which tells a plain fault from one that
            // needs a callback. The other seeds allow three callbacks per step, nested ones
            // included.
            callbacksLeft = seed == 0 ? 0 : 3;
            meddler.Act();
            ExpectConsistent(rig.panel);
            rig.host.ClearMessages();
        }
        // The rig is declared first and so destroyed last, after the meddler and the counter. A
        // dying panel still sends notices, and the old replies would then use objects that are
        // gone.
        callbacksLeft = 0;
        for (const UINT id : kSentNotices)
            rig.host.Reply(id, LRESULT{0});
    }
}

}  // namespace
}  // namespace vela::test
