// What the members that add, move and delete areas and indices have in common.
#pragma once

#include <veladraw/platform/text.h>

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

// A new, empty area at 0 .. chartCount; null for any other position and when the panel is full. Tells nobody.
SChart* PutNewArea(SPanel& panel, int position);

// Takes an area out whatever it holds. The host hears of its user indices and tools, but not of the area.
void RemoveArea(SPanel& panel, SChart& area);

// Deletes an area that was made for an index that did not come, even the panel's only one.
void DropUnusedArea(SPanel& panel, SChart& area);

// Counts the bars anew, lays out and redraws.
void Rebuild(SPanel& panel);

// SPanel::DeleteIndex, unforced, on each of these that is still there.
void DeleteIndices(SPanel& panel, std::span<SIndex* const> indices);

// Takes an index out of its area without any of the panel's rules and notices. Nothing when it is gone already.
void RemoveIndex(SPanel& panel, const SIndex& index);

// The special area and the bar widths serve one symbol at a time, which may be one that has just gone.
void ForgetDeletedSymbols(SPanel& panel);

// Whether the panel has just one index, which as a user index cannot be deleted.
bool HasOneIndexOnly(const SPanel& panel);

}  // namespace vela
