// The panel's life, its settings and its coordinates.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/pattern.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/history.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velascr/alarm_window.h>

#include <tuple>

#include "panel/calc/bar_widths.h"
#include "panel/calc/date_axis.h"
#include "panel/refusal.h"
#include "siblings/velascr/label_wnd.h"
#include "siblings/velascr/stamps.h"
#include "tools/analysis/auto_trend_line.h"

namespace vela {
namespace {

constexpr int kFirstFooterWidth = 100;

}  // namespace

SPanel::SPanel(CWnd* window)
    : wnd(window),
      chartProperty(std::make_unique<SChartProperty>(0)),
      marketDate(getMarketDate()),
      zoomHistory(std::make_unique<SHistoryList>()),
      simulation(std::make_unique<SSimulation>()),
      axisMerger_(std::make_unique<DateAxisMerger>()),
      barWidthTracker_(std::make_unique<BarWidthTracker>()) {
    SPriceData& base = priceDataList[priceDataList.Add()];
    std::apply([&](auto*... series) { simulation->SetVariablePointer(series...); }, base.FormulaVariableOrder());

    CClientDC screen(wnd);
    memDC = std::make_unique<CLmMemDC>(&screen);
    SetLabelWidth();

    specialChart = std::make_unique<SChart>(this, memDC.get());
    specialChart->AddIndex(base.symbolName, static_cast<int>(IndexKind::Price), base.symbolID);
    specialMode = IsSpecial(base.priceProperty.chartType);
    footerChart = std::make_unique<SChart>(this, memDC.get());
    footerChart->SetBounds(0, 0, kFirstFooterWidth, footerHeight - 1);

    for (const int kind : {kLeftValueLabel, kRightValueLabel, kTimeLabel}) {
        labelWnds[kind] = std::make_unique<CLabelWnd>();
        labelWnds[kind]->CreateLabel(kind, kBlack, chartProperty->crossHairLabelColor);
    }

    InstallStockFormulas();
    SetFunction();
}

SPanel::~SPanel() {
    // Areas and tools send notices as they go, so they go while the rest of the panel is whole.
    drawEnabled = 0;
    CreateDestroyAlarmMsg(0);
    if (iconPicker)
        iconPicker->SendMessage(WM_CLOSE);
    specialChart->DeleteAllDrawingTool();
    DeleteAllChart();

    // Whatever the host has added in answer goes in silence.
    noticeDepth_ = kMaxNoticeDepth;
    DeleteAllChart();
    footerChart.reset();
    specialChart.reset();
}

SPanel::KeepAlive::~KeepAlive() {
    if (--panel_.keepAlives_ > 0)
        return;
    // Out of the list first: a dying area takes a KeepAlive of its own.
    std::vector<std::shared_ptr<void>> dying;
    dying.swap(panel_.retired_);
}

void SPanel::GetChartProperty(SChartProperty* into) {
    if (into)
        *into = *chartProperty;
}

void SPanel::SetChartProperty(SChartProperty* from) {
    if (!from)
        return;
    *chartProperty = *from;
    SetLabelWidth();
}

void SPanel::SetDefaultProperty() try {
    // Made aside, so that memory that runs out leaves the settings as they were.
    SChartProperty defaults = *chartProperty;
    defaults.SetToDefault();
    *chartProperty = std::move(defaults);
} catch (...) {
    Refused(*this);
}

CPoint SPanel::ToPanel(CPoint inWindow) const {
    return Saturated(Saturated(inWindow) - CPoint(bounds.x, bounds.y));
}

CPoint SPanel::ToWindow(CPoint inPanel) const {
    return Saturated(inPanel) + CPoint(bounds.x, bounds.y);
}

PanelDC::PanelDC(const SPanel& panel) : CClientDC(panel.wnd) {
    Confine({panel.ToWindow({}), CSize(panel.bounds.width, panel.bounds.height)});
}

}  // namespace vela
