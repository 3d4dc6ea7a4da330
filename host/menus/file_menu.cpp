#include "host/error.h"
#include "host/feeding.h"
#include "host/menus/menu.h"
#include "host/sample.h"

namespace vela::host {
namespace {

Menu Samples(Terminal& terminal) {
    const auto sample = [&](const MenuText& text, BarLength length) {
        return Command(text, [&terminal, length] { terminal.Show(SampleHistory(length)); });
    };
    return {
        sample({"일봉", "Days"}, {ChartPeriod::Day}),
        sample({"1분봉", "1 minute"}, {ChartPeriod::Minute, 1}),
        sample({"3분봉", "3 minutes"}, {ChartPeriod::Minute, 3}),
        sample({"5틱", "5 ticks"}, {ChartPeriod::Tick, 5}),
    };
}

void OpenPrices(Terminal& terminal) {
    WithFileToOpen(terminal, "*.csv", [&](const std::string& path) { terminal.Show(ReadPriceFile(path)); });
}

void OverlayPrices(Terminal& terminal) {
    WithFileToOpen(terminal, "*.csv", [&](const std::string& path) { Overlay(terminal.Panel(), ReadPriceFile(path)); });
}

void OverlaySample(Terminal& terminal) {
    const auto seed = static_cast<unsigned>(terminal.Panel().priceDataList.GetSize() + 1);
    Overlay(terminal.Panel(), SampleHistory(terminal.History().length, kSampleBars, seed));
}

void SavePicture(Terminal& terminal) {
    WithFileToSave(terminal, "chart.png", [&](const std::string& path) {
        const CSize size = terminal.ChartWindow().GetClientRect().Size();
        CBitmap picture(size.cx, size.cy);
        terminal.Panel().SaveToCBitmap(picture, size.cx, size.cy);
        if (!picture.SavePng(path))
            throw InputError(path + ": cannot be written");
    });
}

}  // namespace

Menu FileMenu(Terminal& terminal) {
    return {
        Command({"가격 파일 열기...", "Open prices..."}, "Ctrl+O", [&] { OpenPrices(terminal); }),
        Submenu({"가상 샘플", "Generated sample"}, Samples(terminal)),
        Command({"가격 파일 겹치기...", "Overlay prices..."}, [&] { OverlayPrices(terminal); }),
        Command({"가상 샘플 겹치기", "Overlay a generated sample"}, [&] { OverlaySample(terminal); }),
        Separator(),
        Command({"그림으로 저장...", "Save picture..."}, [&] { SavePicture(terminal); }),
        Separator(),
        Command({"끝내기", "Quit"}, "Ctrl+Q", [&] { terminal.Frame().PostMessage(WM_CLOSE); }),
    };
}

}  // namespace vela::host
