/*
 * Reads the local time into calendar fields and writes them out through a small subset of the
 * strftime patterns.
 */
#include <veladraw/platform/clock.h>

#include <ctime>

namespace vela {

CTime CTime::GetCurrentTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    if (!localtime_r(&now, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

CString CTime::Format(const char* pattern) const {
    constexpr std::string_view kLetters = "YmdHMS";
    const int fields[] = {year_, month_, day_, hour_, minute_, second_};

    CString text;
    for (const char* at = pattern; at && *at; ++at) {
        // A percent sign at the very end looks up the terminating zero, which kLetters does not
        // contain, so it is copied as it stands, like one before an unknown letter.
        const std::size_t field = *at == '%' ? kLetters.find(at[1]) : kLetters.npos;
        if (field == kLetters.npos) {
            text += *at;
        } else {
            ++at;
            text += Formatted("%0*d", *at == 'Y' ? 4 : 2, fields[field]);
        }
    }
    return text;
}

}  // namespace vela
