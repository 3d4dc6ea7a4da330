/*
 * Gives the options of each price chart type a default that suits the symbol's price range, and
 * lists the fields of the price settings for storage. A table holds up to two option rules per
 * chart type, and ForEachOption turns the rules that have a default into texts. The constructor,
 * SetDefaultOptionValue and SetValue all go through it and differ in what they do with the text.
 * Comparing an option's value with its stored default tells whether the user has changed it, so
 * the two have to be kept in step.
 */
#include <veladraw/foundation/language.h>
#include <veladraw/velacalc/price_property.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

// A fixed default wins over stepsInRange. With both at 0 the option may still have a name, as
// "Reversal price" has, but ForEachOption passes it over.
struct OptionRule {
    LangText name;
    double fixed = 0.0;         // the default, or
    double stepsInRange = 0.0;  // how many times the default fits into the price range

    constexpr bool HasDefault() const { return fixed > 0.0 || stepsInRange > 0.0; }
};

struct TypeOptions {
    PriceChartType type;
    OptionRule options[2];
};

constexpr OptionRule kReversalAmount{{"반전폭", "Reversal amount"}, 0, 25};

// A type without options, such as Plot, still needs its row here: without one RuleOf would hand it
// the volume profile options.
constexpr TypeOptions kTypeOptions[] = {
    {PriceChartType::PointAndFigure, {{{"반전칸수", "Reversal boxes"}, 3}, {{"칸크기", "Box size"}, 0, 50}}},
    {PriceChartType::ThreeLineBreak, {{{"전환선수", "Lines"}, 3}, {{"전환가격", "Reversal price"}}}},
    {PriceChartType::Swing, {{}, kReversalAmount}},
    {PriceChartType::Kagi, {{}, kReversalAmount}},
    {PriceChartType::Renko, {{}, {{"벽돌크기", "Brick size"}, 0, 40}}},
    {PriceChartType::CounterClock, {{{"가격이평", "Price average"}, 20}, {{"거래량이평", "Volume average"}, 20}}},
    {PriceChartType::Plot, {}},
    {PriceChartType::MultiAverage, {{{"시작기간", "First period"}, 5}, {{"증가", "Step"}, 5}}},
    {PriceChartType::ZigZag, {{{"반전비율(%)", "Reversal (%)"}, 5}, {}}},
    {PriceChartType::MarketProfile, {{{"단위시간(분)", "Minutes per letter"}, 30}, {}}},
};

// Every other type can show volume at price.
constexpr OptionRule kVolumeProfileOptions[2] = {{{"매물대 개수", "Price rows"}, 15}, {}};

// Keeps a derived default above 0 when the price range is 0 or tiny.
constexpr double kMinBoxSize = 0.01;
// Stands in until a real range is known: 25 steps then give 400, 40 give 250 and 50 give 200,
// before the tick rounding.
constexpr double kPriceRangeWithoutData = 10000.0;

// The option must be 0 or 1, as it is not checked here. The reference points into constant tables,
// so it stays valid.
const OptionRule& RuleOf(PriceChartType type, int option) {
    for (const TypeOptions& row : kTypeOptions)
        if (row.type == type)
            return row.options[option];
    return kVolumeProfileOptions[option];
}

// A range of 5000 with 25 steps passes 200 to GetNewTickValue. The decimals come from the value
// itself, so a small box size keeps its digits.
SString DefaultText(const OptionRule& rule, double priceRange) {
    const double value =
        rule.fixed > 0.0 ? rule.fixed : std::max(GetNewTickValue(priceRange / rule.stepsInRange), kMinBoxSize);
    return FormatFloat(value, TickDecimals(value), 0);
}

// Calls visit(option, its default for the price range) for each option that the user can set.
template <class Visit>
void ForEachOption(SPriceProperty& property, double priceRange, Visit visit) {
    // Goes through all chart types, not just the chosen one, so the options are ready when the
    // user switches.
    for (int type = 0; type < kPriceChartTypeCount; ++type)
        for (int option = 0; option < 2; ++option)
            if (const OptionRule& rule = RuleOf(static_cast<PriceChartType>(type), option); rule.HasDefault())
                visit(property.styles[type].options[option], DefaultText(rule, priceRange));
}

}  // namespace

SPriceProperty::SPriceProperty() {
    ForEachOption(*this, kPriceRangeWithoutData, [](PriceOption& option, const SString& standard) {
        // Equal value and default mark the option as untouched, which SetDefaultOptionValue relies
        // on.
        option = {.shown = 1, .value = standard, .defaultValue = standard};
    });
    Style(PriceChartType::Flow).risingColor = RGB(120, 160, 226);
    Style(PriceChartType::ZigZag).thirdColor = RGB(0, 140, 70);
}

PriceStyle& SPriceProperty::Style(PriceChartType type) {
    // A negative type turns into a huge unsigned number, so it falls back to the first style just
    // as one past the end does.
    const auto position = static_cast<std::size_t>(type);
    return styles[position < styles.size() ? position : 0];
}

const PriceStyle& SPriceProperty::Style(PriceChartType type) const {
    return const_cast<SPriceProperty*>(this)->Style(type);
}

SString SPriceProperty::OptionName(PriceChartType type, int option) {
    // The check comes first because RuleOf indexes an array of two.
    return option == 0 || option == 1 ? RuleOf(type, option).name.c_str() : "";
}

// Takes over the looks of another chart but not its option values, which depend on that symbol's
// prices. The chart type and the scale settings stay as well.
void SPriceProperty::AssignStyle(const SPriceProperty& source) {
    // Has to be saved before the loop, which overwrites the whole CloseLine style.
    const COLORREF closeLineColor = Style(PriceChartType::CloseLine).risingColor;
    for (int type = 0; type < kPriceChartTypeCount; ++type) {
        const auto options = styles[type].options;
        styles[type] = source.styles[type];
        styles[type].options = options;
    }
    Style(PriceChartType::CloseLine).risingColor = closeLineColor;
    lineStyle = source.lineStyle;
    lineWidth = source.lineWidth;
    closeLineCompare = source.closeLineCompare;
    showVolumeAtPriceText = source.showVolumeAtPriceText;
    showLH = source.showLH;
    showLC = source.showLC;
    showHC = source.showHC;
}

// Moves the defaults to a new price range. If the default goes from 400 to 200, a value of 400
// follows to 200, while a value of 350 stays and just its default changes.
void SPriceProperty::SetDefaultOptionValue(double priceRange) {
    ForEachOption(*this, priceRange, [](PriceOption& option, const SString& standard) {
        // Must compare before the default is replaced below, or an untouched value would look like
        // one that the user has set.
        if (option.value == option.defaultValue)
            option.value = standard;
        option.defaultValue = standard;
    });
}

// Replaces values that do not read as a number above 0 and leaves the others and the defaults
// alone.
void SPriceProperty::SetValue(double priceRange) {
    ForEachOption(*this, priceRange, [](PriceOption& option, const SString& standard) {
        // Written as a negation so that NaN is replaced too.
        if (!(AnsiStringToFloat(option.value, 0.0) > 0.0))
            option.value = standard;
    });
}

void PriceOption::ListFields(FieldList& field) {
    // Holds for loading as well, so shown must be set beforehand; the constructor does that for
    // options with a default.
    if (!shown)
        return;
    field("Value", value);
    field("Default", defaultValue);
}

void PriceStyle::ListFields(FieldList& field) {
    ListColor(field, "RisingColor", risingColor);
    ListColor(field, "FallingColor", fallingColor);
    ListColor(field, "ThirdColor", thirdColor);
    ListSwitch(field, "BlRisingFill", risingFill);
    ListSwitch(field, "BlFallingFill", fallingFill);
    ListSwitch(field, "BlVolumeProfile", volumeProfile);
    field.EachNested("Option", options);
}

void SPriceProperty::ListFields(FieldList& field) {
    ListSwitch(field, "BlFraction128", fraction128);
    ListCode(field, "ChartType", chartType, static_cast<PriceChartType>(kPriceChartTypeCount - 1));
    field.EachNested("Style", styles);
    ListSwitch(field, "BlLogScale", logScale);
    ListSwitch(field, "BlInvertScale", invertScale);
    ListCode(field, "ScaleMode", priceScaleMode, ScaleMode::Fixed);
    field("ScaleMin", priceScaleMin);
    field("ScaleMax", priceScaleMax);
    ListPenStyle(field, "LineStyle", lineStyle);
    ListPenWidth(field, "LineWidth", lineWidth);
    ListCode(field, "CloseLineCompare", closeLineCompare, CloseLineCompare::LastClose);
    ListSwitch(field, "BlVolumeAtPriceText", showVolumeAtPriceText);
    ListSwitch(field, "BlShowLH", showLH);
    ListSwitch(field, "BlShowLC", showLC);
    ListSwitch(field, "BlShowHC", showHC);
}

}  // namespace vela
