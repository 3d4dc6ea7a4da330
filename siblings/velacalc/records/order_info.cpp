/*
 * Keeps order records in a list and works out the average of a holding. Records are reached by
 * position through Get, whose pointers must not be kept across Add or Del, as these may move the
 * records. FindAverage goes through the list and gathers the matching positions in two
 * COrdInfoAvg, one per side.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/order_info.h>

#include <cmath>

namespace vela {
namespace {

CString WithoutBlanks(CString text) {
    text.Replace(" ", "");
    return text;
}

}  // namespace

// Any other text, an empty one included, counts as sold in FindAverage.
bool COrdInfo::IsBuy() const {
    return side == label::kBuy[kKorean];
}

// One price that is not finite would spoil the whole sum. 10 at 100 and 30 at 120 give a cost of
// 4600 for 40, or 115 each.
void COrdInfoAvg::Add(const COrdInfo& position) {
    if (position.quantity <= 0 || !std::isfinite(position.price))
        return;
    quantity_ += position.quantity;
    cost_ += position.quantity * position.price;
    dates_.push_back(position.dateTime);
}

COrdInfo* COrdInfoList::Get(int n) {
    return n >= 0 && n < GetSize() ? &records_[n] : nullptr;
}

const COrdInfo* COrdInfoList::Get(int n) const {
    return const_cast<COrdInfoList*>(this)->Get(n);
}

int COrdInfoList::Add(const COrdInfo& record) {
    records_.push_back(record);
    return GetSize() - 1;
}

int COrdInfoList::Set(int n, const COrdInfo* record) {
    if (!record || !Get(n))
        return 0;
    records_[n] = *record;
    return 1;
}

// Removes each record with this number and returns how many there were.
int COrdInfoList::Del(const CString& orderNo) {
    // By value: the number may be that of a record that is about to move.
    const auto matches = [orderNo](const COrdInfo& record) { return record.orderNo == orderNo; };
    return static_cast<int>(std::erase_if(records_, matches));
}

// The key is account and symbol code, with or without the side after them; blanks are ignored.
std::optional<COrdInfoAvg> COrdInfoList::FindAverage(const CString& key) const {
    const CString wanted = WithoutBlanks(key);
    COrdInfoAvg bought;
    COrdInfoAvg sold;
    for (const COrdInfo& record : records_) {
        if (record.kind != OrderKind::Position)
            continue;
        const CString holding = WithoutBlanks(record.account + record.symbolCode);
        if (wanted == holding || wanted == holding + WithoutBlanks(record.side))
            (record.IsBuy() ? bought : sold).Add(record);
    }
    // A key without a side can match both; the larger quantity wins, and bought wins a tie.
    const COrdInfoAvg& larger = sold.GetQuantity() > bought.GetQuantity() ? sold : bought;
    return larger.GetQuantity() > 0.0 ? std::optional(larger) : std::nullopt;
}

}  // namespace vela
