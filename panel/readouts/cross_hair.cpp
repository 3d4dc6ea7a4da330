// The cross-hair and its three labels. They live on the window alone; the surface never holds them.
#include "panel/readouts/cross_hair.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include "chart/axes/text_axis.h"
#include "chart/gap.h"
#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/readouts/pointing.h"
#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"
#include "siblings/velascr/label_wnd.h"

namespace vela {
namespace {

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Between the plot and a value label, which leaves the ticks in view.
constexpr int kLabelGap = 4;

// Governs both lines and labels: the cross-hair shows if it is set to be permanent or is active
// for the moment.
bool IsOn(const SPanel& panel) {
    return panel.chartProperty->crossHairAlways || panel.crossHairActive;
}

// ---- Lines

CRect ReachOf(const SPanel& panel) {
    // The plot without its borders. With label widths 50 and 60, a panel 800 wide and the footer
    // at 500, this is {51, 1, 739, 499}. PtInRect leaves out the right and bottom edges, so x runs
    // from 51 to 738 and y from 1 to 498.
    const SChartProperty& settings = *panel.chartProperty;
    return {settings.leftLabelWidth + 1, 1, panel.bounds.width - settings.rightLabelWidth - 1, panel.FooterTop() - 1};
}

// Drawn twice with not-xor, a line removes itself. With a context each, the screen has only thin strips to update.
void InvertLine(const SPanel& panel, CPoint from, CPoint to) {
    // Erasing works only if the second pass has the same colour and the same ends as the first.
    PanelDC dc(panel);
    dc.SelectObject(CPen::Solid(panel.chartProperty->crossHairColor));
    dc.SetROP2(R2_NOTXORPEN);
    dc.MoveTo(from);
    dc.LineTo(to);
}

// Only what changes is inverted. From (100, 80) to (120, 80) the horizontal line stays, while the
// vertical one is drawn at 120 and removed at 100. A point outside the reach has no lines, so
// crossing the edge draws or removes both, even if one coordinate is unchanged.
void MoveLines(const SPanel& panel, CPoint from, CPoint to) {
    const CRect reach = ReachOf(panel);
    const bool crossesEdge = reach.PtInRect(from) != reach.PtInRect(to);
    for (const CPoint at : {to, from}) {
        if (!reach.PtInRect(at))
            continue;
        if (crossesEdge || from.y != to.y)
            InvertLine(panel, {reach.left, at.y}, {reach.right, at.y});
        if (crossesEdge || from.x != to.x)
            InvertLine(panel, {at.x, reach.top}, {at.x, reach.bottom});
    }
}

// ---- Label texts

CString MomentText(const SPanel& panel, double key) {
    return IsIntraday(panel.chartPeriod) ? DateText(key) + " " + TimeText(key) : CString(DateText(key));
}

CString AxisText(const SPanel& panel, int bar) {
    const SChartProperty& settings = *panel.chartProperty;
    if (settings.footerType == XAxisKind::Time)
        return MomentText(panel, panel.dateAxis[bar]);
    if (settings.footerType != XAxisKind::Text)
        return GetNumberFullFmt(panel.dateAxis[bar]);
    if (!settings.footerTextVertical)
        return panel.footerStrings[bar];
    CString text;
    for (const CString& character : VerticalLines(panel.footerStrings[bar]))
        text += character + '\n';
    return text;
}

// Interpolates along the plot: with a range of 0 to 1000 and a plot 400 wide, a point 100 from its
// left edge reads 250.
CString VolumeAxisText(const SChart& area, const SVector& volumes, int x) {
    const ValueRange range = WithEvenGap(volumes.GetRange());
    return GetNumberFullFmt(range.min +
                            (x - area.x - area.PlotLeft()) * (range.max - range.min) / area.GetChartWidth());
}

CString SpecialAxisText(const SPanel& panel, int x) {
    const SPriceData& data = *panel.priceDataList.GetCurSlectedData();
    const SChart& area = *panel.specialChart;
    // Negative when no item lies under x, which leaves the label empty. The two volume axes below
    // do not need an item, because they read a value at any x.
    const int item = SpecialItemUnder(panel, x);
    switch (data.priceProperty.chartType) {
        case PriceChartType::CounterClock: return VolumeAxisText(area, SpecialIndex(panel).values[kCurveVolumeLine], x);
        case PriceChartType::Plot: return VolumeAxisText(area, data.volume, x);
        case PriceChartType::MarketProfile: return item < 0 ? SString() : DateText(data.dateTime[item]);
        default: return item < 0 ? CString() : MomentText(panel, data.dateTime[BarOfColumn(panel, item)]);
    }
}

// A hit test leaves the scale of the last index it tried, so the one that is wanted is put in force first.
double ValueAt(SChart& area, int indexNo, int y) {
    area.RecallMinMax(indexNo);
    return area.GetPos2Y(y - area.y, area.scaleMin, area.scaleMax);
}

CString ValueText(SChart& area, int y) {
    // A price index gives its text in the format of its own price data, and the left label's index
    // is tried before the right one's. Without either, the plain number format is used.
    for (const int indexNo : {area.leftLabelIndex, area.rightLabelIndex}) {
        const SIndex* index = area.IndexAt(indexNo);
        if (index && index->kind == IndexKind::Price && index->GetCurPriceData())
            return index->GetCurPriceData()->PriceText(ValueAt(area, indexNo, y));
    }
    // Has to be a statement of its own. ValueAt puts the index's scale in force, and the next line
    // reads scaleMin and scaleMax from it; inside one call the order of the arguments would not be
    // fixed.
    const double value = ValueAt(area, area.Settings().showRightLabel ? area.rightLabelIndex : area.leftLabelIndex, y);
    return GetValueFullFormat(value, area.scaleMin, area.scaleMax);
}

CString SpecialValueText(SPanel& panel, int y) {
    const double value = ValueAt(*panel.specialChart, 0, y);
    const bool fractions = panel.GetBasePriceData()->priceProperty.fraction128;
    return fractions ? GetFmt128ScalePriceStyle(value) : GetNumberFullFmt(value);
}

// ---- Label windows

bool IsInUse(const SPanel& panel, int kind) {
    // The time label depends on the cross-hair alone, a value label also on the setting for its
    // side.
    const SChartProperty& settings = *panel.chartProperty;
    return IsOn(panel) &&
           (kind == kTimeLabel || (kind == kLeftValueLabel ? settings.showLeftLabel : settings.showRightLabel));
}

// All go before any comes back: in a corner, one that left would take a piece of its neighbour with it.
void ShowLabels(SPanel& panel) {
    for (const int show : {0, 1}) {
        for (const int kind : {kLeftValueLabel, kRightValueLabel, kTimeLabel}) {
            if (IsInUse(panel, kind)) {
                PanelDC dc(panel);
                panel.labelWnds[kind]->ShowWnd(show, &dc, panel.memDC.get());
            }
        }
    }
}

void SetLabels(SPanel& panel, SChart& area, CPoint point) {
    const SChartProperty& settings = *panel.chartProperty;
    const CFont font(settings.labelFontFace, settings.labelFontSize);
    const auto set = [&](int kind, const CString& text, CPoint at, CSize size) {
        CLabelWnd& label = *panel.labelWnds[kind];
        label.SetLabelFont(&font);
        label.SetColor(settings.labelTextColor, settings.crossHairLabelColor);
        label.SetLabel(text, kCentred, panel.memDC.get());
        label.MoveLabelWindow(at.x, at.y, size.cx, size.cy);
    };

    const CString moment =
        panel.specialMode ? SpecialAxisText(panel, point.x) : AxisText(panel, BarUnderOrBeyond(area, point.x));
    set(kTimeLabel, moment, {point.x, panel.footerChart->y}, {0, panel.footerHeight});

    // Without value labels the work on the value is spared. Otherwise both sides show the same
    // text.
    if (!settings.showLeftLabel && !settings.showRightLabel)
        return;
    const CString value = panel.specialMode ? SpecialValueText(panel, point.y) : ValueText(area, point.y);
    // With both label widths 60 and a panel 800 wide, the left label is placed at 56 and the right
    // one at 744, each 55 wide.
    const int left = settings.leftLabelWidth;
    const int right = settings.rightLabelWidth;
    if (settings.showLeftLabel)
        set(kLeftValueLabel, value, {left - kLabelGap, point.y}, {left - kLabelGap - 1, 0});
    if (settings.showRightLabel)
        set(kRightValueLabel, value, {panel.bounds.width - right + kLabelGap, point.y}, {right - kLabelGap - 1, 0});
}

}  // namespace

void SPanel::DrawMouseTrace(int x, int y) try {
    // The mark for no cross-hair is passed through unconverted; shifted by the panel's origin it
    // would no longer compare equal to kNoCrossHair.
    const CPoint point = CPoint(x, y) == kNoCrossHair ? kNoCrossHair : ToPanel({x, y});
    if (!wnd || !wnd->IsUnderMouse() || GetBasePriceData()->GetBarCount() == 0 || point == crossHairPoint)
        return;
    if (IsOn(*this))
        MoveLines(*this, crossHairPoint, point);
    // Stored only after MoveLines, which needs the old point to remove the old lines.
    crossHairPoint = point;
    // ShowMemoValues takes window coordinates and converts them itself, so it gets x and y, not
    // point.
    if (ReachOf(*this).PtInRect(point))
        ShowMemoValues(x, y);
    else
        ShowLabels(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::ShowMemoValues(int x, int y) try {
    const CPoint point = ToPanel({x, y});
    SChart* area = Area(AreaAt(*this, point));
    if (!area || dateAxis.IsEmpty() || !IsOn(*this))
        return;
    SetLabels(*this, *area, point);
    ShowLabels(*this);
} catch (...) {
    Refused(*this);
}

// CopyToWindow has wiped the lines and reset crossHairPoint, so DrawMouseTrace finds nothing to
// erase and draws afresh. This applies to the permanent cross-hair only, and not while a tool is
// armed or a boundary is dragged.
void RestoreCrossHair(SPanel& panel) {
    // A parent is found only through the panel's window, so a non-null parent also proves that
    // panel.wnd can be used below.
    const CWnd* parent = panel.GetParentWindow();
    if (!panel.chartProperty->crossHairAlways || !parent || !parent->IsWindowEnabled() ||
        panel.ArmedTool() != DrawingToolType::Select || panel.boundaryDrag)
        return;
    // GetMessagePos gives the screen position that belongs to the last message retrieved, not
    // where the mouse is now. The panel's coordinates serve for the test alone; DrawMouseTrace
    // expects those of the window.
    const CPoint mouse = panel.wnd->ScreenToClient(GetMessagePos());
    if (CRect(0, 0, panel.bounds.width, panel.bounds.height).PtInRect(panel.ToPanel(mouse)))
        panel.DrawMouseTrace(mouse.x, mouse.y);
}

}  // namespace vela
