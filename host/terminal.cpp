/*
 * Hosts a chart panel in a small tree of windows and plays the part of the trading terminal around
 * it. The three window handlers pass input on to the panel and the panel's notices out through the
 * callbacks onClose, onNotice, onToolTip and onContextMenu. Open reads the files, Show puts them
 * into the panel and into histories_, and Answer serves the panel's later data requests from
 * there. Trades are played on a timer by player_, which works on the same panel and is therefore
 * stopped before the panel's symbols are replaced.
 */
#include "host/terminal.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velascr/alarm_window.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/error.h"
#include "host/feeding.h"
#include "host/notices.h"
#include "host/sample.h"
#include "host/wording.h"

namespace vela::host {
namespace {

constexpr UINT kTickTimer = 1;
constexpr int kTickMilliseconds = 100;
// Four trades every 100 milliseconds make about 40 a second.
constexpr std::size_t kTradesAtOnce = 4;
// Setting a timer restarts it, so this one has to fall due before the next trades arrive.
constexpr int kRedrawMilliseconds = 40;

constexpr BarLength kOneMinute{ChartPeriod::Minute};

constexpr LangText kNotAPanel{"{0}: 차트 파일로 읽을 수 없습니다", "{0}: cannot be read as a panel file"};

PriceHistory SampleFor(const Options& options) {
    // A market profile is given minute bars; other types get the default length. At least as many
    // bars are made as are asked to be in view.
    const bool needsMinutes = options.priceType == static_cast<int>(PriceChartType::MarketProfile);
    return SampleHistory(needsMinutes ? kOneMinute : BarLength(),
                         std::max(kSampleBars, options.barsInView.value_or(0)));
}

// A symbol whose file names no market takes the one of the run, if any.
PriceHistory WithMarket(PriceHistory history, std::optional<int> marketType) {
    if (!history.symbol.marketType)
        history.symbol.marketType = marketType;
    return history;
}

// An overlaid symbol may go on for years after it.
void GoToEndOfFirstSymbol(SPanel& panel) {
    panel.MoveToLastIndex();
    const int lastBar = panel.dateAxis.FindPos(panel.priceDataList[0].dateTime.Last());
    // Scrolls back only if the first symbol ends left of the view. With its last bar at 500, 100
    // bars in view and a start at 700, the view moves to 401, so that it shows 401 to 500. A
    // symbol shorter than the view starts at 0.
    if (!panel.specialMode && lastBar >= 0 && lastBar < panel.GetStartIndex())
        panel.SetScrollPos(std::max(lastBar - panel.GetDataSize() + 1, 0));
}

// Keys that put other bars under the mouse.
bool MovesTheView(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END || key == VK_UP || key == VK_DOWN;
}

}  // namespace

Terminal::Terminal(CSize size) {
    const CRect area(CPoint(), size);
    frame_.Create(nullptr, area, WS_VISIBLE);
    parent_.Create(&frame_, area);
    window_.Create(&parent_, area);
    scrollBar_.Create(&parent_, {});
    slider_.Create(&parent_, {});
    // Without WS_VISIBLE the grid starts hidden, unlike the frame.
    dataGrid_.Create(&parent_, {0, 0, size.cx, CDataCtrl::HeightFor(kDataGridRows)}, WS_CHILD);

    panel_ = std::make_unique<SPanel>(&window_);
    panel_->SetScrollBar(&scrollBar_);
    panel_->SetSliderCtrl(&slider_);
    panel_->SetLowDataGrid(&dataGrid_);
    FitPanel();

    // Set last, because the handlers use panel_ without a test. They hold this, so a Terminal has
    // to stay at its address while they are set.
    frame_.SetHandler(std::bind_front(&Terminal::OnNotice, this));
    parent_.SetHandler(std::bind_front(&Terminal::OnParentMessage, this));
    window_.SetHandler(std::bind_front(&Terminal::OnChartMessage, this));
}

Terminal::~Terminal() {
    // The windows are destroyed after this body, and a message sent meanwhile must not reach a
    // half-destroyed Terminal.
    for (CWnd* window : {&frame_, &parent_, &window_})
        window->SetHandler(nullptr);
}

void Terminal::Open(const Options& options) {
    // Has to precede Show, which gives this market to symbols that name none.
    marketType_ = options.marketType;
    std::vector<PriceHistory> histories;
    // All files are read before the panel is touched, so a read that throws leaves the chart as it
    // was.
    for (const std::string& path : options.priceFiles)
        histories.push_back(ReadPriceFile(path));
    std::optional<TradingDay> day;
    if (!options.tickFile.empty())
        day = ReadTickFile(options.tickFile);
    // A tick file alone gives an empty one-minute history under its own symbol, for the trades to
    // fill. With neither kind of file the sample is shown.
    if (histories.empty())
        histories.push_back(day ? PriceHistory{day->symbol, kOneMinute} : SampleFor(options));

    Show(std::move(histories.front()), std::span(histories).subspan(1));
    // Comes after Show, which has filled histories_, the source Answer takes a stored panel's
    // prices from.
    if (!options.panelFile.empty())
        LoadPanel(options.panelFile);
    for (const std::string& name : options.indices)
        AddFormula(*panel_, FromUtf8(name));
    panel_->Calc();
    if (options.priceType)
        panel_->SetChartPriceType(*options.priceType);
    panel_->Calc();
    if (options.barsInView) {
        panel_->SetShowAll(0);  // a special chart opens with all its columns in view
        panel_->SetDataSize(*options.barsInView);
    }
    // Needs the final number of bars in view, from which it works out the first bar.
    GoToEndOfFirstSymbol(*panel_);
    panel_->Draw();
    // Last, since Show stops any playing and would drop a player started earlier.
    if (day)
        Play(std::move(*day), Playback::Replay);
}

void Terminal::Show(PriceHistory history, std::span<const PriceHistory> overlays) {
    // The player works on this panel and must not add trades to a symbol being replaced.
    StopPlaying();
    histories_.clear();
    histories_.push_back(WithMarket(std::move(history), marketType_));
    const int symbolID = panel_->priceDataList.GetSymbolIDFromNo(0);
    panel_->SelectPriceData(symbolID);
    panel_->ClearData();
    FeedHistory(*panel_, symbolID, History());
    panel_->InitChart(static_cast<int>(History().length.period));
    // The legend does not wrap before a symbol's title, so the symbols come first.
    for (const PriceHistory& overlay : overlays)
        ShowOverlay(overlay);
    AddFormula(*panel_, label::kPriceMovingAverage.c_str());
    AddFormula(*panel_, label::kVolume.c_str());
    panel_->Calc();
    panel_->MoveToLastIndex();
    RefreshReadOuts();
}

void Terminal::ShowOverlay(PriceHistory history) {
    // Stored in the order shown, since Answer first tries the history at a symbol's own place.
    Overlay(*panel_, histories_.emplace_back(WithMarket(std::move(history), marketType_)));
}

void Terminal::LoadPanel(const std::string& path) {
    if (!panel_->Load(path.c_str()))
        throw InputError(Worded(kNotAPanel, {path}));
    panel_->Calc();
    panel_->MoveToLastIndex();
    RefreshReadOuts();
}

// This terminal has no source for user indices, which therefore stay empty.
void Terminal::Answer(const DataRequest& request) {
    StopPlaying();
    // A copy, because the records belong to the sender and the filter below removes some.
    std::vector<DataRequestRecord> symbols(request.records, request.records + request.count);
    std::erase_if(symbols, [](const auto& record) { return record.kind != static_cast<int>(IndexKind::Price); });

    const std::size_t count = std::min(symbols.size(), histories_.size());
    // True when the history at place n already carries the name asked for there.
    const auto isInPlace = [&](std::size_t n) { return n < count && histories_[n].symbol.name == symbols[n].name; };
    // Sorts the histories into the order of the request by swapping. For A, B with B, A stored,
    // place 0 finds A at place 1 and one swap settles both. A history already in place is not
    // taken away, which matters when two symbols share a name. A symbol without a namesake gets
    // whatever history ends up at its place.
    for (std::size_t n = 0; n < count; ++n)
        for (std::size_t other = 0; other < histories_.size() && !isInPlace(n); ++other)
            if (!isInPlace(other) && histories_[other].symbol.name == symbols[n].name)
                std::swap(histories_[n], histories_[other]);
    for (std::size_t n = 0; n < count; ++n)
        FeedHistory(*panel_, symbols[n].id, histories_[n]);
}

// In the panel's alarm window, which lists the alerts of alarm lines and which the Orders menu shows.
void Terminal::ShowAlarm(const CString& text) {
    panel_->CreateDestroyAlarmMsg(1);
    if (!panel_->alarmMsgWnd)  // memory ran out
        return;
    panel_->alarmMsgWnd->AddAlarmMsg(panel_->GetBasePriceData()->symbolName, text);
    panel_->alarmMsgWnd->EnableWindow(true);
    panel_->ShowAlarmMsg(1);
}

void Terminal::Refresh() {
    panel_->Calc();
    panel_->Draw();
}

void Terminal::RefreshReadOuts() {
    panel_->Draw();
}

void Terminal::ScrollTo(int firstBar) {
    // Callers may ask for a bar beyond either end: a start of 3 less a step of 10 gives -7, which
    // becomes the lowest position. std::clamp needs the minimum not to exceed the maximum.
    panel_->SetScrollPos(std::clamp(firstBar, panel_->GetScrollMin(), panel_->GetScrollMax()));
    panel_->Draw();
}

void Terminal::Play(TradingDay day, Playback playback) {
    // Replaces a player still running; setting the timer again under the same number restarts it.
    player_.emplace(*panel_, std::move(day), playback);
    window_.SetTimer(kTickTimer, kTickMilliseconds);
}

void Terminal::StopPlaying() {
    // Leaves the redraw timer alone, so a redraw already set still comes.
    window_.KillTimer(kTickTimer);
    player_.reset();
}

void Terminal::PlayToEnd() {
    // Without a player this just stops the timer and redraws.
    if (player_)
        player_->Play(player_->Remaining());
    StopPlaying();
    Refresh();
}

// The frame's handler, and also where the other two send what they do not handle themselves. The
// tests are independent, so a fired tool signal both raises an alarm and appears as a notice.
// Pointers in the message are used up before it returns.
LRESULT Terminal::OnNotice(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && onClose)
        onClose();
    if (message == WM_CHART_DATA_REQUEST)
        Answer(*reinterpret_cast<const DataRequest*>(wParam));
    if (message == WM_CHART_TOOLTIP && onToolTip)
        onToolTip(reinterpret_cast<const char*>(wParam));
    if (const auto alarm = SignalAlarm(message, wParam, lParam))
        ShowAlarm(*alarm);
    if (const auto line = DescribeNotice(message, wParam, lParam); line && onNotice)
        onNotice(*line);
    // Every user index is welcome; to all else 0 is the answer that refuses nothing.
    return message == WM_CHART_USERINDEX_ADDED;
}

LRESULT Terminal::OnChartMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto keys = static_cast<UINT>(wParam);
    // Worked out for every message, but a position only for those of the mouse.
    const CPoint at = PointOf(lParam);
    switch (message) {
        case WM_LBUTTONDOWN: panel_->MouseDown(keys, at.x, at.y); break;
        case WM_MOUSEMOVE: OnMouseMove(keys, at); break;
        case WM_LBUTTONUP: panel_->MouseUp(keys, at.x, at.y); break;
        case WM_MOUSELEAVE: panel_->Paint(); break;  // wipes the cross-hair and its labels
        case WM_LBUTTONDBLCLK: panel_->FormDblClick(); break;
        case WM_RBUTTONDOWN: OnRightPress(keys, at); break;
        case WM_RBUTTONUP:
            OnRightRelease(keys, at);
            // No menu while the left button is still down, as in the middle of a drag.
            if (onContextMenu && !(keys & MK_LBUTTON))
                onContextMenu(at);
            break;
        case WM_SIZE:
            FitPanel();
            panel_->Draw();
            break;
        case WM_PAINT: panel_->Paint(); break;
        case WM_MOUSEWHEEL: OnWheel(wParam); break;
        case WM_KEYDOWN: OnKey(wParam); break;
        case WM_TIMER: OnTimer(wParam); break;
        default: return OnNotice(message, wParam, lParam);
    }
    return 0;
}

LRESULT Terminal::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_HSCROLL)
        return OnNotice(message, wParam, lParam);
    const auto position = static_cast<int>(wParam);
    // Both controls send WM_HSCROLL, and lParam tells them apart. The slider counts the bars left
    // out of view: with 1000 in total, position 900 shows 100.
    if (reinterpret_cast<const CRangeControl*>(lParam) == &scrollBar_) {
        ScrollTo(position);
    } else {
        panel_->SetDataSize(panel_->totalCount - position);
        panel_->Draw();
    }
    return 0;
}

void Terminal::FitPanel() {
    const CRect client = window_.GetClientRect();
    panel_->SetBounds(0, 0, client.Width(), client.Height());
    panel_->ResizeChart();
}

// Over an index or an order line the panel sends no notice, but leaves the text for its host to show.
void Terminal::OnMouseMove(UINT keys, CPoint at) {
    // Emptied first, so that text found afterwards comes from this move and not an earlier one.
    panel_->toolTipText.Empty();
    panel_->MouseMove(keys, at.x, at.y);
    const bool busy = (keys & MK_LBUTTON) || panel_->toolTracking;
    // During a drag or while a tool is tracked even an empty text is passed on, which clears the
    // tip before. Otherwise an empty one is held back, as it would wipe a tip sent by notice.
    if (onToolTip && (busy || !panel_->toolTipText.IsEmpty()))
        onToolTip(panel_->toolTipText);
}

// A right press calls an order's placement or drag off, as in the library; otherwise the right button is the menu's.
void Terminal::OnRightPress(UINT keys, CPoint at) {
    if (panel_->ordPosStart || panel_->orderGesture.pressed)
        panel_->MouseDown(keys, at.x, at.y);
}

void Terminal::OnRightRelease(UINT keys, CPoint at) {
    if (panel_->orderGesture.pressed)
        panel_->MouseUp(keys, at.x, at.y);
}

// Escape leaves every mode: the tool chosen, and an order being placed or dragged.
void Terminal::CallOff() {
    if (panel_->ordPosStart || panel_->orderGesture.pressed)
        panel_->SetChartOrdPosStart(0);
    panel_->SetDrawingToolType(DrawingToolType::Select);
}

// The wheel zooms, and with Shift it scrolls.
void Terminal::OnWheel(WPARAM wParam) {
    // Fine wheels send less than a notch (120) at a time, so the travel is summed: three turns of
    // 50 make one notch and leave 30. Division and remainder both round towards zero, so turning
    // back works the same way with negative numbers.
    wheelTravel_ += WheelDeltaOf(wParam);
    const int notches = wheelTravel_ / WHEEL_DELTA;
    wheelTravel_ %= WHEEL_DELTA;
    for (int n = 0; n < std::abs(notches); ++n) {
        // Goes through OnKey, so the wheel shares the keys' step, limits and clearing of the tool
        // tip.
        if (wParam & MK_SHIFT)
            OnKey(notches > 0 ? VK_LEFT : VK_RIGHT);
        else
            OnKey(notches > 0 ? VK_UP : VK_DOWN);
    }
}

void Terminal::OnKey(WPARAM key) {
    // A tool tip names the bar that was under the mouse; the next move shows the one that is.
    if (MovesTheView(key) && onToolTip)
        onToolTip(CString());
    // At least one bar, so that an arrow key still moves the view when the panel's jump is 0.
    const int step = std::max(panel_->GetScrollJump(), 1);
    switch (key) {
        case VK_LEFT: return ScrollTo(panel_->GetStartIndex() - step);
        case VK_RIGHT: return ScrollTo(panel_->GetStartIndex() + step);
        case VK_HOME: return ScrollTo(panel_->GetScrollMin());
        case VK_END: return ScrollTo(panel_->GetScrollMax());
        case VK_ESCAPE: return CallOff();
        case VK_DELETE: return panel_->DeleteDrawingTool();
        case VK_UP: return panel_->Grow();
        case VK_DOWN: return panel_->Shrink();
        default: return;
    }
}

void Terminal::OnTimer(WPARAM timer) {
    if (timer == kRedrawTimer) {
        // Timers repeat until killed, and one redraw is wanted for each batch of trades.
        window_.KillTimer(kRedrawTimer);
        Refresh();
    } else if (player_ && player_->Remaining() > kTradesAtOnce) {
        // Ten trades go as four, four, and then PlayToEnd with the last two, which also stops the
        // timer. Drawing waits for the redraw timer, set anew after each batch.
        player_->Play(kTradesAtOnce);
        window_.SetTimer(kRedrawTimer, kRedrawMilliseconds);
    } else {
        PlayToEnd();
    }
}

}  // namespace vela::host
