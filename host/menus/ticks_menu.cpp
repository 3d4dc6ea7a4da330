/*
 * Builds the Ticks menu, which plays generated ticks live or replays a day read from a file, and
 * can skip ahead or stop. Playback itself belongs to the terminal; the commands here prepare the
 * day and the chart for it.
 */
#include "host/menus/menu.h"
#include "host/sample.h"

namespace vela::host {
namespace {

void PlaySample(Terminal& terminal) {
    // The generated day follows on from the first price series in the panel, so the present chart
    // is kept.
    terminal.Play(SampleDayAfter(terminal.Panel().priceDataList[0]), Playback::Live);
}

void ReplayFile(Terminal& terminal, BarLength length) {
    WithFileToOpen(terminal, "*.csv", [&](const std::string& path) {
        const TradingDay day = ReadTickFile(path);
        // The chart is switched to the file's symbol and the chosen bar length before playback
        // starts, with no bars handed over. Reading comes before both, so a file that throws
        // leaves the chart alone.
        terminal.Show({day.symbol, length});
        terminal.Play(day, Playback::Replay);
    });
}

Menu Replays(Terminal& terminal) {
    return {
        Command({"1분봉으로...", "As 1-minute bars..."},
                [&] {
                    ReplayFile(terminal, {ChartPeriod::Minute, 1});
                }),
        Command({"3분봉으로...", "As 3-minute bars..."},
                [&] {
                    ReplayFile(terminal, {ChartPeriod::Minute, 3});
                }),
        Command({"5틱 봉으로...", "As 5-tick bars..."},
                [&] {
                    ReplayFile(terminal, {ChartPeriod::Tick, 5});
                }),
    };
}

}  // namespace

Menu TicksMenu(Terminal& terminal) {
    return {
        Command({"가상 체결 재생", "Play generated ticks"}, "F5", [&] { PlaySample(terminal); }),
        Submenu({"체결 파일 재생", "Replay a tick file"}, Replays(terminal)),
        Separator(),
        Command({"장 마감까지 건너뛰기", "Skip to the close"}, [&] { terminal.PlayToEnd(); }),
        Command({"정지", "Stop"}, "Shift+F5", [&] { terminal.StopPlaying(); }),
    };
}

}  // namespace vela::host
