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

// Half a label misleads: "01/3" for "01/30". So one that would be cut at `right` (by default the plot's right edge) or
// by the footer's own edges is left out.
inline void DrawFooterLabel(const SChart& footer, const SString& text, int left, int top, int right = -1) {
    right = right < 0 ? footer.PlotRight() : right;
    const bool inRows = top >= 0 && top + FooterTextHeight(footer) <= footer.height;
    if (inRows && left >= 0 && left + footer.GetTextWidth(footer.memDC, text) <= right)
        footer.DrawTextIn(text, {left, top, right, footer.height});
}

}  // namespace vela
