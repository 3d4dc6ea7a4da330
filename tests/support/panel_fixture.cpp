/*
 * Builds a chart panel on a headless host and turns what the host records into plain values that
 * tests can compare. The constructor and ShowBars both end by clearing the host's messages, so a
 * test starts with an empty record. AddIndex and AddSymbol calculate without drawing, so checks of
 * pixels or texts after them need a Redraw.
 */
#include "tests/support/panel_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vela {

void PrintTo(BarRange bars, std::ostream* out) {
    *out << bars.first << ".." << bars.last;
}

namespace test {
namespace {

// A day key has eight digits, such as 20191231, and stays below this; a larger first key makes
// ShowBars choose the minute period.
constexpr double kLargestDayKey = 1e8;

Notice NoticeOf(const HostMessage& message) {
    Notice notice{message.target, message.posted, message.id, message.wParam, message.lParam, message.text};
    // Here wParam is the pointer, whose value can differ from run to run; zero lets notices
    // compare equal.
    if (message.id == WM_CHART_TOOLTIP || message.id == WM_CHART_TOOL_SIGNAL)
        notice.wParam = 0;
    if (message.id == WM_CHART_ADD_INDEX_QUERY || message.id == WM_CHART_USERINDEX_REMOVED ||
        message.id == WM_CHART_USERINDEX_ADDED)
        notice.lParam = 0;
    return notice;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Notice& notice) {
    // Indexed by the HostWindow value, so the names must keep the order of its enumerators.
    constexpr const char* kTargets[] = {"frame", "parent", "panel"};
    // WPARAM is unsigned; the cast prints -1 as -1 instead of a huge number.
    return out << (notice.posted ? "posted " : "sent ") << notice.id << " to "
               << kTargets[static_cast<int>(notice.target)] << " (" << static_cast<LPARAM>(notice.wParam) << ", "
               << notice.lParam << ") " << ToUtf8(notice.text.c_str());
}

Notice Sent(HostWindow target, UINT id, WPARAM wParam, LPARAM lParam, std::string text) {
    return {target, false, id, wParam, lParam, std::move(text)};
}

Notice Posted(HostWindow target, UINT id, WPARAM wParam, LPARAM lParam) {
    return {target, true, id, wParam, lParam};
}

// The language is switched first and, as the first member, restored last. The panel is built after
// the host whose window it uses and destroyed before it.
PanelRig::PanelRig(PanelBounds bounds, int language)
    : language_(language), host(bounds.x + bounds.width, bounds.y + bounds.height), panel(host.Window()) {
    // Another test of this process may have filled them, in another language.
    SPanel::FunctionList.Clear();
    SPanel::CandleList.Clear();
    panel.SetFunction();
    panel.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    host.ClearMessages();
}

void PanelRig::ShowBars(std::span<const Bar> bars) {
    // No bars count as daily; otherwise the first key decides for all of them.
    const bool intraday = !bars.empty() && bars.front().key > kLargestDayKey;
    const int period = static_cast<int>(intraday ? ChartPeriod::Minute : ChartPeriod::Day);
    panel.SetSymbolName(0, "Sample");
    panel.SetChartPeriod(0, period);
    panel.InitChart(period);
    Feed(panel, bars);
    Redraw();
    TakeNotices();
}

SIndex& PanelRig::AddIndex(const char* name, int chartNo, IndexKind kind) {
    // The panel answers with an area number. When no area belongs to it, the index was refused,
    // and a throw keeps the test from going on with a bad reference.
    const SChart* area = panel.Area(panel.AddIndex(name, chartNo, kind, kSelectedSymbol));
    if (!area)
        throw std::runtime_error("the panel refused the index " + ToUtf8(name));
    panel.Calc();
    // The new index is taken to be the last of its area.
    return *area->Indices().back();
}

int PanelRig::AddSymbol(std::span<const Bar> bars, int chartNo) {
    const int symbolID = panel.priceDataList.GetSymbolIDFromNo(panel.AddDataSet(chartNo));
    Feed(panel, bars, symbolID);
    panel.Calc();
    return symbolID;
}

void PanelRig::Redraw() {
    panel.Calc();
    panel.Draw();
}

std::string PanelRig::Layout() const {
    std::string layout;
    for (int chartNo = 0; chartNo < panel.chartCount; ++chartNo) {
        layout += chartNo > 0 ? "|" : "";
        const SChart& area = *panel.Area(chartNo);
        for (int indexNo = 0; indexNo < area.indexCount; ++indexNo)
            layout += (indexNo > 0 ? "," : "") + ToUtf8(area.indices[indexNo]->name);
    }
    return layout;
}

std::vector<Notice> PanelRig::TakeNotices(std::initializer_list<UINT> ids) {
    std::vector<Notice> notices;
    for (const HostMessage& message : host.Messages())
        if (ids.size() == 0 || std::ranges::count(ids, message.id) > 0)
            notices.push_back(NoticeOf(message));
    // Drops the messages that `ids` filtered out as well; a second call cannot fetch them.
    host.ClearMessages();
    return notices;
}

std::vector<std::string> PanelRig::MessageBoxes() {
    std::vector<std::string> texts;
    for (const MessageRequest& box : host.GetDesktop().Asked().messageBoxes)
        texts.push_back(ToUtf8(box.text));
    return texts;
}

std::vector<std::string> PanelRig::Texts() {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : host.DrawnTexts())
        texts.push_back(ToUtf8(drawn.text.c_str()));
    return texts;
}

int PanelRig::CountPixels(COLORREF colour, const CRect& box) {
    const CBitmap& pixels = host.Window()->Pixels();
    int count = 0;
    // The right and bottom edges are exclusive, so an empty box counts 0.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            count += pixels.GetPixel(x, y) == colour;
    return count;
}

}  // namespace test
}  // namespace vela
