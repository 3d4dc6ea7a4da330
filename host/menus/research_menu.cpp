/*
 * Builds the Research menu, whose commands compute statistics over the panel's data. Basic figures
 * appear in a form, reports are written to files after a confirmation, and batch runs go over a
 * symbol list that the user picks. Each SStat is made when its command runs, so it works on the
 * panel as it is then.
 */
#include <veladraw/platform/form.h>
#include <veladraw/stat.h>

#include <filesystem>
#include <utility>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

constexpr int kMergedBars = 5;
constexpr LangText kWriteQuestion{"현재 폴더에 다음 파일을 씁니다: ", "This writes to the current folder: "};

void ShowStatistics(SPanel& panel) {
    static constexpr LangText kFigures[] = {
        {"평균", "Mean"}, {"합계", "Sum"}, {"최소", "Minimum"}, {"최대", "Maximum"}, {"표준편차", "Deviation"}};
    static constexpr LangText kColumns[] = {{"항목", "Figure"}, {"종가", "Close"}, {"시가", "Open"},
                                            {"고가", "High"},   {"저가", "Low"},   {"거래량", "Volume"}};
    // The first column holds the names of the figures, so six columns leave five series.
    constexpr int kSeries = std::ssize(kColumns) - 1;
    SStat stat(&panel);
    stat.CalcBasicStatistics();
    // Without closes the table has no rows, so no cell is asked for.
    const auto rows = [&] { return panel.GetBasePriceData()->close.IsEmpty() ? 0 : int{std::size(kFigures)}; };
    const auto cell = [&](int row, int column) {
        // The statistics lie figure by figure, with the series in the order of the columns.
        // Minimum of High is row 2, column 3, so it is read from 2 * 5 + 3 - 1 = 12. Reordering
        // either label table without the data would put figures under the wrong names.
        return column == 0 ? CString(kFigures[row].c_str())
                           : Formatted("%.2f", stat.statistics[row * kSeries + column - 1]);
    };
    Form form(LangText("기초 통계", "Basic statistics"));
    form.Table({}, kColumns, rows, cell);
    form.CloseOnly();
    // The table's callbacks refer to locals of this function, which works because the modal form
    // is finished before they go out of scope.
    form.DoModal(panel.wnd);
}

// The library chooses the file names and overwrites without asking.
MenuItem Report(const MenuText& text, const char* files, std::function<void()> write) {
    // The file names are held as a pointer, so they must be a literal or outlive the item.
    // Anything but OK skips the writing.
    return Command(text, [files, write = std::move(write)] {
        if (AfxMessageBox(CString(kWriteQuestion.c_str()) + files, MB_OKCANCEL) == IDOK)
            write();
    });
}

// A run leaves its last symbol in the panel, so ours is shown again afterwards.
MenuItem BatchRun(Terminal& terminal, const MenuText& text, void (SPanel::*run)()) {
    return Command(text, [&terminal, run] {
        WithFileToOpen(terminal, "00000.lst", [&](const std::string& list) {
            // The run takes no arguments, so the folder has to be set before it. The path is made
            // absolute first, because a bare file name has an empty parent path.
            SetResearchFolder(std::filesystem::absolute(list).parent_path().string());
            // The run replaces the symbol in the panel, so playback for the present one ends
            // first.
            terminal.StopPlaying();
            (terminal.Panel().*run)();
            terminal.Show(terminal.History());
        });
    });
}

Menu BatchRuns(Terminal& terminal) {
    return {
        BatchRun(terminal, {"변동폭 분포...", "Bar ranges..."}, &SPanel::CalcSummary1),
        BatchRun(terminal, {"이동평균과 캔들...", "Candles by average..."}, &SPanel::CalcSummary2),
        BatchRun(terminal, {"이동평균과 수익률...", "Returns by average..."}, &SPanel::CalcSummary3),
        BatchRun(terminal, {"패턴 뒤의 수익률...", "Returns after patterns..."}, &SPanel::CalcSummary),
    };
}

}  // namespace

// Building the menu computes and writes nothing; the work waits in the actions.
Menu ResearchMenu(Terminal& terminal) {
    SPanel& panel = terminal.Panel();
    return {
        Command({"기초 통계...", "Basic statistics..."}, [&] { ShowStatistics(panel); }),
        Separator(),
        Report({"봉별 손익...", "Equity by bar..."}, "equity.csv", [&] { SStat(&panel).CalcEquityCurve(); }),
        Report({"거래별 손익...", "Equity by trade..."}, "equityPos.csv",
               [&] { SStat(&panel).CalcEquityCurveByPosition(0.0); }),
        Report({"청산 뒤의 수익률...", "Returns after exits..."}, "Sum.csv", [&] { panel.WriteSystemResults(); }),
        Separator(),
        Report({"일중 돌파 검증...", "Daily breakout test..."}, "res.csv", [&] { SStat(&panel).DailyHighLowSystem(); }),
        Report({"진입 시각 분석...", "Entry-time study..."}, "out.txt, res.csv", [&] { panel.CalcStat(); }),
        Report({"5봉씩 합치기...", "Merge bars by five..."}, "out.csv",
               [&] { SStat(&panel).WriteCompressData(kMergedBars); }),
        Separator(),
        Submenu({"종목 목록 일괄 분석", "Over a symbol list"}, BatchRuns(terminal)),
    };
}

}  // namespace vela::host
