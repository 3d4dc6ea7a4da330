/*
 * Runs the settings dialogs for a chart's indices and applies what the user confirms. The larger
 * editors follow one path: suggest values, show the dialog, check that the index is still in its
 * area, copy the choices, then recalculate and redraw. That check matters because the area can
 * change while a dialog is open. Indices share a vertical axis by carrying the same group number,
 * with -1 for none, and both the technical editor and SetShareY assign it.
 */
#include "chart/settings/index_settings.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/index_dialogs.h"
#include "siblings/velascr/settings/price_dialogs.h"

namespace vela {
namespace {

constexpr int kPatternBars = 5;

void ShowAsSpecial(SPanel& panel, PriceChartType type) {
    // Only the change into special mode sets the type, tells the host and resizes; if the mode was
    // on already, the chart is just recalculated and shown.
    if (!std::exchange(panel.specialMode, true)) {
        panel.SetChartPriceType(static_cast<int>(type));
        panel.Notify(WM_CHART_SHOWALL_CHANGED, 1);
        panel.ResizeChart();
    }
    // Tested again because the host was notified above and the mode may be off by now.
    if (panel.specialMode)
        panel.specialChart->Calc(0);
    panel.ShowAll(1);
}

void ShowInAreas(SChart& area, int n, const SPriceProperty& property) {
    SPanel& panel = *area.panel;
    const bool wasSpecial = std::exchange(panel.specialMode, false);
    // The host hears of the mode only when it really changes.
    if (wasSpecial)
        panel.Notify(WM_CHART_SHOWALL_CHANGED, 0);
    area.SetLogY(area.GetPriceIndex(n), property.logScale);
    area.SetInvertY(area.GetPriceIndex(n), property.invertScale);
    panel.variableWidth = HasVariableWidth(property.chartType);
    // Bar widths are worked out before the resize, calculation and drawing that follow.
    if (panel.variableWidth)
        panel.CalcBarWidth();

    panel.ResizeChart();
    panel.Calc();
    if (wasSpecial)
        panel.ShowAll(0);
    else
        panel.Draw();
}

// The other indices of the area whose axis this one could share.
std::vector<SIndex*> SharePartners(const SChart& area, const SIndex& index) {
    std::vector<SIndex*> partners;
    for (SIndex* other : area.Indices()) {
        const IndexKind kind = other->kind;
        if (other != &index &&
            (kind == IndexKind::Price || kind == IndexKind::Technical || kind == IndexKind::ProfitGraph))
            partners.push_back(other);
    }
    return partners;
}

void JoinGroupOf(const SChart& area, SIndex& index, SIndex& anchor) {
    // An anchor without a group is given a new one first: if the next free number is 3, both end
    // up with 3.
    if (anchor.shareGroup < 0)
        anchor.shareGroup = area.GetNextShareIndex();
    index.shareGroup = anchor.shareGroup;
}

void TakeShareChoice(SChart& area, SIndex& index, const std::vector<SIndex*>& partners, int picked) {
    // The range is checked before the element is read. A partner may also have left the area while
    // the dialog was open, and then the choice no longer counts.
    const bool isListed = picked >= 0 && picked < std::ssize(partners) && area.IndexNo(partners[picked]) >= 0;
    if (index.scaleMode == ScaleMode::Shared && isListed) {
        JoinGroupOf(area, index, *partners[picked]);
    } else if (index.scaleMode == ScaleMode::FollowPrice) {
        area.SetShareY(area.IndexNo(&index));
    } else {
        // Covers the remaining modes, and also sharing without a usable partner.
        index.shareGroup = -1;
        index.shareList.Clear();
    }
}

// Limits to start from, should the user fix the scale. Those of a scale that is fixed already are the user's own.
void SuggestLimits(ScaleMode mode, ValueRange inView, double& min, double& max) {
    // A range with min above max is empty and changes nothing. Otherwise a view from 95 to 110
    // offers 95 and 110.
    if (mode != ScaleMode::Fixed && inView.min <= inView.max) {
        min = inView.min;
        max = inView.max;
    }
}

}  // namespace

void EditPriceChart(SChart& area, SIndex& index) {
    SPanel& panel = *area.panel;
    SPriceData* data = index.GetCurPriceData();
    if (!data)
        return;
    SPriceProperty& given = data->priceProperty;
    // Goes straight into the property, because Fill reads it next; the suggestions therefore stay
    // there even if the user cancels.
    SuggestLimits(given.priceScaleMode, {area.scaleMin, area.scaleMax}, given.priceScaleMin, given.priceScaleMax);
    CFrmPriceProperty dialog;
    dialog.Fill(*data, area.Settings());

    // The pointer from before the dialog is not reused: the index must still be in the area, and
    // its prices are fetched again.
    data = Confirmed(dialog) && area.IndexNo(&index) >= 0 ? index.GetCurPriceData() : nullptr;
    if (!data)
        return;
    for (int n = 0; n < area.indexCount; ++n) {
        area.SetLogY(n, area.GetLogY(n));
        area.SetInvertY(n, area.GetInvertY(n));
    }
    dialog.CopyTo(*data);
    // Special charts keep this 0, while ShowInAreas sets it from the chosen type.
    panel.variableWidth = 0;
    // A copy, since the host may delete the price data on the way.
    if (const SPriceProperty chosen = data->priceProperty; IsSpecial(chosen.chartType))
        ShowAsSpecial(panel, chosen.chartType);
    else
        ShowInAreas(area, area.IndexNo(&index), chosen);
}

void EditTechnicalIndex(SChart& area, SIndex& index) {
    SPanel& panel = *area.panel;
    const std::vector<SIndex*> partners = SharePartners(area, index);
    // Rebuilt in the order of `partners`, so that a position in the dialog's list is also a
    // position in the vector.
    index.shareList.Clear();
    for (const SIndex* partner : partners)
        index.shareList.Add(partner->name);
    SuggestLimits(index.scaleMode, index.GetRange(panel.GetStartIndex(), panel.GetLastDataIndex()), index.scaleMin,
                  index.scaleMax);

    CFrmIndexSetting dialog;
    dialog.Fill(panel.priceDataList, area.Settings());
    dialog.symbolNo = index.GetCurIndex();
    dialog.isIlmok = index.name.Find(label::kIchimoku) >= 0;
    const auto partner = std::ranges::find(partners, index.shareGroup, &SIndex::shareGroup);
    // The test for a group is needed because -1 would match the first partner that has none
    // either.
    if (index.shareGroup >= 0 && partner != partners.end())
        dialog.sharePosition = static_cast<int>(partner - partners.begin());
    if (!dialog.Adjust(index) || area.IndexNo(&index) < 0)
        return;

    dialog.CopyToProperty(index);
    dialog.GetIlmokSettings(*panel.chartProperty);
    index.SetData(panel.priceDataList, panel.priceDataList.GetSymbolIDFromNo(dialog.symbolNo));
    // Has to follow CopyToProperty, as it acts on the scale mode just chosen. FollowPrice is
    // passed on to SetShareY, which picks the anchor.
    TakeShareChoice(area, index, partners, dialog.sharePosition);
    area.SetLogY(area.IndexNo(&index), index.logScale);
    area.SetInvertY(area.IndexNo(&index), index.invertScale);
    index.SetCalcInit();
    index.Calc();
    // Another symbol or other parameters can change the index's length, so the panel's maximum is
    // renewed before drawing.
    panel.SetIndexMaxSize();
    panel.Draw();
}

void EditMarks(SChart& area, SIndex& index) {
    CFrmFormulaSetting dialog;
    // Cancelling, or an index that has left the area, ends here with no recalculation or redraw.
    if (!dialog.Adjust(index) || area.IndexNo(&index) < 0)
        return;
    dialog.CopyToProperty(index);
    index.SetCalcInit();
    index.Calc();
    area.panel->Draw();
}

void EditLineStyle(SIndex& index, bool withDisplayType) {
    CFrmUserIndex dialog;
    dialog.lineColor = index.lineColor[0];
    dialog.lineStyle = index.lineStyle[0];
    dialog.lineWidth = index.lineWidth[0];
    if (withDisplayType)
        dialog.displayType = index.displayType[0];
    if (!Confirmed(dialog))
        return;
    index.lineColor[0] = dialog.lineColor;
    index.lineStyle[0] = dialog.lineStyle;
    index.lineWidth[0] = dialog.lineWidth;
    // The dialog's type is empty unless it was offered, and then the present one is kept.
    index.displayType[0] = dialog.displayType.value_or(index.displayType[0]);
}

void ShowCandlePattern(const SIndex& index, int line, int bar) {
    // The element's value is the pattern's position in CandleList, so line and bar must come from
    // a hit on a real pattern.
    const SString name = SPanel::CandleList[ToInt(index.values[line][bar])].name;
    // A temporary index, used just to read the description of the formula with that name.
    SIndex formula("", IndexKind::Search);
    formula.ReadExpression(name, "", "");

    CFrmCandlePattern dialog;
    dialog.SetTitle(name, formula.description);
    if (const SPriceData* data = index.GetCurPriceData())
        dialog.chart.ShowBars(*data, bar, kPatternBars);
    // The answer is ignored because the dialog only shows things.
    Confirmed(dialog);
}

void SChart::SetShareY(int n) {
    SIndex* index = IndexAt(n);
    if (!index)
        return;
    const auto followsToo = [index](const SIndex* other) {
        return other != index && other->scaleMode == ScaleMode::FollowPrice;
    };
    SIndex* anchor = IndexAt(FindIndex(IndexKind::Price));
    // Without a price index, the first other index that follows the price becomes the anchor.
    // Checking that there is one makes it valid to dereference the search result.
    if (const auto all = Indices(); !anchor && std::ranges::any_of(all, followsToo))
        anchor = *std::ranges::find_if(all, followsToo);

    // With no anchor, or in another scale mode, the index leaves its group.
    if (anchor && index->scaleMode == ScaleMode::FollowPrice)
        JoinGroupOf(*this, *index, *anchor);
    else
        index->shareGroup = -1;
}

}  // namespace vela
