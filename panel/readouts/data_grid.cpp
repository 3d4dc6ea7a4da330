// The data grid: the bar under the mouse and the four before it, one column for each value in the picture.
#include "panel/readouts/data_grid.h"

#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velascr/data_ctrl.h>

#include <utility>

#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/readouts/pointing.h"
#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// On a wide panel, the newest bars of the first area.
constexpr CPoint kRefreshPoint{1600, 100};

// Of any panel; there is only one mouse.
int lastGridBar = -1;

SAnsiStringList MomentHeaders(const SPanel& panel) {
    SAnsiStringList headers{label::kDate.c_str()};
    if (IsIntraday(panel.chartPeriod))
        headers.Add(label::kTime.c_str());
    return headers;
}

SAnsiStringList MomentCells(const SPanel& panel, double key) {
    SAnsiStringList cells{DateText(key)};
    if (IsIntraday(panel.chartPeriod))
        cells.Add(TimeText(key));
    return cells;
}

// Row r shows the cells of `top - r`; those it lacks are emptied.
template <class CellsOf>
void Fill(CDataCtrl& grid, const SAnsiStringList& headers, int top, int first, CellsOf cellsOf) {
    grid.SetColumnHeader(headers);
    for (int row = 0; row < kDataGridRows; ++row) {
        const SAnsiStringList cells = top - row >= first ? cellsOf(top - row) : SAnsiStringList();
        for (int column = 0; column < headers.GetSize(); ++column)
            grid.SetData(row, column, cells[column]);
    }
}

std::vector<ValueColumn> DrawnColumns(const SPanel& panel) {
    std::vector<ValueColumn> columns;
    ForEachIndex(panel, [&](const SIndex& index) {
        if (index.kind == IndexKind::CandlePattern) {
            columns.push_back({.index = &index});
        } else if (index.kind != IndexKind::Price) {
            for (int line = 0; line < kIndexLineCount; ++line)
                if (index.lineShown[line] && !index.values[line].IsEmpty())
                    columns.push_back({.index = &index, .line = line});
        } else if (const SPriceData* data = index.GetCurPriceData()) {
            for (const BarPrice& price : ShowsCloseOnly(*data, panel.chartPeriod) ? kCloseOnly : kBarPrices)
                columns.push_back({.index = &index, .price = &price});
        }
    });
    return columns;
}

CString HeaderOf(const ValueColumn& column) {
    if (column.price)
        return column.PriceTitle();
    if (column.index->kind == IndexKind::CandlePattern)
        return WithSymbolName(*column.index, label::kCandlePattern.c_str());
    return LineTitle(*column.index, column.line);
}

void FillBars(const SPanel& panel, CPoint point) {
    const SChart* area = panel.Area(AreaAt(panel, point));
    if (!area)
        return;
    const int top = BarUnderOrBeyond(*area, point.x);
    if (std::exchange(lastGridBar, top) == top)
        return;

    const std::vector<ValueColumn> columns = DrawnColumns(panel);
    SAnsiStringList headers = MomentHeaders(panel);
    for (const ValueColumn& column : columns)
        headers.Add(HeaderOf(column));
    Fill(*panel.lowDataGrid, headers, top, panel.dateAxis.GetStartIndex(), [&](int bar) {
        SAnsiStringList cells = MomentCells(panel, panel.dateAxis[bar]);
        for (const ValueColumn& column : columns)
            cells.Add(column.TextAt(PositionAt(panel, *column.index, bar)));
        return cells;
    });
}

void FillSpecialItems(const SPanel& panel, CPoint point) {
    const int top = TabulatedItemAt(panel, point);
    if (top < 0)
        return;
    SAnsiStringList headers = MomentHeaders(panel);
    for (const auto& figure : SpecialItemAt(panel, top).figures)
        headers.Add(panel.priceDataList.GetCurSlectedData()->symbolName + " " + figure.name);

    const bool curve = SelectedType(panel) == PriceChartType::CounterClock;
    const int first = curve ? SpecialIndex(panel).values[kColumnKeyLine].GetStartIndex() : 0;
    Fill(*panel.lowDataGrid, headers, top, first, [&](int item) {
        const SpecialItem values = SpecialItemAt(panel, item);
        SAnsiStringList cells = MomentCells(panel, values.key);
        for (const auto& figure : values.figures)
            cells.Add(figure.text);
        return cells;
    });
}

}  // namespace

void SPanel::DrawDataGrid(int x, int y) try {
    if (!lowDataGrid || dateAxis.IsEmpty())
        return;
    lowDataGrid->BeginUpdate();
    if (specialMode)
        FillSpecialItems(*this, ToPanel({x, y}));
    else
        FillBars(*this, ToPanel({x, y}));
    lowDataGrid->EndUpdate();
} catch (...) {
    Refused(*this);
}

void RefreshDataGrid(SPanel& panel) {
    if (!panel.showDataGrid)
        return;
    // Another symbol's bar may have the same number.
    lastGridBar = -1;
    const CPoint point = panel.ToWindow(kRefreshPoint);
    panel.DrawDataGrid(point.x, point.y);
}

}  // namespace vela
