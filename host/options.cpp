#include "host/options.h"

#include <veladraw/velacalc/kinds.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/error.h"
#include "host/parse.h"

namespace vela::host {

const char* const kUsage =
    R"(veladraw-host [--lang ko|en] [--type 0..17] [--index NAME]... [--bars N] [--size WxH]
              [--load PANEL] [--ticks FILE] [--png OUT] [PRICES...]

  PRICES        NAME,TICKSIZE, then key,open,high,low,close,volume lines, oldest first; a key is
                yyyymmdd or yyyymmddhhmmss. Further files are overlaid. Without one, a generated sample.
  --lang        the language; Korean unless given
  --type        the kind of price chart, from 0 (candles) to 17 (market profile)
  --index       adds a formula, such as MACD, RSI or Bollinger
  --bars        the number of bars in view
  --size        of the chart, in pixels; 1280x720 unless given
  --load        a stored panel, to be filled from the price files
  --ticks       plays NAME,TICKSIZE, then hhmmss,price,volume lines, as the day after the prices
  --png         writes the picture and exits; needs no display
)";

namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxBarsInView = 1'000'000;

bool TakeLanguage(Options& options, const std::string& value) {
    options.language = value == "en" ? kEnglish : kKorean;
    return value == "en" || value == "ko";
}

bool TakeType(Options& options, const std::string& value) {
    options.priceType = ParseNumber(value, 0, kPriceChartTypeCount - 1);
    return options.priceType.has_value();
}

bool TakeIndex(Options& options, const std::string& value) {
    options.indices.push_back(value);
    return !value.empty();
}

bool TakeBars(Options& options, const std::string& value) {
    options.barsInView = ParseNumber(value, 1, kMaxBarsInView);
    return options.barsInView.has_value();
}

bool TakeSize(Options& options, const std::string& value) {
    const std::size_t cross = value.find('x');
    if (cross == std::string::npos)
        return false;
    const auto width = ParseNumber(value.substr(0, cross), 1, kMaxSide);
    const auto height = ParseNumber(value.substr(cross + 1), 1, kMaxSide);
    options.size = {width.value_or(0), height.value_or(0)};
    return width && height;
}

template <std::string Options::*kPath>
bool TakePath(Options& options, const std::string& value) {
    options.*kPath = value;
    return !value.empty();
}

struct Option {
    std::string_view name;
    const char* wants;
    bool (*take)(Options&, const std::string&);
};

constexpr Option kOptions[] = {
    {"--lang", "ko or en", TakeLanguage},
    {"--type", "a number from 0 to 17", TakeType},
    {"--index", "the name of a formula", TakeIndex},
    {"--bars", "a number from 1 to 1000000", TakeBars},
    {"--size", "WIDTHxHEIGHT, each from 1 to 8192", TakeSize},
    {"--load", "a panel file", TakePath<&Options::panelFile>},
    {"--ticks", "a tick file", TakePath<&Options::tickFile>},
    {"--png", "the file to write", TakePath<&Options::pngFile>},
};

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (!word.starts_with('-')) {
            options.priceFiles.push_back(word);
        } else {
            const Option* option = std::ranges::find(kOptions, word, &Option::name);
            if (option == std::end(kOptions))
                throw InputError("unknown option " + word + "; --help lists the options");
            if (next == arguments.end())
                throw InputError(word + " needs " + option->wants);
            const std::string& value = *next++;
            if (!option->take(options, value))
                throw InputError((word + " needs ").append(option->wants).append(", not \"").append(value) + '"');
        }
    }
    return options;
}

}  // namespace vela::host
