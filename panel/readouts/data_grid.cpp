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

// The bar at the top of the grid where the mouse last put it; -1 from new data on, while the grid lists the newest
// bar in view. Of any panel; there is only one mouse.
int lastGridBar = -1;
// The panel whose grid the mouse last put a bar at the top of. Only compared, as it may be gone: another panel's
// redraw lists its own newest bar rather than a bar of this one's.
const SPanel* lastGridPanel = nullptr;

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

void FillBars(const SPanel& panel, int top) {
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

void FillSpecialItems(const SPanel& panel, int top) {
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

// The bar or item that a redraw lists at the top; -1 for none.
int TopAfterRedraw(const SPanel& panel) {
    if (panel.dateAxis.IsEmpty())
        return -1;
    if (panel.specialMode)
        return NewestTabulatedItem(panel);
    const bool pointed = lastGridPanel == &panel && lastGridBar >= panel.dateAxis.GetStartIndex() &&
                         lastGridBar < panel.dateAxis.GetSize();
    return pointed ? lastGridBar : panel.GetLastDataIndex();
}

}  // namespace

void SPanel::DrawDataGrid(int x, int y) try {
    if (!lowDataGrid || dateAxis.IsEmpty())
        return;
    const CPoint point = ToPanel({x, y});
    lowDataGrid->BeginUpdate();
    if (specialMode) {
        if (const int top = TabulatedItemAt(*this, point); top >= 0)
            FillSpecialItems(*this, top);
    } else if (const SChart* area = Area(AreaAt(*this, point))) {
        const int top = BarUnderOrBeyond(*area, point.x);
        const bool moved = std::exchange(lastGridBar, top) != top;
        if (std::exchange(lastGridPanel, this) != this || moved)
            FillBars(*this, top);
    }
    lowDataGrid->EndUpdate();
} catch (...) {
    Refused(*this);
}

void RefreshDataGrid(SPanel& panel, bool newData) {
    if (newData && lastGridPanel == &panel)
        lastGridBar = -1;
    if (!panel.lowDataGrid || !panel.showDataGrid)
        return;
    CDataCtrl& grid = *panel.lowDataGrid;
    grid.BeginUpdate();
    if (const int top = TopAfterRedraw(panel); top < 0)
        grid.SetColumnHeader({});  // what it listed is gone
    else if (panel.specialMode)
        FillSpecialItems(panel, top);
    else
        FillBars(panel, top);
    grid.EndUpdate();
}

}  // namespace vela
