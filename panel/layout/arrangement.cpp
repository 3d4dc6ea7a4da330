/*
 * Divides the room of a panel among its areas and writes the resulting rectangles into them.
 * Arrange looks up the alignment in a table and calls the function that belongs to it. Stacking
 * and side by side leave hidden areas out and share one direction by weight, with a minimum size,
 * while columns and rows place all areas they are given. Nothing is kept between calls.
 */
#include "panel/layout/arrangement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace vela {
namespace {

using AreaSpan = std::span<SChartProp* const>;

// Weights of opposite sign make a share of any size; fifty of these still add up.
constexpr int kLargestShare = 1 << 20;
// Up to this many areas stand two to a row.
constexpr int kMostAreasInPairs = 10;

// The fields that run along a row of areas, or along a stack of them.
struct Direction {
    double SChartProp::*weight;
    int SChartProp::*size;
};
constexpr Direction kDown{&SChartProp::heightWeight, &SChartProp::height};
constexpr Direction kAcross{&SChartProp::widthWeight, &SChartProp::width};

void Place(SChartProp& area, int x, int y, int width, int height) {
    area.x = x;
    area.y = y;
    area.width = width;
    area.height = height;
}

double TotalWeight(AreaSpan areas, Direction direction) {
    double total = 0.0;
    for (const SChartProp* area : areas)
        total += area->*direction.weight;
    return total;
}

// Sizes the areas by weight; what that leaves over or short is made up by the `givers`, in their order.
bool ShareByWeight(int room, Direction direction, AreaSpan areas, AreaSpan givers) {
    const double total = TotalWeight(areas, direction);
    // Written as a negation so that a total that is not a number is refused as well. No size has
    // been changed yet at this point.
    if (!(total > 0.0))
        return false;

    // Pixels handed out beyond the room. Three equal weights in 100 pixels get 33 each, if the
    // minimum allows it, which leaves -1; the first giver then grows to 34.
    int excess = -room;
    for (SChartProp* area : areas) {
        // Raising small shares to the minimum can push the sum above the room, which the givers
        // then have to pay for.
        area->*direction.size = std::max(ToInt(room * (area->*direction.weight) / total, kLargestShare), kMinAreaSize);
        excess += area->*direction.size;
    }
    for (SChartProp* giver : givers) {
        if (excess == 0)
            break;
        int& size = giver->*direction.size;
        // A negative excess is smaller than what the giver can spare, so the first giver takes all
        // the spare pixels. A positive one shrinks a giver to kMinAreaSize at most and passes the
        // rest on.
        const int given = std::min(excess, size - kMinAreaSize);
        size -= given;
        excess -= given;
    }
    return true;
}

// Keeps the order of the areas. Those left out are not placed, so they keep their old position.
std::vector<SChartProp*> VisibleOnes(AreaSpan areas) {
    std::vector<SChartProp*> visible;
    std::ranges::copy_if(areas, std::back_inserter(visible), [](const SChartProp* area) { return area->visible; });
    return visible;
}

bool Stack(CSize room, AreaSpan areas) {
    const std::vector<SChartProp*> visible = VisibleOnes(areas);
    // The top visible area is not among the givers and keeps its height by weight; those below it
    // make up the difference. The test for empty has to come first, because subspan(1) needs one
    // element.
    if (visible.empty() || !ShareByWeight(room.cy, kDown, visible, AreaSpan(visible).subspan(1)))
        return false;
    int y = 0;
    for (SChartProp* area : visible) {
        Place(*area, 0, y, room.cx, area->height);
        y += area->height;
    }
    return true;
}

bool PutSideBySide(CSize room, AreaSpan areas) {
    const std::vector<SChartProp*> visible = VisibleOnes(areas);
    const std::vector<SChartProp*> lastFirst(areas.rbegin(), areas.rend());
    if (!ShareByWeight(room.cx, kAcross, visible, lastFirst))
        return false;
    int x = 0;
    for (SChartProp* area : visible) {
        Place(*area, x, 0, area->width, room.cy);
        x += area->width;
    }
    return true;
}

int WholeRoot(int count) {
    return ToInt(std::sqrt(count));
}

void FillColumn(AreaSpan areas, int x, CSize column) {
    // Without a positive total the areas share the column equally.
    const double total = TotalWeight(areas, kDown);
    int y = 0;
    for (SChartProp* area : areas) {
        const double share = total > 0.0 ? column.cy * area->heightWeight / total
                                         : static_cast<double>(column.cy) / static_cast<double>(areas.size());
        // The last area takes what is left, so rounding leaves no gap at the bottom: three equal
        // areas in 100 pixels get 33, 33 and 34.
        Place(*area, x, y, column.cx, area == areas.back() ? column.cy - y : ToInt(share, kLargestShare));
        y += area->height;
    }
}

bool PutInColumns(CSize room, AreaSpan areas) {
    const int count = static_cast<int>(areas.size());
    const int columns = WholeRoot(count);
    for (int column = 0; column < columns; ++column) {
        // The areas left over by the division go to the last columns, one each: 5 areas in 2
        // columns stand as 2 and 3.
        const int held = count / columns + (column >= columns - count % columns ? 1 : 0);
        // The extra pixel closes gaps from rounding. In 101 pixels, 3 columns start at 0, 33 and
        // 67; with a width of 33 the second would end before pixel 66.
        FillColumn(areas.first(held), column * room.cx / columns, {room.cx / columns + 1, room.cy});
        areas = areas.subspan(held);
    }
    return true;
}

void FillRow(AreaSpan areas, int y, CSize row) {
    const int count = static_cast<int>(areas.size());
    const int width = row.cx / count + 1;
    for (int k = 0; k < count; ++k) {
        // Adding half the count rounds to the nearest pixel: three areas in 100 pixels start at 0,
        // 33 and 67.
        const int x = (row.cx * k + count / 2) / count;
        Place(*areas[k], x, y, k + 1 < count ? width : row.cx - (count - 1) * width, row.cy);
    }
}

bool PutInRows(CSize room, AreaSpan areas) {
    const int count = static_cast<int>(areas.size());
    // 7 areas make 3 rows, while 12 are over the limit for pairs and make 3 rows of 4. A single
    // area gets one row.
    const int rows = count >= 2 && count <= kMostAreasInPairs ? count / 2 : WholeRoot(count);
    const int height = room.cy / rows;
    for (int row = 0; row + 1 < rows; ++row) {
        FillRow(areas.first(count / rows), row * height, {room.cx, height});
        areas = areas.subspan(count / rows);
    }
    // The last row takes the areas and the height that the divisions left over: 7 areas stand as
    // 2, 2 and 3.
    FillRow(areas, (rows - 1) * height, {room.cx, room.cy - (rows - 1) * height});
    return true;
}

struct Arrangement {
    ChartAlign align;
    bool (*place)(CSize room, AreaSpan areas);
};

constexpr Arrangement kArrangements[] = {
    {ChartAlign::Stacked, Stack},
    {ChartAlign::SideBySide, PutSideBySide},
    {ChartAlign::Columns, PutInColumns},
    {ChartAlign::Rows, PutInRows},
};

}  // namespace

Arranged Arrange(ChartAlign align, CSize room, std::span<SChartProp* const> areas) {
    const Arrangement* arrangement = std::ranges::find(kArrangements, align, &Arrangement::align);
    // An alignment without an entry changes no area.
    if (arrangement == std::end(kArrangements))
        return Arranged::UnknownAlign;
    // NothingToShare comes only from the two arrangements that share by weight, when no visible
    // area gives a positive total; the areas then keep their rectangles.
    return arrangement->place(room, areas) ? Arranged::Done : Arranged::NothingToShare;
}

}  // namespace vela
