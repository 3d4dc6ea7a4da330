// Date-time keys: yyyymmdd, or yyyymmdd * 1000000 + hhmmss. A number below 1000000 is a bare hhmmss.
// The fraction that keeps equal keys apart is ignored; NaN, negative and oversized keys read as 0.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/clock.h>

#include <cstdint>

namespace vela {

constexpr int kDateFactor = 1000000;

// Whether the key holds a time after its date.
constexpr bool IsIntradayKey(double key) {
    return key > 100000000.0;
}

constexpr double MakeDateTime(int yyyymmdd, int hhmmss) {
    return static_cast<double>(yyyymmdd) * kDateFactor + hhmmss;
}

// Any form of key as yyyymmddhhmmss.
constexpr std::int64_t FullKey(double key) {
    if (!(key > 0 && key < 1e14))
        return 0;
    const auto whole = static_cast<std::int64_t>(key);
    return whole < kDateFactor || IsIntradayKey(key) ? whole : whole * kDateFactor;
}

// clang-format off
constexpr int GetLongDate(double key) { return static_cast<int>(FullKey(key) / kDateFactor); }
constexpr int GetLongTime(double key) { return static_cast<int>(FullKey(key) % kDateFactor); }

constexpr int GetYear(double key) { return GetLongDate(key) / 10000; }
constexpr int GetMonth(double key) { return GetLongDate(key) / 100 % 100; }
constexpr int GetDate(double key) { return GetLongDate(key) % 100; }
constexpr int GetHour(double key) { return GetLongTime(key) / 10000; }
constexpr int GetMinute(double key) { return GetLongTime(key) / 100 % 100; }
constexpr int GetSecond(double key) { return GetLongTime(key) % 100; }
// Counted from midnight.
constexpr int GetHalfHour(double key) { return GetHour(key) * 2 + GetMinute(key) / 30; }
constexpr int GetTenMin(double key) { return GetHour(key) * 6 + GetMinute(key) / 10; }

// These grow with time and are equal exactly within one year, month, day, ... GetCompDate is yyyymmdd.
constexpr std::int64_t GetCompYear(double key) { return GetYear(key); }
constexpr std::int64_t GetCompMonth(double key) { return GetLongDate(key) / 100; }
constexpr std::int64_t GetCompDate(double key) { return GetLongDate(key); }
constexpr std::int64_t GetCompHour(double key) { return FullKey(key) / 10000; }
constexpr std::int64_t GetCompHalfHour(double key) { return GetCompDate(key) * 1000 + GetHalfHour(key); }
constexpr std::int64_t GetCompTenMin(double key) { return FullKey(key) / 1000; }
constexpr std::int64_t GetCompMinute(double key) { return FullKey(key) / 100; }
// clang-format on

// hhmmss to seconds since midnight and back. Hours run on past 23, so each undoes the other.
constexpr int TimeToSec(int hhmmss) {
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}
constexpr int SecToTime(int seconds) {
    const int hours = seconds / 3600;
    const int mmss = seconds % 3600 / 60 * 100 + seconds % 60;
    return ToInt(hours * 10000.0 + mmss);
}

// The key that many minutes later, in the long form; the date follows when midnight is passed.
VELA_API double GetNextTime(double key, int minutes);

// The styles of GetTimeFmt.
enum TimeStyle : int {
    kMinuteStyle,     // 09:05
    kTenMinuteStyle,  // 09:10
    kHalfHourStyle,   // 09:30
    kHourStyle,       // 09:00
    kDayStyle,        // 31
    kMonthDayStyle,   // 01/31
    kMonthStyle,      // 01
    kYearMonthStyle,  // 2024/01
    kYearStyle,       // 2024
    kDateStyle,       // 2024/01/31
    kTimeStyle,       // 09:05:30
};

// Empty for an unknown style.
VELA_API SString GetTimeFmt(double key, int style);
// The date, and after a blank the time when the key has one.
VELA_API SString GetTimeFmt(double key);

constexpr CTime DoubleDateToCTime(double key) {
    return {GetYear(key), GetMonth(key), GetDate(key), GetHour(key), GetMinute(key), GetSecond(key)};
}
// The key of the moment, in the same form as `sample`.
VELA_API double CTimeToDoubleDate(const CTime& time, double sample);

}  // namespace vela
