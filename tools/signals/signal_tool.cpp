// A tool that trades: its name, its dialog, where its line runs and its marks.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/trading_settings.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

using Type = DrawingToolType;

// Must cover the same types as TradingDialogOf. For the others the prefix is empty, and a unique
// name would be a bare number.
CString NamePrefix(Type type) {
    switch (type) {
        case Type::TrendLine: return label::kTrendLine.c_str();
        case Type::HorizontalLine: return label::kHorizontalLine.c_str();
        case Type::TimeLine: return label::kTimeLine.c_str();
        default: return {};
    }
}

// Null means that the type cannot trade; ShowTradingSettingDialog then returns 0.
std::unique_ptr<CFrmTradingSettingBase> TradingDialogOf(Type type) {
    switch (type) {
        case Type::TrendLine: return std::make_unique<CFrmTradingSettingTrendline>();
        case Type::HorizontalLine: return std::make_unique<CFrmTradingSettingPrice>();
        case Type::TimeLine: return std::make_unique<CFrmTradingSettingTime>();
        default: return nullptr;
    }
}

// Names are compared only among signal tools of the same type, so different types may share one.
// The special chart is searched in addition to the panel's areas.
bool IsNameTaken(const SPanel& panel, Type type, const CString& name) {
    const auto holdsIt = [&](const auto& area) {
        return std::ranges::any_of(area->Tools(), [&](const SDrawingTool* tool) {
            return tool->BlSignalObject && tool->type == type && tool->signalName == name;
        });
    };
    return std::ranges::any_of(panel.Areas(), holdsIt) || holdsIt(panel.specialChart);
}

SPriceData* SelectedData(const SDrawingTool& tool) {
    return tool.Chart->panel->priceDataList.GetCurSlectedData();
}

// The values of a line on an oscillator, or on another symbol, are no prices of the symbol that would be traded.
bool LiesOnSelectedPrices(const SDrawingTool& tool) {
    const SIndex* index = tool.Chart->IndexAt(tool.IndexNo);
    return index && index->kind == IndexKind::Price && tool.IndexPriceData() == SelectedData(tool);
}

// Straight on the screen, whatever the scales.
std::optional<double> TrendLevel(const SDrawingTool& tool, int position) {
    // Copies, because looking up the bars changes the points and the tool is const here.
    ToolPoint from = tool.start;
    ToolPoint to = tool.end;
    FindBar(tool, from);
    FindBar(tool, to);
    const auto [first, last] = std::minmax(from.pos, to.pos);
    // Two points on one bar have no level, which also keeps the division below from being by zero.
    // Beyond the ends a level exists only on a side where the line is extended.
    if (first == last || (position < first && !tool.BlExtendLeft) || (position > last && !tool.BlExtendRight))
        return std::nullopt;

    // Bars of varying width are not evenly spaced on the screen, so pixels are measured there.
    // With equal widths the bar numbers give the same ratio.
    const auto x = [&](int pos) { return tool.Chart->panel->variableWidth ? tool.GetXPos(pos) : 1.0 * pos; };
    const double along = (x(position) - x(from.pos)) / (x(to.pos) - x(from.pos));
    // On a log scale the interpolation runs between the logs and is converted back. On a plain
    // one, 100 at bar 10 and 200 at bar 20 give 150 at bar 15, and 250 at bar 25 if the line is
    // extended right.
    return tool.Chart->logScale ? semiExp(std::lerp(semiLog(from.value), semiLog(to.value), along))
                                : std::lerp(from.value, to.value, along);
}

}  // namespace

// Tries 1, 2, 3 and so on, so a gap is reused: with 1 and 3 taken the answer is 2. Without a chart
// there is nothing to clash with and number 1 is returned; on failure the name is empty.
CString SDrawingTool::MakeUniqueName(int toolType) const try {
    const auto named = static_cast<Type>(toolType);
    for (int number = 1;; ++number)
        if (CString name = NamePrefix(named) + Formatted("%d", number);
            !Chart || !IsNameTaken(*Chart->panel, named, name))
            return name;
} catch (...) {
    return Refused(*this, CString());
}

// Returns 1 only if the user confirmed. A tool that is not editable, has no dialog for its type or
// has no selected data gives 0 without anything being shown.
int SDrawingTool::ShowTradingSettingDialog() try {
    const auto dialog = TradingDialogOf(type);
    const SPriceData* traded = Chart ? SelectedData(*this) : nullptr;
    if (!editable || !dialog || !traded)
        return 0;
    // Holds the panel while the dialog handles messages, as it is still needed afterwards.
    const SPanel::KeepAlive keepAlive(*Chart->panel);
    // Ticks go on behind the dialog, and the host may even change the symbol.
    const SString symbol = traded->symbolCode;
    // Period and tick size follow the symbol the line is drawn on, if there is one; the symbol to
    // trade is kept separately above.
    const SPriceData& shown = IndexPriceData() ? *IndexPriceData() : *traded;
    dialog->SetParam(this);
    dialog->symbolInfo = shown.GetSymbolInfo();
    dialog->period = shown.period;
    dialog->onPrices = LiesOnSelectedPrices(*this);
    // Only a line on the traded prices is rounded to a tick. An oscillator value such as 0.37 has
    // no tick to obey.
    dialog->linePrice = dialog->onPrices ? RoundWithTick(start.value, shown.tickSize) : start.value;
    dialog->alarmWnd = AlarmWnd;

    liveDrawing = 1;
    const bool confirmed = Confirmed(*dialog);
    liveDrawing = 0;
    if (!confirmed)
        return 0;

    // Reached only on confirmation, so cancelling leaves the tool's settings as they were.
    dialog->GetParam(this);
    AlarmWnd = dialog->alarmWnd;
    // The price may have been edited in the dialog, so both ends move to it. The scale of the
    // tool's index has to be recalled before the pixels are calculated from it.
    if (type == Type::HorizontalLine) {
        start.value = end.value = dialog->linePrice;
        Chart->RecallMinMax(IndexNo);
        CalcPointPixels();
    }
    // The symbol noted before the dialog opened, not the one selected now. EvaluateSignal and
    // DrawSignals compare the selected symbol with it.
    signalSymbol = symbol;
    signalState = SignalState::Armed;
    calcPending = 1;
    SendNotice(ToolNotice::Registered);
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

// Runs after a release on a finished signal tool. With completed set it first asks for the
// settings, and without confirmation it stops after telling the host. A later release goes
// straight to the part that evaluates and reports a move.
void SDrawingTool::ReleaseSignalTool(bool completed, CPoint at) {
    const SPanel::KeepAlive keepAlive(*Chart->panel);
    if (completed) {
        // The mouse must be let go before a modal dialog can use it.
        ReleaseCapture();
        // Finished before the dialog opens, so that no move or command meanwhile takes it for a preview.
        Chart->SetDrawingToolState(Chart->ToolNo(this));
        const bool confirmed = ShowTradingSettingDialog() != 0;
        // Back to selecting, whether or not the dialog was confirmed.
        Chart->panel->SetDrawingToolType(Type::Select);
        if (!confirmed)
            return SendNotice(ToolNotice::NotConfirmed);
    }
    if (type == Type::TimeLine || !IsListed())
        return;

    // press was noted by OnMouseDown. Unlike anchor it does not follow a drag, so it still shows
    // where the button went down.
    const bool moved = press.x > 0 && press.y > 0 && press != at;
    // Moving the line gives a fired signal another chance, but dragging only its mark does not.
    if (moved && DragPart != ToolHitPart::SignalMark && signalState == SignalState::Fired)
        signalState = SignalState::Armed;
    calcPending = 1;
    // Evaluated before drawing, so that the marks shown belong to the line's new place. The host
    // hears of a change only after a real move.
    EvaluateSignal();
    DrawSignals();
    if (moved)
        SendNotice(ToolNotice::Changed);
}

// The selected data and the latest time are handed over anew on each call, before Calc, because
// both can change between calls.
void SDrawingTool::EvaluateSignal() try {
    SPriceData* data = SelectedData(*this);
    SetBaseData(data);
    currentTime = Chart->panel->lastRealTime;
    // Tools stay when the host shows another symbol, but nobody has asked to trade that one.
    if (!data || data->symbolCode != signalSymbol)
        calcPending = 1;
    Calc();
} catch (...) {
    Refused(*this);
}

// An empty result means that the line has no tradable level at this bar. A horizontal line has the
// same level at all bars; a trend line has to be worked out for the bar's place on the axis.
std::optional<double> SDrawingTool::LevelAt(int bar) const {
    if (!Chart || !LiesOnSelectedPrices(*this))
        return std::nullopt;
    if (type == Type::HorizontalLine)
        return start.value;
    // The columns of a special chart are not bars.
    if (type != Type::TrendLine || Chart->panel->specialMode)
        return std::nullopt;
    // bar counts within the selected symbol, while the line is measured on the shared date axis,
    // so the date links the two. A date not found there gives no level.
    const int position = Chart->panel->dateAxis.FindPosFromLast(SelectedData(*this)->dateTime[bar]);
    return position < 0 ? std::nullopt : TrendLevel(*this, position);
}

// Marks belong to the symbol the signal was set up for and are left out while another one is
// shown.
void SDrawingTool::DrawSignals() try {
    const SPriceData* data = Chart ? SelectedData(*this) : nullptr;
    if (!data || data->symbolCode != signalSymbol || (buyMarks.IsEmpty() && sellMarks.IsEmpty()))
        return;
    // The chart may hold the scale of another index at this point.
    Chart->RecallMinMax(IndexNo);
    const ScopedClip clip(*Chart->memDC, Chart->PlotClip());
    const bool timed = type == Type::TimeLine && (timeBuy || timeSell);
    // A time line that only sells passes the sell colour twice, and one that buys passes buy and
    // then sell. Other tools pass the buy colour twice.
    Chart->DrawSignal(data->dateTime, buyMarks, timed && !timeBuy ? sellColor : buyColor, timed ? sellColor : buyColor);
    if (showSellMarks)
        Chart->DrawSignal(data->dateTime, sellMarks, sellColor, sellColor);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
