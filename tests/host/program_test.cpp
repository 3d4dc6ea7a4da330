#include <veladraw/platform/bitmap.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/host/host_fixture.h"

namespace vela::host {
namespace {

class Program : public HostTest {
protected:
    // In the test's folder and without a display; answers whether it succeeded.
    bool Run(const std::string& arguments) {
        const std::string command = "cd '" + PathOf("") + "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=. '" +
                                    VELADRAW_HOST_PROGRAM "' " + arguments + " >said.txt 2>&1";
        return std::system(command.c_str()) == 0;
    }
    std::string Said() { return ReadWholeFile(PathOf("said.txt")).value_or(""); }
    CBitmap Picture(const char* name) {
        const std::string bytes = ReadWholeFile(PathOf(name)).value_or("");
        return CBitmap::FromPng(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
};

TEST_F(Program, WithoutADisplayItWritesChartPngAndSaysSo) {
    ASSERT_TRUE(Run("--size 400x300")) << Said();
    EXPECT_THAT(Said(), testing::HasSubstr("chart.png"));
    EXPECT_EQ(Picture("chart.png").Size(), CSize(400, 300));

    ASSERT_TRUE(Run("--size 400x300 --index RSI --png rsi.png")) << Said();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Picture("rsi.png").Size(), CSize(400, 300));
    EXPECT_NE(Picture("rsi.png").ToPng(), Picture("chart.png").ToPng());
}

TEST_F(Program, BadInputGetsOneLineAndNoPicture) {
    Write("bad.csv", "A,1\n20240102,1,1,1,x,1\n");
    const std::pair<const char*, const char*> cases[] = {
        {"bad.csv", "bad.csv:2: close \"x\" is not a number"},
        {"--index Nonsense", "there is no formula \"Nonsense\" in this language"},
        {"--png none/a.png", "none/a.png: cannot be written"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_FALSE(Run(arguments));
        EXPECT_EQ(Said(), "veladraw-host: " + std::string(message) + '\n');
        EXPECT_FALSE(IsFile(PathOf("chart.png")));
    }
}

}  // namespace
}  // namespace vela::host
