/*
 * Shows orders in a table, lets the user restyle the selected one and returns the edits on
 * confirmation. Either setter fills records_ and stores in writeBack_ how the copies go back, so
 * the later call decides what is shown and where it returns. Declare ties the pen fields and the
 * cancel switch to the order at selected_.
 */
#include "siblings/velascr/order_dialog.h"

#include <veladraw/platform/form_values.h>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr LangText kColumns[] = {
    {"주문번호", "Number"}, {"종목코드", "Symbol"}, {"매매구분", "Side"}, {"수량", "Quantity"}, {"가격", "Price"}};

}  // namespace

void CFrmOrdInfo::SetOrdInfo(COrdInfo* record) {
    if (!record)
        return;
    records_.RemoveAll();
    records_.Add(*record);
    // The caller's pointer is kept until OK, so the record must outlive the dialog.
    writeBack_ = [this, record] { *record = *records_.Get(0); };
}

void CFrmOrdInfo::SetOrdInfoList(COrdInfoList* list) {
    if (!list)
        return;
    records_ = *list;
    writeBack_ = [this, list] { *list = records_; };
}

CString CFrmOrdInfo::Cell(int row, int column) const {
    const COrdInfo& record = *records_.Get(row);
    const CString cells[] = {record.orderNo, record.symbolCode, record.side, Formatted("%d", record.quantity),
                             NumberText(record.price)};
    return cells[column];
}

void CFrmOrdInfo::Declare(Form& form) {
    // Binds a control to one field of whichever order is selected at that moment. Without a
    // selection it reads the default of a new COrdInfo and drops what is written.
    const auto ofSelected = [this]<class Value>(Value COrdInfo::*field) {
        return Binding<Value>(
            [this, field] { return records_.Get(selected_) ? records_.Get(selected_)->*field : COrdInfo().*field; },
            [this, field](const Value& value) {
                if (COrdInfo* record = records_.Get(selected_))
                    record->*field = value;
            });
    };
    const auto hasOrder = [this] { return records_.Get(selected_) && !records_.Get(selected_)->orderNo.IsEmpty(); };
    const auto rows = [this] { return records_.GetSize(); };
    const auto cell = [this](int row, int column) { return Cell(row, column); };

    form.SetTitle(LangText("주문 정보", "Order information"));
    form.Table(LangText("주문", "Orders"), kColumns, rows, cell).Selects(selected_);
    form.Switch(LangText("선택한 주문 취소 요청", "Ask to cancel the selected order"), request).EnabledIf(hasOrder);
    form.Section(kLookLabel);
    PenFields(form, ofSelected(&COrdInfo::lineColor), ofSelected(&COrdInfo::lineStyle),
              ofSelected(&COrdInfo::lineWidth));
    form.OnConfirm([this, hasOrder] {
        // An order without a number cannot be cancelled, so the request falls back to 0 and
        // resultText to empty.
        request = request && hasOrder();
        resultText = request ? records_.Get(selected_)->orderNo : CString();
        writeBack_();
    });
}

}  // namespace vela
