// The time axis and its grids.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>

#include "chart/axes/footer.h"
#include "chart/axes/grids.h"
#include "chart/axes/label_strip.h"
#include "chart/axes/time_marks.h"

namespace vela {
namespace {

// The key of each bar, or of each column of a special chart.
const SVector& AxisKeys(const SPanel& panel) {
    // Falls back to the dates when the special chart has no index. The result refers to a series
    // that the panel's data owns, not to a copy.
    const SIndex* special = panel.specialMode ? panel.specialChart->IndexAt(0) : nullptr;
    return special ? special->values[kColumnKeyLine] : panel.dateAxis;
}

// The grid and the footer both ask here, so that the lines meet the ticks. Leaves the label font selected.
std::vector<TimeMark> TimeMarksOf(const SChart& chart) {
    // GetShowPeriod below measures a label in the font in force, so this must come first.
    chart.UseLabelFont();
    const BarRange bars = chart.panel->VisibleBars();
    const auto unit = static_cast<TimeAxisUnit>(chart.GetShowPeriod());
    const auto widthOf = [&](const SString& label, bool bold) {
        chart.UseLabelFont(bold);
        return chart.GetTextWidth(chart.memDC, label);
    };
    auto marks = FindTimeMarks(AxisKeys(*chart.panel), bars.first, bars.last, unit, chart.XScale(), widthOf);
    // Keeps the space right of the plot free for the text that DrawLatestTime puts there.
    std::erase_if(marks, [&](const TimeMark& mark) { return mark.x >= chart.PlotRight(); });
    chart.UseLabelFont();
    return marks;
}

void DrawTimeGrid(const SChart& chart) {
    if (chart.panel->visibleCount <= 0)
        return;
    chart.memDC->SetBkColor(chart.Settings().backColor);
    UseVerticalGridPen(chart);
    // The first bar gets a label in the footer but no line. A Major line runs one pixel further
    // down than the others.
    for (const TimeMark& mark : TimeMarksOf(chart))
        if (mark.rank != TimeMark::Rank::FirstBar)
            chart.Line(chart.memDC, mark.x, 1, mark.x, chart.height + (mark.rank == TimeMark::Rank::Major));
    // The grid pen does not stay selected, so whatever is drawn next needs to choose its own.
    chart.memDC->SetPen(CPen::Solid(chart.Settings().backColor));
}

void DrawTimeLabels(const SChart& footer, bool withMinorMarks) {
    const int top = (footer.height - FooterTextHeight(footer)) / 2;
    for (const TimeMark& mark : TimeMarksOf(footer)) {
        if (mark.rank == TimeMark::Rank::Minor && !withMinorMarks)
            continue;
        if (mark.rank != TimeMark::Rank::FirstBar)
            footer.Line(footer.memDC, mark.x, 0, mark.x, footer.height);
        // The label must be drawn in the weight in which TimeMarksOf measured it, or the spacing
        // of the marks would not hold.
        footer.UseLabelFont(mark.bold);
        DrawFooterLabel(footer, mark.label, mark.x + 1, top);
    }
    footer.UseLabelFont();
}

// Under the right value labels: the date of the last visible bar, or the time of the last tick.
void DrawLatestTime(const SChart& footer, const SVector& keys) {
    const SPanel& panel = *footer.panel;
    const bool intraday = IsIntraday(panel.chartPeriod);
    // There can be fewer keys than bars when they belong to columns, so the last key is the limit.
    // The series must not be empty; DrawFooter sees to that.
    double key = keys[std::min(panel.GetLastDataIndex(), keys.GetSize() - 1)];
    // Takes the day from the last key and the time from the last tick. With no tick time, the
    // key's own time is shown.
    if (intraday && panel.lastRealTime != 0)
        key = MakeDateTime(GetLongDate(key), panel.lastRealTime);
    const int top = footer.height / 2 - FooterTextHeight(footer) / 2;
    DrawFooterLabel(footer, GetTimeFmt(key, intraday ? kTimeStyle : kMonthDayStyle),
                    footer.PlotRight() + kRightTextIndent, top, footer.width - 2);
}

}  // namespace

// The caller has to select the label font beforehand. The number returned is a TimeAxisUnit, which
// TimeMarksOf casts back.
int SChart::GetShowPeriod() const {
    const int labelWidth = GetTextWidth(memDC, IsIntraday(panel->chartPeriod) ? "00/00" : "0000/00");
    return static_cast<int>(UnitForZoom(panel->chartPeriod, panel->dateAxis, Settings().barSpacing, labelWidth));
}

int SChart::GetShowPeriodCounterClock() const {
    return static_cast<int>(UnitForCurve(panel->chartPeriod, panel->dateAxis, GetTextWidth(memDC, "2002/05/23")));
}

void SChart::DrawVerticalGrid() {
    if (Settings().footerType == XAxisKind::Number)
        DrawVerticalGridNumber(panel->dateAxis);
    else if (Settings().footerType == XAxisKind::Text)
        DrawVerticalGridAll(panel->dateAxis);
    else
        DrawTimeGrid(*this);
}

void SChart::DrawVerticalGridDay() {
    if (!IsIntraday(panel->chartPeriod) || panel->visibleCount <= 0)
        return;
    const SChartProperty& settings = Settings();
    const SVector& keys = AxisKeys(*panel);
    const BarScale scale = XScale();
    const int first = panel->GetStartIndex();
    const int last = std::min(panel->GetLastDataIndex(), keys.GetSize() - 1);

    memDC->SetPen(settings.dayGridStyle, settings.dayGridWidth, settings.dayGridColor);
    // Any bar of the column where the next day begins. With a day or more to a column, that takes no search.
    const auto nextDay = [&](int bar) {
        // Slots count from the first visible bar and keys from the start of the series, hence
        // first is taken off and added again. If the next column ends on another day, its last bar
        // is the answer at once.
        if (scale.FillsEveryColumn() && bar < last) {
            const int columnEnd = first + scale.LastSlotOfColumn(bar + 1 - first, last - first);
            if (GetCompDate(keys[columnEnd]) != GetCompDate(keys[bar]))
                return columnEnd;
        }
        // One past the last bar of this day. If no further day begins in view, that is last + 1,
        // which ends the loop.
        return LastBarOfUnit(keys, bar, last, TimeAxisUnit::Day) + 1;
    };
    // The search starts from the first visible bar, so its own day gets no line. With bars 0 to 3
    // on one day and 4 to 7 on the next, a line is drawn at 4; the next step gives 8 and stops.
    for (int bar = first; (bar = nextDay(bar)) <= last;) {
        const int at = scale.Start(bar - first);
        Line(memDC, at, 1, at, height + 1);
        // With many days to a pixel, the others would draw the same line.
        bar = first + scale.LastSlotOfColumn(bar - first, last - first);
    }
}

void SChart::DrawFooter() {
    if (!Settings().showFooter)
        return;
    const SPriceData& prices = *panel->priceDataList.GetCurSlectedData();
    const PriceChartType type = prices.priceProperty.chartType;
    // This return and the next come before BeginFooter because DrawFooterMinMax begins the footer
    // itself.
    if (const SIndex* curve = panel->specialChart->IndexAt(0); curve && type == PriceChartType::CounterClock)
        return DrawFooterMinMax(curve->values[kCurveVolumeLine]);
    if (type == PriceChartType::Plot)
        return DrawFooterMinMax(prices.volume);

    BeginFooter(*this);
    DrawFrames(*this);
    memDC->SetPen(CPen::Solid(Settings().borderColor));
    const SVector& keys = AxisKeys(*panel);
    // The empty footer keeps its frame, but DrawLatestTime would have no last key to read.
    if (keys.IsEmpty())
        return;
    // A market profile gets no Minor marks.
    DrawTimeLabels(*this, type != PriceChartType::MarketProfile);
    DrawLatestTime(*this, keys);
}

}  // namespace vela
