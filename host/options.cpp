/*
 * Turns the command line into an Options value, or throws InputError with a message in the user's
 * language. ParseOptions goes over the words twice: LanguageAsked finds the language for the
 * messages, then the main loop fills the fields. Both find options in the kOptions table, where a
 * row holds the name, the wording of the value wanted and the function that stores it. Such a
 * function returns false for a bad value and may already have changed the Options by then, which
 * does no harm because ParseOptions throws and drops them.
 */
#include "host/options.h"

#include <veladraw/velacalc/kinds.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/error.h"
#include "host/market_data.h"
#include "host/parse.h"
#include "host/wording.h"

namespace vela::host {

// The first two lines are the same in both languages.
const LangText kUsage{
    R"(veladraw-host [--lang ko|en] [--type 0..17] [--index NAME]... [--bars N] [--size WxH]
              [--load PANEL] [--ticks FILE] [--market MARKET] [--png OUT] [PRICES...]

  PRICES        NAME,TICKSIZE[,MARKET] 줄 다음에 key,open,high,low,close,volume 줄을 오래된 것부터
                씁니다. key는 yyyymmdd 또는 yyyymmddhhmmss. MARKET은 shares, futures, options,
                commodity 또는 시장 구분 번호. 종목코드는 파일 이름입니다. 파일을 더 주면 겹쳐
                그립니다. 없으면 가상 샘플.
  --lang        언어; 주지 않으면 한국어
  --type        차트 종류, 0(봉차트)부터 17(마켓프로파일)까지
  --index       수식을 더합니다. 예: MACD, RSI, Bollinger
  --bars        화면에 보이는 봉 수
  --size        차트 크기(픽셀); 주지 않으면 1280x720
  --load        저장된 차트 파일. 가격 파일로 채웁니다
  --ticks       NAME,TICKSIZE[,MARKET] 줄 다음의 hhmmss,price,volume 줄을 가격 다음 날의 체결로
                재생합니다
  --market      MARKET을 적지 않은 파일의 시장; 둘 다 없으면 주식처럼 거래합니다
  --png         그림을 쓰고 끝냅니다. 화면이 없어도 됩니다
)",
    R"(veladraw-host [--lang ko|en] [--type 0..17] [--index NAME]... [--bars N] [--size WxH]
              [--load PANEL] [--ticks FILE] [--market MARKET] [--png OUT] [PRICES...]

  PRICES        NAME,TICKSIZE[,MARKET], then key,open,high,low,close,volume lines, oldest first; a
                key is yyyymmdd or yyyymmddhhmmss, MARKET shares, futures, options, commodity or the
                number of a market type. The symbol's code is the file's name. Further files are
                overlaid. Without one, a generated sample.
  --lang        the language; Korean unless given
  --type        the kind of price chart, from 0 (candles) to 17 (market profile)
  --index       adds a formula, such as MACD, RSI or Bollinger
  --bars        the number of bars in view
  --size        of the chart, in pixels; 1280x720 unless given
  --load        a stored panel, to be filled from the price files
  --ticks       plays NAME,TICKSIZE[,MARKET], then hhmmss,price,volume lines, as the day after the
                prices
  --market      the MARKET of the files that name none; without either, a symbol trades as a share
  --png         writes the picture and exits; needs no display
)"};

namespace {

// The wording in kOptions spells out this limit and the next as 8192 and 1000000, so a change here
// needs one there.
constexpr int kMaxSide = 8192;
constexpr int kMaxBarsInView = 1'000'000;

constexpr LangText kUnknown{"알 수 없는 옵션입니다: {0} (옵션 목록은 --help)",
                            "unknown option {0}; --help lists the options"};
constexpr LangText kNoValue{"{0}: 값이 없습니다 ({1})", "{0} needs {1}"};
// {0} is the option, {1} what it wants and {2} the value given. The numbers let the two languages
// put them in a different order.
constexpr LangText kWrongValue{"{0}: 잘못된 값 \"{2}\" ({1})", "{0} needs {1}, not \"{2}\""};

bool TakeLanguage(Options& options, const std::string& value) {
    // Any value but "en" selects Korean, even one that is refused, so the complaint about "--lang
    // fr" comes out in Korean.
    options.language = value == "en" ? kEnglish : kKorean;
    return value == "en" || value == "ko";
}

bool TakeType(Options& options, const std::string& value) {
    // The upper bound follows the library's count, while the usage text and the wording in
    // kOptions say 17 outright.
    options.priceType = ParseNumber(value, 0, kPriceChartTypeCount - 1);
    return options.priceType.has_value();
}

bool TakeIndex(Options& options, const std::string& value) {
    // Repeated options add up in the order given, duplicates included. An empty name is stored
    // too, but the false returned for it ends the parse.
    options.indices.push_back(value);
    return !value.empty();
}

bool TakeBars(Options& options, const std::string& value) {
    options.barsInView = ParseNumber(value, 1, kMaxBarsInView);
    return options.barsInView.has_value();
}

bool TakeMarket(Options& options, const std::string& value) {
    options.marketType = MarketTypeNamed(value);
    return options.marketType.has_value();
}

bool TakeSize(Options& options, const std::string& value) {
    const std::size_t cross = value.find('x');
    if (cross == std::string::npos)
        return false;
    // "1280x720" splits at index 4 into "1280" and "720". ParseNumber must use up its whole text,
    // so "1280x" fails on an empty height and "1x2x3" on the height "2x3".
    const auto width = ParseNumber(value.substr(0, cross), 1, kMaxSide);
    const auto height = ParseNumber(value.substr(cross + 1), 1, kMaxSide);
    options.size = {width.value_or(0), height.value_or(0)};
    return width && height;
}

// The field is a template argument, so each instance is a plain function that fits Option::take.
// Nothing here checks that the file exists.
template <std::string Options::*kPath>
bool TakePath(Options& options, const std::string& value) {
    options.*kPath = value;
    return !value.empty();
}

struct Option {
    std::string_view name;
    LangText wants;
    bool (*take)(Options&, const std::string&);
};

// A new option needs a row here and a line in both halves of kUsage. --help and -h have no row
// because they take no value; ParseOptions tests for them itself.
constexpr Option kOptions[] = {
    {"--lang", {"ko 또는 en", "ko or en"}, TakeLanguage},
    {"--type", {"0부터 17까지의 숫자", "a number from 0 to 17"}, TakeType},
    {"--index", {"수식 이름", "the name of a formula"}, TakeIndex},
    {"--bars", {"1부터 1000000까지의 숫자", "a number from 1 to 1000000"}, TakeBars},
    {"--size", {"가로x세로, 각각 1부터 8192까지", "WIDTHxHEIGHT, each from 1 to 8192"}, TakeSize},
    {"--load", {"차트 파일", "a panel file"}, TakePath<&Options::panelFile>},
    {"--ticks", {"틱 파일", "a tick file"}, TakePath<&Options::tickFile>},
    {"--market",
     {"shares, futures, options, commodity 또는 0부터 9까지의 숫자",
      "shares, futures, options, commodity or a number from 0 to 9"},
     TakeMarket},
    {"--png", {"저장할 파일", "the file to write"}, TakePath<&Options::pngFile>},
};

const Option* FindOption(std::string_view word) {
    const Option* option = std::ranges::find(kOptions, word, &Option::name);
    return option != std::end(kOptions) ? option : nullptr;
}

// Of the last --lang, found before anything else is read so that every message is in the language asked for.
int LanguageAsked(std::span<const std::string> arguments) {
    Options asked;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const Option* option = FindOption(*next);
        // Price files, unknown words and an option without a value are passed over here; the main
        // loop reports what is wrong with them.
        if (!option || next + 1 == arguments.end())
            continue;
        // Steps over the value just as the main loop does. In "--index --lang en" the word --lang
        // is the name of a formula, not a choice of language.
        ++next;
        if (option->name == "--lang")
            TakeLanguage(asked, *next);
    }
    return asked.language;
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    const int language = LanguageAsked(arguments);
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Moves on by itself, since the loop has no increment; an option then takes a second word
        // as its value.
        const std::string& word = *next++;
        if (word == "--help" || word == "-h") {
            // The loop goes on after --help, so a mistake later in the line still throws.
            options.help = true;
        } else if (!word.starts_with('-')) {
            options.priceFiles.push_back(word);
        } else {
            const Option* option = FindOption(word);
            if (!option)
                throw InputError(Worded(language, kUnknown, {word}));
            const std::string wants = Worded(language, option->wants);
            if (next == arguments.end())
                throw InputError(Worded(language, kNoValue, {word, wants}));
            // The next word is the value whatever it looks like: "--bars --png" complains that
            // --png is no number.
            const std::string& value = *next++;
            if (!option->take(options, value))
                throw InputError(Worded(language, kWrongValue, {word, wants, value}));
        }
    }
    return options;
}

}  // namespace vela::host
