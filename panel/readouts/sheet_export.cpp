// Every bar of the columns that the user picks, as a spreadsheet.
#include <veladraw/panel.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/resource_scope.h>

#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/item_set.h"
#include "siblings/velascr/sheet/spread_sheet.h"

namespace vela {
namespace {

constexpr int kPathControl = 1000;  // where a host may show the chosen path
constexpr unsigned char kAllBorders = 0x78;
constexpr unsigned char kAlignRight = 3;
constexpr int kHeaderRow = 0;
// Row 1 stays empty between the header and the newest bar.
constexpr int kNewestRow = 2;
constexpr const char* kExtension = ".xls";
constexpr LangText kReplaceQuestion{"파일이 이미 있습니다. 바꾸시겠습니까?",
                                    "The file already exists. Do you want to replace it?"};

// The moment is offered as one item but may become two columns, date and time, so it is kept apart
// from the value columns.
struct Choice {
    bool moment = false;
    std::vector<ValueColumn> columns;
};

CString ItemOf(const ValueColumn& column) {
    return column.price ? column.PriceTitle() : column.index->GetExpNameWithVariable(column.line);
}

std::optional<Choice> AskForColumns(const SPanel& panel) {
    const std::vector<ValueColumn> offered = AllValueColumns(panel);
    // Item 0 is the moment, so the value column offered[n] stands at item n + 1.
    SAnsiStringList items{Formatted("%s(%s)", label::kSheetDay.c_str(), label::kSheetTime.c_str())};
    for (const ValueColumn& column : offered)
        items.Add(ItemOf(column));

    CFrmItemSet chooser;
    chooser.SetItemList(items);
    if (chooser.DoModal() != IDOK)
        return std::nullopt;
    // The list is read back in the same order, an empty text meaning that the item was not picked.
    // Item 3, if not empty, thus picks offered[2].
    chooser.GetItemList(items);

    Choice choice{.moment = !items[0].IsEmpty(), .columns = {}};
    for (int item = 1; item < items.GetSize(); ++item)
        if (!items[item].IsEmpty())
            choice.columns.push_back(offered[item - 1]);
    return choice;
}

bool MayReplace(SPanel& panel, const CString& path) {
    // The question is asked only if the file exists; any answer but yes counts as no.
    return !IsFile(path) || panel.Alert(path + "\n" + kReplaceQuestion.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

std::optional<std::string> AskForPath(SPanel& panel) {
    std::optional<std::string> path = ChooseFile({.owner = panel.wnd,
                                                  .save = true,
                                                  .filterName = "Excel Worksheet Files (*.xls)",
                                                  .pattern = "*.xls",
                                                  .initial = {}});
    // The host sees the path as it was chosen, before an extension is added below.
    if (path && panel.wnd)
        panel.wnd->SetDlgItemText(kPathControl, path->c_str());
    // The comparison is case-sensitive: "a.xls" is returned as it is, while "a.XLS" goes on to
    // become "a.XLS.xls".
    if (!path || path->ends_with(kExtension))
        return path;
    // The chooser has asked only about the name as it was typed.
    *path += kExtension;
    // Adding the extension may have led to another file that exists, so replacing it is asked
    // about here. A refusal counts as a cancelled choice.
    return MayReplace(panel, *path) ? path : std::nullopt;
}

// Fills a sheet from left to right.
class ColumnWriter {
public:
    ColumnWriter(const SPanel& panel, CSpreadSheet& sheet) : panel_(panel), sheet_(sheet) {}

    void WriteKeys(const char* header, SString (*textOf)(double)) {
        WriteColumn(header, [&](int row, int bar) { sheet_.Write(row, column_, textOf(panel_.dateAxis[bar])); });
    }

    void WriteValues(const ValueColumn& values) {
        const SIndex& index = *values.index;
        // Values of signals and of the host's own series go through LineValueText and are written
        // as text; the others are written as numbers.
        const bool asText = index.kind == IndexKind::System || index.kind == IndexKind::User;
        WriteColumn(values.price ? ItemOf(values) : QualifiedTitle(index, ItemOf(values)), [&](int row, int bar) {
            const int position = PositionAt(panel_, index, bar);
            // Two kinds of gap differ in the sheet: a bar that the index has no position for
            // leaves its cell unwritten, while a position without a value gets the text "0".
            if (position < 0)
                return;
            const std::optional<double> value = values.ValueAt(position);
            if (!value)
                sheet_.Write(row, column_, "0");
            else if (asText)
                sheet_.Write(row, column_, LineValueText(index, *value, GetNumberAllFmt));
            else
                sheet_.WriteNumber(row, column_, *value);
        });
    }

private:
    template <class WriteCell>
    void WriteColumn(const char* header, WriteCell writeCell) {
        sheet_.Write(kHeaderRow, column_, header);
        const int newest = panel_.dateAxis.GetSize() - 1;
        // Runs over the whole time axis, not just the view, newest bar first. With 100 bars, bar
        // 99 lands in row 2 and bar 0 in row 101, the same in each column, so the rows line up.
        for (int bar = newest; bar >= 0; --bar)
            writeCell(kNewestRow + newest - bar, bar);
        // Only after the last cell, as the cell writers read column_ while the loop runs.
        ++column_;
    }

    const SPanel& panel_;
    CSpreadSheet& sheet_;
    int column_ = 0;
};

bool WriteSheet(const SPanel& panel, const Choice& choice, const std::string& path) {
    CSpreadSheet sheet;
    if (!sheet.OpenFile(path.c_str(), ""))
        return false;
    sheet.SetBorder(kAllBorders);
    sheet.SetTextAlign(kAlignRight);

    ColumnWriter writer(panel, sheet);
    if (choice.moment)
        writer.WriteKeys(label::kSheetDate, DateText);
    // The oldest key on the axis decides whether there is a time column; it is added only if the
    // moment was picked.
    if (choice.moment && IsIntradayKey(panel.dateAxis[0]))
        writer.WriteKeys(label::kTime, TimeText);
    for (const ValueColumn& column : choice.columns)
        writer.WriteValues(column);
    // The result of closing counts too, so a sheet that was filled but failed to close is reported
    // by the caller.
    return sheet.CloseFile(1);
}

}  // namespace

void SPanel::SaveLowDataGrid() try {
    const KeepAlive keepAlive(*this);
    const SET_RESOURCE_HANDLE resources(kDialogModule);
    const std::optional<Choice> choice = AskForColumns(*this);
    // Cancelling either dialog leaves the path empty, and the export ends without a message. The
    // alert below is only for a sheet that could not be written.
    const std::optional<std::string> path = choice ? AskForPath(*this) : std::nullopt;
    if (path && !WriteSheet(*this, *choice, *path))
        Alert(label::kCannotOpenFile, MB_OK | MB_ICONEXCLAMATION);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
