// Which index, line and bar lie under a point of an area.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/scales.h"
#include "chart/series/signal_marks.h"
#include "chart/special/hits.h"
#include "panel/refusal.h"
#include "siblings/velacalc/special/bars.h"

namespace vela {
namespace {

// Pixels of tolerance on either side, for rows as well as for the points of XY charts.
constexpr int kReach = 4;
constexpr int kMarkDistanceAbove = 9;
constexpr int kMarkDistanceBelow = 3;

struct Hit {
    int line = 0;
    int item = 0;
};

// The ends may come in either order, as an inverted scale swaps top and bottom. Ends 120 and 100
// accept rows 96 to 124.
bool IsNear(int y, int oneEnd, int otherEnd) {
    return y >= std::min(oneEnd, otherEnd) - kReach && y <= std::max(oneEnd, otherEnd) + kReach;
}

bool TouchesColumn(const SChart& chart, const SIndex& index, int column, int y) {
    const SVector& starts = index.values[kColumnStartLine];
    const ValueScale scale = chart.YScale();
    // HasValue has to be asked first, since the column number comes from the mouse position and
    // may have no value behind it.
    return starts.HasValue(column) && IsNear(y, scale.Y(starts[column]), scale.Y(index.values[kColumnEndLine][column]));
}

bool TouchesPriceBar(const SChart& chart, const SPriceData& data, int item, int y) {
    const std::optional<TradedBar> bar = Bars::Of(data).At(item);
    if (!bar)
        return false;
    const ValueScale scale = chart.YScale();
    // These are hit at the close alone, so the high and low of the bar do not widen the target.
    if (data.priceProperty.chartType == PriceChartType::CloseLine || data.IsOneTick())
        return IsNear(y, scale.Y(bar->close), scale.Y(bar->close));
    return IsNear(y, scale.Y(bar->high), scale.Y(bar->low));
}

bool TouchesMark(const SChart& chart, const SIndex& index, int line, int item, int y) {
    // Lines after the first carry marks in a System index alone, and line numbers from
    // kSignalKindCount on carry none.
    if ((line > 0 && index.kind != IndexKind::System) || line >= kSignalKindCount || !IsSignal(index, line, item))
        return false;
    // The mark grows with the bar spacing within limits: spacing 9 gives 6 and a height of 21,
    // while the clamp keeps the height between 14 and 49.
    const int height = 7 * std::clamp(ToPixel(2 * chart.Settings().barSpacing / 3), 4, 14) / 2;
    const MarkSide side = SideOfMark(index, line);
    // Rows count downwards, so adding puts the tip of an upward mark below its price, and
    // subtracting puts the other kind above.
    const int tip = chart.YScale().Y(MarkPrice(chart, index, item, side)) +
                    (side == kUpward ? kMarkDistanceBelow : -kMarkDistanceAbove);
    return IsNear(y, tip, tip + side * height);
}

bool TouchesSeries(const SChart& chart, const SIndex& index, int line, int item, int y) {
    const SVector& values = index.values[line];
    // A value that is infinite or NaN has no row to compare with, so it is ruled out before the
    // scale is asked.
    if (!values.HasValue(item) || !std::isfinite(values[item]))
        return false;
    const ValueScale scale = chart.YScale();
    const int row = scale.Y(values[item]);
    const IndexDisplayType type = index.displayType[line];
    if (type == IndexDisplayType::Line || type == IndexDisplayType::Point)
        return IsNear(y, row, row);
    // Bars and the first stacked line can be hit anywhere between their value and zero. Higher
    // stacked lines do not start at zero, so the test against the zero row does not apply to them.
    const bool standsOnZero = IsBar(type) || (type == IndexDisplayType::StackedBar && line == 0);
    return standsOnZero && index.kind != IndexKind::BullBear && IsNear(y, row, scale.Y(0.0));
}

std::optional<Hit> HitOfFirstLine(int item) {
    return item >= 0 ? std::optional(Hit{0, item}) : std::nullopt;
}

std::optional<Hit> HitAlongTimeAxis(const SChart& chart, const SIndex& index, const SPriceData& data, CPoint at) {
    const BarRange visible = chart.panel->VisibleBars();
    // The slot counts from the first visible bar, so that bar's number is added to get a position
    // on the whole axis.
    const int bar = visible.first + chart.XScale().SlotAt(at.x);
    if (bar > visible.last)
        return std::nullopt;
    // Column charts are addressed by the bar number itself, so they are dealt with before the
    // lookup by date.
    if (index.kind == IndexKind::Price && IsColumnChart(data.priceProperty.chartType))
        return HitOfFirstLine(TouchesColumn(chart, index, bar, at.y) ? bar : -1);

    // The series may lack the bar's date, and then nothing of it can be hit there.
    const int item = index.GetDate().FindDatePos(chart.panel->dateAxis, bar);
    if (item < 0)
        return std::nullopt;
    if (index.kind == IndexKind::Price)
        return HitOfFirstLine(TouchesPriceBar(chart, data, item, at.y) ? item : -1);
    const auto touches = IsDrawnAsMarks(index.kind) ? TouchesMark : TouchesSeries;
    // Where lines overlap, the lowest line number wins. Hidden lines are passed over before the
    // test.
    for (int line = 0; line < kIndexLineCount; ++line)
        if (index.lineShown[line] && touches(chart, index, line, item, at.y))
            return Hit{line, item};
    return std::nullopt;
}

std::optional<Hit> HitOf(const SChart& chart, const SIndex& index, CPoint at) {
    const SPriceData& data = chart.panel->priceDataList[index.GetCurIndex()];
    // XY charts and market profiles have hit tests of their own, and a point has no bar on the
    // time axis to look up.
    if (IsXYChart(data.priceProperty.chartType))
        return HitOfFirstLine(XYPointNear(chart, at, kReach));
    if (data.priceProperty.chartType == PriceChartType::MarketProfile)
        return HitOfFirstLine(ProfileLetterAt(chart, at));
    return HitAlongTimeAxis(chart, index, data, at);
}

// The first index that is drawn at the point, each tried on its own scale; -1 when there is none.
int FirstIndexAt(SChart& chart, CPoint at, int& line, int& item) {
    // In special mode just the first index can be hit, whatever else the area holds.
    const int count = chart.panel->specialMode ? std::min(chart.indexCount, 1) : chart.indexCount;
    for (int n = 0; n < count; ++n) {
        // The hit tests read the chart's current scale, so each index needs its own recalled
        // before it is tried. The last one recalled stays in force afterwards.
        chart.RecallMinMax(n);
        line = chart.ContainedExp(n, at.x, at.y, item);
        if (line >= 0)
            return n;
    }
    return -1;
}

}  // namespace

int SChart::ContainedExp(int n, int atX, int atY, int& dataIndex) try {
    const SIndex* index = IndexAt(n);
    if (!index || !index->shown)
        return -1;
    // Marks are placed at prices, so the scale of the price index with the same data replaces the
    // one of the index itself.
    if (IsDrawnAsMarks(index->kind))
        RecallMinMax(GetPriceIndex(n));
    const std::optional<Hit> hit = HitOf(*this, *index, Saturated({atX, atY}));
    if (!hit)
        return -1;
    // Written on a hit alone; a caller's value survives a miss.
    dataIndex = hit->item;
    return hit->line;
} catch (...) {
    return Refused(*this, -1);
}

int SChart::GetMousePointedObject(int atX, int atY, int& indexNo, int& expNo, int& dataIndex) try {
    // On a miss indexNo keeps its value, but expNo may already have been set to -1 by the search.
    const int n = visible && InHitStrip(atX, atY) ? FirstIndexAt(*this, {atX, atY}, expNo, dataIndex) : -1;
    if (n >= 0)
        indexNo = n;
    return n;
} catch (...) {
    return Refused(*this, -1);
}

int SChart::ContainedIndexNo(int atX, int atY, int& expNo) try {
    if (!visible || !InHitStrip(atX, atY))
        return -1;
    const int titled = ContainedTitle(atX, atY);
    int item = 0;
    // A title takes precedence over anything drawn beneath it, and in that case expNo is left as
    // it was.
    return titled >= 0 ? titled : FirstIndexAt(*this, {atX, atY}, expNo, item);
} catch (...) {
    return Refused(*this, -1);
}

int SChart::SetSelectedIndexNo(int atX, int atY) try {
    int line = 0;
    // A miss stores -1 and so clears the selection, without notifying the host.
    selectedIndex = ContainedIndexNo(atX, atY, line);
    const SIndex* index = IndexAt(selectedIndex);
    if (index && index->kind == IndexKind::Price) {
        panel->Notify(WM_CHART_SELECTION_CHANGED, index->symbolID);
        panel->priceDataList.selectedSymbol = index->symbolID;
    } else if (index && index->kind == IndexKind::User) {
        panel->Notify(WM_CHART_SELECTION_CHANGED, index->userIndexID, static_cast<int>(IndexKind::User));
    }
    return selectedIndex;
} catch (...) {
    // The assignment inside the call drops a selection that may have been stored before the
    // failure.
    return Refused(*this, selectedIndex = -1);
}

}  // namespace vela
