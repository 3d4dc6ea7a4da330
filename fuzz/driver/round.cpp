/*
 * Drives two panels with randomly chosen actions. A step runs a weighted action on one rig,
 * sometimes works an open dialog or lets time pass, and then checks both panels. Notices from the
 * rigs' windows and the person's pauses lead back to MaybeCallBack, which may run another action
 * inside the one still going on. Both paths spend one allowance, refilled at each step, so the
 * nesting comes to an end.
 */
#include "fuzz/driver/round.h"

#include <veladraw/velalib/market.h>

#include "fuzz/driver/checks.h"

namespace vela::driver {
namespace {

constexpr int kMostCallBacks = 4;

// `runs` is reached through a pointer, so the copies here and in WeightedActions share one count
// with the entry that Unreached looks at.
const Actions& AllActions() {
    static const Actions all = [] {
        Actions actions;
        for (const auto family : {DataActions, UserIndexActions, ViewActions, AreaActions, MouseActions, DialogActions,
                                  FileActions, TradingActions, ResearchActions, PatternActions})
            for (const Action& action : family())
                actions.push_back(action);
        return actions;
    }();
    return all;
}

// Each action as many times as it weighs.
const Actions& WeightedActions() {
    static const Actions all = [] {
        Actions actions;
        // An action of weight 3 fills three places and is chosen three times as often as one of
        // weight 1.
        for (const Action& action : AllActions())
            actions.insert(actions.end(), action.weight, action);
        return actions;
    }();
    return all;
}

// Callbacks do most harm when they take away what the caller is working on.
const Actions& Upheavals() {
    static const Actions all = {
        Call("DeleteAllChart", &SPanel::DeleteAllChart),
        Call("DeleteChart", &SPanel::DeleteChart, AreaNo),
        Call("DeleteAllUserIndex", &SPanel::DeleteAllUserIndex),
        Call("DeletePriceIndex", &SPanel::DeletePriceIndex, SymbolID),
        Call("InitChart", &SPanel::InitChart, Period),
        Call("ClearAllData", &SPanel::ClearAllData),
        Call("MergeIndex", &SPanel::MergeIndex),
        Call("MoveChart", &SPanel::MoveChart, AreaNo, AreaNo),
        Call("Load", static_cast<bool (SPanel::*)(const char*)>(&SPanel::Load), FileName),
    };
    return all;
}

}  // namespace

std::vector<const char*> Round::Unreached() {
    std::vector<const char*> names;
    for (const Action& action : AllActions())
        if (*action.runs == 0)
            names.push_back(action.name);
    return names;
}

Round::Round(std::uint32_t seed, bool traced)
    : dice_(seed),
      trace_{.on = traced},
      rigs_{Rig("left:", dice_, trace_), Rig("right:", dice_, trace_)},
      person_(rigs_[0], [this] { MaybeCallBack(*acting_); }),
      callBackOneIn_(dice_.OneOf({2, 6, 30})) {
    SetLangType(dice_.OneIn(4) ? kKorean : kEnglish);
    SetMarketDate("20200110");
    for (Rig& rig : rigs_) {
        Listen(rig);
        Open(rig);
    }
}

Round::~Round() {
    // The panels' last notices still need the person and both hosts.
    callBacksLeft_ = 0;
    // reset empties the pointer before it deletes the panel, so notices sent by the dying panel
    // find none in Answer and get 0.
    for (Rig& rig : rigs_)
        rig.panel.reset();
}

void Round::Open(Rig& rig) {
    const ChartPeriod period = dice_.OneOf({ChartPeriod::Tick, ChartPeriod::Minute, ChartPeriod::Day});
    rig.panel->InitChart(static_cast<int>(period));
    rig.panel->SetSymbolCode(0, "A");
    rig.panel->SetOrdInfoShow(dice_.Below(2));
    FeedBars(rig, 0, 60);
    rig.panel->Calc();
    rig.panel->Draw();
}

void Round::Listen(Rig& rig) {
    // The handlers keep the rig's address, which holds because the rigs lie inside a Round that
    // can't be copied.
    for (CWnd* window : {rig.host.Frame(), rig.host.Parent(), rig.host.Window()})
        window->SetHandler([this, &rig](UINT notice, WPARAM, LPARAM) { return Answer(rig, notice); });
}

LRESULT Round::Answer(Rig& rig, UINT notice) {
    // Painting returns before any dice are thrown, so it neither starts callbacks nor shifts the
    // later choices.
    if (notice == WM_PAINT || !rig.panel)
        return 0;
    trace_.Line("  notice", notice);
    if (notice == WM_LBUTTONUP)
        rig.panel->MouseUp(0, rig.mouse.x, rig.mouse.y);
    if (notice == WM_CHART_DATA_REQUEST)
        FeedBars(rig, rig.panel->GetBasePriceDataID(), 40);
    MaybeCallBack(rig);

    // One notice in ten is refused. For an added user index refusal is 0, for the others it is 1.
    const bool refuses = dice_.OneIn(10);
    return notice == WM_CHART_USERINDEX_ADDED ? !refuses : refuses;
}

void Round::MaybeCallBack(Rig& rig) {
    if (callBacksLeft_ == 0 || !dice_.OneIn(callBackOneIn_))
        return;
    // Spent before the action runs, so that notices raised within it draw on what is left.
    --callBacksLeft_;
    ++trace_.depth;
    if (dice_.OneIn(4))
        dice_.From(Upheavals())(rig);
    else
        Act(dice_.OneIn(8) ? rigs_[dice_.Below(2)] : rig);
    --trace_.depth;
}

void Round::Act(Rig& rig) {
    dice_.From(WeightedActions())(rig);
}

void Round::Step() {
    callBacksLeft_ = kMostCallBacks;
    acting_ = &rigs_[dice_.Below(2)];
    Act(*acting_);
    if (dice_.OneIn(20))
        person_.WorkOpenDialog();
    if (dice_.OneIn(4))
        person_.Advance(dice_.OneOf({0, 0, 3000}));
    for (Rig& rig : rigs_)
        CheckConsistency(*rig.panel);
}

}  // namespace vela::driver
