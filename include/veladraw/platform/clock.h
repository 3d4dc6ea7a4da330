#pragma once

#include <veladraw/platform/text.h>

#include <compare>

namespace vela {

// A moment on the local calendar, to the second. The fields are kept as given.
class VELA_API CTime {
public:
    constexpr CTime() = default;
    constexpr CTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}
    friend constexpr auto operator<=>(const CTime&, const CTime&) = default;

    static CTime GetCurrentTime();

    constexpr int GetYear() const { return year_; }
    constexpr int GetMonth() const { return month_; }
    constexpr int GetDay() const { return day_; }
    constexpr int GetHour() const { return hour_; }
    constexpr int GetMinute() const { return minute_; }
    constexpr int GetSecond() const { return second_; }

    // Fills in %Y, %m, %d, %H, %M and %S; everything else is copied.
    CString Format(const char* pattern) const;

private:
    int year_ = 1970;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

}  // namespace vela
