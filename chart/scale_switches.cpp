// The log and inverted switches, which travel among the indices that share an axis.
#include <veladraw/chart.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

#include <algorithm>

#include "chart/drawn_ranges.h"

namespace vela {
namespace {

// A price chart keeps each switch twice: on its index and on its price data.
struct Switch {
    // Pointers to members let one Set and one IsOn serve both switches; a further switch needs
    // just another constant of this type.
    int SIndexProp::*ofIndex;
    int SPriceProperty::*ofPrices;
};

constexpr Switch kLog{&SIndexProp::logScale, &SPriceProperty::logScale};
constexpr Switch kInverted{&SIndexProp::invertScale, &SPriceProperty::invertScale};

bool IsPrice(const SIndex& index) {
    return index.kind == IndexKind::Price;
}

bool FollowsPrice(const SIndex& index) {
    return index.scaleMode == ScaleMode::FollowPrice;
}

// Not symmetric: a price chart goes with its followers, but a follower goes only with other
// followers and reaches the price chart through LeaderOf. A negative shareGroup means no group, so
// two indices at -1 are not tied together.
bool GoesWith(const SIndex& index, const SIndex& other) {
    const bool sameGroup = index.shareGroup >= 0 && other.shareGroup == index.shareGroup;
    if (IsPrice(index))
        return sameGroup || FollowsPrice(other);
    return FollowsPrice(index) ? FollowsPrice(other) : sameGroup;
}

// The price chart whose price data carries the switch for index n, or null.
SIndex* LeaderOf(const SChart& chart, int n) {
    // Read without a test of n: both callers have already made sure through IndexAt that the index
    // exists. An index tied by its group alone has no leader.
    SIndex* index = chart.indices[n];
    if (IsPrice(*index))
        return index;
    return FollowsPrice(*index) ? chart.IndexAt(chart.GetPriceIndex(n)) : nullptr;
}

void SetOnPriceChart(SIndex& price, Switch which, int on) {
    price.*which.ofIndex = on;
    // Without price data only the index keeps the switch.
    if (SPriceData* data = price.GetCurPriceData())
        data->priceProperty.*which.ofPrices = on;
}

void Set(SChart& chart, int n, Switch which, int on) {
    SIndex* index = chart.IndexAt(n);
    if (!index)
        return;
    index->*which.ofIndex = on;
    if (SIndex* leader = LeaderOf(chart, n))
        SetOnPriceChart(*leader, which, on);

    // With a leader the price data is already written above. An index tied by its group alone has
    // none, so price charts met in the loop must get both of their copies there.
    const bool byGroupAlone = !IsPrice(*index) && !FollowsPrice(*index);
    for (SIndex* other : chart.Indices()) {
        if (!GoesWith(*index, *other))
            continue;
        other->*which.ofIndex = on;
        if (byGroupAlone && IsPrice(*other))
            SetOnPriceChart(*other, which, on);
    }
}

bool IsOn(const SChart& chart, int n, Switch which) {
    const SIndex* index = chart.IndexAt(n);
    if (!index)
        return false;
    // A price chart is left out here because its price data is asked next.
    if (!IsPrice(*index) && index->*which.ofIndex)
        return true;
    const SIndex* leader = LeaderOf(chart, n);
    if (const SPriceData* data = leader ? leader->GetCurPriceData() : nullptr)
        if (data->priceProperty.*which.ofPrices)
            return true;
    // One index with the switch on is enough. That is why Set writes to all those GoesWith picks,
    // zeros included: one left behind would keep the switch on.
    return std::ranges::any_of(chart.Indices(),
                               [&](const SIndex* other) { return GoesWith(*index, *other) && other->*which.ofIndex; });
}

}  // namespace

void SChart::SetLogY(int n, int on) {
    Set(*this, n, kLog, on);
    drawnRanges_->Forget();
}

void SChart::SetInvertY(int n, int on) {
    Set(*this, n, kInverted, on);
    drawnRanges_->Forget();
}

// Answers 1 or 0 whatever number was stored: after SetLogY(n, 2) it gives 1.
int SChart::GetLogY(int n) const {
    return IsOn(*this, n, kLog);
}

int SChart::GetInvertY(int n) const {
    return IsOn(*this, n, kInverted);
}

}  // namespace vela
