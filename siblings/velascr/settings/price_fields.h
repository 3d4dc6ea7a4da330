// Settings that can be reached from more than one dialog.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/price_property.h>
#include <veladraw/velacalc/sr_lines.h>

namespace vela {

// The rising and the falling colour of one chart type, and their fills.
void PriceColourFields(Form& form, PriceStyle& style, const Field::Condition& shown);
// How prices are written beside the chart.
void PriceLabelSection(Form& form, SPriceProperty& property);
void IchimokuSection(Form& form, int& showValues, int& showBand, IlmokBandStyle& bandStyle);
// A page for each family of lines. Only the prices of the user's own lines can be typed.
void SRLinePages(Form& form, SSRLines& lines, double tickSize);

}  // namespace vela
