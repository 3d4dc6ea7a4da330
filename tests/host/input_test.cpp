/*
 * Checks how ParseOptions turns command-line words into Options, and how ReadPriceFile and
 * ReadTickFile turn text files into price histories and trading days. Faults must come out as
 * InputError, and their exact wording in English and in Korean is tested too. The command-line
 * tests need no fixture, while the file tests write small files into the fixture's folder and read
 * them back by path.
 */
#include <veladraw/velalib/market.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/market_data.h"
#include "host/options.h"
#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

using Words = std::vector<std::string>;
using MarketFiles = HostTest;

TEST(CommandLine, TakesOptionsAndFilesInAnyOrder) {
    // Words that belong to no option are price files, wherever they stand, and a repeated --index
    // adds to the list in the order given. Here a.csv opens the line and b.csv sits between --png
    // o and --market, yet both are collected.
    const Options options = ParseOptions(Words{
        "a.csv",   "--lang", "en", "--index", "RSI", "--type", "17", "--bars", "50",       "--index", "MACD", "--size",
        "640x480", "--load", "p",  "--ticks", "t",   "--png",  "o",  "b.csv",  "--market", "options"});
    EXPECT_EQ(options.language, kEnglish);
    EXPECT_EQ(options.priceType, 17);
    EXPECT_EQ(options.barsInView, 50);
    EXPECT_EQ(options.marketType, kOptionsMarket);
    EXPECT_EQ(ParseOptions(Words{"--market", "6"}).marketType, kCommodityMarket);
    EXPECT_EQ(ParseOptions(Words{}).marketType, std::nullopt);
    EXPECT_EQ(options.size, CSize(640, 480));
    EXPECT_EQ(options.indices, (Words{"RSI", "MACD"}));
    EXPECT_EQ(options.priceFiles, (Words{"a.csv", "b.csv"}));
    EXPECT_EQ((Words{options.panelFile, options.tickFile, options.pngFile}), (Words{"p", "t", "o"}));
}

TEST(CommandLine, NamesTheArgumentThatIsWrong) {
    // Covers numbers past the end of their range (18 where 17 is the last type, 10 where 9 is the
    // last market), text after a number as in 1x, an option without its value and an unknown
    // option. "Futures" fails although "futures" is a market, so case counts.
    const std::vector<Words> cases = {{"--lang", "fr"},       {"--type", "18"},   {"--type", "1x"},
                                      {"--bars", "0"},        {"--size", "640"},  {"--size", "0x9"},
                                      {"--size", "9x9999"},   {"--png"},          {"--colour"},
                                      {"--market", "stocks"}, {"--market", "10"}, {"--market", "Futures"}};
    for (const Words& words : cases)
        EXPECT_THAT([&] { ParseOptions(words); }, Refuses(words[0]));
}

TEST(CommandLine, SpeaksTheLanguageAskedForEvenAboutTheOptionsBeforeIt) {
    // The language has to be settled before the first fault is worded: in the third row --type
    // fails ahead of --lang en and is still reported in English. Without a usable --lang the text
    // is Korean, also when --lang itself is what is wrong.
    const std::pair<Words, const char*> cases[] = {
        {{"--type", "18"}, "--type: 잘못된 값 \"18\" (0부터 17까지의 숫자)"},
        {{"--type", "18", "--lang", "ko"}, "--type: 잘못된 값 \"18\" (0부터 17까지의 숫자)"},
        {{"--type", "18", "--lang", "en"}, "--type needs a number from 0 to 17, not \"18\""},
        {{"--colour", "--lang", "en"}, "unknown option --colour; --help lists the options"},
        {{"--colour"}, "알 수 없는 옵션입니다: --colour (옵션 목록은 --help)"},
        {{"--lang", "en", "--png"}, "--png needs the file to write"},
        {{"--png"}, "--png: 값이 없습니다 (저장할 파일)"},
        {{"--lang", "fr"}, "--lang: 잘못된 값 \"fr\" (ko 또는 en)"},
        // Here "--lang" is the picture's name.
        {{"--png", "--lang", "en", "--bars", "0"}, "--bars: 잘못된 값 \"0\" (1부터 1000000까지의 숫자)"},
    };
    for (const auto& [words, message] : cases) {
        // The init capture gives the structured binding a name of its own, since C++17 does not
        // let a lambda capture such a binding directly.
        const auto parse = [&arguments = words] { ParseOptions(arguments); };
        EXPECT_THAT(parse, testing::ThrowsMessage<InputError>(testing::StrEq(message)));
    }
}

TEST_F(MarketFiles, PricesMayComeFromAnotherSystemsEditor) {
    // One file gathers what a foreign editor may leave: a UTF-8 byte order mark, CRLF line ends, a
    // blank line and a space after a comma. The mark must not end up in the symbol's name. The
    // volume, 11456230000, does not fit in 32 bits, and a price may be negative.
    const PriceHistory history =
        ReadPriceFile(Write("a.csv", "\xEF\xBB\xBF삼성,0.05\r\n\r\n20240102, 1,4,-2,3.5,11456230000\r\n"));
    EXPECT_EQ(history.symbol.name, "삼성"_kr);
    EXPECT_EQ(history.symbol.tickSize, 0.05);
    EXPECT_THAT(history.bars, testing::ElementsAre(testing::FieldsAre(20240102, 1, 4, -2, 3.5, 11456230000)));
}

TEST_F(MarketFiles, TheFirstLineMayNameTheMarketAndTheFileNamesTheCode) {
    // The third field is optional and may be a word or a number with blanks around it, so " 2 "
    // gives kTradesOnlyMarket. Left out, the market stays nullopt, which lets callers tell "not
    // named" from a market that was named. The code is the file's name without its extension, not
    // the name in the first line.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"A,1", std::nullopt},           {"A,1,shares", kSharesMarket},       {"A,1,futures", kFuturesMarket},
        {"A,1,options", kOptionsMarket}, {"A,1,commodity", kCommodityMarket}, {"A,1, 2 ", kTradesOnlyMarket},
    };
    for (const auto& [line, market] : cases) {
        const Symbol symbol = ReadPriceFile(Write("KR4101.csv", std::string(line) + "\n20240102,1,1,1,1,1\n")).symbol;
        EXPECT_EQ(symbol.marketType, market) << line;
        EXPECT_EQ(symbol.code, "KR4101") << line;
        EXPECT_EQ(symbol.name, "A") << line;
    }
    EXPECT_EQ(ReadTickFile(Write("t.csv", "B,0.05,futures\n090000,1,1\n")).symbol.marketType, kFuturesMarket);
}

// A night session runs on the date that it opened, past 24:00.
TEST_F(MarketFiles, ANightSessionIsTimedPastMidnight) {
    // Hours run on to 47, so 475959 is the last time that can be written. 240010 is ten seconds
    // past midnight and must stay 240010 rather than wrap to 000010, or it would sort before
    // 235950.
    const TradingDay day = ReadTickFile(Write("t.csv", "N,1\n235950,1,1\n240010,1,1\n475959,1,1\n"));
    ASSERT_EQ(day.trades.size(), 3U);
    EXPECT_EQ(day.trades[1].time, 240010);
    EXPECT_EQ(day.trades[2].time, 475959);
    const PriceHistory history =
        ReadPriceFile(Write("n.csv", "N,1\n20250616235900,1,1,1,1,1\n20250616240000,1,1,1,1,1\n"));
    // Keys are doubles. A 14-digit key is far below 2^53, so it is held exactly and can be
    // compared with ==.
    EXPECT_EQ(history.bars.back().key, 20250616240000.0);
}

TEST_F(MarketFiles, PeriodAndCycleFollowTheKeys) {
    // Uneven gaps must not mislead the reader. The weekly keys lie 7 and 6 days apart, and the
    // second daily row has only a Friday and the Monday after it, both at midnight. In the minute
    // row the gaps are 3 minutes, a weekend and 9 minutes, which still makes a cycle of 3. Two
    // keys 7 seconds apart are no whole number of minutes and count as ticks.
    const std::pair<Words, BarLength> cases[] = {
        {{"20240104", "20240105", "20240108"}, {ChartPeriod::Day}},
        {{"20240105000000", "20240108000000"}, {ChartPeriod::Day}},
        {{"20240105", "20240112", "20240118"}, {ChartPeriod::Week}},
        {{"20240131", "20240229", "20240329"}, {ChartPeriod::Month}},
        {{"20240105145700", "20240105150000", "20240108090300", "20240108091200"}, {ChartPeriod::Minute, 3}},
        {{"20240105090000", "20240105090007"}, {ChartPeriod::Tick}},
    };
    for (const auto& [keys, length] : cases) {
        std::string content = "A,1\n";
        for (const std::string& key : keys)
            content += key + ",1,1,1,1,1\n";
        EXPECT_EQ(ReadPriceFile(Write("a.csv", content)).length, length) << content;
    }
}

TEST_F(MarketFiles, AFaultIsReportedWithFileAndLineInTheLanguageOnShow) {
    const std::string good = "A,1\n20240102,1,1,1,1,1\n\n";
    struct Fault {
        // The first letter also picks the reader: a name that begins with t is read as ticks,
        // others as prices.
        const char* file;
        std::optional<std::string> content;  // none for a file that is not there
        std::string english;
        std::string korean;
    };
    // The messages leave out the path, which is put in front when they are compared. A market
    // field that is there but empty, as in "A,1,", is a fault, unlike one left out. Dates and
    // times are checked against the calendar and the clock: 20240230 is no date, and 245960 fails
    // for its 60 seconds, not for its hour.
    const Fault cases[] = {
        {"a.csv", "", ":1: expected NAME,TICKSIZE[,MARKET]", ":1: NAME,TICKSIZE[,MARKET] 형식이어야 합니다"},
        {"a.csv", "A\n", ":1: expected NAME,TICKSIZE[,MARKET]", ":1: NAME,TICKSIZE[,MARKET] 형식이어야 합니다"},
        {"a.csv", "A,1,futures,3\n", ":1: expected NAME,TICKSIZE[,MARKET]",
         ":1: NAME,TICKSIZE[,MARKET] 형식이어야 합니다"},
        {"a.csv", "A,1,stocks\n",
         ":1: market \"stocks\" is none of shares, futures, options, commodity or a number from 0 to 9",
         ":1: 시장 \"stocks\": shares, futures, options, commodity 또는 0부터 9까지의 숫자가 아닙니다"},
        {"t.csv", "A,1,\n", ":1: market \"\" is none of shares, futures, options, commodity or a number from 0 to 9",
         ":1: 시장 \"\": shares, futures, options, commodity 또는 0부터 9까지의 숫자가 아닙니다"},
        {"a.csv", "A,0\n", ":1: tick size \"0\" is not above 0", ":1: 호가단위 \"0\": 0보다 커야 합니다"},
        {"a.csv", good + "20240103,1,1,1,1\n", ":4: expected key,open,high,low,close,volume",
         ":4: key,open,high,low,close,volume 형식이어야 합니다"},
        {"a.csv", good + "20240103,1,nan,1,1,1", ":4: high \"nan\" is not a number",
         ":4: 고가 \"nan\": 숫자가 아닙니다"},
        {"a.csv", good + "20240103,1,1,1,1,", ":4: volume \"\" is not a number", ":4: 거래량 \"\": 숫자가 아닙니다"},
        {"a.csv", good + "20240103,1,1,1,1,-1", ":4: volume \"-1\" is negative",
         ":4: 거래량 \"-1\": 음수일 수 없습니다"},
        {"a.csv", good + "20240230,1,1,1,1,1", ":4: key \"20240230\" is neither yyyymmdd nor yyyymmddhhmmss",
         ":4: 일시 \"20240230\": yyyymmdd 또는 yyyymmddhhmmss 형식이 아닙니다"},
        {"a.csv", good + "20240102,1,1,1,1,1", ":4: key \"20240102\" is not after the one before",
         ":4: 일시 \"20240102\": 앞 줄보다 늦어야 합니다"},
        {"a.csv", good + "20240103090000,1,1,1,1,1", ":4: key \"20240103090000\" differs in form from the others",
         ":4: 일시 \"20240103090000\": 다른 줄과 형식이 다릅니다"},
        {"none.csv", std::nullopt, ": cannot be read", ": 파일을 읽을 수 없습니다"},
        {"a.csv", "A,1\n\n", ": holds no bars", ": 봉이 없습니다"},
        {"t.csv", "A,1\n\n", ": holds no bars", ": 봉이 없습니다"},
        {"t.csv", "A,1\n096000,1,1", ":2: time \"096000\" is not hhmmss",
         ":2: 시각 \"096000\": hhmmss 형식이 아닙니다"},
        {"t.csv", "A,1\n480000,1,1", ":2: time \"480000\" is not hhmmss",
         ":2: 시각 \"480000\": hhmmss 형식이 아닙니다"},
        {"t.csv", "A,1\n245960,1,1", ":2: time \"245960\" is not hhmmss",
         ":2: 시각 \"245960\": hhmmss 형식이 아닙니다"},
        {"t.csv", "A,1\n090000,x,1", ":2: price \"x\" is not a number", ":2: 가격 \"x\": 숫자가 아닙니다"},
    };
    for (const auto& [file, content, english, korean] : cases) {
        // Without content the file is only named, because writing even an empty one would test a
        // different fault.
        const std::string path = content ? Write(file, *content) : PathOf(file);
        const bool isTicks = file[0] == 't';
        // The readers return different types, so both branches are cast to void to give the
        // conditional one type.
        const auto read = [&] { isTicks ? (void)ReadTickFile(path) : (void)ReadPriceFile(path); };
        for (const auto& [language, message] : {std::pair{kEnglish, english}, {kKorean, korean}}) {
            // The fault is worded while the file is read, so the language must be in force before
            // read runs.
            const ScopedLanguage scope(language);
            EXPECT_THAT(read, testing::ThrowsMessage<InputError>(testing::StrEq(path + message)));
        }
    }
}

}  // namespace
}  // namespace vela::host
