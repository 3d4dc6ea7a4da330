// A panel on a headless host.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/headless.h>
#include <veladraw/panel.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/support/bars.h"
#include "tests/support/scoped_language.h"

namespace vela {

void PrintTo(BarRange bars, std::ostream* out);

namespace test {

// A message as the host received it. Texts stand in for the pointers that carried them, which read as 0.
struct Notice {
    HostWindow target = HostWindow::Frame;
    bool posted = false;
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::string text;

    friend bool operator==(const Notice&, const Notice&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Notice& notice);
};

// HostWindow::Frame is the chart parent.
Notice Sent(HostWindow target, UINT id, WPARAM wParam = 0, LPARAM lParam = 0, std::string text = {});
Notice Posted(HostWindow target, UINT id, WPARAM wParam = 0, LPARAM lParam = 0);

// An empty panel with bounds and no area, in English unless told otherwise. Make a second one to compare two panels.
class PanelRig {
    ScopedLanguage language_;

public:
    // The window is as much larger than the panel as the panel's corner is away from its own.
    explicit PanelRig(PanelBounds bounds = {0, 0, 800, 600}, int language = kEnglish);

    // The default candle chart with these bars, calculated and drawn at the newest bar; what the host has heard
    // so far is forgotten. The period follows the keys.
    void ShowBars(std::span<const Bar> bars);
    void ShowBars(int count = 300) { ShowBars(DailyBars(count)); }
    // Adds a formula index, to a new area unless one is named, and calculates. It must succeed.
    SIndex& AddIndex(const char* name, int chartNo = kNewArea, IndexKind kind = IndexKind::Technical);
    // Adds a price chart with these bars, likewise, and answers its symbol ID.
    int AddSymbol(std::span<const Bar> bars, int chartNo = kNewArea);
    void Redraw();

    SChart& Area(int chartNo) { return *panel.charts.at(chartNo); }
    SChartProperty& Settings() { return *panel.chartProperty; }
    SPriceData& Prices() { return *panel.GetBasePriceData(); }
    // The index names, area by area: "Price,RSI|MACD".
    std::string Layout() const;

    // What the host has heard since the last call, posted messages after the sent ones; with ids, only those.
    std::vector<Notice> TakeNotices(std::initializer_list<UINT> ids = {});
    // The texts of the message boxes so far, in UTF-8.
    std::vector<std::string> MessageBoxes();
    // The texts in the window, in UTF-8 and in the order of drawing.
    std::vector<std::string> Texts();
    // Of the window; `box` is in its coordinates.
    int CountPixels(COLORREF colour, const CRect& box);
    int CountPixels(COLORREF colour) { return CountPixels(colour, host.Window()->GetClientRect()); }
    // A copy of the window's pixels.
    CBitmap Picture() { return host.Window()->Pixels(); }

    HeadlessHost host;
    SPanel panel;
};

class PanelTest : public testing::Test, public PanelRig {
public:
    using PanelRig::PanelRig;
};

}  // namespace test
}  // namespace vela
