// How a symbol's price chart is drawn.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/kinds.h>

#include <array>

namespace vela {

class FieldList;

constexpr COLORREF kRisingColor = RGB(226, 32, 38);
constexpr COLORREF kFallingColor = RGB(20, 86, 214);

// One of the two parameters of a price chart type, as a number text:
//
//   type               first                        second
//   PointAndFigure     boxes to reverse             box size (price)
//   ThreeLineBreak     lines to break               reversal price (a result of the calculation)
//   Swing              -                            reversal amount (price)
//   Kagi               -                            reversal amount (price)
//   Renko              -                            brick size (price)
//   CounterClock       bars of the price average    bars of the volume average
//   MultiAverage       bars of the first average    step to the next one
//   ZigZag             reversal in percent          -
//   MarketProfile      minutes per letter           -
//   Plot               -                            -
//   any other          rows of volume at price      -
struct PriceOption {
    int shown = 0;  // the type has this parameter and the user can set it
    SString value;
    SString defaultValue;

    void ListFields(FieldList& field);
};

// What each price chart type keeps for itself.
struct PriceStyle {
    COLORREF risingColor = kRisingColor;  // also a close line of one colour, and the flow band
    COLORREF fallingColor = kFallingColor;
    COLORREF thirdColor = RGB(226, 232, 214);  // volume-at-price rows; the zig-zag line
    int risingFill = 1;
    int fallingFill = 1;
    int volumeProfile = 0;  // volume-at-price rows behind the chart
    std::array<PriceOption, 2> options;

    void ListFields(FieldList& field);
};

class VELA_API SPriceProperty {
public:
    SPriceProperty();

    // The style of a type; that of candles for a number that is no type.
    PriceStyle& Style(PriceChartType type);
    const PriceStyle& Style(PriceChartType type) const;
    PriceStyle& Style() { return Style(chartType); }
    const PriceStyle& Style() const { return Style(chartType); }

    // The name of option 0 or 1 of a type in the current language; empty when the type has none.
    static SString OptionName(PriceChartType type, int option);

    // Takes over the look of another chart. What tells overlaid symbols apart or depends on their
    // prices stays: the type, the close line's colour, the options, the scale and the fraction switch.
    void AssignStyle(const SPriceProperty& source);

    // Fits the default box sizes to the distance between the lowest and the highest close.
    // An option that stood at its default follows; one that the user chose stays.
    void SetDefaultOptionValue(double priceRange);
    // Replaces each option that is not a positive number by its default for that price range.
    void SetValue(double priceRange);

    void SetScale(ScaleMode mode, double min, double max) {
        priceScaleMode = mode;
        priceScaleMin = min;
        priceScaleMax = max;
    }

    void ListFields(FieldList& field);

    int fraction128 = 0;  // prices read as fractions of 1/128
    PriceChartType chartType = PriceChartType::Candle;
    std::array<PriceStyle, kPriceChartTypeCount> styles;

    int logScale = 0;
    int invertScale = 0;
    ScaleMode priceScaleMode = ScaleMode::VisibleBars;
    double priceScaleMin = 0.0;  // of ScaleMode::Fixed
    double priceScaleMax = 0.0;

    int lineStyle = PS_SOLID;  // pen of the close line and the zig-zag line
    int lineWidth = 1;
    CloseLineCompare closeLineCompare = CloseLineCompare::None;
    int showVolumeAtPriceText = 1;

    // Percentages at the top of the right label strip: low to high, low to close, high to close.
    int showLH = 0;
    int showLC = 0;
    int showHC = 0;
};

}  // namespace vela
