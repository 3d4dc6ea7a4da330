#include <veladraw/velalib/date_time.h>

#include <chrono>
#include <iterator>

namespace vela {
namespace {

// By TimeStyle.
constexpr const char* kTimePatterns[] = {"%H:%M", "%H:%M", "%H:%M", "%H:%M",    "%d",      "%m/%d",
                                         "%m",    "%Y/%m", "%Y",    "%Y/%m/%d", "%H:%M:%S"};

// What is no calendar date stays as it is.
int DateAfter(double key, std::chrono::days days) {
    const auto date = std::chrono::year(GetYear(key)) / GetMonth(key) / GetDate(key);
    if (!date.ok())
        return GetLongDate(key);
    const std::chrono::year_month_day later = std::chrono::sys_days(date) + days;
    return int(later.year()) * 10000 + static_cast<int>(unsigned(later.month()) * 100 + unsigned(later.day()));
}

}  // namespace

double GetNextTime(double key, int minutes) {
    const auto time = std::chrono::seconds(TimeToSec(GetLongTime(key))) + std::chrono::minutes(minutes);
    const auto days = std::chrono::floor<std::chrono::days>(time);
    return MakeDateTime(DateAfter(key, days), SecToTime(static_cast<int>((time - days).count())));
}

SString GetTimeFmt(double key, int style) {
    if (style < 0 || style >= std::ssize(kTimePatterns))
        return {};
    return DoubleDateToCTime(key).Format(kTimePatterns[style]);
}

SString GetTimeFmt(double key) {
    const SString date = GetTimeFmt(key, kDateStyle);
    return GetLongTime(key) == 0 ? date : SString(date + ' ' + GetTimeFmt(key, kTimeStyle));
}

double CTimeToDoubleDate(const CTime& time, double sample) {
    const double date = time.GetYear() * 10000.0 + time.GetMonth() * 100.0 + time.GetDay();
    const double timeOfDay = time.GetHour() * 10000.0 + time.GetMinute() * 100.0 + time.GetSecond();
    return IsIntradayKey(sample) ? date * kDateFactor + timeOfDay : date;
}

}  // namespace vela
