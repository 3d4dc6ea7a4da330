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
    const Options options =
        ParseOptions(Words{"a.csv", "--lang", "en",      "--index", "RSI", "--type",  "17", "--bars", "50", "--index",
                           "MACD",  "--size", "640x480", "--load",  "p",   "--ticks", "t",  "--png",  "o",  "b.csv"});
    EXPECT_EQ(options.language, kEnglish);
    EXPECT_EQ(options.priceType, 17);
    EXPECT_EQ(options.barsInView, 50);
    EXPECT_EQ(options.size, CSize(640, 480));
    EXPECT_EQ(options.indices, (Words{"RSI", "MACD"}));
    EXPECT_EQ(options.priceFiles, (Words{"a.csv", "b.csv"}));
    EXPECT_EQ((Words{options.panelFile, options.tickFile, options.pngFile}), (Words{"p", "t", "o"}));
}

TEST(CommandLine, NamesTheArgumentThatIsWrong) {
    const std::vector<Words> cases = {{"--lang", "fr"},     {"--type", "18"},  {"--type", "1x"},
                                      {"--bars", "0"},      {"--size", "640"}, {"--size", "0x9"},
                                      {"--size", "9x9999"}, {"--png"},         {"--colour"}};
    for (const Words& words : cases)
        EXPECT_THAT([&] { ParseOptions(words); }, Refuses(words[0]));
}

TEST_F(MarketFiles, PricesMayComeFromAnotherSystemsEditor) {
    const PriceHistory history =
        ReadPriceFile(Write("a.csv", "\xEF\xBB\xBF삼성,0.05\r\n\r\n20240102, 1,4,-2,3.5,11456230000\r\n"));
    EXPECT_EQ(history.symbol.name, "삼성"_kr);
    EXPECT_EQ(history.symbol.tickSize, 0.05);
    EXPECT_THAT(history.bars, testing::ElementsAre(testing::FieldsAre(20240102, 1, 4, -2, 3.5, 11456230000)));
}

TEST_F(MarketFiles, PeriodAndCycleFollowTheKeys) {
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

TEST_F(MarketFiles, AFaultIsReportedWithFileAndLine) {
    const std::string good = "A,1\n20240102,1,1,1,1,1\n\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ":1: expected NAME,TICKSIZE"},
        {"A,0\n", ":1: tick size \"0\" is not above 0"},
        {good + "20240103,1,1,1,1\n", ":4: expected key,open,high,low,close,volume"},
        {good + "20240103,1,nan,1,1,1", ":4: high \"nan\" is not a number"},
        {good + "20240103,1,1,1,1,", ":4: volume \"\" is not a number"},
        {good + "20240103,1,1,1,1,-1", ":4: volume \"-1\" is negative"},
        {good + "20240230,1,1,1,1,1", ":4: key \"20240230\" is neither"},
        {good + "20240102,1,1,1,1,1", ":4: key \"20240102\" is not after"},
        {good + "20240103090000,1,1,1,1,1", ":4: key \"20240103090000\" differs in form"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { ReadPriceFile(Write("a.csv", fault.first)); }, Refuses("a.csv" + fault.second));
    EXPECT_THAT([&] { ReadPriceFile(PathOf("none.csv")); }, Refuses("none.csv: cannot be read"));
    EXPECT_THAT([&] { ReadPriceFile(Write("a.csv", "A,1\n\n")); }, Refuses("a.csv: holds no bars"));
    EXPECT_THAT([&] { ReadTickFile(Write("t.csv", "A,1\n096000,1,1")); }, Refuses("t.csv:2: time \"096000\""));
}

}  // namespace
}  // namespace vela::host
