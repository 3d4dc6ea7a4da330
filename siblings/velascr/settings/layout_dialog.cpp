/*
 * Lets the user reorder, regroup and remove the indices of a panel on copies of them. SetIndexList
 * fills the rows, the table and the buttons change them, and GetIndexList copies the result out.
 * The buttons act on the row in selected_, which the table sets, and their conditions guard the
 * row accesses of the actions, which do no checks of their own. Every action ends in Renumber, so
 * between actions the rows are sorted by areaNo and the areas are numbered from 0 without gaps;
 * the conditions and Problem rely on that.
 */
#include "siblings/velascr/settings/layout_dialog.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/chart_prop.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <array>
#include <utility>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr LangText kPriceTypeLabel{"차트 종류", "Chart type"};

SString NameOf(const SIndex& index) {
    // Only a price chart goes by its symbol; an index of another kind, or a symbol without a name,
    // falls back to the index's own name.
    const SPriceData* prices = index.kind == IndexKind::Price ? index.GetCurPriceData() : nullptr;
    return prices && !prices->symbolName.IsEmpty() ? prices->symbolName : index.name;
}

}  // namespace

void CFrmChartSetting::SetIndexList(const SIndexList& list) {
    rows_.clear();
    for (const SIndex& index : list) {
        rows_.push_back(std::make_unique<Row>(Row{index}));
        // An index without price data keeps the default type of Row.
        if (const SPriceData* prices = index.GetCurPriceData())
            rows_.back()->priceType = prices->priceProperty.chartType;
    }
    Renumber();
}

void CFrmChartSetting::GetIndexList(SIndexList& list) const {
    // A chosen price type is not written into the index; the caller gets it by name from
    // PriceTypeName, with the same row number as in this list.
    list.Clear();
    for (const auto& row : rows_)
        list.Add(row->index);
}

SString CFrmChartSetting::PriceTypeName(int row) const {
    const Row* entry = RowAt(row);
    const bool isPrice = entry && entry->index.kind == IndexKind::Price;
    return isPrice ? ChartTypeNameTable[static_cast<int>(entry->priceType)].c_str() : "";
}

void CFrmChartSetting::Declare(Form& form) {
    // The getter copes with an empty selection by returning -1, but the setter needs a row. The
    // condition on the choice below, which holds only for a price chart, covers that.
    const Binding<int> priceType(
        [this] { return RowAt(selected_) ? static_cast<int>(RowAt(selected_)->priceType) : -1; },
        [this](int type) { RowAt(selected_)->priceType = static_cast<PriceChartType>(type); });

    form.SetTitle(LangText{"차트 구성", "Layout"});
    form.Table(
            LangText{"지표 목록", "Indices"}, {LangText{"영역", "Area"}, kNameLabel, kKindLabel, kPriceTypeLabel},
            [this] { return RowCount(); }, [this](int row, int column) { return Cell(row, column); })
        .Selects(selected_)
        .Check([this] { return Problem(); });
    form.Choice(kPriceTypeLabel, priceType, PriceTypeNames()).EnabledIf([this] {
        return !PriceTypeName(selected_).IsEmpty();
    });
    form.Note(LangText{"확인을 누르면 영역을 새로 만들며, 그려 둔 도구는 지워집니다.",
                       "OK builds the areas anew, without their drawing tools."});

    form.Column();
    form.Section(LangText{"지표", "Index"});
    form.Button(LangText{"위로", "Up"}, [this] { Move(-1); }).EnabledIf([this] { return CanMove(-1); });
    form.Button(LangText{"아래로", "Down"}, [this] { Move(1); }).EnabledIf([this] { return CanMove(1); });
    form.Button(LangText{"새 영역으로", "Own area"}, [this] { SplitOff(); }).EnabledIf([this] {
        return RowAt(selected_) != nullptr;
    });
    form.Button(LangText{"삭제", "Remove"}, [this] { Remove(); }).EnabledIf([this] { return CanRemove(); });
    form.Section(LangText{"영역", "Area"});
    form.Button(LangText{"영역 위로", "Area up"}, [this] { MoveArea(-1); }).EnabledIf([this] {
        return CanMoveArea(-1);
    });
    form.Button(LangText{"영역 아래로", "Area down"}, [this] { MoveArea(1); }).EnabledIf([this] {
        return CanMoveArea(1);
    });
}

CString CFrmChartSetting::Cell(int row, int column) const {
    const SIndex& index = rows_[row]->index;
    // The order of the four texts has to match the column headings in Declare. Areas count from 0
    // inside and from 1 on screen.
    return std::array<SString, 4>{index.areaNo + 1, NameOf(index), getIndexNameFromType(static_cast<int>(index.kind)),
                                  PriceTypeName(row)}[column];
}

CString CFrmChartSetting::Problem() const {
    // Rows of one area are adjacent, so a row and the one kMaxIndices before it share an area only
    // if that area holds more than kMaxIndices rows. With a limit of 3, rows 0 to 3 in one area
    // are caught at row 3.
    for (int row = kMaxIndices; row < RowCount(); ++row) {
        if (rows_[row]->index.areaNo == rows_[row - kMaxIndices]->index.areaNo) {
            CString text = label::kTooManyIndices.c_str();
            text.Replace("%d", SString(kMaxIndices));
            return text;
        }
    }
    return {};
}

bool CFrmChartSetting::CanMoveArea(int step) const {
    const Row* row = RowAt(selected_);
    // The last row has the highest area number because the rows are sorted. With areas 0 to 2,
    // moving area 2 down would give 3 and is refused.
    return row && row->index.areaNo + step >= 0 && row->index.areaNo + step <= rows_.back()->index.areaNo;
}

bool CFrmChartSetting::CanRemove() const {
    const Row* row = RowAt(selected_);
    // The price chart at index 0 has to stay whatever its deletable flag says, and so does the
    // last remaining row.
    const bool isBasePriceChart = row && row->index.kind == IndexKind::Price && row->index.GetCurIndex() == 0;
    return row && row->index.deletable && !isBasePriceChart && RowCount() > 1;
}

// Past its neighbour, or at the end of its area into the next one.
void CFrmChartSetting::Move(int step) {
    int& areaNo = rows_[selected_]->index.areaNo;
    const int neighbours = rows_[selected_ + step]->index.areaNo;
    // The row takes over its neighbour's area number in either case. If the numbers were equal,
    // the two change places; if not, the row stays where it is and becomes the first row of the
    // next area or the last of the previous one.
    if (std::exchange(areaNo, neighbours) == neighbours) {
        std::swap(rows_[selected_], rows_[selected_ + step]);
        selected_ += step;
    }
    Renumber();
}

void CFrmChartSetting::MoveArea(int step) {
    const int moved = rows_[selected_]->index.areaNo;
    // The two areas trade numbers; the sort in Renumber then moves their rows, keeping the order
    // within each area.
    for (const auto& row : rows_) {
        int& areaNo = row->index.areaNo;
        if (areaNo == moved)
            areaNo += step;
        else if (areaNo == moved + step)
            areaNo = moved;
    }
    Renumber();
}

void CFrmChartSetting::SplitOff() {
    const int left = rows_[selected_]->index.areaNo;
    // Makes room right after the old area. With areas 0, 0, 1 and the first row selected, the last
    // becomes 2 and the selected one 1, which sorts to 0, 1, 2. If the row was alone in its area,
    // Renumber closes the gap it leaves.
    for (const auto& row : rows_)
        row->index.areaNo += row->index.areaNo > left;
    ++rows_[selected_]->index.areaNo;
    Renumber();
}

void CFrmChartSetting::Remove() {
    rows_.erase(rows_.begin() + selected_);
    // The selection passes to the row that moved up, or to the new last row when the last one was
    // removed.
    selected_ = std::min(selected_, RowCount() - 1);
    Renumber();
}

void CFrmChartSetting::Renumber() {
    // Sorting moves the unique_ptrs and not the rows, so this address still identifies the
    // selected row afterwards.
    const Row* selected = RowAt(selected_);
    // The sort has to be stable, or rows of the same area would lose the order the user gave them.
    std::ranges::stable_sort(rows_, {}, [](const auto& row) { return row->index.areaNo; });
    int number = -1;
    int previous = 0;
    for (int row = 0; row < RowCount(); ++row) {
        int& areaNo = rows_[row]->index.areaNo;
        // The number goes up where the old area number changes, and `previous` keeps the old
        // number for the next comparison. Areas 0, 0, 2, 5 become 0, 0, 1, 2.
        number += row == 0 || areaNo != previous;
        previous = std::exchange(areaNo, number);
        if (rows_[row].get() == selected)
            selected_ = row;
    }
}

}  // namespace vela
