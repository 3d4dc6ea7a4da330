// Series that the host works out itself and pushes value by value.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <array>
#include <vector>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Null for an unknown ID, and for a number that is no line.
SIndex* IndexWithLine(const SPanel& panel, int id, int line) {
    // The line is checked before the index is looked up, so whoever gets an index from here may
    // use the line as a subscript in its arrays.
    return IsIndexLine(line) ? panel.userIndexList.GetIndex(id) : nullptr;
}

SVector* LineOf(const SPanel& panel, int id, int line) {
    SIndex* index = IndexWithLine(panel, id, line);
    return index ? &index->values[line] : nullptr;
}

// Answers the new index's ID, or -1.
int AddTo(SPanel& panel, SChart& area, const char* name, int kind) {
    // AddIndex tells only whether it worked, so the new ID is found by comparison. With 3 and 5
    // known before and 3, 5, 6 and 7 afterwards, the answer is 6.
    CUIntArray known;
    panel.GetAllUserIndexID(known);
    if (!area.AddIndex(name, kind, panel.priceDataList.GetSymbolIDFromNo(0)))
        return -1;
    // The first newcomer: on hearing of it, the host may have added more.
    for (const SIndex* index : panel.userIndexList)
        if (known.Find(static_cast<UINT>(index->userIndexID)) < 0)
            return index->userIndexID;
    return -1;
}

// A history collected, and the series that it goes in front of.
struct Staged {
    SVector* values = nullptr;
    SVector* series = nullptr;
};

}  // namespace

int SPanel::AddUserIndex(const char* name, int chartNo, int kind) try {
    // The name counts too: "Price" would make a price chart of it.
    if (!IsUserIndex(SIndex(name, kind).kind))
        return -1;
    // Adding and resizing can reach the host, which may remove areas; target and added are still
    // used after that.
    const KeepAlive keepAlive(*this);
    SChart* target = Area(chartNo);
    SChart* added = nullptr;
    if (!target) {
        // A chartNo that names no area gets a new one. added remembers it, so that only an area
        // made here is dropped again on failure.
        target = added = Area(AddChart());
        if (!added)
            return -1;
        ResizeChart();
    }
    // A signal belongs to the prices, so it goes to the area of the first price chart, whatever
    // chartNo says.
    if (static_cast<IndexKind>(kind) == IndexKind::UserSignal)
        target = FirstOfKind(*this, IndexKind::Price).area;

    // AreaNo confirms that the target is still one of the panel's areas before anything is added
    // to it.
    const int id = AreaNo(target) >= 0 ? AddTo(*this, *target, name, kind) : -1;
    if (id < 0 && added)
        DropUnusedArea(*this, *added);
    return id;
} catch (...) {
    return Refused(*this, -1);
}

// Answers 0 for an unknown ID, and for the panel's only index, which has to stay.
int SPanel::DeleteUserIndex(int id) {
    const IndexPlace place = Locate(*this, userIndexList.GetIndex(id));
    if (!place || HasOneIndexOnly(*this))
        return 0;
    place.area->DeleteIndex(place.indexNo);
    return 1;
}

void SPanel::DeleteAllUserIndex() try {
    const KeepAlive keepAlive(*this);
    // Deleting changes the lists, so the indices are gathered first and then removed from the last
    // to the first.
    std::vector<SIndex*> registered =
        CollectIndices(*this, [&](const SIndex& index) { return userIndexList.Find(&index) >= 0; });
    std::ranges::reverse(registered);
    DeleteIndices(*this, registered);

    // An index that DeleteIndices left in place must lose its ID before the list is emptied, or it
    // would go on carrying an ID that no longer finds it.
    for (SIndex* survivor : userIndexList)
        survivor->userIndexID = -1;
    userIndexList.RemoveAll();
} catch (...) {
    Refused(*this);
}

void SPanel::ClearUserIndexData(int id) {
    if (SIndex* index = userIndexList.GetIndex(id))
        index->ClearData();
}

void SPanel::ClearAllUserIndex() {
    for (SIndex* index : userIndexList)
        index->ClearData();
}

void SPanel::AddUserIndexDate(int id, double date) {
    SIndex* index = userIndexList.GetIndex(id);
    // Unknown IDs and keys turned down by RefusesKey end here without an entry; RefuseValue is for
    // a date that the series could not take.
    if (index && !RefusesKey(date) && !index->ownDates.Add(date))
        RefuseValue();
}

void SPanel::AddUserIndexData(int id, int line, double value) {
    SIndex* index = userIndexList.GetIndex(id);
    if (index && !index->AddData(line, value))
        RefuseValue();
}

void SPanel::UpdateUserIndexDate(int id, double date) {
    SIndex* index = userIndexList.GetIndex(id);
    if (index && !RefusesKey(date))
        index->ownDates.Update(date, 0);
}

void SPanel::UpdateUserIndexData(int id, int line, double value) try {
    if (SIndex* index = userIndexList.GetIndex(id))
        index->UpdateData(line, value);
} catch (...) {
    Refused(*this);
}

// back counts from the newest value: of ten values, 0 reads position 9 and 2 reads position 7. An
// unknown ID or line, or a negative back, gives 0, which looks the same as a stored 0.
double SPanel::GetUserIndexData(int id, int line, int back) {
    const SVector* values = LineOf(*this, id, line);
    return values && back >= 0 ? (*values)[values->GetSize() - 1 - back] : 0.0;
}

// Gives the line one place for each bar of the selected symbol. InsertUserIndexResultAtDate writes
// to a place by its bar number, so this comes first.
void SPanel::InitUserIndexResult(int id, int line) try {
    if (SVector* values = LineOf(*this, id, line)) {
        values->ClearData();
        values->SetSize(GetBasePriceData()->GetBarCount());
    }
} catch (...) {
    Refused(*this);
}

// The answer is about the date: 0 when it is refused or no bar has it, otherwise 1, and 1 for an
// unknown ID too.
int SPanel::InsertUserIndexResultAtDate(int id, int line, double date, double value) try {
    if (!userIndexList.GetIndex(id))
        return 1;
    if (RefusesKey(date))
        return 0;
    const int bar = GetIndexFromDate(date);
    if (SVector* values = LineOf(*this, id, line))
        values->SetAt(bar, value);
    return bar >= 0;
} catch (...) {
    return Refused(*this, 0);
}

// The ID is not used, as the panel has one waiting area for all indices. A history must be closed
// with InsertUserIndexDataEnd before that of another index is begun, or the two would mix.
void SPanel::InsertUserIndexDataDate(int /*id*/, double date) {
    if (!RefusesKey(date) && !userInsertDates.Add(date))
        RefuseValue();
}

void SPanel::InsertUserIndexData(int /*id*/, int line, double value) {
    if (IsIndexLine(line) && !userInsertValues[line].Add(value))
        RefuseValue();
}

void SPanel::InsertUserIndexDataEnd(int id) {
    SIndex* index = userIndexList.GetIndex(id);
    if (!index)
        return;
    // One entry more than there are lines, for the dates.
    std::array<Staged, kIndexLineCount + 1> staged;
    for (int line = 0; line < kIndexLineCount; ++line)
        staged[line] = {&userInsertValues[line], &index->values[line]};
    staged.back() = {&userInsertDates, &index->ownDates};
    // All the room first, so that the lines and their dates take the history together or, refused, not at all; it
    // then waits for the next try, as older bars do.
    for (const auto& [values, series] : staged) {
        const int count = values->GetSize();
        // The limit is tested by subtraction, so a large count cannot overflow the sum. Reserving
        // alone changes no size, so a refusal at a later line leaves the earlier ones as they
        // were.
        if (count > SVector::kMaxSize - series->GetSize() || !series->Reserve(series->GetSize() + count))
            return Refused(*this);
    }
    for (const auto& [values, series] : staged) {
        // The history is older than what the series holds, so it goes to the front in its own
        // order: 2 3 4 before 5 6 7 gives 2 to 7. Emptying the source readies it for the next
        // history.
        series->Insert(0, values->Values());
        values->ClearData();
    }
}

void SPanel::SetUserDataStartByIdx(int id, int line, int start) {
    if (SVector* values = LineOf(*this, id, line))
        values->SetStartIndex(start);
}

void SPanel::SetUserDataStartByDate(int dataNo, int id, double date) {
    // -1 means the selected symbol, any other number a place in the list of symbols.
    const SPriceData* data = dataNo == -1 ? GetBasePriceData() : GetPriceData(priceDataList.GetSymbolIDFromNo(dataNo));
    if (RefusesKey(date))
        return;
    const int start = data ? data->dateTime.FindPos(date) : 0;
    if (start >= 0)
        SetUserDataStartByIdx(id, 0, start);
}

void SPanel::SetExpName(int id, int line, const char* text) try {
    if (SIndex* index = IndexWithLine(*this, id, line)) {
        index->SetExpName(line, text);
        // The expression is set from the name as stored, not from the argument, so that the two
        // agree.
        index->SetExpression(line, index->expName[line]);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::SetUserDataColor(int id, int line, COLORREF colour) {
    if (SIndex* index = IndexWithLine(*this, id, line))
        index->lineColor[line] = colour;
}

void SPanel::SetUserIndexDispType(int id, int line, int indexDisplayType) {
    if (SIndex* index = IndexWithLine(*this, id, line))
        index->displayType[line] = static_cast<IndexDisplayType>(indexDisplayType);
}

// Despite the name this takes a number of decimals: 2, not 0.01.
void SPanel::SetUserIndexTickSize(int id, int decimals) {
    if (SIndex* index = userIndexList.GetIndex(id))
        index->valueDecimals = decimals;
}

void SPanel::SetUserIndexPeriod(int id, int period) {
    if (SIndex* index = userIndexList.GetIndex(id))
        index->period = static_cast<ChartPeriod>(period);
}

void SPanel::SetSharedUserIndex(int id1, int id2) {
    SIndex* first = userIndexList.GetIndex(id1);
    SIndex* second = userIndexList.GetIndex(id2);
    if (first && second) {
        // Both are given id2, so the second index refers to itself.
        first->SetShareIndex(id2);
        second->SetShareIndex(id2);
    }
}

// The answer is the live index, not a copy: what the host writes there changes the index, and the
// pointer is good only as long as the index exists. Null for an unknown ID.
SIndexProp* SPanel::GetUserIndexProp(int id) {
    return userIndexList.GetIndex(id);
}

int SPanel::GetChartNoFromUserIndex(int id) {
    return Locate(*this, userIndexList.GetIndex(id)).chartNo;
}

void SPanel::GetUserIndexPosByID(int id, int* chartNo, int* indexNo) {
    Locate(*this, userIndexList.GetIndex(id)).Report(chartNo, indexNo);
}

int SPanel::GetUserIndexID(const char* name, CUIntArray& ids, int all) try {
    ids.RemoveAll();
    for (const SIndex* index : userIndexList)
        if (all || index->FindRealKey(name) >= 0)
            ids.Add(static_cast<UINT>(index->userIndexID));
    return !ids.IsEmpty();
} catch (...) {
    ids.RemoveAll();
    return Refused(*this, 0);
}

int SPanel::GetAllUserIndexID(CUIntArray& ids) {
    return GetUserIndexID("", ids, 1);
}

}  // namespace vela
