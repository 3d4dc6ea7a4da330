/*
 * Runs the built host program through the shell and checks its exit status, its printed text and
 * the pictures it writes. Each test works in the fixture's own folder, where Run also collects the
 * output for Said and where Picture looks for files. Output is compared whole where it should be a
 * single line, so an extra warning would fail the test.
 */
#include <veladraw/platform/bitmap.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

class Program : public HostTest {
protected:
    // In the test's folder and without a display; answers whether it succeeded.
    bool Run(const std::string& arguments) {
        // The cd comes first, so relative names in the arguments, chart.png and said.txt all land
        // in the test's folder. A relative program path would be looked up there too.
        // VELADRAW_HOST_PROGRAM has to be a string literal, as it is joined to the one after it.
        // The arguments are not quoted, so the shell splits them into words.
        const std::string command = "cd '" + PathOf("") + "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=. '" +
                                    VELADRAW_HOST_PROGRAM "' " + arguments + " >said.txt 2>&1";
        return std::system(command.c_str()) == 0;
    }
    // Holds standard output and errors of the last Run only, since each run writes the file anew.
    std::string Said() { return ReadWholeFile(PathOf("said.txt")).value_or(""); }
    CBitmap Picture(const char* name) {
        const std::string bytes = ReadWholeFile(PathOf(name)).value_or("");
        return CBitmap::FromPng(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
};

TEST_F(Program, WithoutADisplayItWritesChartPngAndSaysSo) {
    ASSERT_TRUE(Run("--size 400x300")) << Said();
    EXPECT_EQ(Said(), "화면이 없어 차트를 chart.png에 저장했습니다.\n");
    EXPECT_EQ(Picture("chart.png").Size(), CSize(400, 300));

    // With --png the user chose the file, so nothing is said. The added RSI must change the
    // picture.
    ASSERT_TRUE(Run("--size 400x300 --index RSI --png rsi.png")) << Said();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Picture("rsi.png").Size(), CSize(400, 300));
    EXPECT_NE(Picture("rsi.png").ToPng(), Picture("chart.png").ToPng());

    ASSERT_TRUE(Run("--size 40x30 --lang en")) << Said();
    EXPECT_EQ(Said(), "There is no display, so the chart was written to chart.png.\n");
}

TEST_F(Program, BadInputGetsOneLineInTheLanguageAskedForAndNoPicture) {
    Write("bad.csv", "A,1\n20240102,1,1,1,x,1\n");
    Write("empty.csv", "A,1\n");
    struct Case {
        const char* arguments;
        const char* english;
        const char* korean;
    };
    const Case cases[] = {
        {"bad.csv", "bad.csv:2: close \"x\" is not a number", "bad.csv:2: 종가 \"x\": 숫자가 아닙니다"},
        {"empty.csv", "empty.csv: holds no bars", "empty.csv: 봉이 없습니다"},
        {"--index Nonsense", "there is no formula \"Nonsense\" in this language",
         "이 언어에는 \"Nonsense\" 수식이 없습니다"},
        {"--png none/a.png", "none/a.png: cannot be written", "none/a.png: 파일을 쓸 수 없습니다"},
        {"--bars 0", "--bars needs a number from 1 to 1000000, not \"0\"",
         "--bars: 잘못된 값 \"0\" (1부터 1000000까지의 숫자)"},
    };
    for (const auto& [arguments, english, korean] : cases) {
        for (const auto& [language, message] :
             {std::pair{"", korean}, {" --lang ko", korean}, {" --lang en", english}}) {
            // Five cases in three language settings; leaving --lang out must read the same as
            // --lang ko.
            EXPECT_FALSE(Run(arguments + std::string(language)));
            EXPECT_EQ(Said(), "veladraw-host: " + std::string(message) + '\n');
            EXPECT_FALSE(IsFile(PathOf("chart.png")));
        }
    }
}

TEST_F(Program, HelpIsInTheLanguageAskedFor) {
    for (const auto& [language, line] : {std::pair{"", "--lang        언어; 주지 않으면 한국어"},
                                         {"--lang en", "--lang        the language; Korean unless given"}}) {
        ASSERT_TRUE(Run(std::string("--help ") + language));
        // The usage line is the same in both languages; only the descriptions below it are
        // translated.
        EXPECT_THAT(Said(), testing::StartsWith("veladraw-host [--lang ko|en] [--type 0..17]"));
        EXPECT_THAT(Said(), testing::HasSubstr(line));
    }
}

}  // namespace
}  // namespace vela::host
