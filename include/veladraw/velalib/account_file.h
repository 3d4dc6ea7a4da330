// The terminal's account file: these records back to back, without a header.
#pragma once

#include <veladraw/foundation/string.h>

#include <cstddef>
#include <vector>

namespace vela {

// A text ends at its first NUL or with its field, and may be padded with blanks.
struct tagAccountRecord {
    char group[20] = {};
    char number[11] = {};
    char password[8] = {};  // encoded: see passwords.h
    char name[30] = {};
    char reserved[17] = {};
};

static_assert(sizeof(tagAccountRecord) == 86);
static_assert(offsetof(tagAccountRecord, number) == 20 && offsetof(tagAccountRecord, password) == 31 &&
              offsetof(tagAccountRecord, name) == 39);

struct Account {
    SString number;
    SString name;
    SString encodedPassword;
};

// "Data\AccList.dat" in the module folder.
VELA_API SString DefaultAccountFile();
// The accounts of "GROUP0" in file order; none when the file cannot be read. A short last record is ignored.
VELA_API std::vector<Account> ReadAccounts(const CString& path);

}  // namespace vela
