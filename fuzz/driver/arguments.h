// Arguments for calls. Most fit the panel as it stands; now and then one is as bad as its type allows.
#pragma once

#include <veladraw/platform/types.h>

#include "fuzz/driver/rig.h"

namespace vela::driver {

// In 0 .. count - 1, or else just outside or extreme.
int Position(Dice& dice, int count);
template <int count>
int Below(Rig& rig) {
    return Position(rig.dice, count);
}

// For a loop of the driver's own: never bad.
template <int most>
int Few(Rig& rig) {
    return rig.dice.Below(most + 1);
}

int Flag(Rig& rig);
int MostlyOn(Rig& rig);
int Count(Rig& rig);
COLORREF Colour(Rig& rig);

int AreaNo(Rig& rig);
// Also kNewArea and kAreaByKind.
int TargetArea(Rig& rig);
int IndexNo(Rig& rig);
int ToolNo(Rig& rig);
int LineNo(Rig& rig);
int SymbolID(Rig& rig);
int UserID(Rig& rig);
int Kind(Rig& rig);
int UserKind(Rig& rig);
int Period(Rig& rig);
int ToolType(Rig& rig);

// In the window.
int X(Rig& rig);
int Y(Rig& rig);
// Often on something that can be hit: a tool, an order, a price, a legend, a boundary, a close button.
CPoint Point(Rig& rig);

double Price(Rig& rig);
double Step(Rig& rig);
// Mostly the key of a bar.
double Key(Rig& rig);

const char* Text(Rig& rig);
const char* IndexName(Rig& rig);
const char* SymbolCode(Rig& rig);
// Never leads out of the current folder.
const char* FileName(Rig& rig);

}  // namespace vela::driver
