// Lines between bars of a panel's first symbol, as automatic trend lines and chart patterns draw them.
#pragma once

#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

namespace vela {

// The bar may lie beyond the last one.
struct BarPoint {
    int bar = 0;
    double value = 0.0;

    friend bool operator==(const BarPoint&, const BarPoint&) = default;
};

// Reads the positions of the tool's start and end as bars of price data 0, and gives both their date, their jump and
// their position on the panel's date axis.
void BarsToPoints(const SPanel& panel, SDrawingTool& tool);

// Draws into the plot of the area with that symbol's price chart, if there is one, through a trend line of its own.
// When it ends, the host hears of that tool's removal and may call back.
class BarLines {
public:
    explicit BarLines(SPanel& panel);

    // The symbol's bars under the plot, and those next to them.
    BarRange BarsInView() const;
    void Draw(BarPoint from, BarPoint to, const CPen& pen);

private:
    SPanel& panel_;
    SPanel::KeepAlive keepAlive_;
    ScopedClip unclipped_;  // outlives the tool: a host that redraws at its notice needs the whole surface
    SDrawingTool tool_;
};

}  // namespace vela
