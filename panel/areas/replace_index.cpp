// One index in the place of others: by the user's choice, or as a slide show.
#include "panel/areas/replace_index.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <vector>

#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// Asks the host nothing. False, with nothing changed, for an unknown formula or a full area.
bool ReplaceWithFormula(SPanel& panel, SChart& area, const char* name) {
    // Taken before the new index joins the area, so the newcomer is not among those deleted below.
    const std::vector<SIndex*> old = IndicesOf(area);
    if (!area.AddIndex(name, static_cast<int>(IndexKind::Technical), panel.priceDataList.GetSymbolIDFromNo(0)))
        return false;
    DeleteIndices(panel, old);
    return true;
}

void ReplaceWithNamed(SPanel& panel, SChart& area, const char* name) {
    std::vector<SIndex*> old = IndicesOf(area);
    std::ranges::reverse(old);
    // Looks up the area's number again for each add, since an earlier add may have changed the
    // panel; a negative number means that the area is gone.
    const auto add = [&](const char* added, IndexKind kind) {
        const int chartNo = panel.AreaNo(&area);
        return chartNo >= 0 && panel.AddIndex(added, chartNo, kind, kSelectedSymbol) >= 0;
    };

    if (IsPriceScaleFormula(name)) {
        if (panel.GetPriceChartNo(kSelectedSymbol) < 0)
            add(kPriceChartName, IndexKind::Price);
        // Price charts in this area stay and only the others make way for the formula. A chart
        // added just above was never in the list, which is older.
        std::erase_if(old, [](const SIndex* index) { return index->kind == IndexKind::Price; });
        if (add(name, IndexKind::Technical))
            DeleteIndices(panel, old);
    } else if (panel.IsDBIndex(name, 0)) {
        // The old ones leave only after the add has succeeded, so a refusal costs the area
        // nothing.
        if (add(name, IndexKind::Technical))
            for (const SIndex* index : old)
                RemoveIndex(panel, *index);
    } else if (panel.AddUserIndex(name, panel.AreaNo(&area), static_cast<int>(IndexKind::User)) >= 0) {
        DeleteIndices(panel, old);
    }
}

void TurnSlide(SPanel& panel, int step) try {
    const int count = panel.slideList.GetSize();
    if (count < 2)
        return;
    // Adding count keeps the sum from going negative on a step back: with 3 slides at position 0,
    // step -1 gives (0 + 3 - 1) % 3 = 2. The position is stored before the replacement is tried,
    // so a slide that fails is passed over on the next turn.
    panel.slidePosition = (panel.slidePosition % count + count + step) % count;
    SChart* last = panel.Area(panel.chartCount - 1);
    if (last && ReplaceWithFormula(panel, *last, panel.slideList[panel.slidePosition])) {
        panel.Calc();
        panel.Draw();
    }
} catch (...) {
    Refused(panel);
}

}  // namespace

void ReplaceAreaContent(SPanel& panel, int chartNo, const char* name) {
    const SPanel::KeepAlive keepAlive(panel);
    SChart* area = panel.Area(chartNo);
    if (!area)
        return;
    if (!label::kDayCandle.Matches(name))
        ReplaceWithNamed(panel, *area, name);
    else if (panel.GetPriceChartNo(kSelectedSymbol) < 0)
        ReplaceWithFormula(panel, *area, kPriceChartName);
    panel.ResizeChart();
    panel.Draw();
}

void SPanel::GetSlideList(SAnsiStringList& list) {
    list = slideList;
}

void SPanel::SetSlideList(SAnsiStringList& list) try {
    slideList = list;
    slidePosition = 0;
    if (!slideList.IsEmpty()) {
        // A last area in which GetPriceIndex finds nothing is taken over. Otherwise, or with no
        // area at all, the first slide is added in a new one.
        SChart* last = Area(chartCount - 1);
        if (last && last->GetPriceIndex(0) < 0)
            ReplaceWithFormula(*this, *last, slideList[0]);
        else
            AddIndex(slideList[0], kNewArea, IndexKind::Technical, kSelectedSymbol);
    }
    Calc();
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::SetSlideNext() try { TurnSlide(*this, 1); } catch (...) {
    Refused(*this);
}

void SPanel::SetSlidePrev() try { TurnSlide(*this, -1); } catch (...) {
    Refused(*this);
}

}  // namespace vela
