#include <veladraw/platform/files.h>
#include <veladraw/velalib/account_file.h>
#include <veladraw/velalib/paths.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

namespace vela {
namespace {

constexpr const char* kTradingGroup = "GROUP0";

CString TextOf(std::span<const char> field) {
    return CString(std::string(field.begin(), std::find(field.begin(), field.end(), '\0'))).Trim();
}

}  // namespace

SString DefaultAccountFile() {
    return getModuleDir() + "Data\\AccList.dat";
}

std::vector<Account> ReadAccounts(const CString& path) {
    const std::string bytes = ReadWholeFile(path).value_or("");
    std::vector<Account> accounts;
    tagAccountRecord record;
    for (std::size_t at = 0; at + sizeof record <= bytes.size(); at += sizeof record) {
        std::memcpy(&record, &bytes[at], sizeof record);
        if (TextOf(record.group) == kTradingGroup)
            accounts.push_back({TextOf(record.number), TextOf(record.name), TextOf(record.password)});
    }
    return accounts;
}

}  // namespace vela
