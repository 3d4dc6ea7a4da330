// The pointer's shapes. The library's own are drawn in resources/cursors/, under their ids.
#pragma once

#include <veladraw/platform/window.h>

namespace vela {

enum class Cursor : int {
    Arrow = IDC_ARROW,
    Refused = IDC_NO,
    PlaceTool = 6075,
    Boundary = 10000,
    Sideways = 10005,  // for hosts; the panel never shows it
    Discard = 10007,
    Carry = 10009,
    NewRow = 10010,  // a new area for an index, a new price for an order
    OverIndex = 10011,
    MoveTool = 10014,
    MovePoint = 10015,
    ZoomOut = 10016,
    ZoomIn = 10017,
};

// The id for SetCursor, with its picture registered.
int LoadCursor(Cursor cursor);

inline void SetCursor(Cursor cursor) {
    SetCursor(LoadCursor(cursor));
}

}  // namespace vela
