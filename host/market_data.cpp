/*
 * Reads price files and tick files into PriceHistory and TradingDay, and works out from the keys
 * how long the bars are. CsvReader owns the text and hands out fields as views into it. ReadSymbol
 * takes the first line that is not blank, and the readers then loop over NextLine until it returns
 * false. A faulty line throws from CsvReader::Fail, which adds the path and the line number. The
 * bar length is found last, because it needs all the bars.
 */
#include "host/market_data.h"

#include <veladraw/platform/files.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "host/error.h"
#include "host/parse.h"
#include "host/wording.h"

namespace vela::host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxQuotedLength = 40;
// Usual distances in calendar days from which LengthOf takes bars for weekly or monthly ones. They
// lie below 7 and 28, which leaves room for shortened periods.
constexpr int kShortestWeek = 5;
constexpr int kShortestMonth = 25;

constexpr LangText kNotRead{"{0}: 파일을 읽을 수 없습니다", "{0}: cannot be read"};
constexpr LangText kNoBars{"{0}: 봉이 없습니다", "{0}: holds no bars"};
constexpr LangText kExpected{"{0} 형식이어야 합니다", "expected {0}"};
// Takes the field's name, its text and the complaint, as in: volume "-5" is negative.
constexpr LangText kFieldFault{"{0} \"{1}\": {2}", "{0} \"{1}\" {2}"};

constexpr LangText kTickSize{"호가단위", "tick size"};
constexpr LangText kMarket{"시장", "market"};
constexpr LangText kKey{"일시", "key"};
constexpr LangText kOpen{"시가", "open"};
constexpr LangText kHigh{"고가", "high"};
constexpr LangText kLow{"저가", "low"};
constexpr LangText kClose{"종가", "close"};
constexpr LangText kVolume{"거래량", "volume"};
constexpr LangText kTime{"시각", "time"};
constexpr LangText kPrice{"가격", "price"};

constexpr LangText kNotANumber{"숫자가 아닙니다", "is not a number"};
constexpr LangText kNotPositive{"0보다 커야 합니다", "is not above 0"};
constexpr LangText kNegative{"음수일 수 없습니다", "is negative"};
constexpr LangText kNotAKey{"yyyymmdd 또는 yyyymmddhhmmss 형식이 아닙니다", "is neither yyyymmdd nor yyyymmddhhmmss"};
constexpr LangText kOtherForm{"다른 줄과 형식이 다릅니다", "differs in form from the others"};
constexpr LangText kNotLater{"앞 줄보다 늦어야 합니다", "is not after the one before"};
constexpr LangText kNotATime{"hhmmss 형식이 아닙니다", "is not hhmmss"};
constexpr LangText kNotAMarket{"shares, futures, options, commodity 또는 0부터 9까지의 숫자가 아닙니다",
                               "is none of shares, futures, options, commodity or a number from 0 to 9"};

constexpr std::string_view kSymbolLayout = "NAME,TICKSIZE[,MARKET]";

struct MarketName {
    std::string_view name;
    int type;
};
constexpr MarketName kMarketNames[] = {{"shares", kSharesMarket},
                                       {"futures", kFuturesMarket},
                                       {"options", kOptionsMarket},
                                       {"commodity", kCommodityMarket}};
// Packets carry the market type as one digit.
constexpr int kLastMarketType = 9;

// Checks nothing itself: an impossible date such as 20300231 gives a value whose ok() is false, so
// callers with outside data have to ask.
std::chrono::year_month_day CalendarDate(double key) {
    return std::chrono::year(GetYear(key)) / GetMonth(key) / GetDate(key);
}

// A night session runs past midnight on the date that it opened, so its trades and bars are timed up to 47:59:59.
bool IsTradeTime(int hhmmss) {
    constexpr int kLatestTime = 475959;
    // The round trip through seconds catches minutes and seconds above 59: 96100 would come back
    // as 100100.
    return hhmmss >= 0 && hhmmss <= kLatestTime && SecToTime(TimeToSec(hhmmss)) == hhmmss;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For text of blanks alone the search finds nothing, and min turns that into removing
    // everything. In the line after, npos + 1 wraps to 0, so the result is empty as well.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Removes the text up to the separator, and that too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The last piece has no separator behind it, so min keeps the removal within the text. With
    // "a,b" the first call removes two characters, and the second removes the one that is left.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return Trimmed(taken);
}

// Hands out the fields of one line after another, and knows where it is when one is wrong.
class CsvReader {
public:
    explicit CsvReader(const std::string& path) : path_(path) {
        auto content = ReadWholeFile(path);
        if (!content)
            throw InputError(Worded(kNotRead, {path}));
        // The text must be in the member before rest_ is set, because rest_, line_ and field_ all
        // point into content_.
        content_ = std::move(*content);
        rest_ = content_;
        // Left in place, the mark would become part of the symbol's name.
        if (rest_.starts_with(kByteOrderMark))
            rest_.remove_prefix(kByteOrderMark.size());
    }

    // Skips blank lines; false at the end. The layout names the fields that the line must have, and in brackets at its
    // end those that it may have.
    bool NextLine(std::string_view layout) {
        // Blank lines are counted too, so lineNo_ ends as the number, from 1, of the line now in
        // line_.
        for (line_ = {}; line_.empty() && !rest_.empty(); ++lineNo_)
            line_ = TakeUntil(rest_, '\n');
        fieldsLeft_ = line_.empty() ? 0 : std::ranges::count(line_, ',') + 1;
        // The least count comes from the layout before the bracket, the most from all of it.
        // NAME,TICKSIZE[,MARKET] has one comma before the bracket and two in all, so a line may
        // have 2 or 3 fields. Without a bracket both counts are the same.
        const auto least = std::ranges::count(layout.substr(0, layout.find('[')), ',') + 1;
        if (!line_.empty() && (fieldsLeft_ < least || fieldsLeft_ > std::ranges::count(layout, ',') + 1))
            Fail(Worded(kExpected, {layout}));
        return !line_.empty();
    }

    // Keeps the field in field_ so that a later Require can quote it. The layout check in NextLine
    // vouches for the fields that must be there; for an optional one, ask HasMore first.
    std::string_view Text() {
        --fieldsLeft_;
        return field_ = TakeUntil(line_, ',');
    }
    bool HasMore() const { return fieldsLeft_ > 0; }

    // The number is parsed over the full range first, so that text and a number that is too low
    // get different complaints. A low above 0 stands for "must be positive": ReadSymbol passes the
    // smallest normal double, which turns away 0. The first Require throws when there is no value,
    // so the dereference after it is sound.
    double Number(LangText name, double low = std::numeric_limits<double>::lowest()) {
        const auto number =
            ParseNumber(Text(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        Require(number.has_value(), name, kNotANumber);
        Require(*number >= low, name, low > 0 ? kNotPositive : kNegative);
        return *number;
    }

    // Of the field read last.
    void Require(bool holds, LangText name, LangText complaint) const {
        if (!holds)
            Fail(Worded(kFieldFault, {Worded(name), field_.substr(0, kMaxQuotedLength), Worded(complaint)}));
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw InputError(path_ + ':' + std::to_string(std::max(lineNo_, 1)) + ": " + message);
    }

private:
    std::string path_;
    std::string content_;
    std::string_view rest_;
    std::string_view line_;
    std::string_view field_;
    std::ptrdiff_t fieldsLeft_ = 0;
    int lineNo_ = 0;
};

Symbol ReadSymbol(CsvReader& file, const std::string& path) {
    if (!file.NextLine(kSymbolLayout))
        file.Fail(Worded(kExpected, {kSymbolLayout}));
    // Braces evaluate their items from left to right, so the name is read before the tick size.
    // Parentheses would not promise that order.
    Symbol symbol{FromUtf8(file.Text()), file.Number(kTickSize, std::numeric_limits<double>::min())};
    if (file.HasMore()) {
        symbol.marketType = MarketTypeNamed(file.Text());
        file.Require(symbol.marketType.has_value(), kMarket, kNotAMarket);
    }
    // The path "data/ABC.csv" gives the code "ABC".
    symbol.code = FromUtf8(std::filesystem::path(path).stem().string());
    return symbol;
}

// Reads a key and holds it against the bars already taken. Text that is no number becomes 0, which
// has no valid date and so fails the same check as a wrong date. A double holds 14 digits exactly,
// so nothing is lost in the conversion.
double ReadKey(CsvReader& file, std::span<const Bar> earlier) {
    constexpr std::size_t kDateDigits = 8;
    constexpr std::size_t kDateTimeDigits = 14;
    const std::string_view text = file.Text();
    const auto digits = ParseNumber<std::int64_t>(text, 0, INT64_MAX);
    const auto key = static_cast<double>(digits.value_or(0));
    file.Require((text.size() == kDateDigits || text.size() == kDateTimeDigits) && CalendarDate(key).ok() &&
                     IsTradeTime(GetLongTime(key)),
                 kKey, kNotAKey);
    // All keys must have one form and must rise strictly, so a duplicate is refused as well.
    // LengthOf relies on this for distances that are not negative.
    if (!earlier.empty()) {
        file.Require(IsIntradayKey(key) == IsIntradayKey(earlier.back().key), kKey, kOtherForm);
        file.Require(key > earlier.back().key, kKey, kNotLater);
    }
    return key;
}

// Sessions have gaps, and their first and last bars may be short, so the middle distance decides.
int UsualDistance(std::vector<int> distances) {
    if (distances.empty())
        return 0;
    // Takes the lower of two middle values: four distances give index (4 - 1) / 2 = 1, so 1, 1, 1,
    // 3 yields 1. The vector is a copy, so reordering it does not touch the caller's.
    const auto middle = distances.begin() + (std::ssize(distances) - 1) / 2;
    std::nth_element(distances.begin(), middle, distances.end());
    return *middle;
}

// Neighbours on different dates give a distance in days, and those on the same date one in
// minutes, so the gap overnight does not count as a long bar. From 90000 to 90500 is 5 minutes.
BarLength LengthOf(std::span<const Bar> bars) {
    std::vector<int> days;
    std::vector<int> minutes;
    for (std::size_t i = 1; i < bars.size(); ++i) {
        const double before = bars[i - 1].key;
        const double key = bars[i].key;
        const auto apart = std::chrono::sys_days(CalendarDate(key)) - std::chrono::sys_days(CalendarDate(before));
        if (apart.count() > 0)
            days.push_back(static_cast<int>(apart.count()));
        else
            minutes.push_back((TimeToSec(GetLongTime(key)) - TimeToSec(GetLongTime(before))) / 60);
    }

    // Tested first, because keys with seconds would also fill the list of minutes below.
    if (std::ranges::any_of(bars, [](const Bar& bar) { return GetSecond(bar.key) != 0; }))
        return {ChartPeriod::Tick};
    // A lone bar with a time of day has no distance to measure. UsualDistance then gives 0, which
    // max raises to a cycle of 1.
    if (!minutes.empty() || (bars.size() == 1 && GetLongTime(bars[0].key) != 0))
        return {ChartPeriod::Minute, std::max(UsualDistance(minutes), 1)};
    // Daily bars are mostly 1 day apart, and the 3 days over a weekend do not move the middle. A
    // distance of 7 gives Week and 30 gives Month, while a single bar gives 0 and so Day.
    const int distance = UsualDistance(days);
    return {distance >= kShortestMonth  ? ChartPeriod::Month
            : distance >= kShortestWeek ? ChartPeriod::Week
                                        : ChartPeriod::Day};
}

}  // namespace

std::optional<int> MarketTypeNamed(std::string_view text) {
    // Names must match exactly, case included. Any other text has to be a number from 0 to 9, so
    // "12" and "Shares" give none.
    const MarketName* named = std::ranges::find(kMarketNames, text, &MarketName::name);
    return named != std::end(kMarketNames) ? std::optional(named->type) : ParseNumber(text, 0, kLastMarketType);
}

PriceHistory ReadPriceFile(const std::string& path) {
    CsvReader file(path);
    PriceHistory history{ReadSymbol(file, path)};
    // The items in braces are read in the order of the columns. The bar is added only once all of
    // them are read, so ReadKey sees just the earlier bars.
    while (file.NextLine("key,open,high,low,close,volume"))
        history.bars.push_back({ReadKey(file, history.bars), file.Number(kOpen), file.Number(kHigh), file.Number(kLow),
                                file.Number(kClose), file.Number(kVolume, 0.0)});
    // A file with only its symbol line is refused, so that a history handed out has at least one
    // bar.
    if (history.bars.empty())
        throw InputError(Worded(kNoBars, {path}));
    history.length = LengthOf(history.bars);
    return history;
}

TradingDay ReadTickFile(const std::string& path) {
    CsvReader file(path);
    TradingDay day{ReadSymbol(file, path)};
    while (file.NextLine("hhmmss,price,volume")) {
        const auto time = ParseNumber(file.Text(), 0, kDateFactor);
        // The test for a value comes first, so text that is no number is never dereferenced.
        // Several trades may share a time, so the lines are not compared with each other as the
        // keys of bars are.
        file.Require(time && IsTradeTime(*time), kTime, kNotATime);
        day.trades.push_back({*time, file.Number(kPrice), file.Number(kVolume, 0.0)});
    }
    if (day.trades.empty())
        throw InputError(Worded(kNoBars, {path}));
    return day;
}

// Moves on by at least one day, then past Saturday and Sunday: Friday 20300104 gives Monday
// 20300107. Holidays are not known here. The loop tests ok() before it asks for the weekday, and
// so stops at a date that is not valid.
int NextWeekday(int date) {
    constexpr int kMinutesPerDay = 24 * 60;
    const auto isWeekend = [](int day) {
        const std::chrono::weekday weekday(std::chrono::sys_days(CalendarDate(day)));
        return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
    };
    do
        date = GetLongDate(GetNextTime(date, kMinutesPerDay));
    while (CalendarDate(date).ok() && isWeekend(date));
    return date;
}

}  // namespace vela::host
