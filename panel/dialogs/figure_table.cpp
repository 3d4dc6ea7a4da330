// The table of all values. Its cells are worked out as they come into view.
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <vector>

#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/table_dialogs.h"

namespace vela {
namespace {

// Shows a dialog with one row per bar, the newest on top, and a column for each value.
// ShowFrmTextWindow collects titles and columns first, then gives the dialog a callback that turns
// a row into a bar and asks TextOf for the value's text. That callback refers to the method's
// locals, so it must not be used after the method returns.
CString TitleOf(const ValueColumn& column) {
    return column.price ? column.PriceTitle() : QualifiedTitle(*column.index, LineTitle(*column.index, column.line));
}

CString TextOf(const SPanel& panel, const ValueColumn& column, int bar) {
    const int position = PositionAt(panel, *column.index, bar);
    // Only a price column that has a value at this bar gets the market's price format; the rest,
    // gaps included, go to TextAt.
    if (const auto price = column.ValueAt(position); price && column.price)
        return MarketPriceText(*column.index->GetCurPriceData(), *price);
    return column.TextAt(position, GetNumberAllFmt);
}

}  // namespace

void SPanel::ShowFrmTextWindow() try {
    if (chartCount == 0 || dateAxis.IsEmpty())
        return;
    SetCursor(IDC_WAIT);
    const KeepAlive keepAlive(*this);

    CFrmTextWindow dialog;
    dialog.columnTitles.Add(label::kDate.c_str());
    if (IsIntraday(chartPeriod))
        dialog.columnTitles.Add(label::kTime.c_str());
    // One key column, or two with the time, so value column k stands at keyColumns + k.
    const int keyColumns = dialog.columnTitles.GetSize();
    const std::vector<ValueColumn> columns = AllValueColumns(*this);
    for (const ValueColumn& column : columns)
        dialog.columnTitles.Add(TitleOf(column));

    dialog.rowCount = GetIndexMaxSize();
    dialog.cellText = [&](int row, int column) -> CString {
        // With 100 rows, row 0 shows bar 99 and row 99 shows bar 0.
        const int bar = dialog.rowCount - 1 - row;
        CString text;
        // Rows can reach past the end of the date axis; their date and time cells stay blank.
        if (column >= keyColumns)
            text = TextOf(*this, columns[column - keyColumns], bar);
        else if (bar < dateAxis.GetSize())
            text = column == 0 ? DateText(dateAxis[bar]) : TimeText(dateAxis[bar]);
        return text.IsEmpty() ? " " : text;
    };
    Confirmed(dialog);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
