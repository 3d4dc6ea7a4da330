// What the members that add, move and delete areas and indices have in common.
#pragma once

#include <veladraw/platform/text.h>

#include <memory>
#include <span>

namespace vela {

class SChart;
class SIndex;
class SPanel;

// A price chart gets twice the height of an index.
constexpr double kPriceAreaWeight = 2.0;

// Tells the user how many indices an area takes.
CString AreaFullText();

// Whether the named formula is drawn on the price chart's scale.
bool IsPriceScaleFormula(const char* name);

// Whether a new area can go at that position: 0 .. chartCount, while the panel is not full.
bool HasRoomAt(const SPanel& panel, int position);

// An empty area of the panel that is not yet in its list.
std::unique_ptr<SChart> MakeArea(SPanel& panel);

// Puts an area made by MakeArea into the list where HasRoomAt allows it. Tells nobody, and needs no memory.
SChart& PutArea(SPanel& panel, std::unique_ptr<SChart> area, int position) noexcept;

// A new, empty area at 0 .. chartCount; null for any other position and when the panel is full. Tells nobody.
SChart* PutNewArea(SPanel& panel, int position);

// Takes an area out whatever it holds. The host hears of its user indices and tools, but not of the area.
void RemoveArea(SPanel& panel, SChart& area);

// Deletes an area that was made for an index that did not come, even the panel's only one.
void DropUnusedArea(SPanel& panel, SChart& area);

// Counts the bars anew, lays out and redraws.
void Rebuild(SPanel& panel);

// What follows once indices or areas have gone: the price data that nothing shows goes too, and the time axis, the
// layout and the picture are made anew. The removal stands if memory runs out here; the next Calc and Draw finish.
void SettleAfterRemoval(SPanel& panel) noexcept;

// SPanel::DeleteIndex, unforced, on each of these that is still there.
void DeleteIndices(SPanel& panel, std::span<SIndex* const> indices);

// Takes an index out of its area without any of the panel's rules and notices. Nothing when it is gone already.
void RemoveIndex(SPanel& panel, const SIndex& index);

// The special area and the bar widths serve one symbol at a time, which may be one that has just gone.
void ForgetDeletedSymbols(SPanel& panel);

// Whether the panel has just one index, which as a user index cannot be deleted.
bool HasOneIndexOnly(const SPanel& panel);

}  // namespace vela
