// Adding, deleting and finding the indices of an area.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <memory>

#include "chart/drawn_ranges.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Deleting number 2 turns 3 into 2, leaves 1 alone and sends a label that stood on 2 back to 0.
int LabelIndexWithout(int labelIndex, int deleted) {
    return labelIndex == deleted ? 0 : labelIndex - (labelIndex > deleted);
}

// Copies taken in by AdoptIndex have the ID -1, so they count as unregistered and leave without a
// notice.
bool IsRegistered(const SIndex& index) {
    return (IsUserIndex(index.kind) || index.kind == IndexKind::LegacyUser) && index.userIndexID >= 0;
}

// For an index that has left its area, so that a host that calls back finds everything in order.
void Dismiss(SPanel& panel, std::unique_ptr<SIndex> index) {
    // The entry leaves the list before the host hears of it, and the index is retired last because
    // the notice still passes its name.
    if (IsRegistered(*index)) {
        panel.userIndexList.RemoveIndex(index->userIndexID);
        panel.Notify(WM_CHART_USERINDEX_REMOVED, index->userIndexID, index->name.c_str());
    }
    panel.Retire(std::move(index));
}

// Gives a new index of the library's own its formulas and first values; false when there is no such formula.
bool Prepare(SIndex& index, IndexKind kind) {
    // A profit graph has no formula to read or calculate, so it is ready with a label and a
    // colour.
    if (kind == IndexKind::ProfitGraph) {
        index.expression[0] = label::kProfitGraph.c_str();
        index.lineColor[0] = kRed;
        return true;
    }
    if (kind == IndexKind::CandlePattern)
        index.SetCandle(&SPanel::CandleList);
    else if (!index.ReadExpression(SString(index.name), "", ""))
        return false;
    index.Calc();
    return true;
}

int BarsNeededBy(const SPriceData& data) {
    return std::max({data.close.GetSize(), data.open.GetSize(), data.high.GetSize(), data.low.GetSize(),
                     data.dateTime.GetSize(), data.volume.GetSize()});
}

int BarsNeededBy(const SIndex& index, int axisSize) {
    const int dates = index.GetDate().GetSize();
    int bars = 0;
    // A line longer than its dates runs on past the end of the axis: with 300 bars, 200 dates and
    // 226 values it needs 300 - 200 + 226 = 326. Otherwise its own length is enough.
    for (const SVector& line : index.values)
        bars = std::max(bars, line.GetSize() > dates ? axisSize - dates + line.GetSize() : line.GetSize());
    return bars;
}

}  // namespace

int SChart::AddIndex(const char* indexName, int kind, int symbolID) try {
    if (indexCount >= kMaxIndices)
        return 0;
    auto index = std::make_unique<SIndex>(indexName, kind);
    index->SetData(panel->priceDataList, symbolID);
    index->SetFunction(&SPanel::FunctionList);

    if (index->kind == IndexKind::System) {
        panel->systemTrading = 1;
        panel->simulation->followedSymbol = -1;
    }
    // A user index goes its own way before the price data check: its name serves as its first
    // expression, and no formula is read or calculated here.
    if (IsUserIndex(index->kind)) {
        index->expName[0] = index->expression[0] = index->name;
        return AddUserIndex(std::move(index));
    }
    if (!index->GetCurPriceData())
        return 0;
    // A price index has no formula to prepare. When preparation fails, the index is freed here
    // without ever having been in the area.
    if (index->kind != IndexKind::Price && !Prepare(*index, static_cast<IndexKind>(kind)))
        return 0;
    Append(std::move(index));
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

int SChart::AddIndex(const SIndex* source) try {
    if (!source || indexCount >= kMaxIndices)
        return 0;
    return AdoptIndex(std::make_unique<SIndex>(*source)) != nullptr;
} catch (...) {
    return Refused(*this, 0);
}

SIndex* SChart::AdoptIndex(std::unique_ptr<SIndex> index) noexcept {
    if (!index)
        return nullptr;
    // The registration stays with the source; a copy that claimed its ID would unregister it when deleted.
    index->userIndexID = -1;
    // Takes ownership either way: when the area is full, the index is destroyed on return.
    return indexCount < kMaxIndices ? &Append(std::move(index)) : nullptr;
}

bool SChart::AddUserIndex(std::unique_ptr<SIndex> owned) {
    if (!owned || indexCount >= kMaxIndices)
        return false;
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        const int userID = panel->userIndexList.GetNextID();
        owned->userIndexID = userID;
        // Listed first, since that can run out of memory and the area taking it cannot.
        panel->userIndexList.Add(owned.get());
        SIndex& index = Append(std::move(owned));

        // The low word tells whether the panel is loading (0) or not (1), and the high word is the
        // ID: ID 5 outside loading gives 0x00050001.
        const auto notice = static_cast<WPARAM>(MAKELPARAM(panel->loading ? 0 : 1, userID));
        // A reply of 0 counts as a refusal just when buildDefaultLayout is 1; otherwise the index
        // stays whatever the host answers.
        const bool refused =
            panel->Notify(WM_CHART_USERINDEX_ADDED, notice, &index) == 0 && Settings().buildDefaultLayout == 1;
        // The host may have changed the list during the notice, so the position is looked up
        // again. A refused index leaves without a removal notice, unlike one that goes through
        // Dismiss.
        if (const int n = IndexNo(&index); refused && n >= 0) {
            panel->userIndexList.RemoveIndex(userID);
            panel->Retire(TakeOut(n));
        }
        // Asked by ID, because the index itself may be gone by now.
        return panel->userIndexList.GetIndex(userID) != nullptr;
    } catch (...) {
        return Refused(*this, false);
    }
}

// The array owns its indices through plain pointers from here on. Callers must have checked that
// indexCount is below kMaxIndices, as it is not tested here.
SIndex& SChart::Append(std::unique_ptr<SIndex> index) {
    // Scales are kept by position, so any change to the list makes them stale.
    drawnRanges_->Forget();
    indices[indexCount] = index.release();
    return *indices[indexCount++];
}

// Hands ownership back to the caller and closes the gap, so n must be a valid position. Everything
// that refers to indices by number is adjusted here, before any host is told.
std::unique_ptr<SIndex> SChart::TakeOut(int n) {
    std::unique_ptr<SIndex> index(indices[n]);
    std::shift_left(indices.begin() + n, indices.begin() + indexCount, 1);
    indices[--indexCount] = nullptr;

    leftLabelIndex = LabelIndexWithout(leftLabelIndex, n);
    rightLabelIndex = LabelIndexWithout(rightLabelIndex, n);
    for (SDrawingTool* tool : Tools())
        if (tool->IndexNo >= n)
            tool->IndexNo = std::max(tool->IndexNo - 1, 0);
    selectedIndex = -1;
    drawnRanges_->Forget();
    return index;
}

void SChart::DeleteIndex(int n) {
    if (!IndexAt(n))
        return;
    const SPanel::KeepAlive keepAlive(*panel);
    Dismiss(*panel, TakeOut(n));
    // The notice in Dismiss may have let the host delete this area already, so its number is
    // looked up afterwards. An area left without indices is deleted with them.
    if (const int number = panel->AreaNo(this); indexCount == 0 && number >= 0)
        panel->DeleteChart(number);
}

void SChart::DeleteContents() {
    // A host that hears of an index leaving may delete this very area.
    const SPanel::KeepAlive keepAlive(*panel);
    // The count is read afresh each round and the first index taken, so the loop holds up when a
    // notified host alters the list.
    while (indexCount > 0)
        Dismiss(*panel, TakeOut(0));
    DeleteAllDrawingTool();
}

int SChart::IndexNo(const SIndex* index) const {
    const auto all = Indices();
    const auto found = std::ranges::find(all, index);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

SPriceData* SChart::GetCurPriceData(int n) const {
    const SIndex* index = IndexAt(n);
    return index ? index->GetCurPriceData() : nullptr;
}

// Returns the first price index that shares the data of index n, which for a price index can be n
// itself; -1 when the area has none.
int SChart::GetPriceIndex(int n) const {
    if (const SIndex* index = IndexAt(n))
        for (int other = 0; other < indexCount; ++other)
            if (indices[other]->kind == IndexKind::Price && indices[other]->GetCurIndex() == index->GetCurIndex())
                return other;
    return -1;
}

int SChart::FindIndex(IndexKind kind) const {
    for (int n = 0; n < indexCount; ++n)
        if (indices[n]->kind == kind)
            return n;
    return -1;
}

int SChart::GetFirstIndex(int kind, int* number) const {
    const int found = FindIndex(static_cast<IndexKind>(kind));
    // The number is written on failure too, as -1, and may be left out by passing null.
    if (number)
        *number = found;
    return found >= 0;
}

int SChart::GetNextShareIndex() const {
    int highest = -1;
    for (const SIndex* index : Indices())
        highest = std::max(highest, index->shareGroup);
    // An area without indices gets 0. The sum is made in double, so the largest int does not
    // overflow before the conversion.
    return ToInt(highest + 1.0);
}

int SChart::GetIndexMaxSize() const {
    int bars = 0;
    for (const SIndex* index : Indices()) {
        // Other kinds are measured against the axis since their lines can run beyond it; a price
        // index counts its longest series, and one without data adds nothing.
        if (index->kind != IndexKind::Price)
            bars = std::max(bars, BarsNeededBy(*index, panel->dateAxis.GetSize()));
        else if (const SPriceData* data = index->GetCurPriceData())
            bars = std::max(bars, BarsNeededBy(*data));
    }
    return bars;
}

void SChart::CopyIndexToFunction(const SIndex& index, SFunction& function) const {
    function = {index.name, index.varName, index.varValue, index.expression[0]};
}

}  // namespace vela
