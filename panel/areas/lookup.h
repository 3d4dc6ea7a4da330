// Finding indices across the areas of a panel: areas in order, and each area's indices in order.
// The tests and visitors given to these must not reach the host.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <vector>

namespace vela {

// Where an index is; false when there is none. The numbers hold until the host next gets a word.
struct IndexPlace {
    SChart* area = nullptr;
    SIndex* index = nullptr;
    int chartNo = -1;
    int indexNo = -1;

    explicit operator bool() const { return index != nullptr; }
    // For members that answer through pointers; either may be null.
    void Report(int* chartNoOut, int* indexNoOut) const {
        if (chartNoOut)
            *chartNoOut = chartNo;
        if (indexNoOut)
            *indexNoOut = indexNo;
    }
};

template <class Test>
IndexPlace FindIndex(const SPanel& panel, Test test) {
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo) {
        SChart* area = panel.Area(chartNo);
        for (int indexNo = 0; indexNo < area->indexCount; ++indexNo)
            if (test(*area->indices[indexNo]))
                return {area, area->indices[indexNo], chartNo, indexNo};
    }
    return {};
}

template <class Visit>
void ForEachIndex(const SPanel& panel, Visit visit) {
    for (const auto& area : panel.Areas())
        for (SIndex* index : area->Indices())
            visit(*index);
}

// Under a KeepAlive the pointers stay good whatever is deleted meanwhile; Locate tells which are still there.
template <class Test>
std::vector<SIndex*> CollectIndices(const SPanel& panel, Test test) {
    std::vector<SIndex*> found;
    ForEachIndex(panel, [&](SIndex& index) {
        if (test(index))
            found.push_back(&index);
    });
    return found;
}

inline std::vector<SIndex*> IndicesOf(const SChart& area) {
    return {area.Indices().begin(), area.Indices().end()};
}

inline IndexPlace FirstOfKind(const SPanel& panel, IndexKind kind) {
    return FindIndex(panel, [kind](const SIndex& index) { return index.kind == kind; });
}

inline IndexPlace Locate(const SPanel& panel, const SIndex* wanted) {
    return FindIndex(panel, [wanted](const SIndex& index) { return &index == wanted; });
}

inline IndexPlace PlaceAt(const SPanel& panel, int chartNo, int indexNo) {
    SChart* area = panel.Area(chartNo);
    SIndex* index = area ? area->IndexAt(indexNo) : nullptr;
    return index ? IndexPlace{area, index, chartNo, indexNo} : IndexPlace();
}

inline auto IsPriceChartOf(int symbolID) {
    return [symbolID](const SIndex& index) { return index.kind == IndexKind::Price && index.symbolID == symbolID; };
}

// The price chart of the panel's first price data, which is never deleted.
inline bool IsBasePriceChart(const SIndex& index) {
    return index.kind == IndexKind::Price && index.GetCurIndex() == 0;
}

inline bool IsSymbolShown(const SPanel& panel, int symbolID) {
    return static_cast<bool>(FindIndex(panel, [symbolID](const SIndex& index) { return index.symbolID == symbolID; }));
}

inline SIndex& SpecialIndex(const SPanel& panel) {
    return *panel.specialChart->indices[0];
}

inline PriceChartType SelectedType(const SPanel& panel) {
    return panel.priceDataList.GetCurSlectedData()->priceProperty.chartType;
}

}  // namespace vela
