// veladraw-host: stands in for the trading terminal.
#include <veladraw/platform/headless_desktop.h>
#include <veladraw/velalib/paths.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "host/error.h"
#include "host/options.h"
#include "host/terminal.h"
#include "host/wording.h"
#ifdef VELADRAW_HAS_WINDOW
#include "host/window/main_window.h"
#endif

namespace vela::host {
namespace {

// Used when the user named no picture and no window can be opened.
constexpr const char* kDefaultPicture = "chart.png";

#ifdef VELADRAW_HAS_WINDOW
constexpr LangText kWrittenInstead{"화면이 없어 차트를 {0}에 저장했습니다.",
                                   "There is no display, so the chart was written to {0}."};
#else
constexpr LangText kWrittenInstead{"이 빌드에는 창이 없어 차트를 {0}에 저장했습니다.",
                                   "This build has no window, so the chart was written to {0}."};
#endif

// getenv gives null for a variable that is not set, and a std::string cannot be built from that,
// so the value goes through CString.
std::string Environment(const char* name) {
    return CString(std::getenv(name)).Std();
}

// Where the user's own formulas and tool defaults are kept; empty stands for the program's folder.
std::string UserFolder() {
    // A variable that is set but empty counts as not set. With only HOME=/home/me, the result is
    // /home/me/.local/share/veladraw.
    if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty())
        return data + "/veladraw";
    const std::string home = Environment("HOME");
    return home.empty() ? home : home + "/.local/share/veladraw";
}

// The desktop is made before the terminal and so also outlives it. One form is scripted for each
// requested index, which is enough even if all of them are systems.
void WritePicture(const Options& options, const std::string& path) {
    HeadlessDesktop desktop;
    // A system asks for its settings when it is added.
    for (std::size_t n = 0; n < options.indices.size(); ++n)
        desktop.ScriptForm();
    Terminal terminal(options.size);
    terminal.Open(options);
    terminal.PlayToEnd();
    // Nobody is there to see a message box, so their texts go to stderr once the day has been
    // played.
    for (const MessageRequest& box : desktop.Asked().messageBoxes)
        std::fprintf(stderr, "veladraw-host: %s\n", ToUtf8(box.text).c_str());
    if (!terminal.ChartWindow().Pixels().SavePng(path))
        throw InputError(Worded(kNotWritten, {path}));
}

// Help comes first and needs no setup, which is why it is given the language directly. A requested
// picture comes before any window, even where there is a display.
int Run(const Options& options) {
    if (options.help) {
        std::fputs(Worded(options.language, kUsage).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    // Language and folder have to be in place before a terminal opens, since its formulas depend
    // on them.
    SetLangType(options.language);
    SetModuleDir(UserFolder());
    if (!options.pngFile.empty()) {
        WritePicture(options, options.pngFile);
        return EXIT_SUCCESS;
    }

#ifdef VELADRAW_HAS_WINDOW
    // Either variable is enough, for X11 or for Wayland. Without both, control falls through to
    // the default picture.
    if (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty())
        return RunWindow(options);
#endif
    WritePicture(options, kDefaultPicture);
    std::printf("%s\n", Worded(kWrittenInstead, {kDefaultPicture}).c_str());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vela::host

// Options are parsed inside the try block, so a bad option ends like any other error: one line on
// stderr and a failure status.
int main(int argc, char** argv) {
    try {
        return vela::host::Run(vela::host::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veladraw-host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
