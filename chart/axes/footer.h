// What the kinds of horizontal axis have in common.
#pragma once

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velacalc/chart_property.h>

#include "chart/line_height.h"

namespace vela {

// Clears the footer and selects the font and colours of its labels.
inline void BeginFooter(SChart& footer) {
    const SChartProperty& settings = footer.Settings();
    footer.CalcTotalWidth();
    footer.ClearScreen(footer.memDC, settings.labelBackColor);
    footer.UseLabelFont();
    footer.memDC->SetTextColor(settings.labelTextColor);
    footer.memDC->SetBkColor(settings.labelBackColor);
    footer.memDC->SetBkMode(TRANSPARENT);
}

// Of the footer's labels, in the font in force.
inline int FooterTextHeight(const SChart& footer) {
    return LineHeight(*footer.memDC);
}

// Half a label misleads, so one that would be cut at the plot's right edge is left out.
inline void DrawFooterLabel(const SChart& footer, const SString& text, int left, int top) {
    if (left + footer.GetTextWidth(footer.memDC, text) <= footer.PlotRight())
        footer.DrawTextIn(text, {left, top, footer.PlotRight(), footer.height});
}

}  // namespace vela
