// The areas of a panel, with their indices and tools, in and out of archives.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

constexpr const char* kPanelCategory = "Panel";
constexpr const char* kIndexCountKey = "index.count";
constexpr const char* kAreaCountKey = "chart.count";
constexpr const char* kToolCountKey = "dt.count";
constexpr const char* kAccountKey = "system.acctnum";
constexpr const char* kAccountChoiceKey = "system.acctsel";  // kept in the files, always empty
// Where the indices and the tools store themselves, one numbered category each.
constexpr const char* kIndexCategory = "Index";
constexpr const char* kToolCategory = "DrawingTool";

// The numbers of the categories that are really there, whatever the count claims.
std::vector<int> StoredNumbers(CLmArchive& archive, const char* countKey, const char* category, int most) {
    archive.SetCategory(kPanelCategory);
    const int count = std::min(archive.GetInt(countKey), most);
    std::vector<int> numbers;
    for (int n = 0; n < count; ++n) {
        archive.SetCategory(category, n);
        if (archive.GetKeyCount() > 0)
            numbers.push_back(n);
    }
    return numbers;
}

void AskToApplySystem(SPanel& panel, const CString& name) {
    if (panel.useSystemTrading != 1 || panel.systemFormulaApply != 1)
        return;
    CString question = "시스템 트레이딩 검색식(%s)을 적용할까요?"_kr;
    question.Replace("%s", name);
    panel.systemFormulaApply = panel.Alert(question, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

// Whether the area finds the index's formula in the database by its name. The host names its user indices, and the
// panel the others.
bool IsFormulaNamed(IndexKind kind) {
    return !IsUserIndex(kind) && kind != IndexKind::LegacyUser && kind != IndexKind::Price &&
           kind != IndexKind::ProfitGraph && kind != IndexKind::CandlePattern;
}

// A file names an index as it was shown, in the language then in force; a stock formula is found by its name in either.
SString NameInForce(IndexKind kind, const SString& stored) {
    if (!IsFormulaNamed(kind))
        return stored;
    return FormulaNameInForce(kind, stored).value_or(stored);
}

// Null when the index is refused.
SIndex* LoadIndex(SPanel& panel, CLmArchive& archive, int n) {
    archive.SetCategory(kIndexCategory, n);
    const int kind = archive.GetInt("IndexType", -1);
    const SString name = NameInForce(static_cast<IndexKind>(kind), archive.GetStr("IndexName"));
    const int chartNo = archive.GetInt("ChartNo", -1);
    const int symbolID = archive.GetInt("SymbolID", -1);
    if (static_cast<IndexKind>(kind) == IndexKind::System)
        AskToApplySystem(panel, name);

    const SChart* area = panel.Area(panel.AddIndex(name, chartNo, kind, symbolID));
    SIndex* index = area ? area->IndexAt(area->indexCount - 1) : nullptr;
    if (!index)
        return nullptr;
    // The stored settings are the user's and stay, line names included; the name is the formula's, by which it is
    // found again.
    const SString given = index->name;
    index->Load(archive, n);
    if (IsFormulaNamed(index->kind))
        index->name = given;
    return index;
}

void LoadIndices(SPanel& panel, CLmArchive& archive) {
    std::vector<std::pair<SIndex*, int>> storedGroups;
    for (const int n : StoredNumbers(archive, kIndexCountKey, kIndexCategory, kMaxAreas * kMaxIndices))
        if (SIndex* index = LoadIndex(panel, archive, n))
            storedGroups.emplace_back(index, index->shareGroup);
    // Adding an average puts the price chart before it into a group, which the file may use for other indices.
    for (const auto& [index, group] : storedGroups)
        index->shareGroup = group;
}

void RestoreView(SPanel& panel) {
    if (panel.chartProperty->barSpacing == 0.0)
        panel.chartProperty->barSpacing = 1.0;
    panel.ResizeChart();
    panel.savedVisibleCount = panel.visibleCount;
    if (panel.GetPriceChartNo(kSelectedSymbol) < 0)
        return;
    const PriceChartType type = SelectedType(panel);
    if (type == PriceChartType::MarketProfile)
        panel.Notify(WM_CHART_PRICETYPE_LOADED, static_cast<int>(type));
    panel.SetChartPriceType(static_cast<int>(type));
}

// Writes into a copy, which takes the archive's place once it is whole: a store that memory ran out for, or a member
// that it calls, leaves the archive as it was.
template <class Write>
void StoreWhole(SPanel& panel, CLmArchive& archive, Write write) {
    const int refusedBefore = panel.refusedCalls;
    CLmArchive staged = archive;
    write(staged);
    if (panel.refusedCalls == refusedBefore)
        archive = std::move(staged);
}

}  // namespace

void SPanel::StoreChartSetting(CLmArchive& archive) try {
    StoreWhole(*this, archive, [this](CLmArchive& staged) {
        int count = 0;
        for (int chartNo = 0; chartNo < chartCount; ++chartNo) {
            for (SIndex* index : charts[chartNo]->Indices()) {
                index->areaNo = chartNo;
                index->Store(staged, count++);
            }
            charts[chartNo]->Store(staged, chartNo);
        }
        staged.SetCategory(kPanelCategory);
        staged.SetInt(kIndexCountKey, count);
        staged.SetInt(kAreaCountKey, chartCount);
        staged.SetStr(kAccountKey, systemAcctNum);
        staged.SetStr(kAccountChoiceKey, "");
    });
} catch (...) {
    Refused(*this);
}

void SPanel::LoadChartSetting(CLmArchive& archive) try {
    const KeepAlive keepAlive(*this);
    loading = 1;
    drawEnabled = 0;
    DeleteAllChart();
    // A special chart would refuse every index.
    specialMode = false;
    ForgetDeletedSymbols(*this);

    archive.SetCategory(kPanelCategory);
    const int storedAreas = archive.GetInt(kAreaCountKey);
    if (const SString account = archive.GetStr(kAccountKey); account != systemAcctNum) {
        // The password belongs to the account that was chosen before.
        systemAcctNum = account;
        systemAcctPassword.Empty();
        systemAcctPosition = -1;
    }
    LoadIndices(*this, archive);
    for (int chartNo = 0; chartNo < std::min(storedAreas, chartCount); ++chartNo)
        charts[chartNo]->Load(archive, chartNo);
    if (chartCount > 0)
        RestoreView(*this);
    else
        InitChart(-1);

    loading = 0;
    drawEnabled = 1;
    SetLabelWidth();
    ResizeChart();
    Draw();
} catch (...) {
    loading = 0;
    drawEnabled = 1;
    // As after a file without areas: the panel is not left without one.
    if (chartCount == 0)
        InitChart(-1);
    Refused(*this);
}

void SPanel::StoreDrawingTool(CLmArchive& archive) try {
    StoreWhole(*this, archive, [this](CLmArchive& staged) {
        int count = 0;
        for (int chartNo = 0; chartNo < chartCount; ++chartNo) {
            for (SDrawingTool* tool : charts[chartNo]->Tools()) {
                tool->ChartNo = chartNo;
                tool->Store(staged, count++);
            }
        }
        staged.SetCategory(kPanelCategory);
        staged.SetInt(kToolCountKey, count);
    });
} catch (...) {
    Refused(*this);
}

void SPanel::LoadDrawingTool(CLmArchive& archive) try {
    const KeepAlive keepAlive(*this);
    for (const int n : StoredNumbers(archive, kToolCountKey, kToolCategory, kMaxAreas * kMaxTools)) {
        archive.SetCategory(kToolCategory, n);
        SChart* area = Area(archive.GetInt("ChartNo"));
        if (!area || !area->AddDrawingTool(archive.GetInt("DrawingToolType"), 0))
            continue;
        area->toolBeingCreated = 0;
        area->lastAddedTool = area->selectedTool = -1;
        area->LastTool()->Load(archive, n);
        area->LastTool()->CreateStage = 0;
    }
} catch (...) {
    Refused(*this);
}

}  // namespace vela
