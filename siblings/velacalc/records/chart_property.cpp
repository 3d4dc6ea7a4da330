/*
 * Keeps the settings of a chart in an archive and resets its look to the defaults. The List
 * functions pair entry names with members, and a FieldList's mode decides whether a pass writes
 * the archive or fills the members. SetToDefault runs the look part of the list in both directions
 * over a scratch archive, while Store and Load work on the full record under one category. Load
 * then adjusts the bar spacing.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/platform/dc.h>
#include <veladraw/velacalc/chart_property.h>

#include <algorithm>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

// Selected without a number, unlike a category that holds one record per chart, so storing twice
// into an archive addresses the same entries.
constexpr const char* kCategory = "ChartProperty";

constexpr double kMaxBarSpacing = 1e5;

// The record is taken by plain reference because the same list reads the members in Store mode and
// assigns them in Load mode.
void ListLabels(FieldList& field, SChartProperty& p) {
    ListSwitch(field, "BlShowLeftLabel", p.showLeftLabel);
    ListSwitch(field, "BlShowRightLabel", p.showRightLabel);
    field.Within("LeftLabelDigits", p.leftLabelDigits, 0, kMaxLabelDigits);
    field.Within("RightLabelDigits", p.rightLabelDigits, 0, kMaxLabelDigits);
    field.Within("MarginDigits", p.marginDigits, 0, kMaxLabelDigits);
    ListColor(field, "LabelBackColor", p.labelBackColor);
    ListColor(field, "LabelTextColor", p.labelTextColor);
    ListColor(field, "AxisColor", p.axisColor);
    // The one face serves labels and title alike: CalcFontMetric combines it with titleFontSize.
    field("FontFace", p.labelFontFace);
    field.Within("LabelFontSize", p.labelFontSize, 1, kMaxFontSize);
    field.Within("TitleFontSize", p.titleFontSize, 1, kMaxFontSize);
    ListSwitch(field, "BlShowTitleName", p.showTitleName);
    ListSwitch(field, "BlShowTitleValue", p.showTitleValue);
    ListColor(field, "TitleTextColor", p.titleTextColor);
}

void ListPlot(FieldList& field, SChartProperty& p) {
    ListColor(field, "BackColor", p.backColor);
    field.Within("GapRatio", p.gapRatio, 0.0, 1.0);
    ListSwitch(field, "BlPriceOverIndices", p.priceOverIndices);
    ListSwitch(field, "BlShowHighLow", p.showHighLow);
    ListSwitch(field, "BlFillIndexBars", p.fillIndexBars);
    ListSwitch(field, "BlUseAutoTrendLine", p.useAutoTrendLine);
    ListCode(field, "Align", p.align, ChartAlign::Rows);
    ListSwitch(field, "BlPercentScale", p.percentScale);
    ListCode(field, "BasePriceMode", p.basePriceMode, BasePriceMode::FirstVisibleClose);
    ListSwitch(field, "BlPricePriority", p.pricePriority);
    // Entry and member names differ in these two lines. The string is what files contain, so a
    // member can be renamed freely, but a changed string no longer finds the value in existing
    // files.
    ListSwitch(field, "BlCorrectPrices", p.correctionOption1);
    ListSwitch(field, "BlCorrectVolumes", p.correctionOption2);
    ListSwitch(field, "BlShowCorrectionMarks", p.showCorrectionMarks);
    ListSwitch(field, "BlShowIlmokValue", p.showIlmokValue);
    ListSwitch(field, "BlShowIlmokBand", p.showIlmokBand);
    ListCode(field, "IlmokBandStyle", p.ilmokBandStyle, IlmokBandStyle::Filled);
}

void ListGrids(FieldList& field, SChartProperty& p) {
    ListColor(field, "BorderColor", p.borderColor);
    ListColor(field, "BoundaryColor", p.boundaryColor);
    ListPenStyle(field, "BorderStyle", p.borderStyle);
    ListPenWidth(field, "BorderWidth", p.borderWidth);
    ListSwitch(field, "BlXGrid", p.xGrid);
    ListColor(field, "XGridColor", p.xGridColor);
    ListPenStyle(field, "XGridStyle", p.xGridStyle);
    ListSwitch(field, "BlYGrid", p.yGrid);
    ListColor(field, "YGridColor", p.yGridColor);
    ListPenStyle(field, "YGridStyle", p.yGridStyle);
    // Starts at 1, since hiding the grid is the business of the BlYGrid switch and not of a count
    // of 0.
    field.Within("MaxYGridCount", p.maxYGridCount, 1, kMaxGridCount);
    ListSwitch(field, "BlDayGrid", p.dayGrid);
    ListColor(field, "DayGridColor", p.dayGridColor);
    ListPenStyle(field, "DayGridStyle", p.dayGridStyle);
    ListPenWidth(field, "DayGridWidth", p.dayGridWidth);
}

void ListFooter(FieldList& field, SChartProperty& p) {
    ListSwitch(field, "BlShowFooter", p.showFooter);
    field.Within("NumberAxisDecimals", p.numberAxisDecimals, 0, kMaxDecimals);
    ListSwitch(field, "BlNumberAxisComma", p.numberAxisComma);
    ListSwitch(field, "BlUseNumberAxisStep", p.useNumberAxisStep);
    field("NumberAxisStep", p.numberAxisStep);
    ListSwitch(field, "BlFooterTextVertical", p.footerTextVertical);
    ListColor(field, "TextAxisColor", p.textAxisColor);
    ListPenStyle(field, "TextAxisStyle", p.textAxisStyle);
}

void ListReadouts(FieldList& field, SChartProperty& p) {
    ListSwitch(field, "BlShowLastValue", p.showLastValue);
    ListSwitch(field, "BlShowLastValueChange", p.showLastValueChange);
    ListSwitch(field, "BlShowLastValueLine", p.showLastValueLine);
    ListSwitch(field, "BlLastValueOfLastBar", p.lastValueOfLastBar);
    ListSwitch(field, "BlCompareWithReference", p.compareWithReference);
    ListColor(field, "BoxTextColor", p.boxTextColor);
    ListSwitch(field, "BlCrossHairOnDrag", p.crossHairOnDrag);
    ListSwitch(field, "BlCrossHairAlways", p.crossHairAlways);
    ListColor(field, "CrossHairColor", p.crossHairColor);
    ListColor(field, "CrossHairLabelColor", p.crossHairLabelColor);
    ListSwitch(field, "BlDataTrackLastBar", p.dataTrackLastBar);
    ListSwitch(field, "BlResizeByDrag", p.resizeByDrag);
    ListSwitch(field, "BlZoomByDrag", p.zoomByDrag);
}

// What SetToDefault resets.
void ListLook(FieldList& field, SChartProperty& p) {
    // ListFields starts with this list too, so a field added to one of these five functions is
    // both stored and reset. One that must survive a reset belongs in ListFields itself.
    for (const auto list : {ListLabels, ListPlot, ListGrids, ListFooter, ListReadouts})
        list(field, p);
}

}  // namespace

SChartProperty::SChartProperty(int mode) : labelFontFace(FontFaceText.c_str()), chartMode(mode) {}

// Changes only what ListLook names, plus labelLift. Bar spacing, chart mode and the host's values
// stay as they are.
void SChartProperty::SetToDefault() {
    SChartProperty defaults;
    CLmArchive look;
    FieldList store(look, FieldList::Mode::Store);
    FieldList load(look, FieldList::Mode::Load);
    // The defaults have to be written before the second pass reads them back. Both passes use the
    // archive without choosing a category, so they meet in the same one.
    ListLook(store, defaults);
    ListLook(load, *this);
    // Copied by hand because ListLook leaves it out, although it depends on the font that was just
    // reset.
    labelLift = defaults.labelLift;
}

// Measures the height of a line in the title font. Nothing here repeats this when labelFontFace or
// titleFontSize changes, so the caller has to.
void SChartProperty::CalcFontMetric() {
    CDC dc;
    dc.SelectObject(CFont(labelFontFace, titleFontSize));
    labelLift = dc.GetTextExtent("0").cy;
}

void SChartProperty::ListFields(FieldList& field) {
    ListLook(field, *this);
    field.Within("LabelLift", labelLift, 0, 2 * kMaxFontSize);
    // The range includes 0 because Load gives that value a meaning of its own.
    field.Within("BarSpacing", barSpacing, 0.0, kMaxBarSpacing);
    ListCode(field, "FooterType", footerType, XAxisKind::Text);
    field("ChartMode", chartMode);
    ListSwitch(field, "BlBuildDefaultLayout", buildDefaultLayout);
    ListSwitch(field, "BlRestampLastBar", restampLastBar);
    field("HostLayoutOption", hostLayoutOption);
    field("PriceDialogOption", priceDialogOption);
    // Files have always kept them under their ids.
    for (std::size_t slot = 0; slot < hostControlValues.size(); ++slot)
        field("HostControlValue" + SString(kHostControlIDs[slot]), hostControlValues[slot]);
    field("HostControlBlock", hostControlBlock);
}

void SChartProperty::Store(CLmArchive& archive) const {
    archive.SetCategory(kCategory);
    StoreFields(archive, *this);
}

void SChartProperty::Load(CLmArchive& archive) {
    archive.SetCategory(kCategory);
    LoadFields(archive, *this);
    // Must follow LoadFields, which may bring in any spacing from 0 up. A stored 0 becomes 1.0,
    // and a positive value below kMinBarSpacing is raised to it; larger ones stay.
    barSpacing = barSpacing == 0.0 ? 1.0 : std::max(barSpacing, kMinBarSpacing);
}

}  // namespace vela
