/*
 * Builds panels on one headless host, fills them with sample bars and drives them with mouse
 * events, so that a target gets from raw bytes to a drawn chart. PricePanel starts from EmptyPanel
 * and has FeedBars fill it; PlaceTool and Show then reach the panel through Drag. InputFile and
 * TakeFile cover targets that need a real file, one for the way in and one for the way out.
 */
#include "fuzz/targets/stage.h"

#include <veladraw/chart.h>

#include <fstream>

#include "host/feeding.h"
#include "host/sample.h"

namespace vela::fuzz {
namespace {

// Inside the plot of the first area.
constexpr CPoint kFirst{70, 70};
constexpr CPoint kSecond{130, 40};
// These two serve only tools that are still unfinished after the drag from kFirst to kSecond.
constexpr CPoint kThird{170, 60};
constexpr CPoint kFourth{190, 90};

// The first move has no button held, so the panel sees the pointer arrive before the press. With
// from equal to to, this is a plain click.
void Drag(SPanel& panel, CPoint from, CPoint to) {
    panel.MouseMove(0, from.x, from.y);
    panel.MouseDown(MK_LBUTTON, from.x, from.y);
    panel.MouseMove(MK_LBUTTON, to.x, to.y);
    panel.MouseUp(0, to.x, to.y);
}

}  // namespace

std::unique_ptr<SPanel> Stage::EmptyPanel() {
    host.ClearMessages();
    host.GetDesktop().ForgetAsked();
    auto panel = std::make_unique<SPanel>(host.Window());
    panel->SetBounds(0, 0, kWidth, kHeight);
    return panel;
}

std::unique_ptr<SPanel> Stage::PricePanel(ChartPeriod period) {
    auto panel = EmptyPanel();
    // The period has to be set before the bars are fed, because FeedBars chooses between daily and
    // minute samples by it.
    panel->SetChartPeriod(0, static_cast<int>(period));
    panel->InitChart(static_cast<int>(period));
    FeedBars(*panel, 0);
    panel->SetDataSize(kBarCount);
    return panel;
}

void Stage::AddFormula(SPanel& panel, const char* name, IndexKind kind) {
    // A system asks for its settings while it is being added, so the answer must be waiting before
    // AddIndex runs.
    if (kind == IndexKind::System)
        host.GetDesktop().ScriptForm();
    panel.AddIndex(name, kAreaByKind, kind, kSelectedSymbol);
}

// The stream is a temporary, so it is flushed and closed when its statement ends, and the file is
// complete once the constructor returns.
InputFile::InputFile(const CString& path, std::string_view bytes) : path_(path) {
    // Not WriteWholeFile, which waits for the disk.
    std::ofstream(path.Std(), std::ios::binary) << bytes;
}

InputFile::~InputFile() {
    RemoveFile(path_);
}

// A file that cannot be read gives the same empty string as an empty file.
std::string TakeFile(const CString& path) {
    std::string bytes = ReadWholeFile(path).value_or("");
    RemoveFile(path);
    return bytes;
}

// The two sample histories are built on the first call and shared by later ones. Bars are only
// added here, never cleared.
void FeedBars(SPanel& panel, int symbolID) {
    static const host::PriceHistory days = host::SampleHistory({ChartPeriod::Day}, kBarCount);
    static const host::PriceHistory minutes = host::SampleHistory({ChartPeriod::Minute}, kBarCount);
    for (const host::Bar& bar : (IsIntraday(panel.GetPriceData(symbolID)->period) ? minutes : days).bars)
        host::AddBar(panel, symbolID, bar);
}

void PlaceTool(SPanel& panel, int type) {
    panel.SetDrawingToolType(type);
    Drag(panel, kFirst, kSecond);
    // A tool that the drag completed gets no more clicks. The state is tested again before each
    // click, so a tool of three points takes kThird and leaves out kFourth.
    for (const CPoint click : {kThird, kFourth})
        if (panel.Area(0)->toolBeingCreated || panel.toolTracking)
            Drag(panel, click, click);
    // Otherwise the next drag, such as the one in Show, would go to the same tool type again.
    panel.SetDrawingToolType(DrawingToolType::Select);
}

void Show(SPanel& panel) {
    // PricePanel leaves its bars uncalculated, so this comes before drawing. The tooltip and the
    // drag then meet a finished picture.
    panel.Calc();
    panel.Draw();
    panel.GetToolTipText(kThird.x, kThird.y, kToolTipAnywhere);
    Drag(panel, kFirst, kThird);
}

// The remainder stays within 0 to kPriceChartTypeCount - 1, and an empty input gives 0.
int PriceTypeOf(std::string_view input) {
    return static_cast<int>(input.size() % kPriceChartTypeCount);
}

}  // namespace vela::fuzz
