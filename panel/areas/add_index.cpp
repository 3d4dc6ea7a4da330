// Adding an index: to an area, or at a point.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <utility>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/refusal.h"

namespace vela {
namespace {

struct NewIndex {
    SString name;
    IndexKind kind = IndexKind::Technical;
    int symbolID = 0;
};

bool AddTo(SChart& area, const NewIndex& wanted) {
    // The host may have dropped the symbol while room was being made.
    return area.panel->GetPriceData(wanted.symbolID) &&
           area.AddIndex(wanted.name, static_cast<int>(wanted.kind), wanted.symbolID);
}

int AddAsUserIndex(SPanel& panel, const NewIndex& wanted, int chartNo) {
    return panel.AddUserIndex(wanted.name, chartNo, static_cast<int>(wanted.kind));
}

int KnownSymbol(SPanel& panel, int symbolID) {
    if (panel.GetPriceData(symbolID))
        return symbolID;
    if (symbolID >= 0)
        panel.Notify(WM_CHART_SELECTION_CHANGED, panel.GetBasePriceDataID());
    return panel.GetBasePriceDataID();
}

bool BelongsBesidePrices(const NewIndex& wanted) {
    return wanted.kind == IndexKind::Technical ? IsPriceScaleFormula(wanted.name) : IsDrawnAsMarks(wanted.kind);
}

// The area of the symbol's price chart; without one the user is told, and the answer is -1.
int RequirePriceArea(SPanel& panel, int symbolID) {
    const int chartNo = panel.GetPriceChartNo(symbolID);
    if (chartNo < 0)
        panel.ShowAfxMessageBox(label::kNeedsPriceChart.c_str());
    return chartNo;
}

// What a candle-pattern index is called beside its price chart. Made before the index is added, since that takes
// memory, so that memory that runs out cannot leave the index added but half named.
struct CandlePatternNames {
    SString name;
    SString lineName;
    SString expression;

    static CandlePatternNames For(IndexKind kind) {
        if (kind != IndexKind::CandlePattern)
            return {};
        SString name = label::kAllCandlePatterns.c_str();
        SString lineName = name;
        return {std::move(name), std::move(lineName), Formatted("%s()", label::kCandlePattern.c_str())};
    }
};

// Ties the area's newest index to the price chart of its symbol, when the area has one. Needs no memory.
void JoinPriceChart(SChart& area, CandlePatternNames names) {
    SIndex& added = *area.Indices().back();
    SIndex* prices = nullptr;
    for (SIndex* index : area.Indices())
        if (IsPriceChartOf(added.symbolID)(*index))
            prices = index;
    if (!prices)
        return;

    if (added.kind == IndexKind::CandlePattern) {
        added.name = std::move(names.name);
        added.expName[0] = std::move(names.lineName);
        added.expression[0] = std::move(names.expression);
    } else if (added.scaleMode == ScaleMode::FollowPrice) {
        if (prices->shareGroup < 0)
            prices->shareGroup = area.GetNextShareIndex();
        added.shareGroup = prices->shareGroup;
    }
}

// Answers the area's number as it is once the host has heard of the new layout.
int SelectAndLayOut(SPanel& panel, const SChart* area) {
    panel.SelectChart(panel.AreaNo(area));
    panel.SetIndexMaxSize();
    panel.ResizeChart();
    return panel.AreaNo(area);
}

int AddBullBear(SPanel& panel, const NewIndex& wanted) {
    SChart* area = panel.Area(RequirePriceArea(panel, wanted.symbolID));
    if (!area)
        return -1;
    if (const IndexPlace old = FirstOfKind(panel, IndexKind::BullBear))
        panel.DeleteIndex(old.chartNo, old.indexNo, 0);
    return panel.AreaNo(area) >= 0 && AddTo(*area, wanted) ? SelectAndLayOut(panel, area) : -1;
}

// Answers the area that now holds the index, or null.
SChart* AddAnyKind(SPanel& panel, const NewIndex& wanted, int chartNo) {
    if (IsUserIndex(wanted.kind) || wanted.kind == IndexKind::LegacyUser)
        return panel.Area(panel.GetChartNoFromUserIndex(AddAsUserIndex(panel, wanted, chartNo)));
    SChart* area = panel.Area(chartNo);
    return AddTo(*area, wanted) ? area : nullptr;
}

int AddToExistingArea(SPanel& panel, const NewIndex& wanted, int chartNo) {
    CandlePatternNames names = CandlePatternNames::For(wanted.kind);
    if (SChart* area = AddAnyKind(panel, wanted, chartNo)) {
        if (!IsUserIndex(wanted.kind))
            JoinPriceChart(*area, std::move(names));
        return SelectAndLayOut(panel, area);
    }
    if (wanted.kind == IndexKind::Technical || wanted.kind == IndexKind::Search || wanted.kind == IndexKind::System)
        panel.Alert(AreaFullText(), MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

int AddToNewArea(SPanel& panel, const NewIndex& wanted) {
    SChart* fresh = panel.Area(panel.AddChart());
    if (!fresh)
        return -1;
    const SChart* holder = AddAnyKind(panel, wanted, fresh->id);
    if (!holder && fresh->indexCount == 0)
        RemoveArea(panel, *fresh);
    return SelectAndLayOut(panel, holder);
}

// The insertions answer 0, a user index's ID, or -1.

int InsertBesidePrices(SPanel& panel, const NewIndex& wanted) {
    const int chartNo = RequirePriceArea(panel, kSelectedSymbol);
    if (chartNo < 0)
        return -1;
    if (wanted.kind == IndexKind::UserSignal)
        return AddAsUserIndex(panel, wanted, chartNo);
    if (panel.AddIndex(wanted.name, kAreaByKind, wanted.kind, kSelectedSymbol) < 0) {
        // A system has given its own reason, or was cancelled.
        if (wanted.kind != IndexKind::System)
            panel.ShowAfxMessageBox(AreaFullText());
        return -1;
    }
    panel.Draw();
    return 0;
}

// Into an area that was made for it, and which goes again when the index does not come.
int InsertAlone(SPanel& panel, const NewIndex& wanted, SChart& area) {
    const bool byHost = wanted.kind == IndexKind::User;
    const int result = byHost ? AddAsUserIndex(panel, wanted, area.id) : AddTo(area, wanted) ? 0 : -1;
    if (result < 0)
        DropUnusedArea(panel, area);
    return result;
}

int InsertAtBoundary(SPanel& panel, const NewIndex& wanted, int boundary) {
    if (!panel.InsertChart(boundary))
        return -1;
    const int result = InsertAlone(panel, wanted, *panel.Area(boundary));
    if (result < 0) {
        if (wanted.kind != IndexKind::User)
            panel.ShowAfxMessageBox(AreaFullText());
        return -1;
    }
    if (wanted.kind == IndexKind::ProfitGraph)
        panel.simulation->resultKind = static_cast<int>(IndexKind::ProfitGraph);
    Rebuild(panel);
    return result;
}

// By way of an area of its own, because it is the move that asks the user for the scale.
int InsertIntoArea(SPanel& panel, NewIndex wanted, const SChart* target) {
    if (!target || !panel.InsertChart(panel.chartCount))
        return -1;
    SChart& staging = *panel.Areas().back();
    if (!panel.IsDBIndex(wanted.name, 0))
        wanted.kind = IndexKind::User;
    const int result = InsertAlone(panel, wanted, staging);
    if (result < 0)
        return -1;
    panel.MoveIndex(panel.AreaNo(target), panel.AreaNo(&staging), 0);
    DropUnusedArea(panel, staging);
    Rebuild(panel);
    return result;
}

}  // namespace

CString AreaFullText() {
    CString text = label::kTooManyIndices.c_str();
    text.Replace("%d", SString(kMaxIndices));
    return text;
}

bool IsPriceScaleFormula(const char* name) {
    SIndex formula(name, IndexKind::Technical);
    return formula.ReadExpression(name, "", "") && formula.scaleMode == ScaleMode::FollowPrice;
}

int SPanel::AddIndex(const char* name, int chartNo, int kind, int symbolID) try {
    const KeepAlive keepAlive(*this);
    NewIndex wanted{name, static_cast<IndexKind>(kind)};
    if (Notify(WM_CHART_ADD_INDEX_QUERY, kind, wanted.name.c_str()) != 0 || specialMode)
        return -1;
    wanted.symbolID = KnownSymbol(*this, symbolID);

    if (wanted.kind == IndexKind::BullBear)
        return AddBullBear(*this, wanted);
    if (chartNo == kAreaByKind && BelongsBesidePrices(wanted)) {
        chartNo = RequirePriceArea(*this, wanted.symbolID);
        if (chartNo < 0)
            return -1;
        if (wanted.kind == IndexKind::System)
            return AddSystem(wanted.name, chartNo, kind, wanted.symbolID);
    }
    return Area(chartNo) ? AddToExistingArea(*this, wanted, chartNo) : AddToNewArea(*this, wanted);
} catch (...) {
    return Refused(*this, -1);
}

int SPanel::InsertIndex(int kind, const char* name, int x, int y) try {
    if (specialMode)
        return -1;
    const KeepAlive keepAlive(*this);
    const NewIndex wanted{name, static_cast<IndexKind>(kind), priceDataList.GetSymbolIDFromNo(0)};
    const CPoint point = ToPanel({x, y});
    const int boundary = BoundaryAt(*this, point);

    switch (wanted.kind) {
        case IndexKind::System:
        case IndexKind::Search:
        case IndexKind::BullBear:
        case IndexKind::UserSignal: return InsertBesidePrices(*this, wanted);
        case IndexKind::ProfitGraph:
            return InsertAtBoundary(*this, {label::kProfitGraph.c_str(), wanted.kind, wanted.symbolID}, boundary);
        case IndexKind::Technical:
        case IndexKind::User:
            return boundary >= 0 ? InsertAtBoundary(*this, wanted, boundary)
                                 : InsertIntoArea(*this, wanted, Area(AreaAt(*this, point)));
        default: return -1;
    }
} catch (...) {
    return Refused(*this, -1);
}

int SPanel::GetIndexCount(int chartNo) {
    const SChart* area = Area(chartNo);
    return area ? area->indexCount : -1;
}

SIndexProp* SPanel::GetIndexProp(int chartNo, int indexNo) {
    return PlaceAt(*this, chartNo, indexNo).index;
}

int SPanel::GetFirstIndex(int kind, int* chartNo, int* indexNo) {
    const IndexPlace place = FirstOfKind(*this, static_cast<IndexKind>(kind));
    place.Report(chartNo, indexNo);
    return place.index != nullptr;
}

}  // namespace vela
