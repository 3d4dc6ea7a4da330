// All that differs from one type of drawing tool to the next.
#pragma once

#include <veladraw/drawing_tool.h>

namespace vela {

// How the mouse places a tool's points, and what keeps them in order afterwards.
enum class Placement {
    Free,         // wherever they are dragged
    Level,        // both at one value
    Centred,      // both at the middle of the scale
    Fitted,       // on the regression line between their bars
    TimeLines,    // near the top and the bottom of the scale
    Vertical,     // the same, and always under the mouse
    Horizontal,   // at the mouse's value, one at the first bar and one as many bars on as the view holds
    Crossing,     // all at one point
    Grid,         // the corner and the two sides of a cell
    ThreeClicks,  // a click for each
    Wave,         // a drag, then a click
    Freehand,     // the path of the mouse
    Picture,      // the corners of a stamp
};

// Named for what each offers beside the pen.
enum class ToolDialog { None, Line, Shape, Range, Date, Grid, Pitchfork, Wave, Value, Levels, Text };

enum ToolTrait : unsigned {
    kPreviewed = 1,    // follows the mouse before the press that fixes it
    kFullHeight = 2,   // reaches over all areas
    kAsksIndex = 4,    // once complete, asks which line it measures
    kSettles = 8,      // its points are put in order at every move, not only at the release
    kMovesWhole = 16,  // dragging a point drags the tool
};

struct ToolKind {
    struct Look {
        COLORREF line = kBlue;
        int width = 1;
        COLORREF text = kBlack;
    };

    DrawingToolType type;
    int points;
    int stage;  // the mouse steps that create it
    Look look;
    Placement placement;
    unsigned traits;
    ToolDialog dialog;
    void (SDrawingTool::*draw)(CDC* dc);  // null for a code that draws nothing

    bool Is(ToolTrait trait) const { return (traits & trait) != 0; }
};

// The stamps share a row, and so do the commands and all unknown codes.
const ToolKind& KindOf(DrawingToolType type);

}  // namespace vela
