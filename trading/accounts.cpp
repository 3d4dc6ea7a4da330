#include "trading/accounts.h"

#include <veladraw/panel.h>
#include <veladraw/velalib/account_file.h>
#include <veladraw/velalib/passwords.h>

#include <algorithm>
#include <string_view>

#include "panel/refusal.h"
#include "siblings/velascr/account_dialog.h"
#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr const char* kNotSelected = "0";

// Takes the text up to the separator, or all of it, off the front; the separator goes too.
CString TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void Assign(SAnsiStringList& list, const CStringArray& texts) {
    list.Clear();
    for (const CString& text : texts)
        list.Add(text);
}

int PositionOf(const SAnsiStringList& list, const SString& text) {
    const auto found = std::ranges::find(list, text);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// The dialog must not open on another account that has come to stand in the chosen one's place.
void FindChosenAccount(SPanel& panel) {
    if (panel.systemAcctPosition >= 0)
        panel.systemAcctPosition = PositionOf(panel.accountList, panel.systemAcctNum);
}

}  // namespace

SString EntryOf(const SAnsiStringList& list, int position) {
    return position >= 0 && position < list.GetSize() ? list[position] : SString();
}

void SPanel::SetAccountListFromFile(CString path) try {
    for (SAnsiStringList* list : {&accountList, &accountNameList, &accountPasswordList, &accountSelectionList})
        list->Clear();
    for (const Account& account : ReadAccounts(path.IsEmpty() ? DefaultAccountFile() : SString(path))) {
        accountList.Add(account.number);
        accountNameList.Add(account.name);
        accountPasswordList.Add(getDecdPswd(account.encodedPassword));
        accountSelectionList.Add(kNotSelected);
    }
    FindChosenAccount(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::SetAccountList(CString text, CString flag) try {
    for (std::string_view rest = text.View(); !rest.empty();) {
        const CString number = TakeUntil(rest, '\t');
        const CString name = TakeUntil(rest, '\n');
        accountList.Add(number + " " + name);
        accountSelectionList.Add(flag);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::SetAccountList(CStringArray& numbers, CStringArray& names) try {
    // A password stays with its account, not with its place in the list.
    CStringArray passwords;
    for (const CString& number : numbers)
        passwords.Add(EntryOf(accountPasswordList, PositionOf(accountList, number)));
    Assign(accountList, numbers);
    Assign(accountNameList, names);
    Assign(accountPasswordList, passwords);
    FindChosenAccount(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::GetAccountIndexList(int /*marketType*/, CUIntArray& positions) {
    positions.RemoveAll();
    for (int position = 0; position < accountList.GetSize(); ++position)
        positions.Add(position);
}

void SPanel::ShowFrmSelAccListDlg() try {
    CFrmSelAccList dialog;
    Confirmed(dialog);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
