/*
 * Turns a point of the panel into what is drawn there: a bar, an item of the special chart, or a
 * line with its position. A column of pixels first becomes a slot counted from the start of the
 * view; ItemOfSlot then adds the start index and caps the result at the last item. Lines are found
 * by the chart's own hit test, which takes coordinates relative to the area.
 */
#include "panel/readouts/pointing.h"

#include <veladraw/chart.h>

#include <algorithm>

#include "panel/areas/lookup.h"

namespace vela {
namespace {

int OpenSlotUnder(const SChart& area, int x) {
    return area.GetX2Pos(x - area.x, area.panel->visibleCount);
}

// Of `count` bars or columns; -1 without any.
int ItemOfSlot(const SPanel& panel, int slot, int count) {
    const int first = panel.GetStartIndex();
    // With first 100 and count 130, slot 10 gives item 110, while slot 40 is cut to 29 and gives
    // item 129. With count 0, a slot from 0 up gives -1.
    return first + std::min(slot, count - 1 - first);
}

std::optional<PointedLine> LineIn(SChart& area, CPoint point) {
    PointedLine hit{.area = &area};
    const CPoint inArea = point - area.Origin();
    if (area.GetMousePointedObject(inArea.x, inArea.y, hit.indexNo, hit.line, hit.position) < 0)
        return std::nullopt;
    return hit;
}

}  // namespace

int SlotUnder(const SChart& area, int x) {
    return std::min(OpenSlotUnder(area, x), area.panel->visibleCount);
}

int BarUnder(const SChart& area, int x) {
    return ItemOfSlot(*area.panel, SlotUnder(area, x), area.panel->dateAxis.GetSize());
}

int BarUnderOrBeyond(const SChart& area, int x) {
    return ItemOfSlot(*area.panel, OpenSlotUnder(area, x), area.panel->dateAxis.GetSize());
}

int SpecialItemUnder(const SPanel& panel, int x) {
    return ItemOfSlot(panel, OpenSlotUnder(*panel.specialChart, x), panel.BarCount());
}

int BarOfColumn(const SPanel& panel, int column) {
    const int lastBar = panel.priceDataList.GetCurSlectedData()->GetBarCount() - 1;
    // The bar is stored as a number in a line of the special index; the cap keeps it within the
    // price data.
    return std::min(ToInt(SpecialIndex(panel).values[kColumnBarLine][column]), lastBar);
}

std::optional<PointedLine> LineAt(const SPanel& panel, CPoint point) {
    if (panel.specialMode)
        return LineIn(*panel.specialChart, point);
    // The first visible area with a hit wins.
    for (const auto& area : panel.Areas())
        if (const auto hit = area->visible ? LineIn(*area, point) : std::nullopt)
            return hit;
    return std::nullopt;
}

int TabulatedItemAt(const SPanel& panel, CPoint point) {
    const PriceChartType type = SelectedType(panel);
    if (IsXYChart(type))
        return LineAt(panel, point).value_or(PointedLine()).position;
    return IsColumnChart(type) ? SpecialItemUnder(panel, point.x) : -1;
}

int NewestTabulatedItem(const SPanel& panel) {
    const PriceChartType type = SelectedType(panel);
    if (type == PriceChartType::CounterClock) {
        const SVector& keys = SpecialIndex(panel).values[kColumnKeyLine];
        // Entries before the start index don't count, so a curve that has none after it yields -1.
        return keys.GetSize() > keys.GetStartIndex() ? keys.GetSize() - 1 : -1;
    }
    if (type == PriceChartType::Plot)
        return panel.priceDataList.GetCurSlectedData()->GetBarCount() - 1;
    // Starts from the last slot in view and is cut back if the columns end sooner.
    return IsColumnChart(type) ? ItemOfSlot(panel, panel.visibleCount - 1, panel.BarCount()) : -1;
}

}  // namespace vela
