// Which index takes a double click, and which dialog that opens.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>

#include "chart/settings/index_settings.h"
#include "panel/refusal.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

// Leaves the scale of that index in force.
int IndexTakingClick(SChart& area, CPoint at) {
    // The lowest number wins. The selected index is accepted at its turn even if the click misses
    // it, but an earlier one that is hit comes first.
    for (int n = 0; n < area.indexCount; ++n) {
        // Each index may have its own limits, and the hit test needs those of the index being
        // tested.
        area.RecallMinMax(n);
        int bar = -1;
        if (area.indices[n]->hasSettings && (n == area.selectedIndex || area.ContainedExp(n, at.x, at.y, bar) >= 0))
            return n;
    }
    return -1;
}

void ClickDateBars(SChart& area, int n, CPoint at) {
    SIndex& index = *area.indices[n];
    // Tested again because a selected index gets here without being hit. With no bar under the
    // click there is no date to report, and the line style is offered instead.
    if (int bar = -1; area.ContainedExp(n, at.x, at.y, bar) >= 0 && bar >= 0)
        area.panel->Notify(WM_CHART_USERINDEX_DATE_DBLCLK, index.userIndexID, GetLongDate(index.GetDate()[bar]));
    else
        EditLineStyle(index, false);
}

void ClickCandlePatterns(SChart& area, int n, CPoint at) {
    SIndex& index = *area.indices[n];
    int bar = 0;
    // The hit test gives the line and fills in the bar, which together lead to the pattern's
    // number.
    if (const int line = area.ContainedExp(n, at.x, at.y, bar); IsIndexLine(line))
        ShowCandlePattern(index, line, bar);
    else
        EditLineStyle(index, false);
    area.panel->Draw();
}

void OpenSettings(SChart& area, int n, CPoint at) {
    SIndex& index = *area.indices[n];
    switch (index.kind) {
        case IndexKind::Price: return EditPriceChart(area, index);
        case IndexKind::Technical: return EditTechnicalIndex(area, index);
        case IndexKind::Search:
        case IndexKind::BullBear: return EditMarks(area, index);
        case IndexKind::System: return EditSystem(*area.panel, index);
        case IndexKind::CandlePattern: return ClickCandlePatterns(area, n, at);
        case IndexKind::ProfitGraph:
        // EditLineStyle does not redraw, so these kinds go on to the Draw below. The editors for
        // prices, technical indices and marks redraw by themselves.
        case IndexKind::User: EditLineStyle(index, index.kind == IndexKind::User); [[fallthrough]];
        case IndexKind::UserSignal: return area.panel->Draw();
        default: return;
    }
}

}  // namespace

int SChart::DoubleClickedIndexNo(int atX, int atY) {
    const SPanel::KeepAlive keepAlive(*panel);
    // Past the KeepAlive, so that an area that the host deleted meanwhile is still there to refuse.
    try {
        const int n = InHitStrip(atX, atY) ? IndexTakingClick(*this, {atX, atY}) : -1;
        // A click outside the strip or on no index clears the selection.
        if (n < 0)
            return selectedIndex = -1;

        const SIndex& index = *indices[n];
        if (index.kind == IndexKind::User && index.displayType[0] == IndexDisplayType::DateBar) {
            // Date bars return early, leaving focus and selection as they were.
            ClickDateBars(*this, n, {atX, atY});
            return n;
        }
        OpenSettings(*this, n, {atX, atY});
        // Gives the keyboard back to the panel after a dialog.
        if (panel->wnd)
            panel->wnd->SetFocus();
        // These kinds answer 0 instead of their number and do not become selected.
        if (index.kind == IndexKind::ProfitGraph || index.kind == IndexKind::User)
            return 0;
        // Looked up anew, since the list may have changed while the dialog was open; the returned
        // number is still the clicked one.
        selectedIndex = IndexNo(&index);
        return n;
    } catch (...) {
        return Refused(*this, selectedIndex = -1);
    }
}

}  // namespace vela
