// The rows of the data-track window: the bar under the mouse, in every area.
#include "panel/readouts/data_track.h"

#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velascr/data_track.h>

#include "panel/areas/lookup.h"
#include "panel/layout/layout.h"
#include "panel/readouts/pointing.h"
#include "panel/readouts/value_texts.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Of the last pass of any panel; there is only one mouse.
int lastTrackOffset = -1;
// Kept beside the slot because what a curve or plot is touched at depends on the height of the
// mouse too, not on its slot alone.
int lastTrackY = -1;
// Where that pass listed, in panel coordinates; no area from new data on, while the track lists the newest bar.
int lastTrackArea = -1;
// RefreshDataTrack looks the bar or item up again from this point, so after the view has moved it
// lists what now lies there, not what the last pass listed.
CPoint lastTrackPoint;
// The panel of that pass. Only compared, as it may be gone: another panel's redraw lists its own newest bar.
const SPanel* lastTrackPanel = nullptr;

// Writes the rows of one pass from row 0 down. The destructor ends the window's update, so early
// returns and exceptions reach it as well. It can't be copied, because a copy would end the same
// update a second time.
class Listing {
public:
    explicit Listing(CFrmDataTrack& window) : window_(window) {}
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { window_.EndUpdate(); }

    void Add(const char* name, const char* value = "") { window_.SetData(row_++, name, value); }
    void AddIndented(const char* name, const char* value = "") { Add(CString("  ") + name, value); }
    void AddMoment(double key, ChartPeriod period) {
        Add(label::kDate, DateText(key));
        if (IsIntraday(period))
            Add(label::kTime, TimeText(key));
    }
    // Moves on without writing, so the rows that follow keep their places.
    void Skip() { ++row_; }

private:
    CFrmDataTrack& window_;
    int row_ = 0;
};

// A time axis takes one row, or two for an intraday period. The other kinds take exactly one:
// where the text axis has no string for the bar, or the kind is none of the three, the row is
// skipped rather than left out.
void ListAxis(Listing& rows, const SPanel& panel, int bar) {
    const XAxisKind axis = panel.chartProperty->footerType;
    if (axis == XAxisKind::Time)
        rows.AddMoment(panel.dateAxis[bar], panel.priceDataList.GetCurSlectedData()->period);
    else if (axis == XAxisKind::Number)
        rows.Add(NumberAxisLabel(), NumberAxisText(panel, bar));
    else if (axis == XAxisKind::Text && panel.footerStrings.Holds(bar))
        rows.Add(panel.footerStrings[bar]);
    else
        rows.Skip();
}

void ListPrices(Listing& rows, const SPriceData* data, int position) {
    // A time of 0 stands for no bar at this position; then not even the symbol's row is written.
    if (!data || data->dateTime[position] == 0.0)
        return;
    rows.Add(data->GetSymbolInfo());
    // The period of the series itself decides here, not that of the panel.
    if (ShowsCloseOnly(*data, data->period))
        return rows.Add(label::kClose, GetTickFullFormat(data->close[position], data->tickSize));
    for (const BarPrice& price : kBarPrices)
        rows.Add(price.label, PriceWithChange(*data, data->*price.series, position));
}

void ListPattern(Listing& rows, const SIndex& index, int position) {
    rows.Add(label::kCandlePattern);
    // Without a value only the heading stands. With a value that has no name, an empty row follows
    // it.
    if (!index.values[0].HasValue(position))
        return;
    const SString name = LineValueText(index, index.values[0][position]);
    if (name.IsEmpty())
        rows.Add("");
    else
        rows.AddIndented(name);
}

// Signals and the host's own series, whose lines are listed whether drawn or not.
void ListEveryLine(Listing& rows, const SIndex& index, int position) {
    // Signals get a heading; the host's own series go straight to their lines.
    if (index.kind == IndexKind::System)
        rows.Add(index.name);
    for (int line = 0; line < kIndexLineCount; ++line)
        if (index.values[line].HasValue(position))
            rows.AddIndented(index.GetExpNameWithVariable(line), LineValueText(index, index.values[line][position]));
}

void ListShownLines(Listing& rows, const SIndex& index, int position) {
    // The heading is written even if none of the lines has a value at this position.
    rows.Add(index.name);
    for (int line = 0; line < kIndexLineCount; ++line) {
        if (!index.lineShown[line] || !index.values[line].HasValue(position))
            continue;
        const CString name = HasShortLineNames(index) ? ShortLineName(index, line) : LineTitle(index, line);
        rows.AddIndented(name, LineValueText(index, index.values[line][position]));
    }
}

void ListBar(Listing& rows, const SPanel& panel, int bar) {
    ListAxis(rows, panel, bar);
    for (const SIndex* index : CollectIndices(panel, [](const SIndex& index) { return index.shown; })) {
        const int position = PositionAt(panel, *index, bar);
        if (index->kind == IndexKind::Price)
            ListPrices(rows, index->GetCurPriceData(), position);
        else if (index->kind == IndexKind::CandlePattern)
            ListPattern(rows, *index, position);
        else if (index->kind == IndexKind::System || index->kind == IndexKind::User)
            ListEveryLine(rows, *index, position);
        else if (panel.chartProperty->chartMode == kDisplayOnlyChartMode)
            return;
        else
            ListShownLines(rows, *index, position);
    }
}

void ListSpecialItem(Listing& rows, const SPanel& panel, int item) {
    if (item < 0)
        return;
    const SpecialItem values = SpecialItemAt(panel, item);
    // The key of a curve point goes into a single row whatever the period; other items split it
    // into date and, if intraday, time.
    if (SelectedType(panel) == PriceChartType::CounterClock)
        rows.Add(label::kDate, GetTimeFmt(values.key));
    else
        rows.AddMoment(values.key, panel.chartPeriod);
    for (const auto& [name, text] : values.figures)
        rows.Add(name, text);
}

}  // namespace

void SPanel::DrawDataTrack(int x, int y, int force) try {
    // With this setting the track stays on the newest bar, so mouse moves are ignored unless the
    // call is forced; RefreshDataTrack lists that bar after redraws.
    const bool atRightEnd = chartProperty->dataTrackLastBar == 1;
    if (!dataTrack || dateAxis.IsEmpty() || (atRightEnd && !force))
        return;
    CPoint point = ToPanel({x, y});
    // SlotUnder caps the slot at visibleCount and BarUnder caps the bar at the last on the axis,
    // so the panel's right edge needs no cap here.
    if (atRightEnd)
        point.x = bounds.width;
    // A forced pass takes the first area, wherever the point lies.
    const int areaNo = force ? 0 : AreaAt(*this, point);
    const SChart* area = Area(areaNo);
    if (!area)
        return;

    const int slot = SlotUnder(*area, point.x);
    if (!force && slot == lastTrackOffset && point.y == lastTrackY)
        return;
    // Stored before the listing starts, so that RefreshDataTrack can repeat this pass for the same
    // panel, area and point after a redraw.
    lastTrackOffset = slot;
    lastTrackY = point.y;
    lastTrackArea = areaNo;
    lastTrackPoint = point;
    lastTrackPanel = this;

    // If listing throws, this is destroyed before the handler below runs, so the update has ended
    // by the time Refused is called.
    Listing rows(*dataTrack);
    if (specialMode)
        ListSpecialItem(rows, *this, TabulatedItemAt(*this, point));
    else
        ListBar(rows, *this, BarUnder(*area, point.x));
} catch (...) {
    Refused(*this);
}

void RefreshDataTrack(SPanel& panel, bool newData) {
    // Clearing slot and height along with the area makes the next mouse pass list again even if
    // the mouse hasn't moved. What another panel's pass left is not touched.
    if (newData && lastTrackPanel == &panel)
        lastTrackArea = lastTrackOffset = lastTrackY = -1;
    if (!panel.dataTrack)
        return;
    Listing rows(*panel.dataTrack);
    // Otherwise area stays null, which below means the newest bar or item.
    const bool pointedHere = panel.chartProperty->dataTrackLastBar != 1 && lastTrackPanel == &panel;
    const SChart* area = pointedHere ? panel.Area(lastTrackArea) : nullptr;
    const bool hasBars = !panel.dateAxis.IsEmpty();
    if (hasBars && !panel.specialMode) {
        ListBar(rows, panel, area ? BarUnder(*area, lastTrackPoint.x) : panel.GetLastDataIndex());
        return;
    }
    // No bars gives no item, a remembered area gives the item under the old point, and anything
    // else the newest. If the area is known but the point touches no item, nothing is written
    // below.
    const int item = !hasBars ? -1 : area ? TabulatedItemAt(panel, lastTrackPoint) : NewestTabulatedItem(panel);
    if (item >= 0)
        ListSpecialItem(rows, panel, item);
    else if (!hasBars || !area)
        rows.Add("");  // a pass that lists nothing would leave the rows of data that are gone, or of a market profile
}

}  // namespace vela
