/*
 * Builds the File menu and does the work behind its commands, bringing prices, histories, panels
 * and accounts into the terminal and writing the panel or its picture out. Commands that need a
 * path get it through WithFileToOpen or WithFileToSave, which call back unless the user cancels.
 * Failures found here are thrown as InputError and travel up to Choose, which shows the message
 * and then refreshes the terminal as after a success.
 */
#include <veladraw/velalib/paths.h>

#include <filesystem>

#include "host/error.h"
#include "host/menus/menu.h"
#include "host/sample.h"
#include "host/wording.h"

namespace vela::host {
namespace {

constexpr LangText kNoAccounts{"{0}: 계좌가 없습니다", "{0}: holds no accounts"};
constexpr LangText kNotAHistory{"{0}: 이력 파일은 현재 폴더의 History/n<종목코드>.vdb여야 합니다",
                                "{0}: a history is History/n<code>.vdb in the current folder"};
constexpr LangText kFormulasNotWritten{"현재 폴더에 수식을 쓸 수 없습니다",
                                       "the formulas cannot be written to the current folder"};
constexpr LangText kFormulasNotTaken{"{0}: 수식을 가져오지 못했습니다", "{0}: the formulas could not be taken over"};

// The commands copy the bar length but keep a reference to the terminal, so the terminal must
// outlive the menu.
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

// The file is read before Show is called, so a read that throws leaves the shown chart as it was.
void OpenPrices(Terminal& terminal) {
    WithFileToOpen(terminal, "*.csv", [&](const std::string& path) { terminal.Show(ReadPriceFile(path)); });
}

void OverlayPrices(Terminal& terminal) {
    WithFileToOpen(terminal, "*.csv", [&](const std::string& path) { terminal.ShowOverlay(ReadPriceFile(path)); });
}

void OverlaySample(Terminal& terminal) {
    // The seed follows the number of series in the panel, so it changes as overlays are added:
    // with one series it is 2, with two it is 3.
    const auto seed = static_cast<unsigned>(terminal.Panel().priceDataList.GetSize() + 1);
    terminal.ShowOverlay(SampleHistory(terminal.History().length, kSampleBars, seed));
}

void OpenAccounts(Terminal& terminal) {
    WithFileToOpen(terminal, "*.dat", [&](const std::string& path) {
        terminal.Panel().SetAccountListFromFile(path);
        // An empty list after loading is what counts as failure here.
        if (terminal.Panel().accountList.IsEmpty())
            throw InputError(Worded(kNoAccounts, {path}));
    });
}

void SavePicture(Terminal& terminal) {
    WithFileToSave(terminal, "chart.png", [&](const std::string& path) {
        // One size serves both the bitmap and the drawing, so the picture has the extent of the
        // chart window's client area.
        const CSize size = terminal.ChartWindow().GetClientRect().Size();
        CBitmap picture(size.cx, size.cy);
        terminal.Panel().SaveToCBitmap(picture, size.cx, size.cy);
        if (!picture.SavePng(path))
            throw InputError(Worded(kNotWritten, {path}));
    });
}

void OpenPanel(Terminal& terminal) {
    WithFileToOpen(terminal, "*.panel", [&](const std::string& path) { terminal.LoadPanel(path); });
}

void SavePanel(Terminal& terminal) {
    WithFileToSave(terminal, "chart.panel", [&](const std::string& path) {
        if (!terminal.Panel().Store(path.c_str()))
            throw InputError(Worded(kNotWritten, {path}));
    });
}

// The panel finds a history by its code, so the chosen file has to be where the panel looks.
void OpenHistory(Terminal& terminal) {
    WithFileToOpen(terminal, "n*.vdb", [&](const std::string& path) {
        const std::string stem = std::filesystem::path(path).stem().string();
        // Drops the leading letter: "n005930.vdb" has the stem "n005930" and the code "005930". On
        // an empty stem substr(1) would throw, hence the 0. The letter needs no check of its own,
        // because the comparison below is made with a name that starts with "n".
        const std::string code = stem.substr(stem.empty() ? 0 : 1);
        std::error_code error;
        // The files themselves are compared, not the spelling of their paths, so an absolute path
        // can match the relative one. With an error code the call returns false instead of
        // throwing when the History file does not exist.
        if (!std::filesystem::equivalent(path, "History/n" + code + ".vdb", error))
            throw InputError(Worded(kNotAHistory, {path}));
        // Playback is stopped after the file has been accepted, so a refused choice leaves it
        // running.
        terminal.StopPlaying();
        terminal.Panel().ReadDB(code.c_str(), FromUtf8(code));
    });
}

void ExportFormulas(Terminal& terminal) {
    if (!terminal.Panel().WriteAllExpression())
        throw InputError(Worded(kFormulasNotWritten));
}

// Any of the old files stands for its folder.
void ConvertFormulas(Terminal& terminal) {
    WithFileToOpen(terminal, "*.ini", [&](const std::string& path) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (!terminal.Panel().ConvertUserIndex(folder, getIndexDir()))
            throw InputError(Worded(kFormulasNotTaken, {folder}));
    });
}

}  // namespace

// Quit posts WM_CLOSE instead of sending it, so the command returns and Choose finishes its
// refresh before the close is handled.
Menu FileMenu(Terminal& terminal) {
    return {
        Command({"가격 파일 열기...", "Open prices..."}, "Ctrl+O", [&] { OpenPrices(terminal); }),
        Submenu({"가상 샘플", "Generated sample"}, Samples(terminal)),
        Command({"가격 파일 겹치기...", "Overlay prices..."}, [&] { OverlayPrices(terminal); }),
        Command({"가상 샘플 겹치기", "Overlay a generated sample"}, [&] { OverlaySample(terminal); }),
        Command({"이력 파일 열기...", "Open a history..."}, [&] { OpenHistory(terminal); }),
        Separator(),
        Command({"차트 불러오기...", "Load panel..."}, [&] { OpenPanel(terminal); }),
        Command({"차트 저장...", "Save panel..."}, "Ctrl+S", [&] { SavePanel(terminal); }),
        Separator(),
        Command({"수식을 현재 폴더로 내보내기", "Export formulas to the current folder"},
                [&] { ExportFormulas(terminal); }),
        Command({"이전 사용자 수식 가져오기...", "Take over old user formulas..."}, [&] { ConvertFormulas(terminal); }),
        Separator(),
        Command({"계좌 파일 열기...", "Open accounts..."}, [&] { OpenAccounts(terminal); }),
        Command({"기본 계좌 파일 보기...", "Show the default accounts..."},
                [&] { terminal.Panel().ShowFrmSelAccListDlg(); }),
        Separator(),
        Command({"그림으로 저장...", "Save picture..."}, [&] { SavePicture(terminal); }),
        Separator(),
        Command({"끝내기", "Quit"}, "Ctrl+Q", [&] { terminal.Frame().PostMessage(WM_CLOSE); }),
    };
}

}  // namespace vela::host
