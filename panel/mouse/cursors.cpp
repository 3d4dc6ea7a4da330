/*
 * Registers the library's own cursor pictures when a cursor is first loaded, and gives out the
 * enum's number as the id.
 */
#include "panel/mouse/cursors.h"

#include <string>

#include "foundation/resources.h"

namespace vela {
namespace {

// A new shape of the library's own must be listed here as well, or its picture is never
// registered.
constexpr Cursor kOwnCursors[] = {
    Cursor::PlaceTool, Cursor::Boundary, Cursor::Sideways,  Cursor::Discard, Cursor::Carry,  Cursor::NewRow,
    Cursor::OverIndex, Cursor::MoveTool, Cursor::MovePoint, Cursor::ZoomOut, Cursor::ZoomIn,
};

bool RegisterOwnCursors() {
    for (const Cursor cursor : kOwnCursors) {
        const int id = static_cast<int>(cursor);
        RegisterCursor(id, CursorImage::FromArt(Resource("cursors/" + std::to_string(id) + ".txt")));
    }
    return true;
}

}  // namespace

int LoadCursor(Cursor cursor) {
    // The static makes the registration run once; if it throws, the next call tries again.
    [[maybe_unused]] static const bool registered = RegisterOwnCursors();
    return static_cast<int>(cursor);
}

}  // namespace vela
