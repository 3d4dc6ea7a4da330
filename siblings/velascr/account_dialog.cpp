#include "siblings/velascr/account_dialog.h"

#include <veladraw/foundation/language.h>

namespace vela {
namespace {

constexpr LangText kColumns[] = {{"계좌번호", "Number"}, {"계좌명", "Name"}};

}  // namespace

void CFrmSelAccList::Declare(Form& form) {
    accounts = ReadAccounts(DefaultAccountFile());
    const auto rows = [this] { return static_cast<int>(accounts.size()); };
    const auto cell = [this](int row, int column) -> CString {
        return column == 0 ? accounts[row].number : accounts[row].name;
    };
    form.SetTitle(LangText("계좌 선택", "Select account"));
    form.Table(LangText("계좌", "Accounts"), kColumns, rows, cell).Selects(selected);
}

}  // namespace vela
