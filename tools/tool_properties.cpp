// Filling a tool's dialogs and taking their answers back.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/tool_dialogs.h"
#include "tools/tool_kinds.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

// To the tick on a price chart. That tick would wipe out the values of an oscillator.
double ValueToShow(const SDrawingTool& tool, double value) {
    constexpr double kIndexStep = 0.0001;
    const SPriceData* data = tool.IndexPriceData();
    const bool isPrice = data && tool.Chart->IndexAt(tool.IndexNo)->kind == IndexKind::Price;
    return RoundWithTick(value, isPrice ? data->tickSize : kIndexStep);
}

// Edits the style, the dates, and the values of the first `valueCount` points.
bool Edit(SDrawingTool& tool, CFrmToolBase& dialog, int valueCount) {
    const SVector& axis = tool.Chart->panel->dateAxis;
    dialog.type = tool.type;
    dialog.style = tool;
    for (int n : {kStartPoint, kEndPoint, kThirdPoint}) {
        const ToolPoint& point = tool.Point(n);
        dialog.points[n] = {axis[std::min(point.pos, axis.GetSize() - 1)], ValueToShow(tool, point.value)};
    }
    const auto shown = dialog.points;
    if (!Confirmed(dialog))
        return false;

    static_cast<ToolStyle&>(tool) = dialog.style;
    for (int n : {kStartPoint, kEndPoint, kThirdPoint}) {
        ToolPoint& point = tool.Point(n);
        // A point beyond the last bar shows that bar's date, and stays where it is unless another is typed.
        if (const double date = dialog.points[n].date; date != shown[n].date) {
            point.date = date;
            point.pos = axis.FindNearPos(date);
            point.jump = 0;
        }
        if (n < valueCount)
            point.value = dialog.points[n].value;
    }
    return true;
}

template <class Dialog, int kValueCount>
bool EditIn(SDrawingTool& tool) {
    Dialog dialog;
    return Edit(tool, dialog, kValueCount);
}

bool EditGrid(SDrawingTool& tool) {
    CFrmToolBase5 dialog;
    dialog.cellBars = tool.end.pos - tool.start.pos;
    dialog.cellValue = ValueToShow(tool, tool.third.value - tool.start.value);
    if (!Edit(tool, dialog, 1))
        return false;
    PutAtBar(tool.end, std::max(ToPixel(1.0 * tool.start.pos + dialog.cellBars), 0), tool.Chart->panel->dateAxis);
    tool.third.value = tool.start.value + dialog.cellValue;
    tool.BlChangeVal = 1;
    return true;
}

// By ToolDialog; each answers whether it was confirmed.
constexpr bool (*kEditors[])(SDrawingTool&) = {
    nullptr,
    EditIn<CFrmToolBase1, 2>,
    EditIn<CFrmToolBase2, 2>,
    EditIn<CFrmToolBase3, 0>,
    EditIn<CFrmToolBase4, 0>,
    EditGrid,
    EditIn<CFrmToolBase6, 3>,
    EditIn<CFrmToolBase7, 3>,
    EditIn<CFrmToolBase8, 1>,
    EditIn<CFrmToolBase9, 2>,
    [](SDrawingTool& tool) { return tool.ShowTextDialog(); },
};
static_assert(std::size(kEditors) == static_cast<std::size_t>(ToolDialog::Text) + 1);

void EditProperties(SDrawingTool& tool) {
    const auto editor = kEditors[static_cast<int>(tool.Kind().dialog)];
    if (!editor)
        return;
    SChart& chart = *tool.Chart;
    if (editor(tool) && tool.IsListed()) {
        if (tool.Kind().placement == Placement::Fitted)
            tool.Refit();
        chart.RecallMinMax(tool.IndexNo);
        tool.CalcPointPixels();
    }
    if (tool.type != DrawingToolType::TextBox)
        chart.selectedTool = -1;
    chart.panel->Draw();
}

struct MeasurableLine {
    int indexNo;
    int expNo;
    SString name;
};

std::vector<MeasurableLine> MeasurableLines(const SChart& chart) {
    std::vector<MeasurableLine> lines;
    for (int n = 0; n < chart.indexCount; ++n) {
        const SIndex& index = *chart.indices[n];
        if (index.kind == IndexKind::Price)
            lines.push_back({n, 0, index.name});
        if (index.kind != IndexKind::Technical)
            continue;
        for (int line = 0; line < kIndexLineCount; ++line) {
            const SString name = index.GetExpNameWithVariable(line);
            if (!index.expression[line].IsEmpty() && !index.values[line].IsEmpty() && !name.IsEmpty())
                lines.push_back({n, line, name});
        }
    }
    return lines;
}

}  // namespace

int SChart::DoubleClickedDrawingTool(int /*atX*/, int /*atY*/) {
    SDrawingTool* tool = ToolAt(selectedTool);
    if (!tool)
        return 0;
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        if (tool->BlSignalObject) {
            if (tool->ShowTradingSettingDialog()) {
                selectedTool = -1;
                panel->SetDrawingToolType(DrawingToolType::Select);
                panel->Calc();
                panel->Draw();
            }
            return 1;
        }
        if (tool->editable)
            EditProperties(*tool);
        tool->SaveIniDefaults();
        return 0;
    } catch (...) {
        return Refused(*this, 0);
    }
}

bool SDrawingTool::ShowTextDialog() try {
    CFrmTextSymbol dialog;
    dialog.text = Text;
    dialog.textColor = TextColor;
    dialog.font = font;
    if (!Confirmed(dialog))
        return false;
    Text = dialog.text;
    TextColor = dialog.textColor;
    font = dialog.font;
    return true;
} catch (...) {
    return Refused(*this, false);
}

void SDrawingTool::ShowIndexSelectDialog() try {
    if (IndexChosen)
        return;
    const std::vector<MeasurableLine> lines = MeasurableLines(*Chart);
    IndexNo = ExpNo = 0;
    if (lines.size() > 1) {
        CFrmToolSelect dialog;
        for (const MeasurableLine& line : lines)
            dialog.SetListItem(line.name);
        Confirmed(dialog);
        const MeasurableLine& chosen = lines[std::clamp(dialog.selectedRow, 0, static_cast<int>(lines.size()) - 1)];
        IndexNo = Chart->IndexAt(chosen.indexNo) ? chosen.indexNo : 0;
        ExpNo = chosen.expNo;
    }
    UpdatePoints(anchor.x, anchor.y);
    IndexChosen = 1;
} catch (...) {
    Refused(*this);
}

void SDrawingTool::ShowRetracementDialog() const try {
    if (!IsListed())
        return;
    const auto textOf = [](double figure) { return Formatted("%6.2f", figure); };
    const double move = end.value - start.value;
    CFrmToolRetracement dialog;
    dialog.pointTexts = {textOf(start.value), textOf(end.value), textOf(third.value)};
    dialog.percentText = textOf(move == 0 ? 0.0 : std::abs((third.value - end.value) / move) * 100);
    std::ranges::transform(CFrmToolRetracement::kRatios, dialog.levelTexts.begin(),
                           [&](double ratio) { return textOf(end.value - move * ratio); });
    Confirmed(dialog);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
