#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/order_info.h>

#include <functional>

namespace vela {

// Lists orders, edits their pens and lets the user ask for one to be cancelled. It works on copies, which go back to
// the record or the list that it was given only on OK.
class CFrmOrdInfo : public CDialog {
public:
    using CDialog::CDialog;

    void SetOrdInfo(COrdInfo* record);
    void SetOrdInfoList(COrdInfoList* list);

    int request = 0;     // 1: the user asks the host to cancel the selected order
    CString resultText;  // the number of that order

protected:
    void Declare(Form& form) override;

private:
    CString Cell(int row, int column) const;

    COrdInfoList records_;
    int selected_ = 0;
    std::function<void()> writeBack_ = [] {};
};

}  // namespace vela
