// A panel in its three windows, driven the way a trading terminal drives it. It works on any desktop.
#pragma once

#include <veladraw/panel.h>
#include <veladraw/velascr/data_ctrl.h>
#include <veladraw/velascr/data_track.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/market_data.h"
#include "host/options.h"
#include "host/tick_player.h"

namespace vela::host {

// The panel cancels this one whenever it draws.
constexpr UINT kRedrawTimer = 2;

class Terminal {
public:
    explicit Terminal(CSize size);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    SPanel& Panel() { return *panel_; }
    CWnd& Frame() { return frame_; }
    CWnd& ChartWindow() { return window_; }
    CScrollBar& ScrollBar() { return scrollBar_; }
    CSliderCtrl& Slider() { return slider_; }
    // The grid is hidden at first, and the data track has no window yet.
    CDataCtrl& DataGrid() { return dataGrid_; }
    CFrmDataTrack& DataTrack() { return dataTrack_; }

    // Shows what the command line asks for, and starts its ticks. Throws InputError.
    void Open(const Options& options);
    // Another symbol, in the default layout: candles with their averages, and volume. A symbol that names no market
    // takes the command line's.
    void Show(PriceHistory history, std::span<const PriceHistory> overlays = {});
    // One more symbol, as a line over the first.
    void ShowOverlay(PriceHistory history);
    // A stored panel, filled with the prices that are on show: by name, or else in order. Throws InputError.
    void LoadPanel(const std::string& path);
    // Of the first symbol, as it was given.
    const PriceHistory& History() const { return histories_.front(); }
    // Calculates and draws.
    void Refresh();
    // Draws, and with the picture the data track and the data grid list what the chart now holds.
    void RefreshReadOuts();
    void ScrollTo(int firstBar);

    // The trades arrive a few at a time, by a timer.
    void Play(TradingDay day, Playback playback);
    bool IsPlaying() const { return player_.has_value(); }
    void StopPlaying();
    void PlayToEnd();

    // For whoever shows the terminal; each may be left empty.
    std::function<void(const CString& line)> onNotice;
    std::function<void(const CString& text)> onToolTip;
    std::function<void(CPoint inChartWindow)> onContextMenu;
    std::function<void()> onClose;

private:
    LRESULT OnNotice(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnChartMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Answer(const DataRequest& request);
    void ShowAlarm(const CString& text);
    void FitPanel();
    void OnMouseMove(UINT keys, CPoint at);
    void OnRightPress(UINT keys, CPoint at);
    void OnRightRelease(UINT keys, CPoint at);
    void CallOff();
    void OnWheel(WPARAM wParam);
    void OnKey(WPARAM key);
    void OnTimer(WPARAM timer);

    CWnd frame_;
    CWnd parent_;
    CWnd window_;
    CScrollBar scrollBar_;
    CSliderCtrl slider_;
    CDataCtrl dataGrid_;
    CFrmDataTrack dataTrack_;
    std::unique_ptr<SPanel> panel_;
    std::vector<PriceHistory> histories_{1};  // the first symbol's, then the overlaid ones
    std::optional<int> marketType_;           // of the symbols whose files name none
    std::optional<TickPlayer> player_;
    int wheelTravel_ = 0;  // short of a whole notch
};

}  // namespace vela::host
