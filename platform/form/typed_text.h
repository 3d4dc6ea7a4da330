// Numbers, dates and times as a person types them. Nothing here depends on the process locale.
#pragma once

#include <veladraw/platform/form_values.h>
#include <veladraw/platform/text.h>

#include <optional>

namespace vela {

// Keys from here on are yyyymmddhhmmss; those below, yyyymmdd.
constexpr double kFirstTimedKey = 1e8;

// 09:30:00 or 09:30, as hhmmss.
std::optional<int> ReadTime(CString text);
CString TimeText(int hhmmss);

// 2024/01/31, 2024-01-31 or 20240131; with a time, the key is a timed one, and the time may follow a blank.
std::optional<double> ReadDate(CString text, bool withTime);
// Nothing for a key that is no date.
std::optional<CString> DateText(double key);

}  // namespace vela
